#include "bible/KjvBooks.h"

#include <array>
#include <stdexcept>

namespace tools {

namespace {

const std::array<KjvBooks::Book, KjvBooks::count> &bookTable()
{
    static const std::array<KjvBooks::Book, KjvBooks::count> books = { {
        { QStringLiteral("Genesis"), QStringLiteral("Gen") },
        { QStringLiteral("Exodus"), QStringLiteral("Exod") },
        { QStringLiteral("Leviticus"), QStringLiteral("Lev") },
        { QStringLiteral("Numbers"), QStringLiteral("Num") },
        { QStringLiteral("Deuteronomy"), QStringLiteral("Deut") },
        { QStringLiteral("Joshua"), QStringLiteral("Josh") },
        { QStringLiteral("Judges"), QStringLiteral("Judg") },
        { QStringLiteral("Ruth"), QStringLiteral("Ruth") },
        { QStringLiteral("1 Samuel"), QStringLiteral("1Sam") },
        { QStringLiteral("2 Samuel"), QStringLiteral("2Sam") },
        { QStringLiteral("1 Kings"), QStringLiteral("1Kgs") },
        { QStringLiteral("2 Kings"), QStringLiteral("2Kgs") },
        { QStringLiteral("1 Chronicles"), QStringLiteral("1Chr") },
        { QStringLiteral("2 Chronicles"), QStringLiteral("2Chr") },
        { QStringLiteral("Ezra"), QStringLiteral("Ezra") },
        { QStringLiteral("Nehemiah"), QStringLiteral("Neh") },
        { QStringLiteral("Esther"), QStringLiteral("Esth") },
        { QStringLiteral("Job"), QStringLiteral("Job") },
        { QStringLiteral("Psalms"), QStringLiteral("Ps") },
        { QStringLiteral("Proverbs"), QStringLiteral("Prov") },
        { QStringLiteral("Ecclesiastes"), QStringLiteral("Eccl") },
        { QStringLiteral("Song of Solomon"), QStringLiteral("Song") },
        { QStringLiteral("Isaiah"), QStringLiteral("Isa") },
        { QStringLiteral("Jeremiah"), QStringLiteral("Jer") },
        { QStringLiteral("Lamentations"), QStringLiteral("Lam") },
        { QStringLiteral("Ezekiel"), QStringLiteral("Ezek") },
        { QStringLiteral("Daniel"), QStringLiteral("Dan") },
        { QStringLiteral("Hosea"), QStringLiteral("Hos") },
        { QStringLiteral("Joel"), QStringLiteral("Joel") },
        { QStringLiteral("Amos"), QStringLiteral("Amos") },
        { QStringLiteral("Obadiah"), QStringLiteral("Obad") },
        { QStringLiteral("Jonah"), QStringLiteral("Jonah") },
        { QStringLiteral("Micah"), QStringLiteral("Mic") },
        { QStringLiteral("Nahum"), QStringLiteral("Nah") },
        { QStringLiteral("Habakkuk"), QStringLiteral("Hab") },
        { QStringLiteral("Zephaniah"), QStringLiteral("Zeph") },
        { QStringLiteral("Haggai"), QStringLiteral("Hag") },
        { QStringLiteral("Zechariah"), QStringLiteral("Zech") },
        { QStringLiteral("Malachi"), QStringLiteral("Mal") },
        { QStringLiteral("Matthew"), QStringLiteral("Matt") },
        { QStringLiteral("Mark"), QStringLiteral("Mark") },
        { QStringLiteral("Luke"), QStringLiteral("Luke") },
        { QStringLiteral("John"), QStringLiteral("John") },
        { QStringLiteral("Acts"), QStringLiteral("Acts") },
        { QStringLiteral("Romans"), QStringLiteral("Rom") },
        { QStringLiteral("1 Corinthians"), QStringLiteral("1Cor") },
        { QStringLiteral("2 Corinthians"), QStringLiteral("2Cor") },
        { QStringLiteral("Galatians"), QStringLiteral("Gal") },
        { QStringLiteral("Ephesians"), QStringLiteral("Eph") },
        { QStringLiteral("Philippians"), QStringLiteral("Phil") },
        { QStringLiteral("Colossians"), QStringLiteral("Col") },
        { QStringLiteral("1 Thessalonians"), QStringLiteral("1Thess") },
        { QStringLiteral("2 Thessalonians"), QStringLiteral("2Thess") },
        { QStringLiteral("1 Timothy"), QStringLiteral("1Tim") },
        { QStringLiteral("2 Timothy"), QStringLiteral("2Tim") },
        { QStringLiteral("Titus"), QStringLiteral("Titus") },
        { QStringLiteral("Philemon"), QStringLiteral("Phlm") },
        { QStringLiteral("Hebrews"), QStringLiteral("Heb") },
        { QStringLiteral("James"), QStringLiteral("Jas") },
        { QStringLiteral("1 Peter"), QStringLiteral("1Pet") },
        { QStringLiteral("2 Peter"), QStringLiteral("2Pet") },
        { QStringLiteral("1 John"), QStringLiteral("1John") },
        { QStringLiteral("2 John"), QStringLiteral("2John") },
        { QStringLiteral("3 John"), QStringLiteral("3John") },
        { QStringLiteral("Jude"), QStringLiteral("Jude") },
        { QStringLiteral("Revelation"), QStringLiteral("Rev") },
    } };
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
