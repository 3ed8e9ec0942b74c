#include "scripturecheck/QuotationFinder.h"
#include "scripturecheck/WordComparison.h"

#include <QTest>

#include <optional>

using namespace scripturecheck;

namespace {

const QString kJohn316 =
    QStringLiteral("For God so loved the world, that he gave his only begotten Son, that whosoever "
                   "believeth in him should not perish, but have everlasting life.");
const QString kPsalm231 = QStringLiteral("The LORD is my shepherd; I shall not want.");

QStringList spansOf(QStringView text, const QList<TextSpan> &spans)
{
    QStringList result;
    for (const TextSpan &span : spans)
        result.append(text.sliced(span.start, span.length).toString());
    return result;
}

} // namespace

class tst_ScriptureWording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsTheQuotationOfEachReference();
    void comparesWordByWord();
};

void tst_ScriptureWording::findsTheQuotationOfEachReference()
{
    struct Case
    {
        const char *name;
        QString text;
        QStringList references; // located in the text, in order
        QList<QStringList> candidates; // per reference, best first
    };
    const QList<Case> cases = {
        { .name = "straight marks before, reference in brackets",
          .text = QStringLiteral("He said \"For God so loved the world\" (John 3:16)."),
          .references = { QStringLiteral("John 3:16") },
          .candidates = { { QStringLiteral("For God so loved the world") } } },
        { .name = "curly marks after the reference",
          .text = QStringLiteral("Read Ps 23:1: \u201CThe LORD is my shepherd\u201D today."),
          .references = { QStringLiteral("Ps 23:1") },
          .candidates = { { QStringLiteral("The LORD is my shepherd") } } },
        { .name = "a quotation between two references belongs to the one after it",
          .text = QStringLiteral("\u201CA b\u201D Ps 23:1 \u201CC d\u201D, Rom 5:8"),
          .references = { QStringLiteral("Ps 23:1"), QStringLiteral("Rom 5:8") },
          .candidates = { { QStringLiteral("A b") }, { QStringLiteral("C d") } } },
        { .name = "two references on one line, nothing quoted",
          .text = QStringLiteral("Compare John 3:16 and Rom 5:8 closely.\n"),
          .references = { QStringLiteral("John 3:16"), QStringLiteral("Rom 5:8") },
          .candidates = { {}, {} } },
        { .name = "an unclosed mark quotes nothing",
          .text = QStringLiteral("\"For God so loved, John 3:16 \"and more"),
          .references = { QStringLiteral("John 3:16") },
          .candidates = { {} } },
        { .name = "block above a reference line, nearest line first",
          .text = QStringLiteral("Our text tonight:\nFor God so loved\nthe world,\n"
                                 "\u2014 John 3:16 (KJV)\nAmen."),
          .references = { QStringLiteral("John 3:16") },
          .candidates = { { QStringLiteral("the world,"),
                            QStringLiteral("For God so loved\nthe world,"),
                            QStringLiteral("Our text tonight:\nFor God so loved\nthe world,") } } },
        { .name = "blocks stop at a blank line and at another reference line",
          .text = QStringLiteral("A\r\n\r\nB b\r\n- Ps 23:1\r\nC c\r\n(John 3:16 NIV)"),
          .references = { QStringLiteral("Ps 23:1"), QStringLiteral("John 3:16") },
          .candidates = { { QStringLiteral("B b") }, { QStringLiteral("C c") } } },
        { .name = "a reference inside prose is not a reference line",
          .text = QStringLiteral("For God so loved\nas John 3:16 says"),
          .references = { QStringLiteral("John 3:16") },
          .candidates = { {} } },
        { .name = "a reference line at the top quotes nothing",
          .text = QStringLiteral("John 3:16\nFor God so loved"),
          .references = { QStringLiteral("John 3:16") },
          .candidates = { {} } },
    };
    for (const Case &c : cases) {
        QList<TextSpan> references;
        qsizetype from = 0;
        for (const QString &reference : c.references) {
            const qsizetype at = c.text.indexOf(reference, from);
            QVERIFY2(at >= 0, c.name);
            references.append({ at, reference.size() });
            from = at + reference.size();
        }
        const QuotationFinder finder(c.text, references);
        for (qsizetype i = 0; i < references.size(); ++i)
            QVERIFY2(spansOf(c.text, finder.candidates(i)) == c.candidates.at(i),
                     qPrintable(QStringLiteral("%1: %2").arg(
                         QLatin1String(c.name), spansOf(c.text, finder.candidates(i)).join(u'|'))));
    }
}

void tst_ScriptureWording::comparesWordByWord()
{
    struct Case
    {
        const char *name;
        QString quotation;
        QString kjv;
        bool matches;
        // The marked words on each side; not checked where several markings are equally good.
        std::optional<QStringList> quotationMarks = {};
        std::optional<QStringList> kjvMarks = {};
    };
    const QList<Case> cases = {
        { .name = "whole verse",
          .quotation = kJohn316,
          .kjv = kJohn316,
          .matches = true,
          .quotationMarks = QStringList {},
          .kjvMarks = QStringList {} },
        { .name = "case, punctuation and spacing",
          .quotation = QStringLiteral("for GOD so   loved \u2014 the World! That he gave"),
          .kjv = kJohn316,
          .matches = true },
        { .name = "part of a verse",
          .quotation = QStringLiteral("whosoever believeth in him"),
          .kjv = kJohn316,
          .matches = true },
        { .name = "LORD and Lord",
          .quotation = QStringLiteral("The Lord is my shepherd"),
          .kjv = kPsalm231,
          .matches = true },
        { .name = "apostrophes and a pasted verse number",
          .quotation = QStringLiteral("1 The LORD\u2019s my shepherd"),
          .kjv = QStringLiteral("The LORD's my shepherd"),
          .matches = true },
        { .name = "a name typed without the ligature the KJV prints",
          .quotation = QStringLiteral("in all Judaea, and in Samaria; unto Caesar"),
          .kjv = QStringLiteral("in all Jud\u00E6a, and in Samaria; unto C\u00C6SAR"),
          .matches = true },
        { .name = "a name typed with a ligature the KJV does not print",
          .quotation = QStringLiteral("the wilderness of Jud\u00E6a"),
          .kjv = QStringLiteral("the wilderness of Judaea"),
          .matches = true },
        { .name = "words out of order",
          .quotation = QStringLiteral("my shepherd is the LORD"),
          .kjv = kPsalm231,
          .matches = false },
        { .name = "a wrong word",
          .quotation = QStringLiteral("For God so loved the earth"),
          .kjv = kJohn316,
          .matches = false,
          .quotationMarks = QStringList { QStringLiteral("earth") },
          .kjvMarks = QStringList { QStringLiteral("world") } },
        { .name = "a missing word",
          .quotation = QStringLiteral("For God so loved world, that he gave"),
          .kjv = kJohn316,
          .matches = false,
          .quotationMarks = QStringList {},
          .kjvMarks = QStringList { QStringLiteral("the") } },
        { .name = "two words left out before the last",
          .quotation = QStringLiteral("that he gave his Son"),
          .kjv = kJohn316,
          .matches = false,
          .quotationMarks = QStringList {},
          .kjvMarks = QStringList { QStringLiteral("only"), QStringLiteral("begotten") } },
        { .name = "an added word",
          .quotation = QStringLiteral("I shall not ever want"),
          .kjv = kPsalm231,
          .matches = false,
          .quotationMarks = QStringList { QStringLiteral("ever") },
          .kjvMarks = QStringList {} },
        { .name = "another translation",
          .quotation = QStringLiteral("For God so loved the world that he gave his one and "
                                      "only Son"),
          .kjv = kJohn316,
          .matches = false },
        { .name = "nothing quoted",
          .quotation = QStringLiteral(" \u201C\u201D "),
          .kjv = kJohn316,
          .matches = false },
    };
    for (const Case &c : cases) {
        const WordComparison result = compareWords(c.quotation, c.kjv);
        QVERIFY2(result.matches == c.matches, c.name);
        if (c.quotationMarks)
            QVERIFY2(spansOf(c.quotation, result.quotationMarks) == *c.quotationMarks, c.name);
        if (c.kjvMarks)
            QVERIFY2(spansOf(c.kjv, result.kjvMarks) == *c.kjvMarks, c.name);
    }

    // The part of the KJV lined up with a partial quotation is exactly the words quoted.
    const WordComparison part = compareWords(QStringLiteral("only begotten son"), kJohn316);
    QCOMPARE(kJohn316.sliced(part.kjvPart.start, part.kjvPart.length),
             QStringLiteral("only begotten Son"));
}

QTEST_GUILESS_MAIN(tst_ScriptureWording)
#include "tst_scripturewording.moc"
