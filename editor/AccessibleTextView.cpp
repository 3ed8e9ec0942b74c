#include "editor/AccessibleTextView.h"

#include "editor/RichTextBox.h"
#include "editor/TextAttributes.h"
#include "editor/ViewZoom.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace editor {

namespace {

QAccessibleInterface *textViewFactory(const QString & /*className*/, QObject *object)
{
    auto *view = qobject_cast<QTextEdit *>(object);
    if (view && (qobject_cast<RichTextBox *>(view) || ViewZoom::of(*view)))
        return new AccessibleTextView(view);
    return nullptr;
}

// A stretch of a paragraph in one character format: [start, end).
struct FormatRun
{
    QTextCharFormat format;
    int start = 0;
    int end = 0;
};

// The format of the character at `offset`; the end of a paragraph has the format of the text
// before it, an empty paragraph its own.
FormatRun runAt(const QTextBlock &block, int offset)
{
    const int blockEnd = block.position() + block.length();
    FormatRun run { block.charFormat(), block.position(), blockEnd };
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int fragmentEnd = fragment.position() + fragment.length();
        if (fragment.contains(offset))
            return { fragment.charFormat(), fragment.position(), fragmentEnd };
        run = { fragment.charFormat(), fragmentEnd, blockEnd };
    }
    return run;
}

// How far to scroll along one axis so that [from, to] shows in a view `span` long: as little
// as possible, and its start first when it is longer than the view.
int scrolledToShow(int current, int span, qreal from, qreal to)
{
    if (to > current + span)
        current = int(std::ceil(to)) - span;
    if (from < current)
        current = int(std::floor(from));
    return current;
}

} // namespace

AccessibleTextView::AccessibleTextView(QTextEdit *view)
    : QAccessibleWidget(view,
                        qobject_cast<QTextBrowser *>(view) ? QAccessible::StaticText
                                                           : QAccessible::EditableText)
{ }

void AccessibleTextView::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(textViewFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QTextEdit *AccessibleTextView::view() const
{
    return static_cast<QTextEdit *>(widget());
}

QTextDocument &AccessibleTextView::document() const
{
    return *view()->document();
}

bool AccessibleTextView::isReadOnly() const
{
    return view()->isReadOnly();
}

int AccessibleTextView::clamped(int offset) const
{
    return std::clamp(offset, 0, characterCount());
}

QString AccessibleTextView::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return view()->toPlainText();
    return QAccessibleWidget::text(t);
}

void AccessibleTextView::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (isReadOnly())
        return;
    // Text from outside is taken as plain text, never sniffed for markup.
    if (auto *box = qobject_cast<RichTextBox *>(view()))
        box->setText(text);
    else
        view()->setPlainText(text);
}

QAccessible::State AccessibleTextView::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    if (isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    return state;
}

void *AccessibleTextView::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    // A view that takes no typing takes no edits from an assistive tool either.
    if (t == QAccessible::EditableTextInterface)
        return isReadOnly() ? nullptr : static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void AccessibleTextView::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = view()->textCursor();
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int AccessibleTextView::selectionCount() const
{
    return view()->textCursor().hasSelection() ? 1 : 0;
}

void AccessibleTextView::addSelection(int startOffset, int endOffset)
{
    // A text view has one selection: a new one replaces it.
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextView::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = view()->textCursor();
    cursor.clearSelection();
    view()->setTextCursor(cursor);
}

void AccessibleTextView::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = view()->textCursor();
    cursor.setPosition(clamped(startOffset));
    cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
    view()->setTextCursor(cursor);
}

int AccessibleTextView::cursorPosition() const
{
    return view()->textCursor().position();
}

void AccessibleTextView::setCursorPosition(int position)
{
    QTextCursor cursor = view()->textCursor();
    cursor.setPosition(clamped(position));
    view()->setTextCursor(cursor);
}

QString AccessibleTextView::text(int startOffset, int endOffset) const
{
    // An end of -1 means the end of the text.
    if (endOffset < 0)
        endOffset = characterCount();
    QTextCursor cursor(&document());
    cursor.setPosition(clamped(startOffset));
    cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

QString AccessibleTextView::textAround(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int *startOffset, int *endOffset) const
{
    QTextCursor cursor(&document());
    cursor.setPosition(clamped(offset));
    const auto [start, end] = QAccessible::qAccessibleTextBoundaryHelper(cursor, boundaryType);
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

QString AccessibleTextView::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    return textAround(offset, boundaryType, startOffset, endOffset);
}

QString AccessibleTextView::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    int start = 0;
    int end = 0;
    textAround(offset, boundaryType, &start, &end);
    // Nothing comes before the first piece (Qt's interface would give the first piece again).
    if (start <= 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    return textAround(start - 1, boundaryType, startOffset, endOffset);
}

QString AccessibleTextView::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    int start = 0;
    int end = 0;
    textAround(offset, boundaryType, &start, &end);
    // Nothing comes after the last piece (Qt's interface would give the last piece again).
    if (end >= characterCount()) {
        *startOffset = *endOffset = characterCount();
        return {};
    }
    return textAround(end, boundaryType, startOffset, endOffset);
}

int AccessibleTextView::characterCount() const
{
    // Without the paragraph end the document keeps after its last paragraph.
    return document().characterCount() - 1;
}

QRectF AccessibleTextView::layoutRect(int offset) const
{
    if (offset < 0 || offset > characterCount())
        return {};
    const QTextDocument &doc = document();
    const QTextBlock block = doc.findBlock(offset);
    if (!block.isValid() || !block.layout())
        return {};
    // Asking where the paragraph is lays it out first, should the zoom have just changed.
    const QPointF origin = doc.documentLayout()->blockBoundingRect(block).topLeft();
    const int inBlock = offset - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(inBlock);
    if (!line.isValid())
        return {};

    const qreal left = line.cursorToX(inBlock, QTextLine::Leading);
    const bool isCharacter = inBlock < block.length() - 1;
    const qreal right = isCharacter ? line.cursorToX(inBlock, QTextLine::Trailing) : left;

    // A character is as tall as its font at the resolution the layout measured it with (a
    // zoomed view's is larger than the screen's), standing on the line's baseline; a picture
    // fills its line.
    const FormatRun run = runAt(block, offset);
    qreal top = line.y();
    qreal height = line.height();
    if (!run.format.isImageFormat()) {
        const QFont font = run.format.font().resolve(doc.defaultFont());
        const QPaintDevice *device = doc.documentLayout()->paintDevice();
        const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
        top = line.y() + line.ascent() - metrics.ascent();
        height = metrics.height();
    }
    return { origin.x() + std::min(left, right), origin.y() + top, std::abs(right - left), height };
}

QRect AccessibleTextView::characterRect(int offset) const
{
    const QRectF inLayout = layoutRect(offset);
    if (inLayout.isNull())
        return {};
    // Edges to the nearest pixel, as the glyphs are drawn; a place between characters (the end
    // of a paragraph) is a caret one pixel wide.
    const QRectF inView = inLayout.translated(-scrollOffset());
    const QPoint topLeft(qRound(inView.left()), qRound(inView.top()));
    const QSize size(std::max(qRound(inView.right()) - topLeft.x(), 1),
                     std::max(qRound(inView.bottom()) - topLeft.y(), 1));
    return { view()->viewport()->mapToGlobal(topLeft), size };
}

int AccessibleTextView::offsetAtPoint(const QPoint &point) const
{
    const QPointF inLayout = view()->viewport()->mapFromGlobal(point) + scrollOffset();
    const QTextDocument &doc = document();
    const int nearest = doc.documentLayout()->hitTest(inLayout, Qt::FuzzyHit);
    if (nearest < 0)
        return -1;
    // The character under the point, on the line under it; a point beside the text (in a
    // margin, past the end of a line, between paragraphs) is on no character.
    const QTextBlock block = doc.findBlock(nearest);
    const QPointF inBlock = inLayout - doc.documentLayout()->blockBoundingRect(block).topLeft();
    const QTextLayout &layout = *block.layout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (inBlock.y() < line.y() || inBlock.y() >= line.y() + line.height())
            continue;
        const int offset =
            block.position() + line.xToCursor(inBlock.x(), QTextLine::CursorOnCharacter);
        const QRectF character = layoutRect(offset);
        const bool onIt = inLayout.x() >= character.left() && inLayout.x() < character.right();
        return onIt ? offset : -1;
    }
    return -1;
}

QPoint AccessibleTextView::scrollOffset() const
{
    const QScrollBar &across = *view()->horizontalScrollBar();
    const int x = view()->isRightToLeft() ? across.maximum() - across.value() : across.value();
    return { x, view()->verticalScrollBar()->value() };
}

void AccessibleTextView::setScrollOffset(QPoint offset)
{
    QScrollBar &across = *view()->horizontalScrollBar();
    across.setValue(view()->isRightToLeft() ? across.maximum() - offset.x() : offset.x());
    view()->verticalScrollBar()->setValue(offset.y());
}

void AccessibleTextView::scrollToSubstring(int startIndex, int endIndex)
{
    const QRectF target =
        layoutRect(clamped(startIndex)).united(layoutRect(clamped(std::max(endIndex, 0))));
    if (target.isNull())
        return;
    const QSize visible = view()->viewport()->size();
    const QPoint offset = scrollOffset();
    setScrollOffset(
        { scrolledToShow(offset.x(), visible.width(), target.left(), target.right()),
          scrolledToShow(offset.y(), visible.height(), target.top(), target.bottom()) });
}

QString AccessibleTextView::attributes(int offset, int *startOffset, int *endOffset) const
{
    const int count = characterCount();
    if (offset == -2) // the caret
        offset = cursorPosition();
    // A reader asking at the end of the text hears the last character's.
    if (offset == -1 || offset == count)
        offset = std::max(count - 1, 0);
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    const QTextBlock block = document().findBlock(offset);
    const FormatRun run = runAt(block, offset);
    *startOffset = run.start;
    *endOffset = std::min(run.end, count);
    return textAttributes(block, run.format, document().defaultFont());
}

void AccessibleTextView::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void AccessibleTextView::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void AccessibleTextView::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (isReadOnly())
        return;
    // One edit that Undo takes back, in the format at that place.
    QTextCursor cursor(&document());
    cursor.setPosition(clamped(startOffset));
    cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

} // namespace editor
