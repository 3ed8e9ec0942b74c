#include "reference/DatabaseWriter.h"

#include "reference/SqlText.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

namespace reference {

namespace {

// Text with every line break (CR LF, lone CR, lone LF) made CR LF and trailing blanks
// removed from each line.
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

} // namespace

DatabaseWriter::DatabaseWriter(const SourceDefinition &source, const QString &path)
    : m_source(source)
    , m_path(path)
    , m_tempPath(path + QStringLiteral(".part"))
{
    QFile::remove(m_tempPath);
    if (openDatabase(m_tempPath.toUtf8().constData(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                     m_db)
        != SQLITE_OK) {
        fail(QStringLiteral("cannot create the file"));
        return;
    }
    // The file is only moved into place when whole, so a journal would buy nothing.
    const bool ready = exec(QStringLiteral("PRAGMA journal_mode=OFF"))
        && exec(QStringLiteral("PRAGMA synchronous=OFF"))
        && exec(QStringLiteral("PRAGMA page_size=4096"))
        && exec(QStringLiteral("CREATE TABLE %1 (Subject TEXT NOT NULL, %2 TEXT NOT NULL)")
                    .arg(quotedIdentifier(source.recordSource), quotedIdentifier(source.dataField)))
        && exec(QStringLiteral("BEGIN"));
    if (!ready)
        return;
    const QByteArray insert =
        QStringLiteral("INSERT INTO %1 (Subject, %2) VALUES (?1, ?2)")
            .arg(quotedIdentifier(source.recordSource), quotedIdentifier(source.dataField))
            .toUtf8();
    m_insert = prepareStatement(m_db.get(), insert.constData());
    if (!m_insert)
        fail(QStringLiteral("cannot prepare the insert"));
}

DatabaseWriter::~DatabaseWriter()
{
    m_insert.reset();
    if (m_db) {
        m_db.reset();
        QFile::remove(m_tempPath);
    }
}

bool DatabaseWriter::exec(const QString &sql)
{
    if (!m_error.isEmpty())
        return false;
    if (sqlite3_exec(m_db.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(sql);
    return true;
}

bool DatabaseWriter::fail(const QString &what)
{
    if (m_error.isEmpty()) {
        const QString reason = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db.get())) : QString();
        m_error = QStringLiteral("%1: %2 (%3)").arg(m_path, what, reason);
    }
    return false;
}

bool DatabaseWriter::add(const QString &subject, const QString &text)
{
    if (!m_error.isEmpty())
        return false;
    const QByteArray subjectUtf8 = subject.toUtf8();
    const QByteArray textUtf8 = normalisedText(text).toUtf8();
    sqlite3_stmt *insert = m_insert.get();
    sqlite3_bind_text(insert, 1, subjectUtf8.constData(), int(subjectUtf8.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert, 2, textUtf8.constData(), int(textUtf8.size()), SQLITE_STATIC);
    const bool inserted = sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    if (!inserted)
        return fail(QStringLiteral("cannot insert \"%1\"").arg(subject));
    ++m_count;
    return true;
}

bool DatabaseWriter::commit()
{
    m_insert.reset();
    // The index is made after the rows, so its pages are laid out the same way every time.
    const bool finished = exec(QStringLiteral("COMMIT"))
        && (m_source.indexName.isEmpty()
            || exec(QStringLiteral("CREATE INDEX %1 ON %2 (Subject)")
                        .arg(quotedIdentifier(m_source.indexName),
                             quotedIdentifier(m_source.recordSource))))
        && exec(QStringLiteral("VACUUM"));
    if (!finished)
        return false;
    // Closed by hand here, not by the owner: the file may only move once SQLite says it is
    // whole.
    if (sqlite3_close(m_db.get()) != SQLITE_OK)
        return fail(QStringLiteral("cannot close the file"));
    (void)m_db.release();
    // rename() replaces the old file in one step: the path holds the old database or the
    // new one, never neither.
    if (std::rename(QFile::encodeName(m_tempPath).constData(),
                    QFile::encodeName(m_path).constData())
        != 0) {
        QFile::remove(m_tempPath);
        m_error = QStringLiteral("%1: cannot move the new file into place").arg(m_path);
        return false;
    }
    return true;
}

} // namespace reference
