#include "bible/BibleKeys.h"

#include "scripture/BibleRecords.h"

namespace tools {

std::optional<ChapterRange> chapterRangeOfKey(const QString &key)
{
    for (const scripture::BibleRecord &record : scripture::bibleRecords()) {
        if (record.key == key)
            return ChapterRange { record.book, record.firstChapter, record.lastChapter };
    }
    return std::nullopt;
}

} // namespace tools
