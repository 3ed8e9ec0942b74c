#pragma once

#include "scripture/ScriptureReference.h"

#include <QStringView>

#include <optional>

namespace study {

// The passage the Study window follows in the Bible view: the verses a selection from
// `start` to `end` of a Bible record's text touches, or with no selection (start == end)
// the verse whose line holds the caret. nullopt on a line of no verse.
std::optional<scripture::ScriptureReference> biblePassageAt(QStringView recordText, qsizetype start,
                                                            qsizetype end);

// The reference written in a line of the sermon that the caret at `position` of the line
// touches (inside it or at either end); nullopt when there is none.
std::optional<scripture::ScriptureReference> referenceAtCaret(QStringView line, qsizetype position);

} // namespace study
