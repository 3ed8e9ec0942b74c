#include "scripturecheck/ScriptureCheck.h"

#include <QMap>
#include <QTest>

using namespace scripturecheck;
using scripture::ScriptureReference;
using scripture::Verse;
using scripture::VerseId;

namespace {

// A few KJV verses by book, chapter and verse: enough for every sermon below.
const QMap<std::tuple<int, int, int>, QString> &fixtureVerses()
{
    static const QMap<std::tuple<int, int, int>, QString> verses = {
        { { 1, 1, 31 },
          QStringLiteral("And God saw every thing that he had made, and, behold, it was very "
                         "good. And the evening and the morning were the sixth day.") },
        { { 1, 2, 1 },
          QStringLiteral("Thus the heavens and the earth were finished, and all the host of "
                         "them.") },
        { { 19, 23, 1 }, QStringLiteral("The LORD is my shepherd; I shall not want.") },
        { { 19, 23, 2 },
          QStringLiteral("He maketh me to lie down in green pastures: he leadeth me beside the "
                         "still waters.") },
        { { 43, 3, 16 },
          QStringLiteral("For God so loved the world, that he gave his only begotten Son, that "
                         "whosoever believeth in him should not perish, but have everlasting "
                         "life.") },
        { { 45, 8, 28 },
          QStringLiteral("And we know that all things work together for good to them that love "
                         "God, to them who are the called according to his purpose.") },
        { { 45, 8, 31 },
          QStringLiteral("What shall we then say to these things? If God be for us, who can be "
                         "against us?") },
        { { 62, 4, 8 }, QStringLiteral("He that loveth not knoweth not God; for God is love.") },
        { { 45, 5, 8 },
          QStringLiteral("But God commendeth his love toward us, in that, while we were yet "
                         "sinners, Christ died for us.") },
    };
    return verses;
}

QList<Verse> lookUp(const ScriptureReference &reference)
{
    QList<Verse> found;
    const auto &verses = fixtureVerses();
    const auto first =
        std::make_tuple(reference.first.book, reference.first.chapter, reference.first.verse);
    const auto last =
        std::make_tuple(reference.last.book, reference.last.chapter, reference.last.verse);
    for (auto it = verses.lowerBound(first); it != verses.end() && it.key() <= last; ++it) {
        const auto [book, chapter, verse] = it.key();
        found.append({ VerseId { book, chapter, verse }, it.value() });
    }
    return found;
}

struct Row
{
    QString reference; // as written in the sermon
    QString status;
    QString quotation = {}; // as found in the sermon
    QString read = {}; // the reference as read, where the case says
};

} // namespace

Q_DECLARE_METATYPE(QList<Row>)

class tst_ScriptureCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checksEachReferenceOfASermon_data();
    void checksEachReferenceOfASermon();
    void givesTheKjvWordingForADifference();
    void knowsTheWorldEnglishBible();
};

void tst_ScriptureCheck::checksEachReferenceOfASermon_data()
{
    struct Case
    {
        const char *name;
        QString sermon;
        QList<Row> rows;
    };
    const QString matches = QStringLiteral("matches the KJV"),
                  differs = QStringLiteral("differs from the KJV"),
                  referenceOnly = QStringLiteral("reference only"),
                  noSuchVerse = QStringLiteral("no such verse");
    const QList<Case> cases = {
        { .name = "exact quotation in straight marks",
          .sermon = QStringLiteral("\"The LORD is my shepherd; I shall not want.\" (Ps. 23:1)"),
          .rows = { { .reference = QStringLiteral("Ps. 23:1"),
                      .status = matches,
                      .quotation = QStringLiteral("The LORD is my shepherd; I shall not "
                                                  "want.") } } },
        { .name = "part of a verse in curly marks after the reference, Lord for LORD",
          .sermon = QStringLiteral("As John 3:16 puts it, Psalm 23:1 \u201Cthe Lord is my "
                                   "shepherd\u201D."),
          .rows = { { .reference = QStringLiteral("John 3:16"), .status = referenceOnly },
                    { .reference = QStringLiteral("Psalm 23:1"),
                      .status = matches,
                      .quotation = QStringLiteral("the Lord is my shepherd") } } },
        { .name = "a range across chapters",
          .sermon = QStringLiteral("\u201Cit was very good. And the evening and the morning "
                                   "were the sixth day. Thus the heavens and the earth were "
                                   "finished\u201D Gen 1:31-2:1"),
          .rows = { { .reference = QStringLiteral("Gen 1:31-2:1"),
                      .status = matches,
                      .quotation = QStringLiteral(
                          "it was very good. And the evening and the morning were the sixth "
                          "day. Thus the heavens and the earth were finished") } } },
        { .name = "a block above a reference line, prose above the block",
          .sermon = QStringLiteral("Hear the word:\nThe LORD is my shepherd; I shall not "
                                   "want.\nHe maketh me to lie down in green pastures: he "
                                   "leadeth me beside the still waters.\n\u2014 Psalms 23:1-2 "
                                   "(KJV)\n"),
          .rows = { { .reference = QStringLiteral("Psalms 23:1-2"),
                      .status = matches,
                      .quotation = QStringLiteral(
                          "The LORD is my shepherd; I shall not want.\nHe maketh me to lie "
                          "down in green pastures: he leadeth me beside the still "
                          "waters.") } } },
        { .name = "a wrong word, part of a verse, a missing word, an added word",
          .sermon = QStringLiteral("\"For God so loved the earth\" (John 3:16). \"God "
                                   "commendeth his love toward us\" Rom 5:8. \"God commendeth "
                                   "love toward us\" (Rom. 5:8) \"The LORD is truly my "
                                   "shepherd\" Ps 23:1"),
          .rows = { { .reference = QStringLiteral("John 3:16"),
                      .status = differs,
                      .quotation = QStringLiteral("For God so loved the earth") },
                    { .reference = QStringLiteral("Rom 5:8"),
                      .status = matches,
                      .quotation = QStringLiteral("God commendeth his love toward us") },
                    { .reference = QStringLiteral("Rom. 5:8"),
                      .status = differs,
                      .quotation = QStringLiteral("God commendeth love toward us") },
                    { .reference = QStringLiteral("Ps 23:1"),
                      .status = differs,
                      .quotation = QStringLiteral("The LORD is truly my shepherd") } } },
        { .name = "another translation's wording",
          .sermon = QStringLiteral("John 3:16: \"For God so loved the world that he gave his "
                                   "one and only Son\""),
          .rows = { { .reference = QStringLiteral("John 3:16"),
                      .status = differs,
                      .quotation = QStringLiteral("For God so loved the world that he gave his "
                                                  "one and only Son") } } },
        { .name = "unknown verses, a reference inside a word, two on one line",
          .sermon = QStringLiteral("See John 22:1, Jude 2:1 and John3:16x.\nJohn 3:16 and "
                                   "Rom 5:8 agree."),
          .rows = { { .reference = QStringLiteral("John 22:1"), .status = noSuchVerse },
                    { .reference = QStringLiteral("Jude 2:1"), .status = noSuchVerse },
                    { .reference = QStringLiteral("John 3:16"), .status = referenceOnly },
                    { .reference = QStringLiteral("Rom 5:8"), .status = referenceOnly } } },
        { .name = "a numbered book after a capitalised word",
          .sermon = QStringLiteral("In 1 John 4:8: \u201CHe that loveth not knoweth not God; for "
                                   "God is love.\u201D"),
          .rows = { { .reference = QStringLiteral("1 John 4:8"),
                      .status = matches,
                      .quotation = QStringLiteral("He that loveth not knoweth not God; for God "
                                                  "is love."),
                      .read = QStringLiteral("1 John 4:8") } } },
        { .name = "a list: one row for each of its references",
          .sermon = QStringLiteral("\"And we know that all things work together for good\" Rom "
                                   "8:28, 31; 9:1"),
          .rows = { { .reference = QStringLiteral("Rom 8:28"),
                      .status = matches,
                      .quotation = QStringLiteral("And we know that all things work together "
                                                  "for good"),
                      .read = QStringLiteral("Romans 8:28") },
                    { .reference = QStringLiteral("Rom 8:28, 31"),
                      .status = referenceOnly,
                      .read = QStringLiteral("Romans 8:31") },
                    { .reference = QStringLiteral("Rom 8:28, 31; 9:1"),
                      .status = noSuchVerse,
                      .read = QStringLiteral("Romans 9:1") } } },
        { .name = "a verse the KJV data lacks", // not in the fixture: the store answers none
          .sermon = QStringLiteral("\"Charity suffereth long\" 1 Cor. 13:4"),
          .rows = { { .reference = QStringLiteral("1 Cor. 13:4"), .status = noSuchVerse } } },
    };
    QTest::addColumn<QString>("sermon");
    QTest::addColumn<QList<Row>>("expected");
    for (const Case &c : cases)
        QTest::newRow(c.name) << c.sermon << c.rows;
}

void tst_ScriptureCheck::checksEachReferenceOfASermon()
{
    QFETCH(QString, sermon);
    QFETCH(QList<Row>, expected);
    const QList<CheckRow> rows = checkScripture(sermon, lookUp);
    QList<Row> actual;
    for (const CheckRow &row : rows)
        actual.append({ row.found.written(sermon).toString(), statusText(row.status),
                        sermon.sliced(row.quotation.start, row.quotation.length),
                        scripture::formatReference(row.found.reference) });
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const QByteArray where = expected.at(i).reference.toUtf8();
        QVERIFY2(actual.at(i).reference == expected.at(i).reference, where.constData());
        QVERIFY2(actual.at(i).status == expected.at(i).status,
                 (where + ": " + actual.at(i).status.toUtf8()).constData());
        QVERIFY2(actual.at(i).quotation == expected.at(i).quotation,
                 (where + ": " + actual.at(i).quotation.toUtf8()).constData());
        QVERIFY2(expected.at(i).read.isEmpty() || actual.at(i).read == expected.at(i).read,
                 (where + ": " + actual.at(i).read.toUtf8()).constData());
    }
}

void tst_ScriptureCheck::givesTheKjvWordingForADifference()
{
    const QString sermon = QStringLiteral("\u201CThe Lord is truly my shepherd, I shan't "
                                          "want!\u201D \u2014 Ps 23:1");
    const QList<CheckRow> rows = checkScripture(sermon, lookUp);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().status, CheckStatus::Differs);
    // The quoted words, not the marks around them, give way to the KJV's words.
    const TextSpan words = rows.first().quotedWords(sermon);
    QCOMPARE(sermon.sliced(words.start, words.length),
             QStringLiteral("The Lord is truly my shepherd, I shan't want"));
    QCOMPARE(rows.first().kjvWording(),
             QStringLiteral("The LORD is my shepherd; I shall not want"));
}

void tst_ScriptureCheck::knowsTheWorldEnglishBible()
{
    // John 3:16 as the WEB has it, and a quotation that follows neither translation.
    const auto web = [](const ScriptureReference &reference) {
        QList<Verse> found;
        if (reference.first == VerseId { 43, 3, 16 })
            found.append({ { 43, 3, 16 },
                           QStringLiteral("For God so loved the world, that he gave his only born "
                                          "Son, that whoever believes in him should not perish, "
                                          "but have eternal life.") });
        return found;
    };
    const QString sermon = QStringLiteral(
        "\"For God so loved the world, that he gave his only born Son\" (John 3:16).\n"
        "\"For God so much loved the world\" (John 3:16).");
    const QList<CheckRow> rows = checkScripture(sermon, lookUp, web);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).status, CheckStatus::MatchesWeb);
    QCOMPARE(statusText(rows.at(0).status), QStringLiteral("matches the WEB"));
    // Use KJV Wording stays available: the row keeps how it compares with the KJV.
    QCOMPARE(rows.at(0).kjvWording(),
             QStringLiteral("For God so loved the world, that he gave his only begotten Son"));
    QCOMPARE(rows.at(1).status, CheckStatus::Differs);
    // Without the WEB, the same quotation differs from the KJV as before.
    QCOMPARE(checkScripture(sermon, lookUp).at(0).status, CheckStatus::Differs);
}

QTEST_GUILESS_MAIN(tst_ScriptureCheck)
#include "tst_scripturecheck.moc"
