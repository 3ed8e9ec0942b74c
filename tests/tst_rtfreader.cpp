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

namespace {

// The formatting a reader must give back, per character, in a form that compares plainly.
struct Look
{
    QString family;
    double points = 0;
    bool bold = false, italic = false, underline = false, strike = false;
    QRgb colour = 0; // 0: the automatic colour
    bool operator==(const Look &) const = default;
};

QString describe(const Look &look)
{
    return QStringLiteral("%1 %2pt%3%4%5%6 #%7")
        .arg(look.family)
        .arg(look.points)
        .arg(look.bold ? " bold" : "", look.italic ? " italic" : "",
             look.underline ? " underline" : "", look.strike ? " strike" : "")
        .arg(look.colour, 6, 16, QLatin1Char('0'));
}

Look lookAt(const QTextDocument &document, int position)
{
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.setPosition(position + 1);
    const QTextCharFormat format = cursor.charFormat();
    const QFont font = document.defaultFont();
    const QStringList families = format.fontFamilies().toStringList();
    return {
        .family = families.isEmpty() ? font.family() : families.constFirst(),
        .points = format.fontPointSize() > 0 ? format.fontPointSize() : font.pointSizeF(),
        .bold = format.fontWeight() > QFont::Normal,
        .italic = format.fontItalic(),
        .underline = format.fontUnderline(),
        .strike = format.fontStrikeOut(),
        .colour = format.hasProperty(QTextFormat::ForegroundBrush)
            ? format.foreground().color().rgb() & 0xFFFFFF
            : 0,
    };
}

QString alignmentName(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("centre");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    return QStringLiteral("left");
}

QStringList alignments(const QTextDocument &document)
{
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        names << alignmentName(block.blockFormat().alignment());
    return names;
}

// The same text, paragraphs, alignments and, character by character, the same look.
void verifySameDocument(const QTextDocument &read, const QTextDocument &written)
{
    QCOMPARE(read.toPlainText(), written.toPlainText());
    QCOMPARE(alignments(read), alignments(written));
    const QString text = written.toPlainText();
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n')
            continue;
        const Look expected = lookAt(written, i), actual = lookAt(read, i);
        QVERIFY2(actual == expected,
                 qPrintable(QStringLiteral("character %1 ('%2'): %3, expected %4")
                                .arg(i)
                                .arg(text.at(i))
                                .arg(describe(actual), describe(expected))));
    }
}

// Applies a format to every occurrence of `word`.
void format(QTextDocument &document, const QString &word,
            const std::function<void(QTextCharFormat &)> &change)
{
    QTextCharFormat format;
    change(format);
    for (QTextCursor found = document.find(word); !found.isNull();
         found = document.find(word, found))
        found.mergeCharFormat(format);
}

void align(QTextDocument &document, const QString &word, Qt::Alignment alignment)
{
    QTextCursor cursor = document.find(word);
    QVERIFY2(!cursor.isNull(), qPrintable(word));
    QTextBlockFormat format;
    format.setAlignment(alignment);
    cursor.mergeBlockFormat(format);
}

using Build = std::function<void(QTextDocument &)>;

QByteArray readBack(const QByteArray &rtf, QTextDocument &read)
{
    const editor::RtfRead result = editor::readRtf(rtf, read);
    return result.complete ? QByteArray() : result.warning.toUtf8();
}

QByteArray runSoffice(const QString &soffice, const QString &input, const QString &outDir)
{
    QTemporaryDir profile;
    QProcess process;
    process.start(soffice,
                  { QStringLiteral("-env:UserInstallation=file://") + profile.path(),
                    QStringLiteral("--headless"), QStringLiteral("--infilter=HTML (StarWriter)"),
                    QStringLiteral("--convert-to"), QStringLiteral("rtf"),
                    QStringLiteral("--outdir"), outDir, input });
    if (!process.waitForFinished(180000) || process.exitCode() != 0)
        return {};
    QFile file(outDir + QStringLiteral("/") + QFileInfo(input).completeBaseName()
               + QStringLiteral(".rtf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every feature our writer writes comes back as it was.
    void readsWhatTheWriterWrites_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Build>("build");
        const auto none = Build([](QTextDocument &) {});
        QTest::newRow("empty document") << QString() << none;
        QTest::newRow("one plain paragraph") << QStringLiteral("In the beginning") << none;
        QTest::newRow("empty paragraphs, first and last") << QStringLiteral("\nmiddle\n\n") << none;
        QTest::newRow("effects") << QStringLiteral("plain bold italic under struck all")
                                 << Build([](QTextDocument &d) {
                                        format(d, "bold", [](auto &f) { f.setFontWeight(700); });
                                        format(d, "italic", [](auto &f) { f.setFontItalic(1); });
                                        format(d, "under", [](auto &f) { f.setFontUnderline(1); });
                                        format(d, "struck", [](auto &f) { f.setFontStrikeOut(1); });
                                        format(d, "all", [](auto &f) {
                                            f.setFontWeight(700);
                                            f.setFontItalic(true);
                                            f.setFontUnderline(true);
                                            f.setFontStrikeOut(true);
                                        });
                                    });
        QTest::newRow("fonts and sizes")
            << QStringLiteral("serif large, sans small, half 10.5") << Build([](QTextDocument &d) {
                   format(d, "serif large", [](auto &f) {
                       f.setFontFamilies({ QStringLiteral("Liberation Serif") });
                       f.setFontPointSize(28);
                   });
                   format(d, "sans small", [](auto &f) {
                       f.setFontFamilies({ QStringLiteral("Liberation Sans") });
                       f.setFontPointSize(8);
                   });
                   format(d, "half", [](auto &f) { f.setFontPointSize(10.5); });
               });
        QTest::newRow("colours, one used twice")
            << QStringLiteral("red green red black") << Build([](QTextDocument &d) {
                   format(d, "red", [](auto &f) { f.setForeground(QColor(200, 0, 0)); });
                   format(d, "green", [](auto &f) { f.setForeground(QColor(0, 128, 64)); });
               });
        QTest::newRow("alignments")
            << QStringLiteral("left\ncentre\nright\njustified") << Build([](QTextDocument &d) {
                   align(d, "centre", Qt::AlignHCenter);
                   align(d, "right", Qt::AlignRight | Qt::AlignAbsolute);
                   align(d, "justified", Qt::AlignJustify);
               });
        QTest::newRow("characters RTF escapes")
            << QStringLiteral("{braces} back\\slash\ttab\u00a0nbsp line\u2028break") << none;
        QTest::newRow("three scripts and a pictograph") << QStringLiteral(
            "café “grace” Ἐν ἀρχῇ ἦν ὁ λόγος שָׁלוֹם 🕊 Łódź")
                                                        << Build([](QTextDocument &d) {
                                                               format(d, "λόγος", [](auto &f) {
                                                                   f.setFontWeight(700);
                                                               });
                                                           });
    }

    void readsWhatTheWriterWrites()
    {
        QFETCH(QString, text);
        QFETCH(Build, build);
        QTextDocument written;
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(12);
        written.setDefaultFont(font);
        written.setPlainText(text);
        build(written);
        QTextDocument read;
        read.setDefaultFont(font);
        QCOMPARE(readBack(editor::documentToRtf(written), read), QByteArray());
        verifySameDocument(read, written);
    }

    // Small files of the kind other programs write, each with the part it must get right.
    void readsHandWrittenFiles_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("complete");
        QTest::newRow("unknown and ignorable destinations skipped")
            << QByteArray("{\\rtf1{\\*\\generator Writer;}{\\*\\unknown {nested} text}"
                          "{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}"
                          "{\\header head}{\\*\\bkmkstart b}body{\\*\\bkmkend b}}")
            << QStringLiteral("body") << true;
        QTest::newRow("fields show their result only")
            << QByteArray("{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt "
                          "this}} and {\\field{\\fldinst PAGE}{\\fldrslt 3}}}")
            << QStringLiteral("see this and 3") << true;
        QTest::newRow("binary data with braces and backslashes skipped")
            << QByteArray("{\\rtf1 a{\\pict\\wmetafile8\\bin6 {\\}\\{x}b\\bin3 {}\\}")
            << QStringLiteral("ab") << true;
        QTest::newRow("picture in hex skipped")
            << QByteArray("{\\rtf1 x{\\*\\shppict{\\pict\\pngblip 89504e470d0a}}"
                          "{\\nonshppict{\\pict\\wmetafile8 0100}}y}")
            << QStringLiteral("xy") << true;
        QTest::newRow("unicode fallbacks skipped, uc in groups")
            << QByteArray("{\\rtf1\\uc1 \\u233?{\\uc2 \\u8364\\'80\\'80}\\u-10179?\\u-8886?"
                          "\\uc0\\u8212 .}")
            << QStringLiteral("é€🕊—.") << true;
        QTest::newRow("control and object characters are no text, the tab is")
            << QByteArray("{\\rtf1\\uc0 a\\u0 b\\u26 c\\'1a\\'00d\\u9 e\\u-4 f\\u-560 g}")
            << QStringLiteral("abcd\tefg") << true;
        QTest::newRow("fallback cut short by a group end")
            << QByteArray("{\\rtf1\\uc3 \\u233 a}") << QStringLiteral("é") << true;
        QTest::newRow("hex escapes in the file's code page")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 \\'80}")
            << QStringLiteral("Привет Ђ") << true;
        QTest::newRow("hex escapes in the font's character set")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset128 "
                          "MS Mincho;}{\\f2\\fcharset161 Greek;}}\\f0 \\'e9 {\\f1 \\'93\\'fa}"
                          "{\\f2 \\'e1}}")
            << QStringLiteral("é 日α") << true;
        QTest::newRow("raw 8-bit text")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1252 caf\xe9}") << QStringLiteral("café") << true;
        QTest::newRow("special characters and symbols")
            << QByteArray("{\\rtf1 a\\emdash b\\endash c\\lquote d\\rquote e\\ldblquote "
                          "f\\rdblquote g\\bullet h\\~i\\_j\\tab k\\line l}")
            << QStringLiteral("a—b–c‘d’e“f”g•h\u00a0i\u2011j\tk\u2028l") << true;
        QTest::newRow("paragraphs, last mark opens none")
            << QByteArray("{\\rtf1 one\\par two\\par\r\nthree\\\nfour\\par }")
            << QStringLiteral("one\ntwo\nthree\nfour") << true;
        QTest::newRow("table as text") << QByteArray(
            "{\\rtf1\\trowd\\cellx1000\\cellx2000\\cellx3000 \\pard\\intbl "
            "Name\\cell Age\\cell\\cell\\row\\trowd \\pard\\intbl Ruth\\cell 40\\cell "
            "x\\cell\\row\\pard after}")
                                       << QStringLiteral("Name\tAge\t\nRuth\t40\tx\nafter") << true;
        QTest::newRow("hidden text")
            << QByteArray("{\\rtf1 shown{\\v hidden} too}") << QStringLiteral("shown too") << true;
        QTest::newRow("old font table without groups")
            << QByteArray("{\\rtf1{\\fonttbl\\f0\\fswiss Arial;\\f1\\froman Times;}\\f1 t}")
            << QStringLiteral("t") << true;
        QTest::newRow("control words before the document's group")
            << QByteArray("-\\rtf1\\uc2 \\b x}{\\rtf1 in}") << QStringLiteral("in") << true;
        QTest::newRow("text after the document ignored")
            << QByteArray("{\\rtf1 in}out{more}") << QStringLiteral("in") << true;
        QTest::newRow("truncated in a group")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Hello {\\b bold wor")
            << QStringLiteral("Hello bold wor") << false;
        QTest::newRow("truncated in binary data")
            << QByteArray("{\\rtf1 kept{\\pict\\bin900 abc") << QStringLiteral("kept") << false;
        QTest::newRow("truncated in an escape")
            << QByteArray("{\\rtf1 ab\\'e") << QStringLiteral("ab") << false;
        QTest::newRow("huge parameters")
            << QByteArray("{\\rtf1{\\uc99999999999 x}\\u99999999999?\\fs-99999999999"
                          "\\f9999999999\\cf2147483647\\b-2147483649 z}")
            << QStringLiteral("xz") << true;
    }

    void readsHandWrittenFiles()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QFETCH(bool, complete);
        QTextDocument read;
        const editor::RtfRead result = editor::readRtf(rtf, read);
        // The raw text keeps no-break spaces and line separators as they are.
        QCOMPARE(read.toRawText().replace(QChar::ParagraphSeparator, u'\n'), text);
        QCOMPARE(result.complete, complete);
        QCOMPARE(result.warning.isEmpty(), complete);
    }

    void nestedGroupsRestoreTheirFormatting()
    {
        QTextDocument read;
        const QByteArray rtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}"
                             "a{\\b b{\\i c{\\ul\\cf1 d}e}f}g\\b h\\plain i}");
        QVERIFY(editor::readRtf(rtf, read).complete);
        QCOMPARE(read.toPlainText(), QStringLiteral("abcdefghi"));
        const QString expected[] = { "", "b", "bi", "biur", "bi", "b", "", "b", "" };
        for (int i = 0; i < 9; ++i) {
            const Look look = lookAt(read, i);
            const QString got = QString(look.bold ? "b" : "") + (look.italic ? "i" : "")
                + (look.underline ? "u" : "") + (look.colour == 0xFF0000 ? "r" : "");
            QCOMPARE(got, expected[i]);
        }
    }

    // Cutting a file anywhere never crashes and is always reported; nesting far beyond any
    // document's is read as text.
    void damagedFilesAreReadAsFarAsTheyGo()
    {
        QTextDocument written;
        written.setPlainText(QStringLiteral("Grace ἀρχῇ 🕊\ncentred\nlast"));
        format(written, "Grace", [](auto &f) { f.setFontWeight(700); });
        format(written, "centred", [](auto &f) { f.setForeground(QColor(1, 2, 3)); });
        const QByteArray rtf = editor::documentToRtf(written);
        for (qsizetype cut = 0; cut < rtf.size() - 2; ++cut) {
            QTextDocument read;
            QVERIFY2(!editor::readRtf(rtf.left(cut), read).complete, qPrintable(rtf.left(cut)));
        }
        QTextDocument deep;
        const QByteArray nested =
            "{\\rtf1 " + QByteArray(200000, '{') + "deep" + QByteArray(200000, '}') + "}";
        QVERIFY(editor::readRtf(nested, deep).complete == false);
        QCOMPARE(deep.toPlainText(), QStringLiteral("deep"));
    }

    void recognisesRichTextByContent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("rtf");
        QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi x}") << true;
        QTest::newRow("bom and blank line") << QByteArray("\xEF\xBB\xBF\r\n{\\rtf1 x}") << true;
        QTest::newRow("plain text about rtf") << QByteArray("see {\\rtf1 x}") << false;
        QTest::newRow("short") << QByteArray("{\\rt") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void recognisesRichTextByContent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, rtf);
        QCOMPARE(editor::isRtf(bytes), rtf);
    }

    // A sermon written in LibreOffice Writer (here made from HTML in the test) reads with its
    // text, paragraphs and formatting.
    void readsLibreOfficeFiles()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("LibreOffice is not installed");
        QTemporaryDir dir;
        const QString html = dir.filePath(QStringLiteral("sermon.html"));
        QFile file(html);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>"
                           "<p style=\"text-align:center\"><span style=\"font-family:'Liberation "
                           "Serif'; font-size:20pt\"><b>The Good Shepherd</b></span></p>"
                           "<p>Plain <i>italic</i> <u>under</u> <s>struck</s> "
                           "<font color=\"#c00000\">red</font> café Ἐν ἀρχῇ שָׁלוֹם</p>"
                           "<p style=\"text-align:right\">amen</p>"
                           "<table><tr><td>Name</td><td>Age</td></tr></table></body></html>")
                .toUtf8());
        file.close();
        const QByteArray rtf = runSoffice(soffice, html, dir.path());
        QVERIFY2(editor::isRtf(rtf), rtf.left(200).constData());
        QTextDocument read;
        const editor::RtfRead result = editor::readRtf(rtf, read);
        QVERIFY2(result.complete, qPrintable(result.warning));
        const QString text = read.toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("The Good Shepherd\nPlain italic under struck "
                                                "red café Ἐν ἀρχῇ שָׁלוֹם\namen\nName\tAge")),
                 qPrintable(text));
        const auto look = [&](const QString &word) {
            return lookAt(read, int(text.indexOf(word)));
        };
        QVERIFY(look("Good").bold);
        QCOMPARE(look("Good").points, 20.0);
        QCOMPARE(look("Good").family, QStringLiteral("Liberation Serif"));
        QVERIFY(look("italic").italic && !look("italic").bold);
        QVERIFY(look("under").underline);
        QVERIFY(look("struck").strike);
        QCOMPARE(look("red").colour, QRgb(0xC00000));
        QVERIFY(!look("Plain").bold && !look("Plain").italic && look("Plain").colour == 0);
        QCOMPARE(alignments(read).mid(0, 3),
                 QStringList({ QStringLiteral("centre"), QStringLiteral("left"),
                               QStringLiteral("right") }));
    }
};

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
