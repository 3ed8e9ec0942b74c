#include "ReferenceDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace tools {

namespace {

// Identifiers come from our own fixed tables, never from input; quoting keeps any of them
// (spaces, keywords) valid.
QString quoted(const QString &identifier)
{
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

QString normalisedText(const QString &text)
{
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = unified.split(QLatin1Char('\n'));
    static const QRegularExpression trailing(QStringLiteral("[ \\t]+$"));
    for (QString &line : lines)
        line.remove(trailing);
    return lines.join(QStringLiteral("\r\n"));
}

ReferenceDatabase::ReferenceDatabase(const QString &path, const Layout &layout)
    : m_path(path)
    , m_tempPath(path + QStringLiteral(".part"))
    , m_layout(layout)
{
    QFile::remove(m_tempPath);
    if (sqlite3_open_v2(m_tempPath.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK)
        fail(QStringLiteral("cannot create"));
    exec("PRAGMA journal_mode=OFF");
    exec("PRAGMA synchronous=OFF");
    exec("PRAGMA page_size=4096");
    const QString create =
        QStringLiteral("CREATE TABLE %1 (Subject TEXT NOT NULL, %2 TEXT NOT NULL)")
            .arg(quoted(layout.table), quoted(layout.textField));
    exec(create.toUtf8().constData());
    exec("BEGIN");
    const QString insert = QStringLiteral("INSERT INTO %1 (Subject, %2) VALUES (?1, ?2)")
                               .arg(quoted(layout.table), quoted(layout.textField));
    if (sqlite3_prepare_v2(m_db, insert.toUtf8().constData(), -1, &m_insert, nullptr) != SQLITE_OK)
        fail(QStringLiteral("cannot prepare the insert"));
}

ReferenceDatabase::~ReferenceDatabase()
{
    sqlite3_finalize(m_insert);
    if (m_db) {
        sqlite3_close(m_db);
        QFile::remove(m_tempPath);
    }
}

void ReferenceDatabase::exec(const char *sql)
{
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QString::fromUtf8(sql));
}

void ReferenceDatabase::fail(const QString &what) const
{
    const QString reason = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
    throw std::runtime_error(QStringLiteral("%1: %2 (%3)").arg(m_path, what, reason).toStdString());
}

void ReferenceDatabase::add(const QString &subject, const QString &text)
{
    const QByteArray subjectUtf8 = subject.toUtf8();
    const QByteArray textUtf8 = normalisedText(text).toUtf8();
    sqlite3_bind_text(m_insert, 1, subjectUtf8.constData(), int(subjectUtf8.size()), SQLITE_STATIC);
    sqlite3_bind_text(m_insert, 2, textUtf8.constData(), int(textUtf8.size()), SQLITE_STATIC);
    if (sqlite3_step(m_insert) != SQLITE_DONE)
        fail(QStringLiteral("cannot insert \"%1\"").arg(subject));
    sqlite3_reset(m_insert);
    ++m_count;
}

void ReferenceDatabase::commit()
{
    exec("COMMIT");
    // The index is made after the rows, so its pages are laid out the same way every time.
    const QString index = QStringLiteral("CREATE INDEX %1 ON %2 (Subject)")
                              .arg(quoted(m_layout.index), quoted(m_layout.table));
    exec(index.toUtf8().constData());
    exec("VACUUM");
    sqlite3_finalize(m_insert);
    m_insert = nullptr;
    if (sqlite3_close(m_db) != SQLITE_OK)
        fail(QStringLiteral("cannot close"));
    m_db = nullptr;
    QFile::remove(m_path);
    if (!QFile::rename(m_tempPath, m_path))
        throw std::runtime_error(
            QStringLiteral("cannot move %1 into place").arg(m_path).toStdString());
}

} // namespace tools
