#include "scripture/Books.h"

#include <QHash>

namespace scripture {

namespace {

// The verse counts are those of the KJV text the data builder reads (tools/units/
// print_verse_counts.cpp prints them from the installed module; the builder checks this table
// against the module every time it writes bible.mdb).
const QList<Book> &bookTable()
{
    static const QList<Book> table = {
        { 1,
          QStringLiteral("Genesis"),
          { QStringLiteral("Gen"), QStringLiteral("Gn") },
          { 31, 25, 24, 26, 32, 22, 24, 22, 29, 32, 32, 20, 18, 24, 21, 16, 27,
            33, 38, 18, 34, 24, 20, 67, 34, 35, 46, 22, 35, 43, 55, 32, 20, 31,
            29, 43, 36, 30, 23, 23, 57, 38, 34, 34, 28, 34, 31, 22, 33, 26 } },
        { 2,
          QStringLiteral("Exodus"),
          { QStringLiteral("Exod"), QStringLiteral("Exo"), QStringLiteral("Ex") },
          { 22, 25, 22, 31, 23, 30, 25, 32, 35, 29, 10, 51, 22, 31, 27, 36, 16, 27, 25, 26,
            36, 31, 33, 18, 40, 37, 21, 43, 46, 38, 18, 35, 23, 35, 35, 38, 29, 31, 43, 38 } },
        { 3,
          QStringLiteral("Leviticus"),
          { QStringLiteral("Lev"), QStringLiteral("Lv") },
          { 17, 16, 17, 35, 19, 30, 38, 36, 24, 20, 47, 8,  59, 57,
            33, 34, 16, 30, 37, 27, 24, 33, 44, 23, 55, 46, 34 } },
        { 4,
          QStringLiteral("Numbers"),
          { QStringLiteral("Num"), QStringLiteral("Nu"), QStringLiteral("Nm"),
            QStringLiteral("Nb") },
          { 54, 34, 51, 49, 31, 27, 89, 26, 23, 36, 35, 16, 33, 45, 41, 50, 13, 32,
            22, 29, 35, 41, 30, 25, 18, 65, 23, 31, 40, 16, 54, 42, 56, 29, 34, 13 } },
        { 5,
          QStringLiteral("Deuteronomy"),
          { QStringLiteral("Deut"), QStringLiteral("Dt"), QStringLiteral("Deu") },
          { 46, 37, 29, 49, 33, 25, 26, 20, 29, 22, 32, 32, 18, 29, 23, 22, 20,
            22, 21, 20, 23, 30, 25, 22, 19, 19, 26, 68, 29, 20, 30, 52, 29, 12 } },
        { 6,
          QStringLiteral("Joshua"),
          { QStringLiteral("Josh"), QStringLiteral("Jos"), QStringLiteral("Jsh") },
          { 18, 24, 17, 24, 15, 27, 26, 35, 27, 43, 23, 24,
            33, 15, 63, 10, 18, 28, 51, 9,  45, 34, 16, 33 } },
        { 7,
          QStringLiteral("Judges"),
          { QStringLiteral("Judg"), QStringLiteral("Jdg"), QStringLiteral("Jg"),
            QStringLiteral("Jdgs") },
          { 36, 23, 31, 24, 31, 40, 25, 35, 57, 18, 40, 15, 25, 20, 20, 31, 13, 31, 30, 48, 25 } },
        { 8, QStringLiteral("Ruth"), { QStringLiteral("Rth") }, { 22, 23, 18, 22 } },
        { 9,
          QStringLiteral("1 Samuel"),
          { QStringLiteral("1 Sam"), QStringLiteral("1 Sa"), QStringLiteral("1 Sm") },
          { 28, 36, 21, 22, 12, 21, 17, 22, 27, 27, 15, 25, 23, 52, 35, 23,
            58, 30, 24, 42, 15, 23, 29, 22, 44, 25, 12, 25, 11, 31, 13 } },
        { 10,
          QStringLiteral("2 Samuel"),
          { QStringLiteral("2 Sam"), QStringLiteral("2 Sa"), QStringLiteral("2 Sm") },
          { 27, 32, 39, 12, 25, 23, 29, 18, 13, 19, 27, 31,
            39, 33, 37, 23, 29, 33, 43, 26, 22, 51, 39, 25 } },
        { 11,
          QStringLiteral("1 Kings"),
          { QStringLiteral("1 Kgs"), QStringLiteral("1 Ki"), QStringLiteral("1 Kin") },
          { 53, 46, 28, 34, 18, 38, 51, 66, 28, 29, 43, 33, 34, 31, 34, 34, 24, 46, 21, 43, 29, 53 } },
        { 12,
          QStringLiteral("2 Kings"),
          { QStringLiteral("2 Kgs"), QStringLiteral("2 Ki"), QStringLiteral("2 Kin") },
          { 18, 25, 27, 44, 27, 33, 20, 29, 37, 36, 21, 21, 25,
            29, 38, 20, 41, 37, 37, 21, 26, 20, 37, 20, 30 } },
        { 13,
          QStringLiteral("1 Chronicles"),
          { QStringLiteral("1 Chron"), QStringLiteral("1 Chr"), QStringLiteral("1 Ch") },
          { 54, 55, 24, 43, 26, 81, 40, 40, 44, 14, 47, 40, 14, 17, 29,
            43, 27, 17, 19, 8,  30, 19, 32, 31, 31, 32, 34, 21, 30 } },
        { 14,
          QStringLiteral("2 Chronicles"),
          { QStringLiteral("2 Chron"), QStringLiteral("2 Chr"), QStringLiteral("2 Ch") },
          { 17, 18, 17, 22, 14, 42, 22, 18, 31, 19, 23, 16, 22, 15, 19, 14, 19, 34,
            11, 37, 20, 12, 21, 27, 28, 23, 9,  27, 36, 27, 21, 33, 25, 33, 27, 23 } },
        { 15,
          QStringLiteral("Ezra"),
          { QStringLiteral("Ezr"), QStringLiteral("Exra") },
          { 11, 70, 13, 24, 17, 22, 28, 36, 15, 44 } },
        { 16,
          QStringLiteral("Nehemiah"),
          { QStringLiteral("Neh") },
          { 11, 20, 32, 23, 19, 19, 73, 18, 38, 39, 36, 47, 31 } },
        { 17,
          QStringLiteral("Esther"),
          { QStringLiteral("Esth"), QStringLiteral("Est") },
          { 22, 23, 15, 17, 14, 14, 10, 17, 32, 3 } },
        { 18,
          QStringLiteral("Job"),
          { QStringLiteral("Jb") },
          { 22, 13, 26, 21, 27, 30, 21, 22, 35, 22, 20, 25, 28, 22, 35, 22, 16, 21, 29, 29, 34,
            30, 17, 25, 6,  14, 23, 28, 25, 31, 40, 22, 33, 37, 16, 33, 24, 41, 30, 24, 34, 17 } },
        { 19,
          QStringLiteral("Psalms"),
          { QStringLiteral("Psalm"), QStringLiteral("Ps"), QStringLiteral("Psa"),
            QStringLiteral("Pss"), QStringLiteral("Psm") },
          { 6,  12, 8,  8,  12, 10, 17, 9,  20,  18, 7,  8,  6,  7,  5,  11, 15, 50, 14, 9,  13, 31,
            6,  10, 22, 12, 14, 9,  11, 12, 24,  11, 22, 22, 28, 12, 40, 22, 13, 17, 13, 11, 5,  26,
            17, 11, 9,  14, 20, 23, 19, 9,  6,   7,  23, 13, 11, 11, 17, 12, 8,  12, 11, 10, 13, 20,
            7,  35, 36, 5,  24, 20, 28, 23, 10,  12, 20, 72, 13, 19, 16, 8,  18, 12, 13, 17, 7,  18,
            52, 17, 16, 15, 5,  23, 11, 13, 12,  9,  9,  5,  8,  28, 22, 35, 45, 48, 43, 13, 31, 7,
            10, 10, 9,  8,  18, 19, 2,  29, 176, 7,  8,  9,  4,  8,  5,  6,  5,  6,  8,  8,  3,  18,
            3,  3,  21, 26, 9,  8,  24, 13, 10,  7,  12, 15, 21, 10, 20, 14, 9,  6 } },
        { 20,
          QStringLiteral("Proverbs"),
          { QStringLiteral("Prov"), QStringLiteral("Pro"), QStringLiteral("Prv"),
            QStringLiteral("Pr") },
          { 33, 22, 35, 27, 23, 35, 27, 36, 18, 32, 31, 28, 25, 35, 33, 33,
            28, 24, 29, 30, 31, 29, 35, 34, 28, 28, 27, 28, 27, 33, 31 } },
        { 21,
          QStringLiteral("Ecclesiastes"),
          { QStringLiteral("Eccl"), QStringLiteral("Eccles"), QStringLiteral("Ecc"),
            QStringLiteral("Ec"), QStringLiteral("Qoh") },
          { 18, 26, 22, 16, 20, 12, 29, 17, 18, 20, 10, 14 } },
        { 22,
          QStringLiteral("Song of Solomon"),
          { QStringLiteral("Song"), QStringLiteral("Song of Songs"), QStringLiteral("Cant"),
            QStringLiteral("Canticles") },
          { 17, 17, 11, 16, 16, 13, 13, 14 } },
        { 23, QStringLiteral("Isaiah"), { QStringLiteral("Isa") }, { 31, 22, 26, 6,  30, 13, 25, 22,
                                                                     21, 34, 16, 6,  22, 32, 9,  14,
                                                                     14, 7,  25, 6,  17, 25, 18, 23,
                                                                     12, 21, 13, 29, 24, 33, 9,  20,
                                                                     24, 17, 10, 22, 38, 22, 8,  31,
                                                                     29, 25, 28, 28, 25, 13, 15, 22,
                                                                     26, 11, 23, 15, 12, 17, 13, 12,
                                                                     21, 14, 21, 22, 11, 12, 19, 12,
                                                                     25, 24 } },
        { 24,
          QStringLiteral("Jeremiah"),
          { QStringLiteral("Jer"), QStringLiteral("Jr") },
          { 19, 37, 25, 31, 31, 30, 34, 22, 26, 25, 23, 17, 27, 22, 21, 21, 27, 23,
            15, 18, 14, 30, 40, 10, 38, 24, 22, 17, 32, 24, 40, 44, 26, 22, 19, 32,
            21, 28, 18, 16, 18, 22, 13, 30, 5,  28, 7,  47, 39, 46, 64, 34 } },
        { 25, QStringLiteral("Lamentations"), { QStringLiteral("Lam") }, { 22, 22, 66, 22, 22 } },
        { 26,
          QStringLiteral("Ezekiel"),
          { QStringLiteral("Ezek"), QStringLiteral("Eze"), QStringLiteral("Ezk") },
          { 28, 10, 27, 17, 17, 14, 27, 18, 11, 22, 25, 28, 23, 23, 8,  63,
            24, 32, 14, 49, 32, 31, 49, 27, 17, 21, 36, 26, 21, 26, 18, 32,
            33, 31, 15, 38, 28, 23, 29, 49, 26, 20, 27, 31, 25, 24, 23, 35 } },
        { 27,
          QStringLiteral("Daniel"),
          { QStringLiteral("Dan"), QStringLiteral("Dn") },
          { 21, 49, 30, 37, 31, 28, 28, 27, 27, 21, 45, 13 } },
        { 28,
          QStringLiteral("Hosea"),
          { QStringLiteral("Hos") },
          { 11, 23, 5, 19, 15, 11, 16, 14, 17, 15, 12, 14, 16, 9 } },
        { 29, QStringLiteral("Joel"), { QStringLiteral("Jl") }, { 20, 32, 21 } },
        { 30, QStringLiteral("Amos"), {}, { 15, 16, 15, 13, 27, 14, 17, 14, 15 } },
        { 31,
          QStringLiteral("Obadiah"),
          { QStringLiteral("Obad"), QStringLiteral("Ob"), QStringLiteral("Obediah") },
          { 21 } },
        { 32,
          QStringLiteral("Jonah"),
          { QStringLiteral("Jon"), QStringLiteral("Jnh") },
          { 17, 10, 10, 11 } },
        { 33,
          QStringLiteral("Micah"),
          { QStringLiteral("Mic"), QStringLiteral("Mc") },
          { 16, 13, 12, 13, 15, 16, 20 } },
        { 34, QStringLiteral("Nahum"), { QStringLiteral("Nah") }, { 15, 13, 19 } },
        { 35,
          QStringLiteral("Habakkuk"),
          { QStringLiteral("Hab"), QStringLiteral("Hb") },
          { 17, 20, 19 } },
        { 36,
          QStringLiteral("Zephaniah"),
          { QStringLiteral("Zeph"), QStringLiteral("Zep"), QStringLiteral("Zp") },
          { 18, 15, 20 } },
        { 37,
          QStringLiteral("Haggai"),
          { QStringLiteral("Hag"), QStringLiteral("Hg") },
          { 15, 23 } },
        { 38,
          QStringLiteral("Zechariah"),
          { QStringLiteral("Zech"), QStringLiteral("Zec"), QStringLiteral("Zc") },
          { 21, 13, 10, 14, 11, 15, 14, 23, 17, 12, 17, 14, 9, 21 } },
        { 39,
          QStringLiteral("Malachi"),
          { QStringLiteral("Mal"), QStringLiteral("Ml") },
          { 14, 17, 18, 6 } },
        { 40,
          QStringLiteral("Matthew"),
          { QStringLiteral("Matt"), QStringLiteral("Mat"), QStringLiteral("Mt") },
          { 25, 23, 17, 25, 48, 34, 29, 34, 38, 42, 30, 50, 58, 36,
            39, 28, 27, 35, 30, 34, 46, 46, 39, 51, 46, 75, 66, 20 } },
        { 41,
          QStringLiteral("Mark"),
          { QStringLiteral("Mrk"), QStringLiteral("Mk") },
          { 45, 28, 35, 41, 43, 56, 37, 38, 50, 52, 33, 44, 37, 72, 47, 20 } },
        { 42,
          QStringLiteral("Luke"),
          { QStringLiteral("Luk"), QStringLiteral("Lk") },
          { 80, 52, 38, 44, 39, 49, 50, 56, 62, 42, 54, 59,
            35, 35, 32, 31, 37, 43, 48, 47, 38, 71, 56, 53 } },
        { 43,
          QStringLiteral("John"),
          { QStringLiteral("Jhn"), QStringLiteral("Jn"), QStringLiteral("Joh") },
          { 51, 25, 36, 54, 47, 71, 53, 59, 41, 42, 57, 50, 38, 31, 27, 33, 26, 40, 42, 31, 25 } },
        { 44,
          QStringLiteral("Acts"),
          { QStringLiteral("Act"), QStringLiteral("Acts of the Apostles"),
            QStringLiteral("The Acts of the Apostles") },
          { 26, 47, 26, 37, 42, 15, 60, 40, 43, 48, 30, 25, 52, 28,
            41, 40, 34, 28, 41, 38, 40, 30, 35, 27, 27, 32, 44, 31 } },
        { 45,
          QStringLiteral("Romans"),
          { QStringLiteral("Rom"), QStringLiteral("Rm") },
          { 32, 29, 31, 25, 21, 23, 25, 39, 33, 21, 36, 21, 14, 23, 33, 27 } },
        { 46,
          QStringLiteral("1 Corinthians"),
          { QStringLiteral("1 Cor"), QStringLiteral("1 Co") },
          { 31, 16, 23, 21, 13, 20, 40, 13, 27, 33, 34, 31, 13, 40, 58, 24 } },
        { 47,
          QStringLiteral("2 Corinthians"),
          { QStringLiteral("2 Cor"), QStringLiteral("2 Co") },
          { 24, 17, 18, 18, 21, 18, 16, 24, 15, 18, 33, 21, 14 } },
        { 48, QStringLiteral("Galatians"), { QStringLiteral("Gal") }, { 24, 21, 29, 31, 26, 18 } },
        { 49,
          QStringLiteral("Ephesians"),
          { QStringLiteral("Eph"), QStringLiteral("Ephes") },
          { 23, 22, 21, 32, 33, 24 } },
        { 50,
          QStringLiteral("Philippians"),
          { QStringLiteral("Phil"), QStringLiteral("Php") },
          { 30, 30, 21, 23 } },
        { 51, QStringLiteral("Colossians"), { QStringLiteral("Col") }, { 29, 23, 25, 18 } },
        { 52,
          QStringLiteral("1 Thessalonians"),
          { QStringLiteral("1 Thess"), QStringLiteral("1 Thes"), QStringLiteral("1 Th") },
          { 10, 20, 13, 18, 28 } },
        { 53,
          QStringLiteral("2 Thessalonians"),
          { QStringLiteral("2 Thess"), QStringLiteral("2 Thes"), QStringLiteral("2 Th") },
          { 12, 17, 18 } },
        { 54,
          QStringLiteral("1 Timothy"),
          { QStringLiteral("1 Tim"), QStringLiteral("1 Ti") },
          { 20, 15, 16, 16, 25, 21 } },
        { 55,
          QStringLiteral("2 Timothy"),
          { QStringLiteral("2 Tim"), QStringLiteral("2 Ti") },
          { 18, 26, 17, 22 } },
        { 56, QStringLiteral("Titus"), { QStringLiteral("Tit") }, { 16, 15, 15 } },
        { 57,
          QStringLiteral("Philemon"),
          { QStringLiteral("Philem"), QStringLiteral("Phm"), QStringLiteral("Phlm") },
          { 25 } },
        { 58,
          QStringLiteral("Hebrews"),
          { QStringLiteral("Heb") },
          { 14, 18, 19, 16, 14, 20, 28, 13, 28, 39, 40, 29, 25 } },
        { 59,
          QStringLiteral("James"),
          { QStringLiteral("Jas"), QStringLiteral("Jm"), QStringLiteral("Jms") },
          { 27, 26, 18, 17, 20 } },
        { 60,
          QStringLiteral("1 Peter"),
          { QStringLiteral("1 Pet"), QStringLiteral("1 Pe"), QStringLiteral("1 Pt") },
          { 25, 25, 22, 19, 14 } },
        { 61,
          QStringLiteral("2 Peter"),
          { QStringLiteral("2 Pet"), QStringLiteral("2 Pe"), QStringLiteral("2 Pt") },
          { 21, 22, 18 } },
        { 62,
          QStringLiteral("1 John"),
          { QStringLiteral("1 Jn"), QStringLiteral("1 Jhn"), QStringLiteral("1 Jo") },
          { 10, 29, 24, 21, 21 } },
        { 63,
          QStringLiteral("2 John"),
          { QStringLiteral("2 Jn"), QStringLiteral("2 Jhn"), QStringLiteral("2 Jo") },
          { 13 } },
        { 64,
          QStringLiteral("3 John"),
          { QStringLiteral("3 Jn"), QStringLiteral("3 Jhn"), QStringLiteral("3 Jo") },
          { 14 } },
        { 65, QStringLiteral("Jude"), { QStringLiteral("Jd") }, { 25 } },
        { 66,
          QStringLiteral("Revelation"),
          { QStringLiteral("Rev"), QStringLiteral("Rv"), QStringLiteral("Revelations"),
            QStringLiteral("Apocalypse") },
          { 20, 29, 22, 11, 14, 17, 17, 13, 21, 11, 19, 17, 18, 20, 8, 21, 18, 24, 21, 15, 27, 21 } },
    };
    return table;
}

// Lower case, no full stops, single blanks, and the number of a numbered book written as a
// digit followed by a blank: "I Cor." -> "1 cor", "1Cor" -> "1 cor", "Second Kings" -> "2 kings".
// By hand rather than by regular expressions: the scanner of running text asks for a name at
// every reference.
QString canonicalName(QStringView name)
{
    QString text;
    text.reserve(name.size() + 1);
    for (const QChar c : name) {
        if (c == u'.')
            continue;
        if (c.isSpace()) {
            if (!text.isEmpty() && !text.endsWith(u' '))
                text.append(u' ');
            continue;
        }
        text.append(c.toLower());
    }
    if (text.endsWith(u' '))
        text.chop(1);
    static const struct
    {
        QLatin1StringView word;
        QChar digit;
    } numberWords[] = {
        { QLatin1StringView("iii "), u'3' },    { QLatin1StringView("ii "), u'2' },
        { QLatin1StringView("i "), u'1' },      { QLatin1StringView("first "), u'1' },
        { QLatin1StringView("second "), u'2' }, { QLatin1StringView("third "), u'3' },
        { QLatin1StringView("1st "), u'1' },    { QLatin1StringView("2nd "), u'2' },
        { QLatin1StringView("3rd "), u'3' },
    };
    for (const auto &number : numberWords) {
        if (text.startsWith(number.word)) {
            text.replace(0, number.word.size() - 1, number.digit);
            return text;
        }
    }
    if (text.size() > 1 && text[0] >= u'1' && text[0] <= u'3' && text[1] >= u'a' && text[1] <= u'z')
        text.insert(1, u' ');
    return text;
}

const QHash<QString, const Book *> &nameIndex()
{
    static const QHash<QString, const Book *> index = [] {
        QHash<QString, const Book *> names;
        for (const Book &book : bookTable()) {
            names.insert(canonicalName(book.name), &book);
            for (const QString &abbreviation : book.abbreviations)
                names.insert(canonicalName(abbreviation), &book);
        }
        return names;
    }();
    return index;
}

} // namespace

const QList<Book> &books()
{
    return bookTable();
}

const Book *bookByNumber(int number)
{
    return number >= 1 && number <= bookTable().size() ? &bookTable().at(number - 1) : nullptr;
}

const Book *findBook(QStringView name)
{
    return nameIndex().value(canonicalName(name), nullptr);
}

} // namespace scripture
