#include "editor/RichTextBox.h"
#include "editor/RtfWriter.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace {

// What a reader must find for one run of text.
struct Run
{
    QString text;
    bool bold = false, italic = false, underline = false, strike = false;
    QString family = {}; // empty: not checked (readers choose their own face for some scripts)
    double points = 12;
    std::optional<QRgb> colour = {};
};

const QString kFirst = QStringLiteral("Plain bold italic underlined struck");
const QString kSecond = QStringLiteral("Centred large serif in crimson and green");
const QString kThird = QStringLiteral(
    "Right: café “grace” Ἐν ἀρχῇ ἦν ὁ λόγος שָׁלוֹם 🕊 {a\\b}");
const QString kLast = QStringLiteral("last line");

QList<Run> expectedRuns()
{
    const QString sans = QStringLiteral("Liberation Sans"),
                  serif = QStringLiteral("Liberation Serif");
    return {
        { .text = QStringLiteral("Plain "), .family = sans },
        { .text = QStringLiteral("bold"), .bold = true, .family = sans },
        { .text = QStringLiteral("italic"), .italic = true, .family = sans },
        { .text = QStringLiteral("underlined"), .underline = true, .family = sans },
        { .text = QStringLiteral("struck"), .strike = true, .family = sans },
        { .text = QStringLiteral("Centred "), .family = sans },
        { .text = QStringLiteral("large serif"), .family = serif, .points = 18 },
        { .text = QStringLiteral("crimson"), .family = sans, .colour = qRgb(255, 0, 0) },
        { .text = QStringLiteral("green"),
          .bold = true,
          .family = sans,
          .colour = qRgb(0, 128, 64) },
        { .text = QStringLiteral("Right: café “grace” Ἐν ἀρχῇ ἦν ὁ λόγος"), .family = sans },
        // Readers choose their own face for Hebrew and pictographs.
        { .text = QStringLiteral("שָׁלוֹם 🕊 "), .points = 0 },
        { .text = QStringLiteral("{a\\b}"), .family = sans },
    };
}

void applyTo(editor::RichTextBox &box, const QString &word, const std::function<void()> &format)
{
    QTextCursor cursor(box.document());
    box.setTextCursor(cursor);
    QVERIFY2(box.find(word, 0) >= 0, qPrintable(word));
    format();
}

// The sermon every reader is given: every effect, two fonts, sizes, colours, the three
// alignments, non-ASCII text from three scripts, one character outside the BMP, and the
// characters RTF itself uses.
void writeSample(editor::RichTextBox &box)
{
    box.setDefaultTextFont(QStringLiteral("Liberation Sans"), 12);
    box.setText(kFirst + "\r\n" + kSecond + "\r\n" + kThird + "\r\n\r\n" + kLast);
    applyTo(box, QStringLiteral("bold"), [&] { box.setSelBold(true); });
    applyTo(box, QStringLiteral("italic"), [&] { box.setSelItalic(true); });
    applyTo(box, QStringLiteral("underlined"), [&] { box.setSelUnderline(true); });
    applyTo(box, QStringLiteral("struck"), [&] { box.setSelStrikeThru(true); });
    applyTo(box, QStringLiteral("large serif"), [&] {
        box.setSelFontName(QStringLiteral("Liberation Serif"));
        box.setSelFontSize(18);
    });
    applyTo(box, QStringLiteral("crimson"), [&] { box.setSelColor(qRgb(255, 0, 0)); });
    applyTo(box, QStringLiteral("green"), [&] {
        box.setSelColor(qRgb(0, 128, 64));
        box.setSelBold(true);
    });
    applyTo(box, QStringLiteral("Centred"),
            [&] { box.setSelAlignment(editor::RichTextBox::AlignCenter); });
    applyTo(box, QStringLiteral("Right:"),
            [&] { box.setSelAlignment(editor::RichTextBox::AlignRight); });
}

// Runs a reader and returns what it wrote to standard output, or to `output` when given.
QByteArray runReader(const QString &program, const QStringList &arguments,
                     const QString &output = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(180000) || process.exitCode() != 0) {
        qWarning() << program << process.readAllStandardError();
        return {};
    }
    if (output.isEmpty())
        return process.readAllStandardOutput();
    QFile file(output);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString alignmentName(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("centre");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    return QStringLiteral("left");
}

// Compares every character of each expected run in the reader's document.
void verifyRead(const QTextDocument &read, bool checkSizes)
{
    const QString text = read.toPlainText();
    qsizetype from = 0;
    for (const Run &run : expectedRuns()) {
        const qsizetype at = text.indexOf(run.text, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(run.text, text)));
        from = at + run.text.size();
        for (qsizetype i = at; i < at + run.text.size(); ++i) {
            if (text.at(i).isSpace())
                continue;
            QTextCursor cursor(const_cast<QTextDocument *>(&read));
            cursor.setPosition(int(i + 1));
            const QTextCharFormat format = cursor.charFormat();
            const QString where = QStringLiteral("\"%1\" at %2:").arg(run.text).arg(i - at);
            QVERIFY2((format.fontWeight() > QFont::Normal) == run.bold,
                     qPrintable(where + " bold"));
            QVERIFY2(format.fontItalic() == run.italic, qPrintable(where + " italic"));
            QVERIFY2(format.fontUnderline() == run.underline, qPrintable(where + " underline"));
            QVERIFY2(format.fontStrikeOut() == run.strike, qPrintable(where + " strike"));
            if (!run.family.isEmpty())
                QCOMPARE(format.fontFamilies().toStringList().value(0).trimmed(), run.family);
            if (checkSizes && run.points > 0)
                QCOMPARE(format.fontPointSize(), run.points);
            const bool coloured = format.hasProperty(QTextFormat::ForegroundBrush)
                && (format.foreground().color().rgb() & 0xFFFFFF) != 0;
            QVERIFY2(coloured == run.colour.has_value(), qPrintable(where + " coloured"));
            if (run.colour)
                QCOMPARE(format.foreground().color().rgb(), *run.colour);
        }
    }
    QCOMPARE(alignmentName(read.find(kFirst).block().blockFormat().alignment()),
             QStringLiteral("left"));
    QCOMPARE(alignmentName(read.find(kSecond).block().blockFormat().alignment()),
             QStringLiteral("centre"));
    QCOMPARE(alignmentName(read.find(QStringLiteral("Right:")).block().blockFormat().alignment()),
             QStringLiteral("right"));
}

} // namespace

class TestRtfWriter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_rtf;

private Q_SLOTS:
    void initTestCase()
    {
        editor::RichTextBox box;
        writeSample(box);
        m_rtf = m_dir.filePath(QStringLiteral("sermon.rtf"));
        QCOMPARE(box.saveFile(m_rtf, 0), QString());
    }

    void markupOfASmallDocument()
    {
        QTextDocument document;
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPointSizeF(10.5);
        document.setDefaultFont(font);
        document.setPlainText(QStringLiteral("a{b}\\c\td\u00a0é€\U0001F54A\nnext"));
        QCOMPARE(editor::documentToRtf(document),
                 QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                            "{\\fonttbl{\\f0\\fnil\\fcharset0 Liberation Serif;}}\n"
                            "{\\colortbl;}\n"
                            "{\\stylesheet{\\ql\\fs21 Normal;}"
                            "{\\s1\\outlinelevel0\\ql\\b\\fs32\\sbasedon0\\snext0 heading 1;}"
                            "{\\s2\\outlinelevel1\\ql\\b\\fs26\\sbasedon0\\snext0 heading 2;}"
                            "{\\s3\\outlinelevel2\\ql\\b\\fs22\\sbasedon0\\snext0 heading 3;}"
                            "{\\s4\\ql\\fs21\\sbasedon0\\snext0 Study Note;}}\n"
                            "\\fs21\n"
                            "\\pard\\ql{\\f0\\fs21 a\\{b\\}\\\\c\\tab "
                            "d\\~\\u233\\'e9\\u8364\\'3f\\u-10179\\'3f\\u-8886\\'3f}\\par\n"
                            "\\pard\\ql{\\f0\\fs21 next}\n"
                            "}\n"));
    }

    void unrtfReadsTextAndFormatting()
    {
        const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
        if (unrtf.isEmpty())
            QSKIP("unrtf is not installed");
        const QByteArray html = runReader(unrtf, { QStringLiteral("--html"), m_rtf });
        QVERIFY(!html.isEmpty());
        QTextDocument read;
        read.setHtml(QString::fromUtf8(html));
        // unrtf gives sizes as HTML's seven steps only.
        verifyRead(read, false);
    }

    void libreOfficeReadsTextAndFormatting()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("LibreOffice is not installed");
        QTemporaryDir profile;
        const QByteArray html =
            runReader(soffice,
                      { QStringLiteral("-env:UserInstallation=file://") + profile.path(),
                        QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                        QStringLiteral("html"), QStringLiteral("--outdir"), m_dir.path(), m_rtf },
                      m_dir.filePath(QStringLiteral("sermon.html")));
        QVERIFY(!html.isEmpty());
        QTextDocument read;
        // Qt's HTML subset knows <s> but not the older <strike> that LibreOffice writes.
        read.setHtml(
            QString::fromUtf8(html).replace(QLatin1String("strike>"), QLatin1String("s>")));
        verifyRead(read, true);
        QStringList paragraphs;
        for (QTextBlock block = read.begin(); block.isValid(); block = block.next())
            paragraphs << block.text().remove(QChar::LineSeparator); // an empty one is <br>
        QCOMPARE(paragraphs, QStringList({ kFirst, kSecond, kThird, QString(), kLast }));
    }
};

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
