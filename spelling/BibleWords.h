#pragma once

#include <QString>
#include <QStringList>

namespace spelling {

// The name of the KJV's word list in the data folder.
inline constexpr char bibleWordsFileName[] = "kjv-words.txt";

// Every distinct word form of the texts, in lower case and sorted: "thee", "sheweth",
// "melchizedek". Forms with digits are left out.
QStringList wordForms(const QStringList &texts);

} // namespace spelling
