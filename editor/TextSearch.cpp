#include "editor/TextSearch.h"

#include "editor/RichTextBox.h"

namespace editor {

QString withoutLeadingBlanks(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == QLatin1Char(' '))
        ++first;
    return text.mid(first);
}

bool find(RichTextBox &view, const QString &searchBoxText)
{
    const int firstMatch = view.find(withoutLeadingBlanks(searchBoxText));
    view.setFocus();
    const int secondMatch = view.find(searchBoxText);
    // With leading blanks the second search cannot match inside the word the first one
    // selected; a match the user sees selected is still a match.
    return secondMatch != -1 || firstMatch != -1;
}

void findNext(RichTextBox &view, const QString &searchBoxText, bool takeFocus)
{
    if (takeFocus)
        view.setFocus();
    view.find(searchBoxText, view.selStart() + 1);
}

} // namespace editor
