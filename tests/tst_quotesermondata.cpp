// Checks the built quote.mdb and sermon.mdb against the catalogues: every key is found by an
// indexed look-up on its own record, quotation records are made of attributed entries, numbered
// keys respect their cap, and no record holds a word of the reviewed block list.

#include "reference/Catalogues.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <sqlite3.h>

namespace {

const QString kBuiltDataDir = QStringLiteral(VESPERLINE_BUILT_DATA_DIR);
const QString kSourceDataDir = QStringLiteral(VESPERLINE_SOURCE_DATA_DIR);

struct Source
{
    const char *file;
    const char *lookup; // fixed text, the key bound as ?1
    const char *count;
    const QStringList &(*keys)();
};

const Source kQuotes {
    "quote.mdb",
    "SELECT Subject, QuoteText FROM VLQuote INDEXED BY \"QuoteSubject\" WHERE Subject = ?1",
    "SELECT count(*) FROM VLQuote", &reference::catalogues::quotationTopics
};
const Source kSermons {
    "sermon.mdb",
    "SELECT Subject, SermonText FROM Sermon INDEXED BY \"SermonSubject\" WHERE Subject = ?1",
    "SELECT count(*) FROM Sermon", &reference::catalogues::sermonTopics
};

class Database
{
public:
    explicit Database(const QString &path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr)
            != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    ~Database() { sqlite3_close(m_db); }
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool isOpen() const { return m_db != nullptr; }
    QString error() const
    {
        return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("not open");
    }

    // The (subject, text) rows the statement gives with `key` bound as ?1; empty on an error.
    QList<QStringList> rows(const char *sql, const QString &key = QString()) const
    {
        QList<QStringList> found;
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            return found;
        const QByteArray keyUtf8 = key.toUtf8();
        if (sqlite3_bind_parameter_count(statement) > 0)
            sqlite3_bind_text(statement, 1, keyUtf8.constData(), int(keyUtf8.size()),
                              SQLITE_STATIC);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                row.append(QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_column_text(statement, column))));
            found.append(row);
        }
        sqlite3_finalize(statement);
        return found;
    }

private:
    sqlite3 *m_db = nullptr;
};

QStringList blockedWords()
{
    QFile file(kSourceDataDir + QStringLiteral("/quotes/blocklist.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString word = line.trimmed();
        if (!word.isEmpty() && !word.startsWith(QLatin1Char('#')))
            words.append(word);
    }
    return words;
}

// The entries of a quotation record: the blocks after its first line, split at blank lines.
QStringList entriesOf(const QString &text)
{
    QStringList blocks = QString(text)
                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                             .trimmed()
                             .split(QStringLiteral("\n\n"));
    blocks.removeFirst();
    return blocks;
}

} // namespace

class TestQuoteSermonData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKeyFindsItsOwnRecord_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("key");
        for (const Source *source : { &kQuotes, &kSermons })
            for (const QString &key : source->keys())
                QTest::addRow("%s: \"%s\"", source->file, qPrintable(key))
                    << QString::fromLatin1(source->file) << key;
    }

    void everyKeyFindsItsOwnRecord()
    {
        QFETCH(QString, file);
        QFETCH(QString, key);
        const Source &source = file == QLatin1String(kQuotes.file) ? kQuotes : kSermons;
        Database database(kBuiltDataDir + QLatin1Char('/') + file);
        QVERIFY2(database.isOpen(), qPrintable(database.error()));
        const QList<QStringList> found = database.rows(source.lookup, key);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().at(0), key);
        QVERIFY(!found.first().at(1).trimmed().isEmpty());
        // Nothing but the catalogue's records.
        QCOMPARE(database.rows(source.count).value(0).value(0).toInt(), int(source.keys().size()));
    }

    void quotationRecordsAreAttributedEntries()
    {
        Database database(kBuiltDataDir + QStringLiteral("/quote.mdb"));
        QVERIFY2(database.isOpen(), qPrintable(database.error()));
        static const QRegularExpression cap(QStringLiteral(" ([0-9]+)$"));
        for (const QString &key : reference::catalogues::quotationTopics()) {
            const QString text = database.rows(kQuotes.lookup, key).value(0).value(1);
            const QStringList entries = entriesOf(text);
            QVERIFY2(!entries.isEmpty(), qPrintable(key));
            for (const QString &entry : entries) {
                const QStringList lines = entry.split(QLatin1Char('\n'));
                // The words, then the attribution on a line of its own.
                QVERIFY2(lines.size() >= 2 && lines.last().startsWith(QLatin1String("-- ")),
                         qPrintable(key + QStringLiteral(": ") + entry));
                QVERIFY2(lines.last().size() > 3 && !lines.first().startsWith(QLatin1String("-- ")),
                         qPrintable(key + QStringLiteral(": ") + entry));
            }
            const auto number = cap.match(key);
            if (number.hasMatch())
                QVERIFY2(entries.size() <= number.captured(1).toInt(), qPrintable(key));
        }
    }

    void noRecordHoldsABlockedWord()
    {
        const QStringList blocked = blockedWords();
        QVERIFY(blocked.size() > 10);
        QList<QRegularExpression> patterns;
        for (const QString &word : blocked)
            patterns.append(
                QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)),
                                   QRegularExpression::CaseInsensitiveOption
                                       | QRegularExpression::UseUnicodePropertiesOption));
        for (const Source *source : { &kQuotes, &kSermons }) {
            Database database(kBuiltDataDir + QLatin1Char('/') + QString::fromLatin1(source->file));
            QVERIFY2(database.isOpen(), qPrintable(database.error()));
            for (const QString &key : source->keys()) {
                const QString text = database.rows(source->lookup, key).value(0).value(1);
                for (const QRegularExpression &pattern : patterns)
                    QVERIFY2(!pattern.match(text).hasMatch(),
                             qPrintable(key + QStringLiteral(" holds ") + pattern.pattern()));
            }
        }
    }

    // The whole-word check itself: a blocked word inside a longer word is no match.
    void blockedWordsMatchWholeWordsOnly()
    {
        const QRegularExpression pattern(QStringLiteral("\\bdamn\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
        QVERIFY(pattern.match(QStringLiteral("Damn it")).hasMatch());
        QVERIFY(!pattern.match(QStringLiteral("he shall be damned")).hasMatch());
        QVERIFY(!pattern.match(QStringLiteral("condemn")).hasMatch());
    }
};

QTEST_GUILESS_MAIN(TestQuoteSermonData)
#include "tst_quotesermondata.moc"
