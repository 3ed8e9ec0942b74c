// The Scripture reference reader reads whatever the user types into Go to Reference and every
// sermon the check and the live references scan: any text must read without a fault, and what
// reads as a reference must read back the same from the way it is written out. Both hold for
// every reference of a list, whether typed or found in running text.
#include "scripture/ReferenceScanner.h"
#include "scripture/ScriptureReference.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void expectRoundTrip(const scripture::ScriptureReference &reference)
{
    const scripture::ParseResult again = scripture::parseReference(formatReference(reference));
    if (!again.reference || *again.reference != reference)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const scripture::ParseResult parsed = scripture::parseReference(text);
    if (parsed.reference)
        expectRoundTrip(*parsed.reference);
    const scripture::ParseListResult list = scripture::parseReferenceList(text);
    if (!list.references.isEmpty()
        && (!parsed.reference || *parsed.reference != list.references.first()))
        std::abort();
    for (const scripture::ScriptureReference &reference : list.references)
        expectRoundTrip(reference);
    for (const scripture::FoundReference &found : scripture::findReferencesAndErrors(text)) {
        if (found.start < 0 || found.length <= 0 || found.start + found.length > text.size()
            || found.listStart < 0 || found.listStart > found.start)
            std::abort();
        if (found.error.isEmpty())
            expectRoundTrip(found.reference);
    }
    return 0;
}
