#include "library/RepreachCheck.h"

#include <QLocale>

namespace library {

namespace {

QString placeKey(const QString &place)
{
    return place.simplified().toCaseFolded();
}

} // namespace

std::optional<EarlierHearing> earlierHearing(const QList<PreachedSermon> &sermons,
                                             const QString &mainText, const QString &place,
                                             const QDate &date)
{
    const std::optional<QList<VerseRange>> wanted = readPassage(mainText);
    const QString where = placeKey(place);
    if (!wanted || where.isEmpty() || !date.isValid())
        return std::nullopt;
    const QDate since = date.addYears(-3);
    std::optional<EarlierHearing> latest;
    for (const PreachedSermon &sermon : sermons) {
        const std::optional<QList<VerseRange>> text = readPassage(sermon.mainText);
        if (!text || !overlaps(*wanted, *text))
            continue;
        for (const Occasion &occasion : sermon.preached) {
            if (placeKey(occasion.place) != where || occasion.date < since || occasion.date > date)
                continue;
            if (!latest || occasion.date > latest->date)
                latest =
                    EarlierHearing { sermon.mainText, occasion.place, occasion.date, sermon.title };
        }
    }
    return latest;
}

QString earlierHearingText(const EarlierHearing &hearing)
{
    // Dates in words in English, whatever the desktop's language, as the rest of the program.
    const QString when =
        QLocale(QLocale::English).toString(hearing.date, QStringLiteral("d MMMM yyyy"));
    return QStringLiteral("You preached on %1 at %2 on %3 (\"%4\").")
        .arg(hearing.mainText, hearing.place, when, hearing.title);
}

} // namespace library
