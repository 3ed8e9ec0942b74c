#include "editor/HeadingCommands.h"
#include "editor/ParagraphStyles.h"
#include "editor/RichTextBox.h"
#include "editor/RtfReader.h"
#include "editor/RtfWriter.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

using editor::ParagraphStyleId;

namespace {

const QStringList kParagraphs = { QStringLiteral("The first point"),
                                  QStringLiteral("A word about grace"),
                                  QStringLiteral("The last point") };

void fill(QTextDocument &document)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(9);
    document.setDefaultFont(font);
    document.setPlainText(kParagraphs.join(u'\n'));
}

// What one paragraph looks like: its heading level, and the look of its first character.
struct Paragraph
{
    int level = 0;
    bool bold = false;
    double points = 0; // 0: the document's own size (no size of its own)
    QString family = {};
    bool operator==(const Paragraph &) const = default;
};

char *toString(const Paragraph &p)
{
    return qstrdup(qPrintable(QStringLiteral("level %1%2 %3pt %4")
                                  .arg(p.level)
                                  .arg(p.bold ? " bold" : "")
                                  .arg(p.points)
                                  .arg(p.family)));
}

Paragraph paragraphAt(const QTextDocument &document, int index)
{
    const QTextBlock block = document.findBlockByNumber(index);
    const QTextCharFormat format = block.begin().fragment().charFormat();
    return { .level = block.blockFormat().headingLevel(),
             .bold = format.fontWeight() > QFont::Normal,
             .points = format.fontPointSize(),
             .family = format.fontFamilies().toStringList().value(0) };
}

QTextCursor selection(QTextDocument &document, int from, int to)
{
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    return cursor;
}

void applyStyle(QTextDocument &document, int from, int to, ParagraphStyleId id)
{
    editor::applyParagraphStyle(selection(document, from, to), editor::paragraphStyle(id));
}

QByteArray roundTrip(const QTextDocument &document, QTextDocument &read)
{
    const QByteArray rtf = editor::documentToRtf(document);
    const editor::RtfRead result = editor::readRtf(rtf, read);
    if (!result.complete)
        qWarning() << result.warning;
    return rtf;
}

QList<int> headingLevels(const QTextDocument &document)
{
    QList<int> levels;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        levels << block.blockFormat().headingLevel();
    return levels;
}

} // namespace

Q_DECLARE_METATYPE(Paragraph)

class TestHeadings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headingCommands_data()
    {
        QTest::addColumn<std::function<void(QTextDocument &)>>("commands");
        QTest::addColumn<int>("undoSteps");
        QTest::addColumn<QList<Paragraph>>("expected");

        const Paragraph normal;
        const Paragraph heading1 { .level = 1, .bold = true, .points = 16 };
        const Paragraph heading2 { .level = 2, .bold = true, .points = 13 };
        // The caret in the middle paragraph, nothing selected.
        QTest::newRow("one paragraph") << std::function([](QTextDocument &d) {
            applyStyle(d, 20, 20, ParagraphStyleId::Heading1);
        }) << 1 << QList<Paragraph> { normal, heading1, normal };
        // From inside the first paragraph to inside the last.
        QTest::newRow("a selection over three") << std::function([](QTextDocument &d) {
            applyStyle(d, 4, 40, ParagraphStyleId::Heading2);
        }) << 1 << QList<Paragraph> { heading2, heading2, heading2 };
        QTest::newRow("a heading back to normal text") << std::function([](QTextDocument &d) {
            applyStyle(d, 0, 0, ParagraphStyleId::Heading1);
            applyStyle(d, 3, 3, ParagraphStyleId::Normal);
        }) << 2 << QList<Paragraph> { normal, normal, normal };
        QTest::newRow("font changed after") << std::function([](QTextDocument &d) {
            applyStyle(d, 0, 0, ParagraphStyleId::Heading3);
            QTextCharFormat serif;
            serif.setFontFamilies({ QStringLiteral("Liberation Serif") });
            selection(d, 0, int(kParagraphs[0].size())).mergeCharFormat(serif);
        }) << 2
                                            << QList<Paragraph> {
                                                   { .level = 3,
                                                     .bold = true,
                                                     .points = 11,
                                                     .family = QStringLiteral("Liberation Serif") },
                                                   normal,
                                                   normal,
                                               };
    }

    // Each command is one edit: as many Undo steps as commands give back the exact document.
    void headingCommands()
    {
        QFETCH(std::function<void(QTextDocument &)>, commands);
        QFETCH(int, undoSteps);
        QFETCH(QList<Paragraph>, expected);
        QTextDocument document;
        fill(document);
        const QString before = document.toHtml();
        commands(document);
        QCOMPARE(document.toPlainText(), kParagraphs.join(u'\n'));
        for (int i = 0; i < int(expected.size()); ++i) {
            const Paragraph actual = paragraphAt(document, i);
            QCOMPARE(actual.level, expected[i].level);
            QCOMPARE(actual.bold, expected[i].bold);
            QCOMPARE(actual.points, expected[i].points);
            if (!expected[i].family.isEmpty())
                QCOMPARE(actual.family, expected[i].family);
        }
        for (int step = 0; step < undoSteps; ++step)
            document.undo();
        QCOMPARE(document.toHtml(), before);
    }

    // Typing into an empty heading takes the heading's look.
    void emptyHeadingTypesInItsLook()
    {
        QTextDocument document;
        fill(document);
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        editor::applyParagraphStyle(cursor, editor::paragraphStyle(ParagraphStyleId::Heading1));
        cursor.insertText(QStringLiteral("New point"));
        QCOMPARE(paragraphAt(document, 3), (Paragraph { .level = 1, .bold = true, .points = 16 }));
    }

    // Enter at the end of a heading starts body text in the normal look; one Undo takes the
    // new paragraph back.
    void enterAfterHeadingStartsNormalText()
    {
        editor::RichTextBox box;
        fill(*box.document());
        applyStyle(*box.document(), 0, 0, ParagraphStyleId::Heading1);
        const QString before = box.document()->toHtml();
        QTextCursor end(box.document()->firstBlock());
        end.movePosition(QTextCursor::EndOfBlock);
        box.setTextCursor(end);
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, QStringLiteral("Grace"));
        QCOMPARE(box.document()->findBlockByNumber(1).text(), QStringLiteral("Grace"));
        QCOMPARE(paragraphAt(*box.document(), 0),
                 (Paragraph { .level = 1, .bold = true, .points = 16 }));
        QCOMPARE(paragraphAt(*box.document(), 1), Paragraph {});
        box.document()->undo(); // the typing
        box.document()->undo(); // the new paragraph
        QCOMPARE(box.document()->toHtml(), before);
    }

    void rtfRoundTripKeepsHeadings()
    {
        QTextDocument document;
        fill(document);
        applyStyle(document, 0, 0, ParagraphStyleId::Heading1);
        applyStyle(document, 20, 20, ParagraphStyleId::Heading2);
        QTextCursor end(&document);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertText(QStringLiteral("A third-level point"));
        applyStyle(document, end.position(), end.position(), ParagraphStyleId::Heading3);
        QTextDocument read;
        const QByteArray rtf = roundTrip(document, read);
        // The style sheet names the headings as word processors know theirs, with their levels.
        QVERIFY(rtf.contains("{\\stylesheet{\\ql"));
        QVERIFY(rtf.contains("{\\s1\\outlinelevel0\\ql\\b\\fs32\\sbasedon0\\snext0 heading 1;}"));
        QVERIFY(rtf.contains("\\s3\\outlinelevel2\\ql\\b\\fs22\\sbasedon0\\snext0 heading 3;}"));
        QVERIFY(rtf.contains("\\pard\\s2\\outlinelevel1\\ql{"));
        QCOMPARE(headingLevels(read), QList<int>({ 1, 2, 0, 3 }));
        QCOMPARE(paragraphAt(read, 0).bold, true);
        QCOMPARE(paragraphAt(read, 0).points, 16.0);
        QCOMPARE(read.toPlainText(), document.toPlainText());
    }

    // Other programs' files: a level on the paragraph, a level on its style, or only a style
    // named as a heading; \outlinelevel9 is body text; character and table styles of the sheet
    // do not take a paragraph style's number.
    void readsHeadingsOfOtherWriters_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QList<int>>("levels");
        const QByteArray sheet = "{\\rtf1\\ansi{\\stylesheet{\\s0 Normal;}"
                                 "{\\*\\cs10\\additive Default Paragraph Font;}"
                                 "{\\s1\\outlinelevel0\\b\\fs32 Heading 1;}"
                                 "{\\s2\\sbasedon0 heading 2;}{\\s4\\outlinelevel3 Heading 4;}"
                                 "{\\s7 Quote;}}\n";
        QTest::newRow("outline level on the paragraph")
            << QByteArray("{\\rtf1\\ansi\\pard\\outlinelevel1 Point\\par\\pard Body\\par}")
            << QList<int> { 2, 0 };
        QTest::newRow("level from the style")
            << sheet + "\\pard\\s1 Point\\par\\pard\\s0 Body\\par\\pard\\s4 Deep}"
            << QList<int> { 1, 0, 4 };
        QTest::newRow("style named heading 2")
            << sheet + "\\pard\\s2 Sub\\par\\pard\\s7 Quoted}" << QList<int> { 2, 0 };
        QTest::newRow("body text level overrides the style")
            << sheet + "\\pard\\s1\\outlinelevel9 Not a heading}" << QList<int> { 0 };
        QTest::newRow("a character style is no paragraph style")
            << QByteArray("{\\rtf1{\\stylesheet{\\s0 heading 1;}{\\cs0 Emphasis;}}"
                          "\\pard\\s0 Normal text}")
            << QList<int> { 1 };
        QTest::newRow("a heading's list number is not its text")
            << QByteArray("{\\rtf1\\pard\\outlinelevel0{\\listtext\\pard\\plain \\tab}Point\\par"
                          "\\pard{\\listtext 1.\\tab}Item}")
            << QList<int> { 1, 0 };
    }

    void readsHeadingsOfOtherWriters()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QList<int>, levels);
        QTextDocument read;
        static_cast<void>(editor::readRtf(rtf, read));
        QCOMPARE(headingLevels(read), levels);
        QVERIFY(!read.begin().text().startsWith(u'\t'));
    }

    // A document LibreOffice made: its own Heading 1-3 styles, numbered as an outline.
    void readsHeadingsWrittenByLibreOffice()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed: its RTF headings are not checked");
        QTemporaryDir dir;
        const QString profile = dir.filePath(QStringLiteral("profile"));
        QProcess process;
        process.start(soffice,
                      { QStringLiteral("-env:UserInstallation=file://") + profile,
                        QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                        QStringLiteral("rtf"), QStringLiteral("--outdir"), dir.path(),
                        QStringLiteral(VESPERLINE_TEST_FIXTURES "/headings.fodt") });
        QVERIFY(process.waitForFinished(180000));
        QCOMPARE(process.exitCode(), 0);
        QFile file(dir.filePath(QStringLiteral("headings.rtf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextDocument read;
        const editor::RtfRead result = editor::readRtf(file.readAll(), read);
        QVERIFY2(result.complete, qPrintable(result.warning));
        QCOMPARE(headingLevels(read), QList<int>({ 1, 0, 2, 0, 3, 0, 1, 0 }));
        QCOMPARE(read.begin().text(), QStringLiteral("Grace Abounding"));
        QCOMPARE(paragraphAt(read, 0).bold, true);
        QCOMPARE(paragraphAt(read, 0).points, 18.0);
    }
};

QTEST_MAIN(TestHeadings)
#include "tst_headings.moc"
