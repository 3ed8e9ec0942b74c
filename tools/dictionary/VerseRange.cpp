#include "dictionary/VerseRange.h"

#include "bible/KjvBooks.h"

#include <QRegularExpression>

namespace tools {

namespace {

struct Point
{
    int book = 0;
    int chapter = 0;
    int verse = 0;
};

std::optional<Point> pointOf(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\w+)\\.(\\d+)(?:\\.(\\d+))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int book = KjvBooks::number(match.capturedView(1));
    if (book == 0)
        return std::nullopt;
    return Point { book, match.captured(2).toInt(), match.captured(3).toInt() };
}

} // namespace

std::optional<VerseRange> VerseRange::fromOsisRef(const QString &osisRef)
{
    const QStringList ends = osisRef.trimmed().split(QLatin1Char('-'));
    if (ends.size() > 2)
        return std::nullopt;
    const auto first = pointOf(ends.front());
    const auto last = pointOf(ends.back());
    if (!first || !last || first->book != last->book || first->chapter < 1)
        return std::nullopt;
    if (last->chapter < first->chapter
        || (last->chapter == first->chapter && last->verse != 0 && last->verse < first->verse))
        return std::nullopt;
    return VerseRange { first->book, first->chapter, first->verse, last->chapter, last->verse };
}

QString readableReference(const VerseRange &range)
{
    QString text =
        QStringLiteral("%1 %2").arg(KjvBooks::book(range.book).name).arg(range.firstChapter);
    if (range.firstVerse > 0)
        text += QStringLiteral(":%1").arg(range.firstVerse);
    if (range.lastChapter != range.firstChapter) {
        text += QStringLiteral("-%1").arg(range.lastChapter);
        if (range.lastVerse > 0)
            text += QStringLiteral(":%1").arg(range.lastVerse);
    } else if (range.lastVerse > 0 && range.lastVerse != range.firstVerse) {
        text += QStringLiteral("-%1").arg(range.lastVerse);
    }
    return text;
}

} // namespace tools
