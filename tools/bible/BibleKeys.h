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

// The book and chapters of a Bible list key, as the scripture tables read the keys (which
// shorten and misspell some book names). Empty for an unknown key.
std::optional<ChapterRange> chapterRangeOfKey(const QString &key);

} // namespace tools
