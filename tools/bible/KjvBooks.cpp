#include "bible/KjvBooks.h"

#include "scripture/Books.h"

#include <array>
#include <stdexcept>

namespace tools {

namespace {

// The ids the SWORD modules' OSIS references give the books, in the order of the English Bible;
// the books' names are those of the scripture tables.
constexpr std::array<const char *, KjvBooks::count> kOsisIds = {
    "Gen",   "Exod", "Lev",  "Num",  "Deut", "Josh", "Judg",  "Ruth",   "1Sam",   "2Sam",  "1Kgs",
    "2Kgs",  "1Chr", "2Chr", "Ezra", "Neh",  "Esth", "Job",   "Ps",     "Prov",   "Eccl",  "Song",
    "Isa",   "Jer",  "Lam",  "Ezek", "Dan",  "Hos",  "Joel",  "Amos",   "Obad",   "Jonah", "Mic",
    "Nah",   "Hab",  "Zeph", "Hag",  "Zech", "Mal",  "Matt",  "Mark",   "Luke",   "John",  "Acts",
    "Rom",   "1Cor", "2Cor", "Gal",  "Eph",  "Phil", "Col",   "1Thess", "2Thess", "1Tim",  "2Tim",
    "Titus", "Phlm", "Heb",  "Jas",  "1Pet", "2Pet", "1John", "2John",  "3John",  "Jude",  "Rev",
};

const std::array<KjvBooks::Book, KjvBooks::count> &bookTable()
{
    static const std::array<KjvBooks::Book, KjvBooks::count> books = [] {
        std::array<KjvBooks::Book, KjvBooks::count> made;
        for (int number = 1; number <= KjvBooks::count; ++number)
            made[std::size_t(number - 1)] = { scripture::bookByNumber(number)->name,
                                              QString::fromLatin1(
                                                  kOsisIds[std::size_t(number - 1)]) };
        return made;
    }();
    return books;
}

} // namespace

const KjvBooks::Book &KjvBooks::book(int number)
{
    if (number < 1 || number > count)
        throw std::out_of_range("no such book of the Bible");
    return bookTable()[std::size_t(number - 1)];
}

int KjvBooks::number(QStringView osisIdOrName)
{
    for (int number = 1; number <= count; ++number) {
        const Book &entry = bookTable()[std::size_t(number - 1)];
        if (entry.osisId == osisIdOrName || entry.name == osisIdOrName)
            return number;
    }
    return 0;
}

QString KjvBooks::reference(int book, int chapter, int verse)
{
    return QStringLiteral("%1 %2:%3").arg(KjvBooks::book(book).name).arg(chapter).arg(verse);
}

} // namespace tools
