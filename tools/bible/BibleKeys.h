#pragma once

#include <QString>

#include <optional>

namespace tools {

// What a key of the Bible list stands for: one book of the Bible (numbered as in KjvBooks) and a
// run of its chapters.
struct ChapterRange
{
    int book = 0;
    int firstChapter = 0;
    int lastChapter = 0;
};

// Our own reading of each Bible list key, written out by hand: the keys shorten book names
// ("Deut", "1 Chron"), misspell two ("Exra", "Obediah") and write "Psalms 136-50" for
// Psalms 136 to 150, which a general reference parser gets wrong. Empty for an unknown key.
std::optional<ChapterRange> chapterRangeOfKey(const QString &key);

} // namespace tools
