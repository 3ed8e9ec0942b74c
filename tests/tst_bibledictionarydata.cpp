// Checks the built bible.mdb and joke.mdb against the catalogues: every key is found by an
// indexed look-up on its own record, the Bible records hold every verse once and read as a
// reader expects, the dictionary families keep to their keys, and no record carries markup.

#include "reference/Catalogues.h"
#include "reference/Sources.h"

#include "ReadOnlyDatabase.h"
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <QTest>

namespace {

const QString kBuiltDataDir = QStringLiteral(VESPERLINE_BUILT_DATA_DIR);

const QString kBibleLookup = testing::lookupStatement(reference::sources::bible());
const QString kBibleAll = testing::tableOrderStatement(reference::sources::bible());
const QString kJokeLookup = testing::lookupStatement(reference::sources::joke());
const QString kJokeAll = testing::tableOrderStatement(reference::sources::joke());

struct Row
{
    qint64 rowid = 0;
    QString subject;
    QString text;
};

// A built database, opened read-only, its rows read as records.
class Database
{
public:
    explicit Database(const QString &file)
        : m_db(kBuiltDataDir + QLatin1Char('/') + file)
    { }

    bool isOpen() const { return m_db.isOpen(); }

    // The rows of a statement, with `key` bound as ?1 where it has one.
    QList<Row> rows(const QString &sql, const QString &key = QString()) const
    {
        QList<Row> found;
        for (const QStringList &row : m_db.rows(sql, key))
            found.append({ row.value(0).toLongLong(), row.value(1), row.value(2) });
        return found;
    }

    // The columns of a named index, in order.
    QStringList indexColumns(const QString &index) const
    {
        QStringList columns;
        for (const QStringList &row :
             m_db.rows(QStringLiteral("SELECT name FROM pragma_index_info(?1)"), index))
            columns << row.value(0);
        return columns;
    }

private:
    testing::ReadOnlyDatabase m_db;
};

QStringList linesOf(const QString &text)
{
    return text.split(QStringLiteral("\r\n"));
}

// The books as the Bible records name their chapters ("1 Samuel 3", "Psalms 23").
const QStringList &bookNames()
{
    static const QStringList names = { "Genesis",
                                       "Exodus",
                                       "Leviticus",
                                       "Numbers",
                                       "Deuteronomy",
                                       "Joshua",
                                       "Judges",
                                       "Ruth",
                                       "1 Samuel",
                                       "2 Samuel",
                                       "1 Kings",
                                       "2 Kings",
                                       "1 Chronicles",
                                       "2 Chronicles",
                                       "Ezra",
                                       "Nehemiah",
                                       "Esther",
                                       "Job",
                                       "Psalms",
                                       "Proverbs",
                                       "Ecclesiastes",
                                       "Song of Solomon",
                                       "Isaiah",
                                       "Jeremiah",
                                       "Lamentations",
                                       "Ezekiel",
                                       "Daniel",
                                       "Hosea",
                                       "Joel",
                                       "Amos",
                                       "Obadiah",
                                       "Jonah",
                                       "Micah",
                                       "Nahum",
                                       "Habakkuk",
                                       "Zephaniah",
                                       "Haggai",
                                       "Zechariah",
                                       "Malachi",
                                       "Matthew",
                                       "Mark",
                                       "Luke",
                                       "John",
                                       "Acts",
                                       "Romans",
                                       "1 Corinthians",
                                       "2 Corinthians",
                                       "Galatians",
                                       "Ephesians",
                                       "Philippians",
                                       "Colossians",
                                       "1 Thessalonians",
                                       "2 Thessalonians",
                                       "1 Timothy",
                                       "2 Timothy",
                                       "Titus",
                                       "Philemon",
                                       "Hebrews",
                                       "James",
                                       "1 Peter",
                                       "2 Peter",
                                       "1 John",
                                       "2 John",
                                       "3 John",
                                       "Jude",
                                       "Revelation" };
    return names;
}

QStringList distinct(const QStringList &keys)
{
    QStringList result;
    for (const QString &key : keys) {
        if (!result.contains(key))
            result << key;
    }
    return result;
}

QString recordOf(const Database &database, const QString &lookup, const QString &key)
{
    const QList<Row> rows = database.rows(lookup, key);
    return rows.size() == 1 ? rows.front().text : QString();
}

} // namespace

class BibleDictionaryDataTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(Database(QStringLiteral("bible.mdb")).isOpen(), "bible.mdb is not built");
        QVERIFY2(Database(QStringLiteral("joke.mdb")).isOpen(), "joke.mdb is not built");
    }

    void everyKeySeeksItsOwnRecord_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("records");
        QTest::newRow("bible") << QStringLiteral("bible.mdb")
                               << reference::sources::bible().indexName
                               << reference::catalogues::bibleTopics() << 117;
        QTest::newRow("dictionary")
            << QStringLiteral("joke.mdb") << reference::sources::joke().indexName
            << reference::catalogues::dictionaryTopics() << 87;
    }

    void everyKeySeeksItsOwnRecord()
    {
        QFETCH(QString, file);
        QFETCH(QString, index);
        QFETCH(QStringList, keys);
        QFETCH(int, records);
        const Database database(file);
        const bool bible = file == QLatin1String("bible.mdb");
        QCOMPARE(database.indexColumns(index), QStringList { "Subject" });
        QCOMPARE(database.rows(bible ? kBibleAll : kJokeAll).size(), records);
        QSet<qint64> seen;
        for (const QString &key : keys) {
            const QList<Row> found = database.rows(bible ? kBibleLookup : kJokeLookup, key);
            QVERIFY2(
                found.size() == 1,
                qPrintable(QStringLiteral("\"%1\" finds %2 records").arg(key).arg(found.size())));
            QCOMPARE(found.front().subject, key);
            QVERIFY2(found.front().text.size() > 200, qPrintable(key));
            seen.insert(found.front().rowid);
            // Each record says first what it is; a dictionary record names its key.
            const QString firstLine = linesOf(found.front().text).front();
            if (bible)
                QVERIFY2(firstLine.endsWith(QLatin1String(", King James Version")),
                         qPrintable(firstLine));
            else
                QVERIFY2(firstLine.startsWith(key.simplified() + QLatin1Char(':')),
                         qPrintable(firstLine));
        }
        QCOMPARE(seen.size(), records); // no two keys share a record, but the repeated one
    }

    void repeatedTopicalRowsShareOneIndexRecord()
    {
        const Database database(QStringLiteral("joke.mdb"));
        const QStringList &keys = reference::catalogues::dictionaryTopics();
        QCOMPARE(keys.count(QStringLiteral("TopicalTextBook")), 7);
        const QList<Row> found = database.rows(kJokeLookup, QStringLiteral("TopicalTextBook"));
        QCOMPARE(found.size(), 1);
        // The index lists every topic of the list by its key.
        for (const QString &key : keys) {
            if (key.startsWith(QLatin1String("TopicalText"))
                && key != QLatin1String("TopicalTextBook"))
                QVERIFY2(found.front().text.contains(QLatin1Char('"') + key.simplified()
                                                     + QLatin1Char('"')),
                         qPrintable(key));
        }
    }

    void firstRowsReadWell()
    {
        QCOMPARE(Database(QStringLiteral("bible.mdb")).rows(kBibleAll).front().subject,
                 QStringLiteral("Genesis 1-16"));
        QCOMPARE(Database(QStringLiteral("joke.mdb")).rows(kJokeAll).front().subject,
                 QStringLiteral("BibleNames A-J"));
    }

    // Chapter lines ("Psalms 23") and numbered verses: every chapter once, its verses numbered
    // 1, 2, 3 ... with none missing, 31,102 verses in all.
    void bibleHoldsEveryVerseOnce()
    {
        const Database database(QStringLiteral("bible.mdb"));
        const QRegularExpression chapterLine(
            QStringLiteral("^(%1) (\\d+)$").arg(bookNames().join(QLatin1Char('|'))));
        const QRegularExpression verseLine(QStringLiteral("^(\\d+) \\S"));
        QSet<QString> chapters;
        int verses = 0;
        for (const Row &row : database.rows(kBibleAll)) {
            int expectedVerse = 0;
            for (const QString &line : linesOf(row.text)) {
                if (chapterLine.match(line).hasMatch()) {
                    QVERIFY2(!chapters.contains(line), qPrintable(line));
                    chapters.insert(line);
                    expectedVerse = 1;
                    continue;
                }
                const QRegularExpressionMatch verse = verseLine.match(line);
                if (!verse.hasMatch() || expectedVerse == 0)
                    continue;
                QVERIFY2(verse.captured(1).toInt() == expectedVerse,
                         qPrintable(QStringLiteral("%1: %2").arg(row.subject, line.left(40))));
                ++expectedVerse;
                ++verses;
            }
        }
        QCOMPARE(chapters.size(), 1189);
        QCOMPARE(verses, 31102);
    }

    void bibleSpotChecks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("lines"); // consecutive lines of the record
        QTest::newRow("Genesis 1:1")
            << "Genesis 1-16"
            << QStringList { "Genesis 1",
                             "1 In the beginning God created the heaven and the earth." };
        QTest::newRow("Psalm 23 with its title")
            << "Psalms 1-33"
            << QStringList { "Psalms 23", "A Psalm of David.",
                             "1 The LORD is my shepherd; I shall not want." };
        QTest::newRow("Psalm 150 in Psalms 136-50")
            << "Psalms 136-50"
            << QStringList {
                   "6 Let every thing that hath breath praise the LORD. Praise ye the LORD."
               };
        QTest::newRow("Psalm 119 letter heading")
            << "Psalms 101-135"
            << QStringList {
                   "Psalms 119", "א ALEPH.",
                   "1 Blessed are the undefiled in the way, who walk in the law of the LORD."
               };
        QTest::newRow("John 3:16")
            << "John 1-10"
            << QStringList {
                   "16 ¶ For God so loved the world, that he gave his only begotten Son, that "
                   "whosoever believeth in him should not perish, but have everlasting life."
               };
        QTest::newRow("Revelation 22:21")
            << "Revelation 12-22"
            << QStringList { "21 The grace of our Lord Jesus Christ be with you all. Amen.", "" };
        QTest::newRow("stray code gone from Exodus 6:3")
            << "Exodus 1-12"
            << QStringList {
                   "3 And I appeared unto Abraham, unto Isaac, and unto Jacob, by the name of "
                   "God Almighty, but by my name JEHOVAH was I not known to them."
               };
        QTest::newRow("split words joined")
            << "Hebrews"
            << QStringList { "16 Let us therefore come boldly unto the throne of grace, that we "
                             "may obtain mercy, and find grace to help in time of need." };
        QTest::newRow("phrase of two words kept")
            << "Mark 1-9"
            << QStringList { "13 And he was there in the wilderness forty days, tempted of "
                             "Satan; and was with the wild beasts; and the angels ministered "
                             "unto him." };
        QTest::newRow("paragraph mark after the verse number")
            << "Genesis 1-16"
            << QStringList { "5 And God called the light Day, and the darkness he called Night. "
                             "And the evening and the morning were the first day.",
                             "6 ¶ And God said, Let there be a firmament in the midst of the "
                             "waters, and let it divide the waters from the waters." };
        QTest::newRow("misspelt key Exra") << "Exra" << QStringList { "Ezra 10" };
        QTest::newRow("misspelt key Obediah") << "Obediah" << QStringList { "Obadiah 1" };
        QTest::newRow("Song") << "Song" << QStringList { "Song of Solomon 8" };
        QTest::newRow("last chapters of Joshua") << "Joshua 11-21" << QStringList { "Joshua 24" };
    }

    void bibleSpotChecks()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, lines);
        const QString text = recordOf(Database(QStringLiteral("bible.mdb")), kBibleLookup, key);
        QVERIFY2(text.contains(lines.join(QStringLiteral("\r\n"))), qPrintable(key));
    }

    // Names and words sit under the key whose initials they start with.
    void initialRangesHold_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("initials");
        QTest::addColumn<QString>("entryPattern"); // captures an entry's first letter
        const QString name = QStringLiteral("^(\\p{L})[^:]*$"); // a name line, unindented
        const QString word =
            QStringLiteral("^(\\p{L})\\S*: (?:once|[\\d,]+ times)"); // "earth: 987 times"
        QTest::newRow("names A-J") << "BibleNames A-J"
                                   << "ABCDEFGHIJ" << name;
        QTest::newRow("names K-Z") << "BibleNames K-Z"
                                   << "KLMNOPQRSTUVWXYZ" << name;
        QTest::newRow("words A-B") << "WordUsage A-B"
                                   << "AB" << word;
        QTest::newRow("words E- G") << "WordUsage E- G"
                                    << "EFG" << word;
        QTest::newRow("words U-Z") << "WordUsage U-Z"
                                   << "UVWXYZ" << word;
    }

    void initialRangesHold()
    {
        QFETCH(QString, key);
        QFETCH(QString, initials);
        QFETCH(QString, entryPattern);
        const QString text = recordOf(Database(QStringLiteral("joke.mdb")), kJokeLookup, key);
        const QRegularExpression entry(entryPattern);
        const QStringList lines = linesOf(text);
        int entries = 0;
        for (const QString &line : lines.mid(1)) {
            const QRegularExpressionMatch match = entry.match(line);
            if (!match.hasMatch() || line.startsWith(key))
                continue;
            const QString initial =
                match.captured(1).toUpper().replace(QStringLiteral("Æ"), QStringLiteral("A"));
            QVERIFY2(initials.contains(initial.front()), qPrintable(line));
            ++entries;
        }
        QVERIFY2(entries > 500, qPrintable(QString::number(entries)));
    }

    void dictionarySpotChecks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("a name with its meaning")
            << "BibleNames A-J"
            << QStringList { "Abraham",
                             "  meaning “father of a multitude”: the later name of Abram (H85)" };
        QTest::newRow("a Greek name") << "BibleNames A-J" << QStringList { "Barnabas" };
        QTest::newRow("a name whose description holds a semicolon")
            << "BibleNames A-J"
            << QStringList { "Israel",
                             "  meaning “he will rule as God”: a symbolical name of Jacob; also "
                             "(typically) of his posterity (H3478)" };
        QTest::newRow("a divine name the KJV prints in capitals")
            << "BibleNames A-J"
            << QStringList { "Jehovah",
                             "  meaning “(the) self Existent or eternal”: Jewish national name "
                             "of God (H3068)" };
        QTest::newRow("spellings written as endings")
            << "BibleNames A-J"
            << QStringList { "Judas",
                             "  the name of ten Israelites, among them Judas Iscariot, who "
                             "betrayed the Lord (Matthew 26:14-16), and Judas the brother of "
                             "James (Luke 6:16); also the tribe of Judah and its land (G2455)" };
        QTest::newRow("a meaning without its derivation note, the apostle named")
            << "BibleNames K-Z"
            << QStringList { "Paul",
                             "  meaning “little”: the apostle of the Gentiles (Romans 11:13), also "
                             "called Saul (Acts 13:9) (G3972)" };
        QTest::newRow("a Greek i.e. read as an aside")
            << "BibleNames A-J"
            << QStringList { "Christ",
                             "  meaning “anointed”: the Messiah, an epithet of Jesus (G5547)" };
        QTest::newRow("a book of one chapter keeps its verse")
            << "TopicalTextBook  TITLES"
            << QStringList {
                   "  Only wise God, our Saviour",
                   "    Jude 1:25 To the only wise God our Saviour, be glory and majesty, "
                   "dominion and power, both now and ever. Amen."
               };
        QTest::newRow("a title restored beside its pointer")
            << "TopicalTextBook  TITLES"
            << QStringList { "  Son of God", "    See JESUS, SON OF GOD" };
        QTest::newRow("who she is without the Greek spelling's aside")
            << "BibleNames A-J"
            << QStringList { "Eve", "  meaning “lifegiver”: the first woman (H2332)",
                             "  the first woman (G2096)" };
        QTest::newRow("one line for what both dictionaries say alike")
            << "BibleNames A-J" << QStringList { "Aaron", "  the brother of Moses (H175, G2)" };
        QTest::newRow("a name that is a word of the language means what the word means")
            << "BibleNames A-J"
            << QStringList { "Baal", "  meaning “a master”: a Phoenician deity (H1168)" };
        QTest::newRow("a people without the line of its land")
            << "BibleNames A-J"
            << QStringList { "Gileadite", "  a descendant of Gilead (H1569)", "" };
        QTest::newRow("a plural the KJV prints, pointing to its entry")
            << "BibleNames K-Z" << QStringList { "Levites", "  see Levite" };
        QTest::newRow("word usage")
            << "WordUsage K-N" << QStringList { "LORD: 7,964 times, first in Genesis 2:4" };
        QTest::newRow("joined split words counted")
            << "WordUsage A-B" << QStringList { "boldly: 13 times, first in Genesis 34:25" };
        QTest::newRow("how words were counted")
            << "WordUsage S-T"
            << QStringList { "How the words were counted: in the text of all 31,102 verses" };
        QTest::newRow("long reference list a book a line, books spelt out")
            << "BibleDict JUPITER"
            << QStringList { "LAW", "  General scriptures concerning", "    Psalms 19:7-9; 119:1-8",
                             "    Proverbs 28:4,5", "    Matthew 22:21" };
        QTest::newRow("topic with verse text")
            << "TopicalTextBook FOX"
            << QStringList {
                   "FIGURATIVE", "  Of unfaithful prophets",
                   "    Ezekiel 13:4 O Israel, thy prophets are like the foxes in the deserts."
               };
        QTest::newRow("a story shows the verses that carry its point")
            << "TopicalTextBook MIRACLES"
            << QStringList { "  The destruction of Sodom", "    Genesis 19 (3 of its 38 verses)",
                             "      24 Then the LORD rained upon Sodom and upon Gomorrah "
                             "brimstone and fire from the LORD out of heaven;" };
        QTest::newRow("a misprinted reference as read")
            << "BibleDict ALPHA"
            << QStringList { "ALTAR", "  Built by Noah Genesis 8:20",
                             "  Built by Abraham Genesis 12:7,8; 13:18; 22:9" };
        QTest::newRow("a reference the module tagged as Colossians")
            << "BibleDict CORINTH" << QStringList { "    By Titus 2 Corinthians 8:16,17; 12:18" };
        QTest::newRow("a long passage shows the verses a reader chose")
            << "TopicalTextBook CONCERNING GOD"
            << QStringList { "  The deliverance of Lot", "    Genesis 19 (3 of its 38 verses)",
                             "      15 And when the morning arose, then the angels hastened Lot, "
                             "saying, Arise, take thy wife, and thy two daughters, which are "
                             "here; lest thou be consumed in the iniquity of the city." };
        QTest::newRow("GRACE from two entries")
            << "TopicalTextBook GRACE" << QStringList { "GRACES" };
        QTest::newRow("RED HEIFER whole chapter")
            << "TopicalTextBook RED HEIFER"
            << QStringList { "  Numbers 19",
                             "    1 And the LORD spake unto Moses and unto Aaron, saying," };
        QTest::newRow("TITLES of Jesus")
            << "TopicalTextBook  TITLES" << QStringList { "  Wonderful" };
        QTest::newRow("PILGRIMS from STRANGERS")
            << "TopicalTextBook PILGRIMS" << QStringList { "STRANGERS" };
        QTest::newRow("GOD, second part")
            << "TopicalTextBook CONCERNING GOD" << QStringList { "KING" };
    }

    // The names of the KJV that Strong's describes, which an earlier reading found missing.
    void namesTheKjvPrintsHaveEntries()
    {
        const Database database(QStringLiteral("joke.mdb"));
        const QString names = recordOf(database, kJokeLookup, QStringLiteral("BibleNames A-J"))
            + recordOf(database, kJokeLookup, QStringLiteral("BibleNames K-Z"));
        for (const char *name : { "Gilead", "Laban", "Midian", "Beer-sheba", "Abigail", "Meshach",
                                  "Delilah", "Bartholomew", "Mizpah", "Zipporah", "Endor", "Tyre",
                                  "Millo", "Selah", "Levites", "Pharisees", "Judæa", "Ammonite" })
            QVERIFY2(
                names.contains(QStringLiteral("\r\n\r\n%1\r\n  ").arg(QString::fromUtf8(name))),
                name);
    }

    // Every line under a name says who or what it is, with no note on the word's origin set
    // as its meaning, no fragment, and brackets that pair up; an "i.e." is read as an aside.
    void nameEntriesReadAloudRightly()
    {
        const Database database(QStringLiteral("joke.mdb"));
        const QRegularExpression entryLine(
            QStringLiteral("^  (.*) \\([HG]\\d+(?:, [HG]\\d+)*\\)$"));
        const QRegularExpression fault(
            QStringLiteral(
                "^$|^meaning “[^”]*”$|^[)\\],;:.]|\\bunused root\\b|^from\\b|“from\\b"
                "|\\b(?:perhaps|probably) meaning\\b|\\botherwise obsolete\\b|\\balliteration\\b"
                "|\\b[HG]\\d+\\b|\\bcapitol\\b|\\bthat is\\b(?!,)|\\bi\\.\\s?e\\.|,\\s*,"),
            QRegularExpression::CaseInsensitiveOption);
        int lines = 0;
        for (const char *key : { "BibleNames A-J", "BibleNames K-Z" }) {
            for (const QString &line :
                 linesOf(recordOf(database, kJokeLookup, QString::fromLatin1(key)))) {
                const QRegularExpressionMatch entry = entryLine.match(line);
                if (!entry.hasMatch())
                    continue;
                ++lines;
                const QString text = entry.captured(1);
                QVERIFY2(!fault.match(text).hasMatch(), qPrintable(line));
                int depth = 0;
                for (const QChar c : text) {
                    depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
                    QVERIFY2(depth >= 0, qPrintable(line));
                }
                QVERIFY2(depth == 0, qPrintable(line));
            }
        }
        QVERIFY2(lines > 3000, qPrintable(QString::number(lines)));
    }

    // Where the KJV explains a name, the entry shows that verse.
    void namesTheKjvExplains_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("line");
        QTest::newRow("Barnabas") << "BibleNames A-J"
                                  << "  Acts 4:36: And Joses, who by the apostles was surnamed "
                                     "Barnabas, (which is, being interpreted, The son of "
                                     "consolation,) a Levite, and of the country of Cyprus,";
        QTest::newRow("Jesus") << "BibleNames A-J"
                               << "  Matthew 1:21: And she shall bring forth a son, and thou shalt "
                                  "call his name JESUS: for he shall save his people from their "
                                  "sins.";
        QTest::newRow("Jonah's meaning, and who he is")
            << "BibleNames A-J"
            << "  meaning “a dove”: the prophet, the son of Amittai, of Gath-hepher (Jonah 1:1; 2 "
               "Kings 14:25) (H3124)";
        QTest::newRow("I-chabod") << "BibleNames A-J"
                                  << "  meaning “(there is) no glory, that is, inglorious”: a son "
                                     "of Phinehas (1 Samuel 4:19-21) (H350)";
    }

    void namesTheKjvExplains()
    {
        QFETCH(QString, key);
        QFETCH(QString, line);
        const QString text = recordOf(Database(QStringLiteral("joke.mdb")), kJokeLookup, key);
        QVERIFY2(text.contains(QStringLiteral("\r\n") + line + QStringLiteral("\r\n")),
                 qPrintable(line));
    }

    // Every Bible reference the dictionary prints is a verse of bible.mdb, and none is left in
    // Nave's abbreviations ("1Ch 5:8", "Ac 12:20").
    void dictionaryReferencesExist()
    {
        const Database bible(QStringLiteral("bible.mdb"));
        QHash<QPair<int, int>, int> versesIn; // book, chapter -> verses
        for (const Row &row :
             bible.rows(QStringLiteral("SELECT book * 1000 + chapter, '', max(verse) FROM Verses "
                                       "GROUP BY book, chapter")))
            versesIn.insert({ int(row.rowid / 1000), int(row.rowid % 1000) }, row.text.toInt());
        QVERIFY(versesIn.size() == 1189);
        const QRegularExpression reference(
            QStringLiteral("(?<![\\p{L}\\d])(%1) (\\d+)(?::(\\d+))?(?:-(\\d+)(?::(\\d+))?)?")
                .arg(bookNames().join(QLatin1Char('|'))));
        const QRegularExpression abbreviated(QStringLiteral(
            "(?<![\\p{L}\\d])(?:[1-3](?:Sa|Ki|Ch|Co|Th|Ti|Pe|Jo)|Ge|Ex|Le|Nu|De|Jos|Jud|Ru|Ezr"
            "|Ne|Es|Ps|Pr|Ec|So|Isa|Jer|La|Eze|Da|Ho|Joe|Am|Ob|Jon|Mic|Na|Hab|Zep|Hag|Zec|Mal|Mt"
            "|Mr|Lu|Joh|Ac|Ro|Ga|Eph|Php|Col|Tit|Phm|Heb|Jas|Re) \\d+:\\d+"));
        const Database database(QStringLiteral("joke.mdb"));
        int checked = 0;
        for (const Row &row : database.rows(kJokeAll)) {
            if (!row.subject.startsWith(QLatin1String("BibleDict"))
                && !row.subject.startsWith(QLatin1String("TopicalText")))
                continue;
            const QRegularExpressionMatch left = abbreviated.match(row.text);
            QVERIFY2(!left.hasMatch(),
                     qPrintable(QStringLiteral("%1: %2").arg(row.subject, left.captured(0))));
            for (auto match = reference.globalMatch(row.text); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                const int book = int(bookNames().indexOf(found.captured(1))) + 1;
                const int chapter = found.captured(2).toInt();
                const int verse = found.captured(3).toInt();
                const QString where = QStringLiteral("%1: %2").arg(row.subject, found.captured(0));
                QVERIFY2(versesIn.contains({ book, chapter }), qPrintable(where));
                QVERIFY2(verse <= versesIn.value({ book, chapter }), qPrintable(where));
                ++checked;
            }
        }
        QVERIFY2(checked > 20000, qPrintable(QString::number(checked)));
    }

    // A dictionary record opens with its key's own headword, or the nearest one after it.
    void dictionaryRunsStartAtTheirKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("firstHeadword");
        QTest::newRow("first key, out of order") << "BibleDict ALPHA"
                                                 << "ALPHA";
        QTest::newRow("misspelt key") << "BibleDict AMEM"
                                      << "AMEN";
        QTest::newRow("key without a headword of its own") << "BibleDict ABJECTS"
                                                           << "ABLUTION";
    }

    void dictionaryRunsStartAtTheirKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, firstHeadword);
        const QStringList lines =
            linesOf(recordOf(Database(QStringLiteral("joke.mdb")), kJokeLookup, key));
        QVERIFY2(lines.size() > 3 && lines.at(1).isEmpty(), qPrintable(key));
        QCOMPARE(lines.at(2), firstHeadword);
        QVERIFY2(lines.at(0).contains(QStringLiteral(" from %1 to ").arg(firstHeadword)),
                 qPrintable(lines.at(0)));
    }

    void dictionarySpotChecks()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, lines);
        const QString text = recordOf(Database(QStringLiteral("joke.mdb")), kJokeLookup, key);
        QVERIFY2(text.contains(QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n"))),
                 qPrintable(key));
    }

    void topicalRecordsStayReadable()
    {
        const Database database(QStringLiteral("joke.mdb"));
        for (const QString &key : distinct(reference::catalogues::dictionaryTopics())) {
            if (!key.startsWith(QLatin1String("TopicalText")))
                continue;
            const qsizetype bytes = recordOf(database, kJokeLookup, key).toUtf8().size();
            QVERIFY2(bytes > 1000 && bytes <= 200 * 1024,
                     qPrintable(QStringLiteral("%1: %2 bytes").arg(key).arg(bytes)));
        }
    }

    // UTF-8 text with CR LF line breaks, no tag or markup left, no blanks at a line's end
    // and no doubled blank inside a line; a paragraph mark only after a verse number.
    void noRecordCarriesMarkup_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("bible");
        QTest::newRow("bible") << QStringLiteral("bible.mdb") << true;
        QTest::newRow("dictionary") << QStringLiteral("joke.mdb") << false;
    }

    void noRecordCarriesMarkup()
    {
        QFETCH(QString, file);
        QFETCH(bool, bible);
        const QRegularExpression markup(
            QStringLiteral("[<>\\\\{}]|&#?\\w+;|\\S  |[ \\t]\\r\\n|\\r(?!\\n)|(?<!\\r)\\n"
                           "|(?<!\\n\\d |\\n\\d\\d |\\n\\d\\d\\d )¶"));
        for (const Row &row : Database(file).rows(bible ? kBibleAll : kJokeAll)) {
            const QRegularExpressionMatch found = markup.match(row.text);
            QVERIFY2(
                !found.hasMatch(),
                qPrintable(QStringLiteral("%1: \"%2\"")
                               .arg(row.subject,
                                    row.text.mid(std::max<qsizetype>(0, found.capturedStart() - 30),
                                                 60))));
            QVERIFY(!row.text.contains(QChar::ReplacementCharacter));
        }
    }
};

QTEST_GUILESS_MAIN(BibleDictionaryDataTest)
#include "tst_bibledictionarydata.moc"
