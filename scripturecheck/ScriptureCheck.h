#pragma once

#include "scripture/ReferenceScanner.h"
#include "scripture/VerseStore.h"
#include "scripturecheck/TextSpan.h"
#include "scripturecheck/WordComparison.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

namespace scripturecheck {

// The verses of a reference, in order; empty when the KJV has none of them.
using VerseLookup = std::function<QList<scripture::Verse>(const scripture::ScriptureReference &)>;

enum class CheckStatus { Matches, Differs, ReferenceOnly, NoSuchVerse, MatchesWeb };

// The words the window shows for a status.
QString statusText(CheckStatus status);

// One reference of the sermon and what is quoted with it.
struct CheckRow
{
    scripture::FoundReference found;
    CheckStatus status = CheckStatus::ReferenceOnly;
    // The quotation in the sermon's text; empty for "reference only" and "no such verse".
    TextSpan quotation = {};
    // The KJV text of the reference (verses joined by a blank, or by a line break where the
    // quotation runs over several lines) and how the quotation compares with it.
    QString kjv = {};
    WordComparison comparison = {};

    // The reference and its quotation together, as one stretch of the sermon.
    TextSpan extent() const;
    // The KJV's wording for the words quoted, to put in their place: the part of the KJV the
    // quotation lines up with. Empty unless the row differs from the KJV (and perhaps
    // matches the WEB).
    QString kjvWording() const;
    // The quoted words themselves: from the first word of the quotation to its last, so
    // quotation marks and the punctuation around them stay where they are.
    TextSpan quotedWords(QStringView sermon) const;
};

// Reads every reference in the sermon's plain text (one line per paragraph, positions as
// the editor counts them) with its quotation, and compares each quotation with the KJV. A
// quotation that differs from the KJV is compared with the World English Bible too, where
// `webVerses` is given: one that matches it is reported as such, with the KJV's comparison
// kept for its wording.
QList<CheckRow> checkScripture(QStringView sermon, const VerseLookup &verses,
                               const VerseLookup &webVerses = {});

} // namespace scripturecheck
