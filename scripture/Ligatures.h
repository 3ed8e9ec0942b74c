#pragma once

#include "scripture/BibleText.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The KJV prints names that came through Latin with the letters æ and œ (Judæa, Cæsar,
// Zacchæus) where most readers type "ae" and "oe", and its own text spells a few of the same
// names both ways (Judaea in 12 verses, Judæa in 31). Every search of the program (Search All,
// Find in a panel, the Scripture check) reads a ligature and its two letters as the same
// letters, from this one table; the text itself is never changed.
namespace scripture {

// The two letters a ligature stands for ("ae" for æ, "Ae" for Æ, "oe", "Oe"); an empty
// view for any other character.
QStringView spelledOut(QChar c);

// `text` with every ligature written as its two letters.
QString foldLigatures(QStringView text);

// True when `text`, its ligatures written out, holds "ae" or "oe" in any letter case: only
// then can it match text that prints a ligature.
bool mayMatchLigature(QStringView text);

// Every spelling of `word` that the printed text may use: each "ae" and "oe" as two letters
// or as the ligature (lower case; letter case is left to the caller's comparison). A prefix
// that ends in "a" or "o" may also stop inside a ligature ("Juda" begins "Judæa"). Beyond a
// few such places only the all-written-out and the all-ligature spellings are given.
QStringList ligatureSpellings(QStringView word, bool prefix = false);

// The first match of `needle` in `haystack` at or after `from`, letter case ignored and a
// ligature compared as its two letters; the span is in `haystack`, so it covers the word as
// printed ("Judæa" for "Judaea"). A match never begins or ends halfway through a ligature.
std::optional<TextSpan> findIgnoringLigatures(QStringView haystack, QStringView needle,
                                              qsizetype from = 0);

} // namespace scripture
