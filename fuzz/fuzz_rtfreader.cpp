// Fuzz target for the rich text reader: any bytes must read without a crash, a hang, a leak
// or undefined behaviour; and what was read, written again by the rich text writer, must read
// back to the same text.

#include "editor/RtfReader.h"
#include "editor/RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Fonts need an application object; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QTextDocument document;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)editor::isRtf(bytes);
    const editor::RtfRead read = editor::readRtf(bytes, document);
    (void)read.complete;
    const QString text = document.toPlainText();
    QTextDocument again;
    (void)editor::readRtf(editor::documentToRtf(document), again);
    if (again.toPlainText() != text)
        std::abort();
    return 0;
}
