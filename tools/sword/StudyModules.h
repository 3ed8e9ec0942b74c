#pragma once

#include "study/Commentary.h"
#include "study/WebText.h"

#include <QList>

namespace tools::study {

// The World English Bible (engWEB2015eb, package sword-text-web), read entry by entry under
// every verse key of the KJV: `keys` in the KJV's order. Its versification (NRSVA) numbers
// the verses of the 66 books as the KJV does but for 3 John 1:15 and Revelation 12:18,
// which the module leaves empty, keeping their words in the verse before as the KJV does.
// Throws std::runtime_error when the module is not installed.
QList<WebEntry> readWebEntries(const QList<KjvKey> &keys);

// Matthew Henry's Concise Commentary (MHCC, package sword-comm-mhcc), one entry a run of
// linked keys that holds any text, in key order with the introductions' keys. Throws
// std::runtime_error when the module is not installed or its index does not fit its text.
QList<CommentaryEntry> readCommentaryEntries();

} // namespace tools::study
