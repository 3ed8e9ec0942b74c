#include "editor/HeadingCommands.h"
#include "editor/SectionMove.h"
#include "editor/SermonSections.h"
#include "scripture/ScriptureReference.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using editor::ParagraphStyleId;
using editor::SectionMove;

namespace {

struct Paragraph
{
    QString text;
    int level = 0; // 0: body text
};

// A sermon of three points, the first with two sub-points, and some words before the first.
// Each paragraph but the headings has a word in bold and one in colour, so that a move that
// lost formatting shows.
const QList<Paragraph> kSermon = {
    { "Opening words before any point." },
    { "Grace Abounding", 1 },
    { "Where sin abounded, grace did much more abound (Romans 5:20; John 3:16)." },
    { "The Law Entered", 2 },
    { "The law was our schoolmaster, Galatians 3:24, to bring us unto Christ." },
    { "Grace Reigns", 2 },
    { "That as sin hath reigned unto death, even so might grace reign." },
    { "Saved Through Faith", 1 },
    { "For by grace are ye saved through faith, Eph 2:8-9." },
    { "Walking In It", 1 },
    { "Last words of the sermon." },
};

void build(QTextDocument &document, const QList<Paragraph> &paragraphs)
{
    document.clear();
    QTextCursor cursor(&document);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        const Paragraph &p = paragraphs[i];
        const QStringList words = p.text.split(u' ');
        for (qsizetype w = 0; w < words.size(); ++w) {
            QTextCharFormat format;
            if (p.level == 0 && w == 1)
                format.setFontWeight(QFont::Bold);
            if (p.level == 0 && w == 2)
                format.setForeground(QColor(128, 0, 0));
            cursor.insertText(words[w] + (w + 1 < words.size() ? " " : ""), format);
        }
        if (p.level > 0)
            editor::applyParagraphStyle(cursor, editor::paragraphStyle(ParagraphStyleId(p.level)));
    }
    document.clearUndoRedoStacks();
}

// The paragraphs of the sermon with the runs [from, to) and [to, end) changed round.
QList<Paragraph> swapped(qsizetype from, qsizetype to, qsizetype end)
{
    return kSermon.mid(0, from) + kSermon.mid(to, end - to) + kSermon.mid(from, to - from)
        + kSermon.mid(end);
}

int indexOfTitle(const std::vector<editor::Section> &sections, const QString &title)
{
    for (int i = 0; i < int(sections.size()); ++i) {
        if (sections[std::size_t(i)].title == title)
            return i;
    }
    return -1;
}

QStringList references(const editor::Section &section)
{
    QStringList out;
    for (const scripture::ScriptureReference &reference : section.references)
        out << scripture::formatReference(reference);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(SectionMove)
Q_DECLARE_METATYPE(Paragraph)

class TestSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outlineOfASermon()
    {
        QTextDocument document;
        build(document, kSermon);
        const std::vector<editor::Section> sections = editor::sectionsOf(document);
        struct Expected
        {
            QString title;
            int level, depth, parent, heading, ownEnd, end;
            qint64 words;
            QStringList references;
        };
        const QList<Expected> expected = {
            { "Grace Abounding",
              1,
              0,
              -1,
              1,
              3,
              7,
              2 + 12 + 3 + 12 + 2 + 12,
              { "Romans 5:20", "John 3:16" } },
            { "The Law Entered", 2, 1, 0, 3, 5, 5, 3 + 12, { "Galatians 3:24" } },
            { "Grace Reigns", 2, 1, 0, 5, 7, 7, 2 + 12, {} },
            { "Saved Through Faith", 1, 0, -1, 7, 9, 9, 3 + 10, { "Ephesians 2:8-9" } },
            { "Walking In It", 1, 0, -1, 9, 11, 11, 3 + 5, {} },
        };
        QCOMPARE(int(sections.size()), int(expected.size()));
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const editor::Section &s = sections[std::size_t(i)];
            const Expected &e = expected[i];
            QCOMPARE(s.title, e.title);
            QCOMPARE(s.level, e.level);
            QCOMPARE(s.depth, e.depth);
            QCOMPARE(s.parent, e.parent);
            QCOMPARE(s.heading, e.heading);
            QCOMPARE(s.ownEnd, e.ownEnd);
            QCOMPARE(s.end, e.end);
            QCOMPARE(s.counts.words, e.words);
            QCOMPARE(references(s), e.references);
        }
        QCOMPARE(editor::sectionHolding(sections, 0), -1);
        QCOMPARE(editor::sectionHolding(sections, 2), 0);
        QCOMPARE(editor::sectionHolding(sections, 4), 1);
        QCOMPARE(editor::sectionHolding(sections, 6), 2);
        QCOMPARE(editor::sectionHolding(sections, 10), 4);
    }

    // The kept sections follow edits: typing, a new heading, a heading made body text, and a
    // paste of several paragraphs, each compared with sections made afresh.
    void sectionsFollowEdits()
    {
        QTextDocument document;
        build(document, kSermon);
        editor::SermonSections kept(document);
        auto check = [&] {
            const std::vector<editor::Section> fresh = editor::sectionsOf(document);
            QCOMPARE(kept.sections().size(), fresh.size());
            for (std::size_t i = 0; i < fresh.size(); ++i) {
                QCOMPARE(kept.sections()[i].title, fresh[i].title);
                QCOMPARE(kept.sections()[i].end, fresh[i].end);
                QCOMPARE(kept.sections()[i].counts, fresh[i].counts);
                QCOMPARE(kept.sections()[i].references, fresh[i].references);
            }
        };
        QTextCursor cursor(document.findBlockByNumber(8));
        cursor.insertText(QStringLiteral("See also Acts 2:38. "));
        check();
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("A new sub-point"));
        editor::applyParagraphStyle(cursor, editor::paragraphStyle(ParagraphStyleId::Heading2));
        check();
        QCOMPARE(kept.sections().size(), std::size_t(6));
        editor::applyParagraphStyle(QTextCursor(document.findBlockByNumber(3)),
                                    editor::paragraphStyle(ParagraphStyleId::Normal));
        check();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("one\ntwo Jn 1:1\nthree"));
        check();
        QCOMPARE(kept.sectionAt(cursor.position()), int(kept.sections().size()) - 1);
        // A move is one change over both sections (at the document's end, with a paragraph
        // lent and taken back), and so is its Undo.
        QVERIFY(editor::moveSection(document, kept.sections(), 0, SectionMove::Down) >= 0);
        check();
        const int last = int(kept.sections().size()) - 1;
        QVERIFY(editor::moveSection(document, kept.sections(), last, SectionMove::Up) >= 0);
        check();
        document.undo();
        check();
    }

    void movingSections_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<SectionMove>("direction");
        QTest::addColumn<QList<Paragraph>>("expected"); // empty: nothing moves
        QTest::addColumn<int>("heading"); // the moved heading's paragraph afterwards

        QTest::newRow("first up") << "Grace Abounding" << SectionMove::Up << QList<Paragraph>()
                                  << -1;
        QTest::newRow("first down, with its subsections")
            << "Grace Abounding" << SectionMove::Down << swapped(1, 7, 9) << 3;
        QTest::newRow("middle up")
            << "Saved Through Faith" << SectionMove::Up << swapped(1, 7, 9) << 1;
        QTest::newRow("middle down")
            << "Saved Through Faith" << SectionMove::Down << swapped(7, 9, 11) << 9;
        QTest::newRow("last up") << "Walking In It" << SectionMove::Up << swapped(7, 9, 11) << 7;
        QTest::newRow("last down")
            << "Walking In It" << SectionMove::Down << QList<Paragraph>() << -1;
        QTest::newRow("subsection up")
            << "Grace Reigns" << SectionMove::Up << swapped(3, 5, 7) << 3;
        QTest::newRow("first subsection stays under its parent")
            << "The Law Entered" << SectionMove::Up << QList<Paragraph>() << -1;
        QTest::newRow("last subsection stays under its parent")
            << "Grace Reigns" << SectionMove::Down << QList<Paragraph>() << -1;
    }

    // A move changes the text and formatting exactly as the same sermon written in the new
    // order, and one Undo gives back the exact document.
    void movingSections()
    {
        QFETCH(QString, title);
        QFETCH(SectionMove, direction);
        QFETCH(QList<Paragraph>, expected);
        QFETCH(int, heading);
        QTextDocument document;
        build(document, kSermon);
        const QString before = document.toHtml();
        const std::vector<editor::Section> sections = editor::sectionsOf(document);
        const int index = indexOfTitle(sections, title);
        QVERIFY(index >= 0);
        QCOMPARE(editor::moveSection(document, sections, index, direction), heading);
        if (expected.isEmpty()) {
            QCOMPARE(document.toHtml(), before);
            QVERIFY(!document.isUndoAvailable());
            return;
        }
        QTextDocument written;
        build(written, expected);
        QCOMPARE(document.toHtml().split(u'\n'), written.toHtml().split(u'\n'));
        QCOMPARE(document.findBlockByNumber(heading).text(), title);
        document.undo();
        QCOMPARE(document.toHtml(), before);
        QVERIFY(!document.isUndoAvailable());
    }
};

QTEST_MAIN(TestSections)
#include "tst_sections.moc"
