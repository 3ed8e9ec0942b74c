#pragma once

#include <QString>
#include <QTextCursor>

class QTextEdit;

namespace spelling {
class SpellChecker;
}

namespace app {

// One pass of the spelling window over the sermon: from the caret to the end, then round
// from the start to where it began. Each unknown word it comes to is selected in the sermon.
// A change is one edit that Undo takes back. Does not own the sermon or the checker.
class SpellingPass
{
public:
    SpellingPass(QTextEdit &sermon, const spelling::SpellChecker &checker);

    // Goes to the next unknown word and selects it; false when the pass is complete.
    bool next();
    bool isComplete() const { return m_complete; }
    // The unknown word the pass stands at, and the sentence around it.
    QString word() const;
    struct Sentence
    {
        QString text;
        qsizetype wordAt = -1; // where the word stands in it
    };
    Sentence sentence() const;

    // The word replaced by `replacement`, then on to the next one.
    bool change(const QString &replacement);
    // Every occurrence of the word in the sermon replaced, as one edit; then on.
    bool changeAll(const QString &replacement);
    // Leaves the word as it is and goes on (Ignore, and after Ignore All or Add to
    // Dictionary, which the checker has learnt by then).
    bool skip();

private:
    // The first unknown word at or after `from` and before `to`; an empty cursor when none.
    QTextCursor findIn(int from, int to) const;

    QTextEdit &m_sermon;
    const spelling::SpellChecker &m_checker;
    QTextCursor m_start; // where the pass began; moves with edits before it
    QTextCursor m_word; // the word the pass stands at, selected
    int m_from = 0; // where the search goes on
    bool m_wrapped = false;
    bool m_complete = false;
};

} // namespace app
