#pragma once

#include <QStringList>

namespace tools::quotes {

// The sentences of one paragraph, in order. A sentence ends at ".", "!" or "?" (with any
// closing quotes or brackets) before a blank and a capital letter or an opening quote;
// common abbreviations and initials ("Mr.", "St.", "C. H.") do not end one.
QStringList sentences(const QString &paragraph);

// Sentences `first` to `last` (counted from 1) joined with one blank; throws
// std::runtime_error when the paragraph has fewer sentences.
QString sentenceRange(const QString &paragraph, int first, int last);

} // namespace tools::quotes
