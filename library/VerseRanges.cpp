#include "library/VerseRanges.h"

#include "scripture/Books.h"
#include "scripture/ReferenceScanner.h"

namespace library {

VerseRange rangeOf(const scripture::ScriptureReference &reference)
{
    return { verseKey(reference.first), verseKey(reference.last) };
}

bool overlaps(const QList<VerseRange> &a, const QList<VerseRange> &b)
{
    for (const VerseRange &x : a)
        for (const VerseRange &y : b)
            if (x.overlaps(y))
                return true;
    return false;
}

std::optional<QList<VerseRange>> readPassage(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const scripture::Book *book = scripture::findBook(trimmed)) {
        const int last = book->chapterCount();
        return QList<VerseRange> { { verseKey({ book->number, 1, 1 }),
                                     verseKey({ book->number, last, book->verseCount(last) }) } };
    }
    // The box reads passages as Go to Reference does, lists included.
    const scripture::ParseListResult list = scripture::parseReferenceList(trimmed);
    if (list.references.isEmpty())
        return std::nullopt;
    QList<VerseRange> ranges;
    ranges.reserve(list.references.size());
    for (const scripture::ScriptureReference &reference : list.references)
        ranges.append(rangeOf(reference));
    return ranges;
}

QList<CitedPassage> citedPassages(QStringView text)
{
    // The scanner gives every item of a list ("Romans 8:28, 31; 12:1") as a reference of its
    // own, so the library cites what Check Scripture and the live references see.
    QList<CitedPassage> cited;
    for (const scripture::FoundReference &found : scripture::findReferences(text))
        cited.append({ found.reference, rangeOf(found.reference) });
    return cited;
}

} // namespace library
