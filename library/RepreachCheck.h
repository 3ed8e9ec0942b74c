#pragma once

#include "library/LibraryHistory.h"
#include "library/VerseRanges.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace library {

// A sermon of the library as the check sees it: its main text and where it was preached.
struct PreachedSermon
{
    QString title;
    QString mainText; // as written ("Romans 8:28")
    QList<Occasion> preached;
};

// An earlier time a place heard a main text.
struct EarlierHearing
{
    QString mainText;
    QString place;
    QDate date;
    QString title;
};

// The most recent time in the three years up to `date` that `place` heard a sermon whose main
// text shares a verse with `mainText`; nullopt when it did not, or when `mainText` names no
// passage. Places are compared without regard to letter case and spacing.
std::optional<EarlierHearing> earlierHearing(const QList<PreachedSermon> &sermons,
                                             const QString &mainText, const QString &place,
                                             const QDate &date);

// "You preached on Romans 8:28 at Grace Chapel on 12 March 2025 ("All Things for Good")."
QString earlierHearingText(const EarlierHearing &hearing);

} // namespace library
