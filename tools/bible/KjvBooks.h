#pragma once

#include <QString>
#include <QStringView>

namespace tools {

// The 66 books of the King James Version, numbered 1 to 66 in the order of the English Bible,
// with the names a reader writes and the ids the SWORD modules' OSIS references use. Plain
// data, apart from the module reader, so that the parsers of references need no libsword.
class KjvBooks
{
public:
    static constexpr int count = 66;

    struct Book
    {
        QString name; // as a reader writes it: "1 Samuel", "Song of Solomon", "Revelation"
        QString osisId; // as Bible references in the SWORD modules write it: "1Sam", "Song", "Rev"
    };

    // Throws std::out_of_range outside 1 to 66.
    static const Book &book(int number);
    // The number of the book with this OSIS id ("Gen") or name ("Genesis"), or 0.
    static int number(QStringView osisIdOrName);
    // "John 3:16"
    static QString reference(int book, int chapter, int verse);
};

} // namespace tools
