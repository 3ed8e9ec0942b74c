#include "dictionary/VerseRange.h"

#include "sword/Kjv.h"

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
    const int book = Kjv::bookNumber(match.capturedView(1));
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

QList<VersePosition> versesOf(const VerseRange &range, const Kjv &kjv)
{
    QList<VersePosition> verses;
    const int lastChapter = std::min(range.lastChapter, kjv.chapterCount(range.book));
    for (int chapter = range.firstChapter; chapter <= lastChapter; ++chapter) {
        const int from =
            chapter == range.firstChapter && range.firstVerse > 0 ? range.firstVerse : 1;
        int to = kjv.verseCount(range.book, chapter);
        if (chapter == range.lastChapter && range.lastVerse > 0)
            to = std::min(to, range.lastVerse);
        for (int verse = from; verse <= to; ++verse)
            verses.append({ range.book, chapter, verse });
    }
    return verses;
}

QString readableReference(const VerseRange &range)
{
    QString text = QStringLiteral("%1 %2").arg(Kjv::book(range.book).name).arg(range.firstChapter);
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
