#include "search/TextSearch.h"

#include "editor/RichTextBox.h"

namespace search {

QString withoutLeadingBlanks(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == QLatin1Char(' '))
        ++first;
    return text.mid(first);
}

bool find(editor::RichTextBox &view, const QString &searchBoxText)
{
    view.find(withoutLeadingBlanks(searchBoxText));
    view.setFocus();
    return view.find(searchBoxText) != -1;
}

void findNext(editor::RichTextBox &view, const QString &searchBoxText, bool takeFocus)
{
    if (takeFocus)
        view.setFocus();
    view.find(searchBoxText, view.selStart() + 1);
}

} // namespace search
