#include "spelling/BibleWords.h"

#include "spelling/WordScanner.h"

#include <QSet>

#include <algorithm>

namespace spelling {

QStringList wordForms(const QStringList &texts)
{
    QSet<QString> forms;
    for (const QString &text : texts) {
        for (const WordSpan &word : allWords(text)) {
            const QString form = text.mid(word.start, word.length).toLower();
            if (std::none_of(form.cbegin(), form.cend(), [](QChar c) { return c.isDigit(); }))
                forms.insert(form);
        }
    }
    QStringList result(forms.cbegin(), forms.cend());
    result.sort();
    return result;
}

} // namespace spelling
