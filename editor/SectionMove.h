#pragma once

#include "editor/SermonSections.h"

class QTextDocument;

namespace editor {

enum class SectionMove { Up, Down };

// Moves section `index` of `sections` (the document's own, as sectionsOf gives them) with
// its subsections above the previous section of the same parent (Up) or below the next
// (Down), text and formatting, as one edit that one Undo takes back. Returns the paragraph
// number of the moved heading afterwards, or -1 when there is no such neighbour and nothing
// changed.
int moveSection(QTextDocument &document, const std::vector<Section> &sections, int index,
                SectionMove direction);

} // namespace editor
