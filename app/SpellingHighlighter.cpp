#include "app/SpellingHighlighter.h"

#include "spelling/SpellChecker.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <limits>

namespace app {

namespace {

// What the highlighter knows of a paragraph: whether it waits for a check. A paragraph
// without this data has never been seen.
class BlockCheck : public QTextBlockUserData
{
public:
    bool waiting = false;
};

BlockCheck *checkOf(const QTextBlock &block)
{
    return static_cast<BlockCheck *>(block.userData());
}

} // namespace

SpellingHighlighter::SpellingHighlighter(QTextEdit &view, const spelling::SpellChecker &checker,
                                         QObject *parent)
    : QSyntaxHighlighter(parent)
    , m_view(view)
    , m_checker(checker)
{
    setObjectName(QStringLiteral("spellingHighlighter"));
    m_underline.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    m_underline.setUnderlineColor(Qt::red);
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, &SpellingHighlighter::checkSlice);
    setDocument(view.document());
}

void SpellingHighlighter::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    const QSignalBlocker notAnEdit(&m_view);
    rehighlight();
}

void SpellingHighlighter::recheckAll()
{
    // Every paragraph waits again; the slices re-draw them, those on screen first.
    QTextDocument *doc = document();
    if (!doc || !m_active)
        return;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        auto *check = checkOf(block);
        if (!check) {
            check = new BlockCheck;
            block.setUserData(check);
        }
        if (!check->waiting) {
            check->waiting = true;
            ++m_waiting;
        }
    }
    scheduleSlice();
}

void SpellingHighlighter::highlightBlock(const QString &text)
{
    auto *check = static_cast<BlockCheck *>(currentBlockUserData());
    if (!check) {
        check = new BlockCheck;
        setCurrentBlockUserData(check);
    }
    if (check->waiting) {
        check->waiting = false;
        --m_waiting;
    }
    if (!m_active)
        return;

    if (!m_checkingNow) {
        if (m_spentInTurn >= qint64(kSliceMilliseconds) * 1000000) {
            check->waiting = true;
            ++m_waiting;
            scheduleSlice();
            return;
        }
    }
    QElapsedTimer clock;
    clock.start();
    for (const spelling::WordSpan &word : m_checker.misspellings(text))
        setFormat(int(word.start), int(word.length), m_underline);
    if (!m_checkingNow) {
        m_spentInTurn += clock.nsecsElapsed();
        // The next turn of the event loop starts with a full allowance.
        scheduleSlice();
    }
}

void SpellingHighlighter::scheduleSlice()
{
    if (!m_slice.isActive())
        m_slice.start();
}

void SpellingHighlighter::checkWaitingBlock(const QTextBlock &block)
{
    // Most paragraphs have no unknown word and no underline to take away: they are marked
    // checked without a re-highlight, which would lay them out again for nothing.
    if (block.layout() && block.layout()->formats().isEmpty()
        && m_checker.misspellings(block.text()).isEmpty()) {
        checkOf(block)->waiting = false;
        --m_waiting;
        return;
    }
    m_checkingNow = true;
    const QSignalBlocker notAnEdit(&m_view);
    rehighlightBlock(block);
    m_checkingNow = false;
}

bool SpellingHighlighter::checkRange(QTextBlock first, const QTextBlock &last,
                                     const QElapsedTimer &clock, qint64 budget)
{
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        if (m_waiting == 0)
            return true;
        const BlockCheck *check = checkOf(block);
        if (check && check->waiting) {
            if (clock.elapsed() >= budget)
                return false;
            checkWaitingBlock(block);
        }
        if (block == last)
            break;
    }
    return true;
}

void SpellingHighlighter::checkSlice()
{
    m_spentInTurn = 0;
    if (m_waiting <= 0 || !document())
        return;
    QElapsedTimer clock;
    clock.start();
    // The paragraphs on screen first, then the whole document from the top.
    const QRect visible = m_view.viewport()->rect();
    const QTextBlock top = m_view.cursorForPosition(visible.topLeft()).block();
    const QTextBlock bottom = m_view.cursorForPosition(visible.bottomRight()).block();
    if (checkRange(top, bottom, clock, kSliceMilliseconds)
        && checkRange(document()->begin(), document()->lastBlock(), clock, kSliceMilliseconds)) {
        // A full pass: nothing waits any more, also of paragraphs deleted while they waited.
        m_waiting = 0;
        return;
    }
    scheduleSlice();
}

void SpellingHighlighter::finishNow()
{
    if (!document())
        return;
    QElapsedTimer clock;
    clock.start();
    checkRange(document()->begin(), document()->lastBlock(), clock,
               std::numeric_limits<qint64>::max());
    m_waiting = 0;
}

} // namespace app
