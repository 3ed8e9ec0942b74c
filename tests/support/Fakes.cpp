#include "Fakes.h"

#include "ReferenceFixtures.h"

#include <QCoreApplication>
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
}

} // namespace testing
