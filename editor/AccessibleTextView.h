#pragma once

#include <QAccessibleWidget>
#include <QRectF>

class QTextDocument;
class QTextEdit;

namespace editor {

// What screen readers and magnifiers learn about a text view: its text, caret, selection and
// where each character is on the screen. Qt's own interface for a QTextEdit places a character
// by the view's layout but sizes it by its font on the screen, so in a zoomed view (ViewZoom)
// every character and the caret would be reported at normal size and a magnifier would follow
// the wrong place. Here every position is measured in the layout the view draws, zoomed or
// not; everything a screen reader hears is what Qt's interface says.
//
// Offsets are document positions (a paragraph break counts one, heard as '\n'); rectangles
// and points are in global screen coordinates.
class AccessibleTextView : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleTextView(QTextEdit *view);

    // Makes Qt use this interface for every RichTextBox and every text view with a zoom from
    // now on. Safe to call more than once.
    static void install();

    // QAccessibleInterface
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface (offered while the view takes typing)
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QTextEdit *view() const;
    QTextDocument &document() const;
    bool isReadOnly() const;
    int clamped(int offset) const;
    QPoint scrollOffset() const;
    void setScrollOffset(QPoint offset);
    // Where the character at `offset` is drawn, in the coordinates of the document's layout;
    // at the end of a paragraph or of the text, a caret's width. Null for no such offset.
    QRectF layoutRect(int offset) const;
    // The text between two boundaries around `offset`, as Qt's text cursor finds them.
    QString textAround(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                       int *endOffset) const;
};

} // namespace editor
