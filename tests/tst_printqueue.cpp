#include "platform/Printer.h"
#include "printing/PagePrinter.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Where cups-pdf puts the files of this user's jobs, and of jobs it cannot name a user for.
QStringList outputFolders()
{
    // cups-pdf's ${HOME} is the account's home, not the test's own HOME.
    const passwd *account = getpwuid(getuid());
    const QString home = account ? QString::fromLocal8Bit(account->pw_dir) : QDir::homePath();
    return { home + QStringLiteral("/PDF"),
             QStringLiteral("/var/spool/cups-pdf/") + qEnvironmentVariable("USER", "root"),
             QStringLiteral("/var/spool/cups-pdf/ANONYMOUS") };
}

// The PDF the queue wrote for the job whose title holds `token`.
QString findOutput(const QString &token)
{
    for (const QString &folder : outputFolders())
        for (const QFileInfo &file : QDir(folder).entryInfoList({ QStringLiteral("*.pdf") }))
            if (file.fileName().contains(token))
                return file.filePath();
    return {};
}

} // namespace

// Prints a sermon through the program's own printer path to the default printer, which the
// test set-up makes a cups-pdf queue, and reads the PDF that the queue wrote.
class TestPrintQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsThroughTheRealQueue()
    {
        const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
        if (queue.isNull() || !queue.makeAndModel().contains(QLatin1String("PDF")))
            QSKIP("The default printer is not a PDF queue (scripts/start-print-queue.sh sets "
                  "one up as root).");
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed");

        const QString token = QUuid::createUuid().toString(QUuid::Id128).left(12);
        QTextDocument sermon;
        QStringList lines { QStringLiteral("Sermon %1").arg(token) };
        for (int i = 1; i <= 45; ++i)
            lines << QStringLiteral("Paragraph %1: The Lord is my shepherd; I shall not want. He "
                                    "maketh me to lie down in green pastures.")
                         .arg(i);
        sermon.setPlainText(lines.join(u'\n'));
        sermon.setMetaInformation(QTextDocument::DocumentTitle, lines.constFirst());

        printing::PrintLayout layout;
        layout.pulpitPoints = 18;
        platform::QtPrinter printer([&](const QTextDocument &document, QPagedPaintDevice &device) {
            return printing::paintPages(document, layout,
                                        { printing::sermonTitle(document), QDate::currentDate() },
                                        device);
        });
        const int previewPages = printer.previewPageCount(sermon);
        QVERIFY(previewPages >= 3);
        QCOMPARE(printer.print(sermon), QString());

        QString pdf;
        QTRY_VERIFY_WITH_TIMEOUT(!(pdf = findOutput(token)).isEmpty(), 90000);
        // cups-pdf writes the file in place: wait until it is whole.
        QTRY_VERIFY_WITH_TIMEOUT(
            run(QStringLiteral("pdfinfo"), { pdf }).contains(QLatin1String("Pages:")), 30000);
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                                  .match(run(QStringLiteral("pdfinfo"), { pdf }));
        QCOMPARE(pages.captured(1).toInt(), previewPages);

        const QStringList pageTexts = run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") })
                                          .split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(pageTexts.size(), previewPages);
        for (int page = 0; page < previewPages; ++page)
            QVERIFY2(pageTexts[page].contains(
                         QStringLiteral("Page %1 of %2").arg(page + 1).arg(previewPages)),
                     qPrintable(pageTexts[page]));
        const QString all = pageTexts.join(u' ').simplified();
        for (int i = 1; i <= 45; ++i)
            QVERIFY2(all.contains(QStringLiteral("Paragraph %1: The Lord is my shepherd").arg(i)),
                     qPrintable(QString::number(i)));
        QFile::remove(pdf);
    }
};

QTEST_MAIN(TestPrintQueue)
#include "tst_printqueue.moc"
