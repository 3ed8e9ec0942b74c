#include "library/VerseRanges.h"

#include "scripture/Books.h"
#include "scripture/ReferenceScanner.h"

#include <QRegularExpression>

namespace library {

namespace {

// What a list goes on from: the book and chapter of the part before, and whether that part
// named verses (then a bare number is a verse) or whole chapters (then it is a chapter).
struct ListContext
{
    const scripture::Book *book = nullptr;
    int chapter = 0;
    bool verses = false;
};

ListContext contextAfter(const scripture::ScriptureReference &reference)
{
    const scripture::Book *book = scripture::bookByNumber(reference.last.book);
    // A book of one chapter has verses only ("Jude 3").
    const bool verses = !reference.wholeChapter && book && book->chapterCount() > 1;
    return { book, reference.last.chapter, verses || (book && book->chapterCount() == 1) };
}

// One later part of a list ("31", "12:1-2", "9") read in its context; nullopt when it is not
// one or names no verse of the book.
std::optional<scripture::ScriptureReference> readListPart(QStringView part,
                                                          const ListContext &context)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*\\d{1,3}(?:\\s*[:.]\\s*\\d{1,3})?(?:\\s*[-\\x{2013}]\\s*\\d{1,3}(?:"
                       "\\s*[:.]\\s*\\d{1,3})?)?\\s*$"));
    if (!context.book || !form.match(part).hasMatch())
        return std::nullopt;
    const QString trimmed = part.trimmed().toString();
    QString written = context.book->name + QLatin1Char(' ');
    // A number alone after verses is a verse of the same chapter ("8:28, 31"); "31-33" too.
    if (context.verses && context.book->chapterCount() > 1 && !trimmed.contains(QLatin1Char(':'))
        && !trimmed.contains(QLatin1Char('.')))
        written += QString::number(context.chapter) + QLatin1Char(':');
    written += trimmed;
    return scripture::parseReference(written).reference;
}

} // namespace

VerseRange rangeOf(const scripture::ScriptureReference &reference)
{
    return { verseKey(reference.first), verseKey(reference.last) };
}

bool overlaps(const QList<VerseRange> &a, const QList<VerseRange> &b)
{
    for (const VerseRange &x : a)
        for (const VerseRange &y : b)
            if (x.overlaps(y))
                return true;
    return false;
}

std::optional<QList<VerseRange>> readPassage(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const scripture::Book *book = scripture::findBook(trimmed)) {
        const int last = book->chapterCount();
        return QList<VerseRange> { { verseKey({ book->number, 1, 1 }),
                                     verseKey({ book->number, last, book->verseCount(last) }) } };
    }
    QList<VerseRange> ranges;
    ListContext context;
    for (const QStringView part : trimmed.split(QRegularExpression(QStringLiteral("[;,]")))) {
        std::optional<scripture::ScriptureReference> reference;
        if (ranges.isEmpty())
            reference = scripture::parseReference(part).reference;
        else
            reference = readListPart(part, context);
        if (!reference && !ranges.isEmpty())
            reference = scripture::parseReference(part).reference; // a new book: "; John 3"
        if (!reference)
            return std::nullopt;
        ranges.append(rangeOf(*reference));
        context = contextAfter(*reference);
    }
    return ranges;
}

QList<CitedPassage> citedPassages(QStringView text)
{
    // What may follow a reference as further parts of its list: ", 31", "; 12:1-2".
    static const QRegularExpression continuation(
        QStringLiteral(
            "\\G\\s*[;,]\\s*(\\d{1,3}(?:\\s*[:.]\\s*\\d{1,3})?"
            "(?:\\s*[-\\x{2013}]\\s*\\d{1,3}(?:\\s*[:.]\\s*\\d{1,3})?)?)(?![\\d\\p{L}])"),
        QRegularExpression::UseUnicodePropertiesOption);
    QList<CitedPassage> cited;
    const QString subject = text.toString();
    for (const scripture::FoundReference &found : scripture::findReferences(text)) {
        cited.append({ found.reference, rangeOf(found.reference) });
        ListContext context = contextAfter(found.reference);
        qsizetype at = found.start + found.length;
        for (;;) {
            const QRegularExpressionMatch next = continuation.match(subject, at);
            if (!next.hasMatch())
                break;
            const auto part = readListPart(next.capturedView(1), context);
            if (!part)
                break;
            cited.append({ *part, rangeOf(*part) });
            context = contextAfter(*part);
            at = next.capturedEnd();
        }
    }
    return cited;
}

} // namespace library
