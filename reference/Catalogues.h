#pragma once

#include <QStringList>

// The four topic catalogues, each in its stored order. An item's text is both what the
// list shows and the lookup key of its record, so every character (inner and trailing
// spaces, odd spellings such as "Exra" and "TopicalTextBook INGORANCE") is deliberate.
// The program fills its lists from here and the reference-data builder writes one record
// for each key, so the two can never drift apart.
namespace reference::catalogues {

const QStringList &bibleTopics(); // lstBible, 117 items, unsorted
const QStringList &dictionaryTopics(); // lstJoke, 93 items, unsorted (seven identical rows)
const QStringList &quotationTopics(); // LstQuote, 57 items, unsorted (ten author keys)
const QStringList &sermonTopics(); // lstSermonType, 15 items, shown sorted

} // namespace reference::catalogues
