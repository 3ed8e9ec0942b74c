#pragma once

#include <QFont>
#include <QTextCharFormat>

namespace editor {

// Bold as the program reads it everywhere: any weight above normal, so a semibold or black
// face counts, as RTF's \b and the Bold button treat it.
inline bool isBold(const QTextCharFormat &format)
{
    return format.fontWeight() > QFont::Normal;
}

} // namespace editor
