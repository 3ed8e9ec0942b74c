// The text file decoder reads whatever file the user opens: any bytes must be judged text or
// not, decode (UTF-8, Windows-1252 or UTF-16) and the decoded text encode again, without a
// fault. What is decoded must read back the same once saved: Save writes the text and one
// CR LF, so reading the saved file gives the text and one more, empty, line.
#include "editor/TextFileFormat.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Text that UTF-8 can hold as it is: no half of a surrogate pair (from damaged UTF-16), and
// no byte-order mark at its start, which a reader of UTF-8 takes for the file's mark.
bool savesAsItIs(const QString &text)
{
    if (text.startsWith(QChar(0xFEFF)))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)editor::isTextFile(bytes);
    const QString text = editor::decodeTextFile(bytes);
    const QByteArray saved = editor::encodeTextFile(text);
    if (savesAsItIs(text) && editor::decodeTextFile(saved) != text + QStringLiteral("\r\n"))
        std::abort();
    return 0;
}
