#include "Fakes.h"

#include "ReferenceFixtures.h"
#include "spelling/BibleWords.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextDocument>

namespace testing {

void FakeSystem::doEvents()
{
    ++eventPasses;
    QCoreApplication::processEvents();
}

QString FakePrinter::print(const QTextDocument &document)
{
    if (!refusal.isEmpty())
        return refusal;
    printedTexts << document.toPlainText();
    return {};
}

QString FakePrinter::preview(const QTextDocument &document)
{
    if (!refusal.isEmpty())
        return refusal;
    previewedTexts << document.toPlainText();
    return {};
}

TestDesktop::TestDesktop(double screenWidthPixels, double screenHeightPixels)
    : screen(screenWidthPixels, screenHeightPixels)
    , services { dialogs,
                 screen,
                 system,
                 settings,
                 printer,
                 clipboard,
                 launcher,
                 dataDir.path(),
                 stateDir.filePath(QStringLiteral("recovery")),
                 stateDir.filePath(QStringLiteral("versions")),
                 documentsDir.filePath(QStringLiteral("Sermons")),
                 cacheDir.path() }
{
    if (!writeStandardFixtures(dataDir.path()))
        qFatal("the reference fixtures cannot be written in %s", qPrintable(dataDir.path()));
    // An installed data folder holds the KJV's word forms too; without them the spelling check
    // tells of the missing list in the status line, in the midst of a suite's own messages.
    QFile bibleWords(dataDir.filePath(QLatin1String(spelling::bibleWordsFileName)));
    if (!bibleWords.open(QIODevice::WriteOnly) || bibleWords.write("shepherd\nsheep\nthee\n") < 0)
        qFatal("the KJV's word list cannot be written in %s", qPrintable(dataDir.path()));
}

} // namespace testing
