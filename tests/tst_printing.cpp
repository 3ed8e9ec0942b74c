#include "printing/DocumentExport.h"
#include "printing/OpenDocumentHeadings.h"
#include "printing/PagePrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A sermon of `paragraphs` paragraphs of 12 pt body text under an 18 pt bold heading.
void writeSermon(QTextDocument &document, int paragraphs)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(12);
    document.setDefaultFont(font);
    QStringList lines { QStringLiteral("The Good Shepherd") };
    for (int i = 1; i <= paragraphs; ++i)
        lines << QStringLiteral("Paragraph %1: I am the good shepherd: the good shepherd giveth "
                                "his life for the sheep. But he that is an hireling, and not "
                                "the shepherd, whose own the sheep are not.")
                     .arg(i);
    document.setPlainText(lines.join(u'\n'));
    QTextCursor heading(&document);
    heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontPointSize(18);
    format.setFontWeight(QFont::Bold);
    heading.mergeCharFormat(format);
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(180000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// `file` converted by LibreOffice to `format` beside itself, with a profile of its own so no
// user setting plays a part; the converted file's path.
QString convertedByLibreOffice(const QString &soffice, const QString &file, const QString &format)
{
    QTemporaryDir profile;
    const QFileInfo source(file);
    run(soffice,
        { QStringLiteral("-env:UserInstallation=file://") + profile.path(),
          QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
          QStringLiteral("--outdir"), source.absolutePath(), file });
    return source.dir().filePath(source.completeBaseName() + u'.' + format);
}

int pdfPages(const QString &path)
{
    const QString info = run(QStringLiteral("pdfinfo"), { path });
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

int pagesOnA4(const QTextDocument &document, const printing::PrintLayout &layout)
{
    QPdfWriter writer(QStringLiteral("/dev/null"));
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    return printing::countPages(document, layout, writer);
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    // Every size scales with the body text, which is the size most characters have.
    void pulpitSizeScalesTheBodyTextAndTheRest()
    {
        QTextDocument document;
        writeSermon(document, 3);
        printing::PrintLayout layout;
        layout.pulpitPoints = 24;
        printing::applyLayout(document, layout);
        const auto pointsAt = [&](int position) {
            QTextCursor cursor(&document);
            cursor.setPosition(position + 1);
            return cursor.charFormat().fontPointSize();
        };
        QCOMPARE(pointsAt(0), 36.0);
        QCOMPARE(pointsAt(int(document.toPlainText().indexOf(QLatin1String("Paragraph 2")))), 24.0);
        QCOMPARE(document.defaultFont().pointSizeF(), 24.0);
    }

    void largerTextAndWiderSpacingTakeMorePages()
    {
        QTextDocument document;
        writeSermon(document, 60);
        const printing::PrintLayout plain;
        printing::PrintLayout pulpit;
        pulpit.pulpitPoints = 24;
        printing::PrintLayout spaced;
        spaced.spacing = printing::PrintLayout::Spacing::Double;
        const int plainPages = pagesOnA4(document, plain);
        QVERIFY(plainPages >= 3);
        QVERIFY2(pagesOnA4(document, pulpit) >= plainPages * 3,
                 qPrintable(QString::number(pagesOnA4(document, pulpit))));
        QVERIFY(pagesOnA4(document, spaced) >= plainPages * 18 / 10);
        // The document itself is left as it was.
        QCOMPARE(document.begin().next().begin().fragment().charFormat().fontPointSize(), 0.0);
    }

    // The PDF holds the sermon, the heading and "Page n of N" on each of its pages, as many
    // as the layout counted.
    void exportedPdfReadsBack()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed");
        QTextDocument document;
        writeSermon(document, 40);
        printing::PrintLayout layout;
        layout.pulpitPoints = 16;
        const QString path = m_dir.filePath(QStringLiteral("sermon.pdf"));
        QCOMPARE(printing::exportPdf(document, layout,
                                     { printing::sermonTitle(document), QDate(2026, 12, 13) },
                                     path),
                 QString());
        const int pages = pdfPages(path);
        QCOMPARE(pages, pagesOnA4(document, layout));
        QVERIFY(pages >= 3);
        const QString text = run(QStringLiteral("pdftotext"),
                                 { QStringLiteral("-layout"), path, QStringLiteral("-") });
        const QStringList pageTexts = text.split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(pageTexts.size(), pages);
        for (int page = 0; page < pages; ++page) {
            QVERIFY2(
                pageTexts[page].contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages)),
                qPrintable(pageTexts[page].right(300)));
            QVERIFY(pageTexts[page].contains(QLatin1String("The Good Shepherd")));
            QVERIFY2(pageTexts[page].simplified().contains(QLatin1String("13 December 2026")),
                     qPrintable(pageTexts[page].left(200)));
        }
        QString joined = text.simplified();
        for (const int paragraph : { 1, 20, 40 })
            QVERIFY2(joined.contains(
                         QStringLiteral("Paragraph %1: I am the good shepherd").arg(paragraph)),
                     qPrintable(joined));
    }

    void exportedOpenDocumentReadsBackInLibreOffice()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("LibreOffice is not installed");
        QTextDocument document;
        writeSermon(document, 2);
        const QString path = m_dir.filePath(QStringLiteral("sermon.odt"));
        QCOMPARE(printing::exportOpenDocument(document, path), QString());
        QFile html(convertedByLibreOffice(soffice, path, QStringLiteral("html")));
        QVERIFY(html.open(QIODevice::ReadOnly));
        QTextDocument read;
        read.setHtml(QString::fromUtf8(html.readAll()));
        QCOMPARE(read.toPlainText().trimmed(), document.toPlainText());
        QTextCursor cursor(&read);
        cursor.setPosition(int(read.toPlainText().indexOf(QLatin1String("Good"))) + 1);
        QVERIFY(cursor.charFormat().fontWeight() > QFont::Normal);
        QCOMPARE(cursor.charFormat().fontPointSize(), 18.0);
    }

    // Qt writes headings as plain paragraphs; the export makes them headings that LibreOffice
    // reads as such (it writes them back as heading elements of their levels).
    void exportedHeadingsAreHeadingsInLibreOffice()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("LibreOffice is not installed");
        QTextDocument document;
        writeSermon(document, 4);
        for (const auto &[paragraph, level] : { std::pair { 0, 1 }, { 2, 2 }, { 4, 3 } }) {
            QTextBlockFormat heading;
            heading.setHeadingLevel(level);
            QTextCursor(document.findBlockByNumber(paragraph)).mergeBlockFormat(heading);
        }
        const QString path = m_dir.filePath(QStringLiteral("points.odt"));
        QCOMPARE(printing::exportOpenDocument(document, path), QString());
        QFile flat(convertedByLibreOffice(soffice, path, QStringLiteral("fodt")));
        QVERIFY(flat.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(flat.readAll());
        const QRegularExpression headingElement(
            QStringLiteral("<text:h [^>]*text:outline-level=\"(\\d)\"[^>]*>(.*?)</text:h>"));
        QStringList headings;
        for (const QRegularExpressionMatch &match : headingElement.globalMatch(xml))
            headings << match.captured(1) + u' '
                    + match.captured(2).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        QCOMPARE(headings,
                 (QStringList { QStringLiteral("1 The Good Shepherd"),
                                QStringLiteral("2 ") + document.findBlockByNumber(2).text(),
                                QStringLiteral("3 ") + document.findBlockByNumber(4).text() }));
        QCOMPARE(xml.count(QLatin1String("<text:p ")), 2); // the two paragraphs of body text
    }

    // The headings are added only where the file's paragraphs match the document's.
    void headingsNeedParagraphsThatMatch()
    {
        const QByteArray content = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0">
<office:automatic-styles><style:style style:name="p1" style:family="paragraph"/><style:style style:name="p2" style:family="paragraph"/></office:automatic-styles>
<office:body><office:text><text:p text:style-name="p2">Point</text:p><text:p text:style-name="p1">Body</text:p></office:text></office:body>
</office:document-content>)";
        const std::optional<QByteArray> marked = printing::contentWithHeadings(content, { 2, 0 });
        QVERIFY(marked.has_value());
        QVERIFY2(marked->contains(
                     R"(<text:h text:style-name="p2" text:outline-level="2">Point</text:h>)"),
                 marked->constData());
        QVERIFY(marked->contains(
            R"(<style:style style:name="p2" style:family="paragraph" style:parent-style-name="Heading_20_2")"));
        QVERIFY(marked->contains(R"(<text:p text:style-name="p1">Body</text:p>)"));
        QVERIFY(!printing::contentWithHeadings(content, { 2 }).has_value());
        QVERIFY(!printing::contentWithHeadings(content, { 2, 0, 0 }).has_value());
    }

    void exportToAnUnwritablePlaceSaysWhy()
    {
        QTextDocument document;
        writeSermon(document, 1);
        const QString path = m_dir.filePath(QStringLiteral("no/such/folder/sermon"));
        QVERIFY(!printing::exportPdf(document, {}, {}, path + ".pdf").isEmpty());
        QVERIFY(!printing::exportOpenDocument(document, path + ".odt").isEmpty());
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
