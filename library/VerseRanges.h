#pragma once

#include "scripture/ScriptureReference.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace library {

// Runs of verses are plain ranges of verse keys, which the index stores and compares.
using scripture::verseKey;

// Verses `first` to `last` as verse keys, both included.
struct VerseRange
{
    int first = 0;
    int last = 0;

    bool operator==(const VerseRange &) const = default;
    bool overlaps(const VerseRange &other) const
    {
        return first <= other.last && other.first <= last;
    }
};

VerseRange rangeOf(const scripture::ScriptureReference &reference);

// True when some range of `a` shares a verse with some range of `b`.
bool overlaps(const QList<VerseRange> &a, const QList<VerseRange> &b);

// A passage as the user types it to find sermons: one reference ("Romans 8", "Rom 8:28",
// "Romans 7:1-8:4"), a whole book ("Romans"), or a list as Go to Reference reads it ("Rom 8:28,
// 31; 12:1-2", "John 3; 5"). nullopt when the text is no such passage.
std::optional<QList<VerseRange>> readPassage(QStringView text);

// The passages a sermon quotes or cites, in the order they stand, each with the text that
// names it; every item of a list ("Romans 8:28, 31; 12:1") counts, as the scanner of running
// text reads lists.
struct CitedPassage
{
    scripture::ScriptureReference reference;
    VerseRange range;
};
QList<CitedPassage> citedPassages(QStringView text);

} // namespace library
