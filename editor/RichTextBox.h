#pragma once

#include "editor/PlainText.h"
#include "editor/RtfReader.h"
#include "scripture/BibleText.h"

#include <QRgb>
#include <QTextEdit>

#include <functional>
#include <optional>

namespace platform {
class Printer;
}

namespace editor {

// The rich text surface that the composition area and the four reference views share.
// Positions are zero-based document positions (a paragraph break counts one); the plain
// text that `text()` gives and takes has CR LF line breaks. What `text()` and `selText()`
// give keeps every character as the document holds it (no-break spaces, line separators);
// only paragraph ends become line breaks.
//
// Qt's own setText() (which sniffs HTML) and find() (which can wrap) are hidden on
// purpose: the surface's text and find have rules of their own.
class RichTextBox : public QTextEdit
{
    Q_OBJECT

public:
    enum Alignment : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    explicit RichTextBox(QWidget *parent = nullptr);

    QString text(LineEnd lineEnd = LineEnd::CrLf) const;
    // Replaces the whole content with plain text and raises change() exactly once.
    void setText(const QString &text);

    // Empties the content as one edit that Undo (Ctrl+Z) takes back; raises change() once.
    void clearAll();

    int selStart() const;
    int selLength() const;
    QString selText(LineEnd lineEnd = LineEnd::CrLf) const;
    // Replaces the selection (or inserts at the caret) in the format at that point and
    // leaves the caret after it, nothing selected.
    void setSelText(const QString &text);

    // A character effect over the selection: nullopt when the selection is mixed.
    std::optional<bool> selBold() const;
    std::optional<bool> selItalic() const;
    std::optional<bool> selUnderline() const;
    std::optional<bool> selStrikeThru() const;
    // Applies the effect to the selection, or to what is typed next when nothing is selected.
    void setSelBold(bool on);
    void setSelItalic(bool on);
    void setSelUnderline(bool on);
    void setSelStrikeThru(bool on);
    void setSelFontName(const QString &family);
    void setSelFontSize(float points);
    void setSelColor(QRgb color);
    // Alignment of every paragraph the selection touches: 0 left, 1 right, 2 centre.
    void setSelAlignment(int alignment);

    // Finds `what`, ignoring letter case and matching parts of words, and selects the
    // match. Without a start it searches the selection when text is selected, else the whole
    // text; with a start it searches from there to the end. It never wraps. Returns the
    // match's position or -1. An empty `what` finds nothing.
    int find(const QString &what);
    int find(const QString &what, int start);

    // Prints the selection, or everything when nothing is selected, with its formatting.
    // Returns an empty string, or why nothing was printed.
    [[nodiscard]] QString selPrint(platform::Printer &printer) const;
    // Shows the pages selPrint would print.
    [[nodiscard]] QString selPreview(platform::Printer &printer) const;

    // Replaces the whole content with what a Rich Text Format file holds and raises change()
    // exactly once. A damaged file is read as far as it goes; the result says so.
    RtfRead setRtf(QByteArrayView rtf);

    // Writes the whole content to `path` in Rich Text Format (format 0), replacing the file
    // only once the new one is complete. Returns an empty string, or why it failed.
    [[nodiscard]] QString saveFile(const QString &path, int format) const;

    // The text default font: what typing into an empty surface takes.
    void setDefaultTextFont(const QString &family, double points);

Q_SIGNALS:
    // Raised on every change of the content, by the user or by the program.
    void change();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    int findInRange(const QString &what, int from, int to);
    std::optional<scripture::TextSpan> findAsTyped(const QString &what, int from, int end) const;
    std::optional<scripture::TextSpan> findSpellingLigaturesAlike(const QString &what, int from,
                                                                  int end) const;
    QString withPrintedDocument(const std::function<QString(const QTextDocument &)> &use) const;
    std::optional<bool> selectionEffect(bool (*effect)(const QTextCharFormat &)) const;
    void mergeSelectionFormat(const QTextCharFormat &format);

    bool m_settingText = false;
};

} // namespace editor
