#pragma once

#include <QElapsedTimer>
#include <QSyntaxHighlighter>
#include <QTimer>

class QTextEdit;

namespace spelling {
class SpellChecker;
}

namespace app {

// The red wavy underline under unknown words of the composition area. It is drawn over the
// text as the layout's extra formats, never stored in the document: the document, its undo
// history, the saved bytes and the RTF are the same as without it, and drawing it again is
// no edit (the view's change signals are held while it does).
//
// Typing is never held up: a paragraph that changes is checked at once only while a few
// milliseconds of checking are left in this turn of the event loop; the others (a whole
// sermon just opened, a paste of many pages) wait, and are checked in short slices when the
// program is idle, the paragraphs on screen first. Owned by the spelling check (its parent).
class SpellingHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // The time each turn of the event loop may spend checking, in milliseconds.
    static constexpr int kSliceMilliseconds = 8;

    SpellingHighlighter(QTextEdit &view, const spelling::SpellChecker &checker, QObject *parent);

    // Off: no underline at all (no dictionary, or spelling turned off).
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // Checks every paragraph again, after the dictionary or the word lists changed.
    void recheckAll();
    // Checks every waiting paragraph now.
    void finishNow();
    // How many paragraphs wait to be checked.
    int waiting() const { return m_waiting; }

protected:
    void highlightBlock(const QString &text) override;

private:
    void checkSlice();
    // Checks the waiting paragraphs of [first, last] until the time runs out; false then.
    bool checkRange(QTextBlock first, const QTextBlock &last, const QElapsedTimer &clock,
                    qint64 budget);
    void checkWaitingBlock(const QTextBlock &block);
    void scheduleSlice();

    QTextEdit &m_view;
    const spelling::SpellChecker &m_checker;
    QTextCharFormat m_underline;
    bool m_active = true;
    bool m_checkingNow = false; // set while a slice re-highlights a paragraph it checked
    int m_waiting = 0;
    // The checking done in this turn of the event loop, reset by the next slice.
    qint64 m_spentInTurn = 0; // nanoseconds
    QTimer m_slice;
};

} // namespace app
