#include "scripture/ReferenceReader.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace scripture::reading {

namespace {

// "The Acts of the Apostles" is the longest name: five words, and a number may come first.
constexpr int kMaxNameWords = 6;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A blank inside a line; a reference never runs over the end of a paragraph.
bool isBlank(QChar c)
{
    return c.isSpace() && c != u'\n' && c != u'\r' && c != QChar::ParagraphSeparator
        && c != QChar::LineSeparator;
}

bool isDash(QChar c)
{
    return c == u'-' || c == u'\u2010' || c == u'\u2011' || c == u'\u2013' || c == u'\u2014';
}

// The two-letter forms that name a book only when a chapter and verse follow: "Is 53:5" is
// Isaiah, "Is it 3:15 already?" is not.
const Book *shortForm(QStringView word)
{
    static const QHash<QString, int> forms = {
        { QStringLiteral("ro"), 45 }, { QStringLiteral("ga"), 48 }, { QStringLiteral("re"), 66 },
        { QStringLiteral("ac"), 44 }, { QStringLiteral("ru"), 8 },  { QStringLiteral("is"), 23 },
        { QStringLiteral("am"), 30 },
    };
    if (word.size() != 2)
        return nullptr;
    return bookByNumber(forms.value(word.toString().toLower(), 0));
}

// In running text every word of a book's name starts with a capital letter, except the
// joining "of" and "the" and the number of the book written as a word ("first John").
bool writtenAsName(QStringView word)
{
    if (word.front().isUpper())
        return true;
    static const QStringList lowerCase = {
        QStringLiteral("of"),     QStringLiteral("the"),   QStringLiteral("first"),
        QStringLiteral("second"), QStringLiteral("third"), QStringLiteral("st"),
        QStringLiteral("nd"),     QStringLiteral("rd"),
    };
    return lowerCase.contains(word.toString().toLower());
}

QString chaptersMessage(const Book &book)
{
    return book.chapterCount() == 1
        ? QStringLiteral("%1 has 1 chapter.").arg(book.name)
        : QStringLiteral("%1 has %2 chapters.").arg(book.name).arg(book.chapterCount());
}

QString versesMessage(const Book &book, int chapter)
{
    const QString where =
        book.chapterCount() == 1 ? book.name : QStringLiteral("%1 %2").arg(book.name).arg(chapter);
    return QStringLiteral("%1 has %2 verses.").arg(where).arg(book.verseCount(chapter));
}

// `verse` of a Bound that names a whole chapter; a verse written as 0 is a verse that does
// not exist.
constexpr int kWholeChapter = -1;

// One end of a reference as written: a verse, or a whole chapter.
struct Bound
{
    const Book *book = nullptr;
    int chapter = 0;
    int verse = kWholeChapter;
};

// "f." after a verse takes in the next verse too, "ff." the rest of its chapter.
enum class Following { None, Next, ToEnd };

// One item of a list as written, before it is checked against the book.
struct Piece
{
    Bound first;
    Bound last;
    Following following = Following::None;
    bool verseAfterColon = false; // "3:16" or "3.16", which a two-letter book form needs
    qsizetype end = 0;
};

struct Number
{
    int value = 0;
    qsizetype end = 0;
};

class ListReader
{
public:
    ListReader(QStringView text, Names names)
        : m_text(text)
        , m_names(names)
    { }

    ReadList read(qsizetype bookStart, const BookAt &at) const
    {
        ReadList list;
        std::optional<Piece> piece = item(at.numbers, *at.book);
        if (!piece || (at.needsVerse && !piece->verseAfterColon))
            return list;
        list.items.append(resolve(*piece, bookStart));
        list.end = piece->end;
        while (true) {
            qsizetype p = skipBlanks(piece->end);
            const QChar separator = charAt(p);
            if (separator != u',' && separator != u';')
                break;
            p = skipBlanks(p + 1);
            const BookAt other = bookAt(m_text, p, m_names);
            if (other.book && m_names == Names::AsInSentence)
                break; // the scanner reads the next book's references by themselves
            // In running text a bare number goes on a list only as a verse after a verse and
            // a comma; "Psalm 23, 4 verses" and "John 3:16; 5 times" end theirs.
            const bool bareNumber = !other.book && !hasVerseAfter(p);
            const bool verseGoesOn = separator == u',' && piece->last.verse != kWholeChapter;
            if (m_names == Names::AsInSentence && bareNumber && !verseGoesOn)
                break;
            std::optional<Piece> next;
            if (other.book) {
                next = item(other.numbers, *other.book);
                if (next && other.needsVerse && !next->verseAfterColon)
                    next.reset();
            } else if (bareNumber && verseGoesOn) {
                next = verseOfSameChapter(p, piece->last);
            } else {
                next = item(p, *piece->last.book);
            }
            if (!next)
                break;
            piece = next;
            list.items.append(resolve(*piece, p));
            list.end = piece->end;
        }
        return list;
    }

private:
    QChar charAt(qsizetype p) const { return p >= 0 && p < m_text.size() ? m_text[p] : QChar(); }

    qsizetype skipBlanks(qsizetype p) const
    {
        while (p < m_text.size() && isBlank(m_text[p]))
            ++p;
        return p;
    }

    // One to three digits; a longer number is no chapter or verse.
    std::optional<Number> number(qsizetype p) const
    {
        qsizetype end = p;
        while (end < m_text.size() && isDigit(m_text[end]) && end - p < 4)
            ++end;
        if (end == p || end - p > 3)
            return std::nullopt;
        return Number { m_text.sliced(p, end - p).toInt(), end };
    }

    // The verse after a chapter: ":16", " : 16", or ".16" with the digit at once, so that
    // the end of a sentence ("in John 3. Then") is no verse.
    std::optional<Number> verseAfter(qsizetype p) const
    {
        const qsizetype colon = skipBlanks(p);
        if (charAt(colon) == u':')
            return number(skipBlanks(colon + 1));
        if (charAt(p) == u'.' && isDigit(charAt(p + 1)))
            return number(p + 1);
        return std::nullopt;
    }

    bool hasVerseAfter(qsizetype p) const
    {
        const std::optional<Number> chapter = number(p);
        return chapter && verseAfter(chapter->end);
    }

    // The word before a letter-free run: "verse", "vv.", ", verses".
    std::optional<Number> verseWord(qsizetype p) const
    {
        qsizetype q = p;
        if (charAt(q) == u',')
            ++q;
        const qsizetype wordStart = skipBlanks(q);
        if (wordStart == q)
            return std::nullopt;
        qsizetype wordEnd = wordStart;
        while (charAt(wordEnd).isLetter())
            ++wordEnd;
        static const QStringList words = {
            QStringLiteral("verse"), QStringLiteral("verses"), QStringLiteral("ver"),
            QStringLiteral("vs"),    QStringLiteral("vss"),    QStringLiteral("v"),
            QStringLiteral("vv"),
        };
        if (wordEnd == wordStart
            || !words.contains(m_text.sliced(wordStart, wordEnd - wordStart).toString().toLower()))
            return std::nullopt;
        if (charAt(wordEnd) == u'.')
            ++wordEnd;
        const qsizetype digits = skipBlanks(wordEnd);
        if (digits == wordEnd && charAt(wordEnd - 1) != u'.')
            return std::nullopt;
        return number(digits);
    }

    // Where the second half of a range begins after a dash, or -1.
    qsizetype dash(qsizetype p) const
    {
        const qsizetype q = skipBlanks(p);
        return isDash(charAt(q)) ? skipBlanks(q + 1) : -1;
    }

    // Where the second chapter begins after "to", "thru" or "through", or -1.
    qsizetype rangeWord(qsizetype p) const
    {
        const qsizetype wordStart = skipBlanks(p);
        if (wordStart == p)
            return -1;
        qsizetype wordEnd = wordStart;
        while (charAt(wordEnd).isLetter())
            ++wordEnd;
        const QString word = m_text.sliced(wordStart, wordEnd - wordStart).toString().toLower();
        if (word != u"to" && word != u"thru" && word != u"through")
            return -1;
        const qsizetype next = skipBlanks(wordEnd);
        return next > wordEnd && isDigit(charAt(next)) ? next : -1;
    }

    // A part-verse letter ("5b"), or "f."/"ff." after a verse, with or without a blank.
    qsizetype following(qsizetype p, Following &how) const
    {
        how = Following::None;
        const QChar c = charAt(p);
        if ((c == u'a' || c == u'b' || c == u'c') && !charAt(p + 1).isLetter())
            return p + 1;
        qsizetype q = charAt(p) == u' ' ? p + 1 : p;
        if (charAt(q) != u'f')
            return p;
        const bool toEnd = charAt(q + 1) == u'f';
        q += toEnd ? 2 : 1;
        if (charAt(q).isLetterOrNumber())
            return p;
        if (charAt(q) == u'.')
            ++q;
        how = toEnd ? Following::ToEnd : Following::Next;
        return q;
    }

    // A reference that has ended may not run on into a word or a longer number.
    bool endsHere(qsizetype p) const { return !charAt(p).isLetterOrNumber(); }

    // The end of a range written into another book: "-Ruth 1:22", "-1 Kgs. 1".
    std::optional<Bound> otherBook(qsizetype p, qsizetype &end) const
    {
        const BookAt at = bookAt(m_text, p, m_names);
        if (!at.book)
            return std::nullopt;
        const std::optional<Number> chapter = number(at.numbers);
        if (!chapter)
            return std::nullopt;
        end = chapter->end;
        if (const std::optional<Number> verse = verseAfter(chapter->end)) {
            end = verse->end;
            return Bound { at.book, chapter->value, verse->value };
        }
        if (at.needsVerse)
            return std::nullopt;
        if (at.book->chapterCount() == 1)
            return Bound { at.book, 1, chapter->value };
        return Bound { at.book, chapter->value, kWholeChapter };
    }

    // The second half of a range that begins with a verse: "-18", "-4:2", "-Ruth 1:22". A
    // letter after either verse ("5b-7a") is read and leaves the verse whole.
    void verseRangeEnd(Piece &piece) const
    {
        const qsizetype start = dash(piece.end);
        if (start < 0)
            return;
        qsizetype end = 0;
        if (const std::optional<Bound> other = otherBook(start, end)) {
            piece.last = *other;
            piece.following = Following::None;
            piece.end = end;
            return;
        }
        const std::optional<Number> second = number(start);
        if (!second)
            return;
        // Read before the next number is: gcc 12 at -O2 otherwise reports a dangling pointer
        // to `second` (a false -Wdangling-pointer).
        const int secondValue = second->value;
        const qsizetype secondEnd = second->end;
        if (const std::optional<Number> verse = verseAfter(secondEnd)) {
            piece.last = { piece.first.book, secondValue, verse->value };
            piece.end = verse->end;
        } else {
            piece.last = { piece.first.book, piece.first.chapter, secondValue };
            piece.end = secondEnd;
        }
        piece.end = following(piece.end, piece.following);
    }

    // One item that names its chapter (or, in a book of one chapter, its verse).
    std::optional<Piece> item(qsizetype p, const Book &book) const
    {
        const std::optional<Number> chapter = number(p);
        if (!chapter)
            return std::nullopt;
        Piece piece;
        piece.first = { &book, chapter->value, kWholeChapter };
        piece.end = chapter->end;
        std::optional<Number> verse = verseAfter(chapter->end);
        piece.verseAfterColon = verse.has_value();
        if (!verse && book.chapterCount() == 1)
            verse = Number { chapter->value, chapter->end }; // "Jude 3"
        else if (!verse)
            verse = verseWord(chapter->end);
        if (verse) {
            if (!piece.verseAfterColon && book.chapterCount() == 1)
                piece.first.chapter = 1;
            piece.first.verse = verse->value;
            piece.last = piece.first;
            piece.end = following(verse->end, piece.following);
            verseRangeEnd(piece);
        } else {
            piece.last = piece.first;
            chapterRangeEnd(piece);
        }
        if (!endsHere(piece.end))
            return std::nullopt;
        return piece;
    }

    // The second half of a range of whole chapters: "-4", " thru 7", "-1 Kgs. 1", "-4:2".
    void chapterRangeEnd(Piece &piece) const
    {
        qsizetype start = dash(piece.end);
        const bool byWord = start < 0;
        if (byWord)
            start = rangeWord(piece.end);
        if (start < 0)
            return;
        qsizetype end = 0;
        if (const std::optional<Bound> other = otherBook(start, end)) {
            if (byWord)
                return; // "John 3 to 1 John 4" compares two chapters
            piece.last = *other;
            piece.end = end;
            return;
        }
        const std::optional<Number> second = number(start);
        if (!second)
            return;
        if (const std::optional<Number> verse = verseAfter(second->end)) {
            piece.last = { piece.first.book, second->value, verse->value };
            piece.end = verse->end;
        } else {
            piece.last = { piece.first.book, second->value, kWholeChapter };
            piece.end = second->end;
        }
    }

    // A bare number after a comma that follows a verse: another verse of the same chapter
    // ("Rom 8:28, 31", "Rom 8:28-30, 35-39").
    std::optional<Piece> verseOfSameChapter(qsizetype p, const Bound &before) const
    {
        const std::optional<Number> verse = number(p);
        if (!verse)
            return std::nullopt;
        Piece piece;
        piece.first = { before.book, before.chapter, verse->value };
        piece.last = piece.first;
        piece.end = following(verse->end, piece.following);
        verseRangeEnd(piece);
        if (!endsHere(piece.end))
            return std::nullopt;
        return piece;
    }

    ReadItem resolve(const Piece &piece, qsizetype start) const
    {
        ReadItem item { .start = start, .end = piece.end };
        const Book &firstBook = *piece.first.book;
        const Book &lastBook = *piece.last.book;
        for (const Bound &bound : { piece.first, piece.last }) {
            if (bound.chapter < 1 || bound.chapter > bound.book->chapterCount()) {
                item.error = chaptersMessage(*bound.book);
                return item;
            }
        }
        int lastVerse = piece.last.verse;
        const int lastCount = lastBook.verseCount(piece.last.chapter);
        if (lastVerse == kWholeChapter)
            lastVerse = lastCount;
        else if (piece.following == Following::Next && lastVerse < lastCount)
            ++lastVerse;
        else if (piece.following == Following::ToEnd)
            lastVerse = std::max(lastVerse, lastCount);
        ScriptureReference &reference = item.reference;
        reference.first = { firstBook.number, piece.first.chapter,
                            piece.first.verse == kWholeChapter ? 1 : piece.first.verse };
        reference.last = { lastBook.number, piece.last.chapter, lastVerse };
        reference.wholeChapter =
            piece.first.verse == kWholeChapter && piece.last.verse == kWholeChapter;
        const struct
        {
            const Book &book;
            const VerseId &verse;
        } ends[] = { { firstBook, reference.first }, { lastBook, reference.last } };
        for (const auto &end : ends) {
            if (end.verse.verse < 1 || end.verse.verse > end.book.verseCount(end.verse.chapter)) {
                item.error = versesMessage(end.book, end.verse.chapter);
                return item;
            }
        }
        if (reference.last < reference.first)
            item.error = QStringLiteral("%1 ends before it begins.")
                             .arg(m_text.sliced(start, piece.end - start).toString().simplified());
        return item;
    }

    QStringView m_text;
    Names m_names;
};

} // namespace

BookAt bookAt(QStringView text, qsizetype start, Names names)
{
    qsizetype p = start;
    bool allWritten = true;
    for (int words = 0; words < kMaxNameWords && p < text.size(); ++words) {
        qsizetype end = p;
        if (isDigit(text[p])) {
            // The number of a numbered book comes first: "1 Cor", "1Cor", "1st John".
            if (words > 0 || text[p] > u'3' || text[p] < u'1'
                || (p + 1 < text.size() && isDigit(text[p + 1])))
                return {};
            end = p + 1;
            const qsizetype next = [&] {
                qsizetype q = end;
                while (q < text.size() && isBlank(text[q]))
                    ++q;
                return q;
            }();
            if (next >= text.size() || !text[next].isLetter())
                return {};
            p = next;
            continue;
        }
        while (end < text.size() && text[end].isLetter())
            ++end;
        if (end == p)
            return {};
        allWritten = allWritten && writtenAsName(text.sliced(p, end - p));
        const qsizetype wordEnd = end;
        if (end < text.size() && text[end] == u'.')
            ++end;
        qsizetype next = end;
        while (next < text.size() && isBlank(text[next]))
            ++next;
        if (next < text.size() && isDigit(text[next])) {
            // Running text needs a blank before the chapter: "John3:16" is no reference.
            if (names == Names::AsInSentence && (next == end || !allWritten))
                return {};
            const QStringView name = text.sliced(start, end - start);
            if (const Book *book = findBook(name))
                return { book, next, false };
            if (words == 0 && end == wordEnd)
                if (const Book *book = shortForm(name))
                    return { book, next, true };
            return {};
        }
        if (next == end)
            return {};
        p = next;
    }
    return {};
}

ReadList readList(QStringView text, qsizetype bookStart, const BookAt &book, Names names)
{
    if (!book.book)
        return {};
    return ListReader(text, names).read(bookStart, book);
}

} // namespace scripture::reading
