#include "scripture/ReferenceScanner.h"

#include "scripture/ReferenceReader.h"

#include <array>

namespace scripture {

namespace {

// A book's name has at most this many words, its number included ("The Acts of the Apostles").
constexpr int kMaxNameWords = 6;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c)
{
    return c.isSpace() && c != u'\n' && c != u'\r' && c != QChar::ParagraphSeparator
        && c != QChar::LineSeparator;
}

// A digit that is a number of its own, not the end of a longer one ("21 John").
bool standsAlone(QStringView text, qsizetype from, qsizetype digit)
{
    return digit == from || !text[digit - 1].isLetterOrNumber();
}

// A word that may stand inside a book's name in running text: a capitalised word, or one of
// the few written small ("Song of Songs", "first John", the "st" of "1st John").
bool mayBeInName(QStringView word)
{
    if (word.front().isUpper())
        return true;
    for (const char *small : { "of", "the", "first", "second", "third", "st", "nd", "rd" })
        if (word.compare(QLatin1StringView(small), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Where the words before the number at `number` begin, nearest first, back to `from`: the
// places a book's name that ends just before the number may begin. None when the word just
// before the number starts with a small letter, as the last word of every book's name in
// running text does not.
int nameStarts(QStringView text, qsizetype from, qsizetype number,
               std::array<qsizetype, kMaxNameWords> &starts)
{
    qsizetype end = number;
    while (end > from && isBlank(text[end - 1]))
        --end;
    if (end > from && text[end - 1] == u'.')
        --end;
    qsizetype start = end;
    while (start > from && text[start - 1].isLetter())
        --start;
    if (start == end || !text[start].isUpper())
        return 0;
    int count = 0;
    starts[count++] = start;
    while (count < kMaxNameWords && start > from) {
        if (isDigit(text[start - 1])) {
            // "1Cor": the book's number joined to its name.
            if (standsAlone(text, from, start - 1))
                starts[count++] = start - 1;
            break;
        }
        end = start;
        while (end > from && isBlank(text[end - 1]))
            --end;
        if (end == start || end == from)
            break;
        if (isDigit(text[end - 1])) {
            // "1 Cor": the book's number stands first.
            if (standsAlone(text, from, end - 1))
                starts[count++] = end - 1;
            break;
        }
        if (text[end - 1] == u'.')
            --end;
        start = end;
        while (start > from && text[start - 1].isLetter())
            --start;
        if (start == end || !mayBeInName(text.sliced(start, end - start)))
            break;
        starts[count++] = start;
    }
    return count;
}

// The numbers of a reference are the first thing the scanner meets: it looks only at a digit
// after a blank and then back for a book's name, so the prose between references costs one
// look at each character.
QList<FoundReference> scan(QStringView text, bool withErrors)
{
    QList<FoundReference> found;
    std::array<qsizetype, kMaxNameWords> starts {};
    qsizetype from = 0; // the text before this is read
    const char16_t *characters = text.utf16();
    for (qsizetype p = 1; p < text.size(); ++p) {
        if (char16_t(characters[p] - u'0') > 9 || p - 1 < from || !isBlank(text[p - 1]))
            continue;
        const int count = nameStarts(text, from, p, starts);
        // The longest name first: "1 John" before "John", "Song of Solomon" before "Solomon".
        for (int i = count - 1; i >= 0; --i) {
            const reading::BookAt book =
                reading::bookAt(text, starts[i], reading::Names::AsInSentence);
            if (!book.book || book.numbers != p)
                continue;
            const reading::ReadList list =
                reading::readList(text, starts[i], book, reading::Names::AsInSentence);
            if (list.items.isEmpty())
                break;
            for (const reading::ReadItem &item : list.items) {
                if (item.error.isEmpty())
                    found.append(
                        { item.start, item.end - item.start, item.reference, {}, starts[i] });
                else if (withErrors)
                    found.append({ item.start, item.end - item.start, {}, item.error, starts[i] });
            }
            from = list.end;
            p = list.end - 1;
            break;
        }
    }
    return found;
}

} // namespace

QList<FoundReference> findReferences(QStringView text)
{
    return scan(text, false);
}

QList<FoundReference> findReferencesAndErrors(QStringView text)
{
    return scan(text, true);
}

} // namespace scripture
