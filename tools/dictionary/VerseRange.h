#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tools {

// A Bible reference as the SWORD modules write it in osisRef attributes: "Gen.1.1",
// "Exod.6.16-Exod.6.20", "1Chr.24" (a whole chapter), "Gen.1.31-Gen.2.3".
struct VerseRange
{
    int book = 0; // numbered as in KjvBooks
    int firstChapter = 0;
    int firstVerse = 0; // 0: from the start of the chapter
    int lastChapter = 0;
    int lastVerse = 0; // 0: to the end of the chapter

    // Empty for anything else, and for books outside the KJV (the Apocrypha).
    static std::optional<VerseRange> fromOsisRef(const QString &osisRef);
};

struct VersePosition
{
    int book;
    int chapter;
    int verse;
};

// "Exodus 6:16-20", "Numbers 19", "Genesis 1:31-2:3", "John 3:16"
QString readableReference(const VerseRange &range);

} // namespace tools
