// Checks the built quote.mdb and sermon.mdb against the catalogues: every key is found by an
// indexed look-up on its own record, quotation records are made of attributed entries, numbered
// keys respect their cap, and no record holds a word of the reviewed block list.

#include "reference/Catalogues.h"
#include "reference/Sources.h"

#include "ReadOnlyDatabase.h"
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <QTest>

namespace {

const QString kBuiltDataDir = QStringLiteral(VESPERLINE_BUILT_DATA_DIR);
const QString kSourceDataDir = QStringLiteral(VESPERLINE_SOURCE_DATA_DIR);

// The columns the look-up gives: rowid, Subject, the data field.
enum Column { Rowid, Subject, Text };

struct Source
{
    const char *file;
    QString lookup; // the key bound as ?1
    QString all; // every record in table order
    const QStringList &(*keys)();
};

const Source kQuotes { "quote.mdb", testing::lookupStatement(reference::sources::quote()),
                       testing::tableOrderStatement(reference::sources::quote()),
                       &reference::catalogues::quotationTopics };
const Source kSermons { "sermon.mdb", testing::lookupStatement(reference::sources::sermon()),
                        testing::tableOrderStatement(reference::sources::sermon()),
                        &reference::catalogues::sermonTopics };

using Database = testing::ReadOnlyDatabase;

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
        QCOMPARE(found.first().at(Subject), key);
        QVERIFY(!found.first().at(Text).trimmed().isEmpty());
        // Nothing but the catalogue's records.
        QCOMPARE(database.rows(source.all).size(), int(source.keys().size()));
    }

    void quotationRecordsAreAttributedEntries()
    {
        Database database(kBuiltDataDir + QStringLiteral("/quote.mdb"));
        QVERIFY2(database.isOpen(), qPrintable(database.error()));
        static const QRegularExpression cap(QStringLiteral(" ([0-9]+)$"));
        for (const QString &key : reference::catalogues::quotationTopics()) {
            const QString text = database.rows(kQuotes.lookup, key).value(0).value(Text);
            QStringList entries = entriesOf(text);
            QVERIFY2(!entries.isEmpty(), qPrintable(key));
            // An author's record may close by naming the subjects that hold more of the
            // author's words; each quotation is in the database once.
            if (entries.last().startsWith(QLatin1String("More of ")))
                entries.removeLast();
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

    // Every topic holds at least eight quotations, or is listed in quotes/thin-topics.txt with
    // the count it holds and why; a listed topic neither shrinks nor stays listed once filled.
    void quotationTopicsAreNotThin()
    {
        QFile file(kSourceDataDir + QStringLiteral("/quotes/thin-topics.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QHash<QString, int> listed;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QStringList fields = line.split(QLatin1Char('|'));
            if (!line.startsWith(QLatin1Char('#')) && fields.size() >= 3)
                listed.insert(fields.at(0).trimmed(), fields.at(1).trimmed().toInt());
        }
        Database database(kBuiltDataDir + QStringLiteral("/quote.mdb"));
        QVERIFY2(database.isOpen(), qPrintable(database.error()));
        for (const QString &key : reference::catalogues::quotationTopics()) {
            const QString text = database.rows(kQuotes.lookup, key).value(0).value(Text);
            const int count = int(QString(text)
                                      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                      .count(QStringLiteral("\n-- ")));
            const QString where = QStringLiteral("%1: %2 quotations").arg(key).arg(count);
            if (listed.contains(key))
                QVERIFY2(count == listed.value(key) && count < 8, qPrintable(where));
            else
                QVERIFY2(count >= 8, qPrintable(where));
        }
    }

    // Scripture in a quotation reads as bible.mdb does: the words the KJV module's tagging
    // splits in two are joined here too.
    void scriptureJoinsSplitWords_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("split");
        QTest::newRow("1 Timothy 6:7") << "Gain 44"
                                       << "carry nothing out"
                                       << "carry no thing";
        QTest::newRow("Hebrews 12:11") << "Pain"
                                       << "exercised thereby"
                                       << "there by";
    }

    void scriptureJoinsSplitWords()
    {
        QFETCH(QString, key);
        QFETCH(QString, joined);
        QFETCH(QString, split);
        Database database(kBuiltDataDir + QStringLiteral("/quote.mdb"));
        QVERIFY2(database.isOpen(), qPrintable(database.error()));
        const QString text = database.rows(kQuotes.lookup, key).value(0).value(Text);
        QVERIFY2(text.contains(joined), qPrintable(key));
        QVERIFY2(!text.contains(split), qPrintable(key));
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
                const QString text = database.rows(source->lookup, key).value(0).value(Text);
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
