#include "editor/RichTextBox.h"

#include "editor/AccessibleTextView.h"
#include "editor/CharacterEffects.h"
#include "editor/HeadingCommands.h"
#include "editor/PlainText.h"
#include "editor/RtfWriter.h"
#include "editor/WholeFileWrite.h"
#include "platform/Printer.h"
#include "scripture/Ligatures.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <memory>

namespace editor {

namespace {

// The document's plain text with one character per document position: a paragraph break
// is '\n', and a line separator stays a single character too.
QString positionalText(const QTextDocument &document)
{
    return document.toPlainText();
}

// True when the searched text holds a line break, so a match would run across lines.
bool crossesLines(const QString &what)
{
    return what.contains(u'\n') || what.contains(u'\r') || what.contains(QChar::LineSeparator)
        || what.contains(QChar::ParagraphSeparator);
}

// CR LF and a lone CR each become one '\n'.
QString fromCrLf(const QString &text)
{
    if (!text.contains(u'\r'))
        return text;
    QString lf(text.size(), Qt::Uninitialized);
    QChar *out = lf.data();
    const QChar *in = text.constData();
    const QChar *end = in + text.size();
    while (in != end) {
        if (*in == u'\r') {
            *out++ = u'\n';
            if (++in != end && *in == u'\n')
                ++in;
        } else {
            *out++ = *in++;
        }
    }
    lf.truncate(out - lf.constData());
    return lf;
}

bool isItalic(const QTextCharFormat &f)
{
    return f.fontItalic();
}
bool isUnderline(const QTextCharFormat &f)
{
    return f.fontUnderline();
}
bool isStrikeThru(const QTextCharFormat &f)
{
    return f.fontStrikeOut();
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent)
    : QTextEdit(parent)
{
    // Before anything asks how the view is heard, so that its interface is ours from the start.
    AccessibleTextView::install();
    setAcceptRichText(false);
    setTabChangesFocus(false);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            Q_EMIT change();
    });
}

QString RichTextBox::text(LineEnd lineEnd) const
{
    return plainText(document()->toRawText(), lineEnd);
}

void RichTextBox::setText(const QString &text)
{
    m_settingText = true;
    setPlainText(fromCrLf(text));
    m_settingText = false;
    Q_EMIT change();
}

void RichTextBox::clearAll()
{
    // Unlike setPlainText, which also drops the undo history.
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

int RichTextBox::selStart() const
{
    return textCursor().selectionStart();
}

int RichTextBox::selLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

QString RichTextBox::selText(LineEnd lineEnd) const
{
    return plainText(textCursor().selectedText(), lineEnd);
}

void RichTextBox::setSelText(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(fromCrLf(text));
    setTextCursor(cursor);
}

std::optional<bool> RichTextBox::selectionEffect(bool (*effect)(const QTextCharFormat &)) const
{
    const QTextCursor selection = textCursor();
    if (!selection.hasSelection())
        return effect(selection.charFormat());
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    std::optional<bool> seen;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int fragmentEnd = fragment.position() + fragment.length();
            if (fragmentEnd <= start || fragment.position() >= end)
                continue;
            const bool on = effect(fragment.charFormat());
            if (seen && *seen != on)
                return std::nullopt;
            seen = on;
        }
    }
    // A selection of paragraph breaks only has no fragments: read the format at its start.
    return seen ? seen : std::optional<bool>(effect(selection.charFormat()));
}

std::optional<bool> RichTextBox::selBold() const
{
    return selectionEffect(isBold);
}
std::optional<bool> RichTextBox::selItalic() const
{
    return selectionEffect(isItalic);
}
std::optional<bool> RichTextBox::selUnderline() const
{
    return selectionEffect(isUnderline);
}
std::optional<bool> RichTextBox::selStrikeThru() const
{
    return selectionEffect(isStrikeThru);
}

void RichTextBox::mergeSelectionFormat(const QTextCharFormat &format)
{
    // Merges into the selection, or into the format typed next at the caret.
    mergeCurrentCharFormat(format);
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeSelectionFormat(format);
}

void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeSelectionFormat(format);
}

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat format;
    format.setFontUnderline(on);
    mergeSelectionFormat(format);
}

void RichTextBox::setSelStrikeThru(bool on)
{
    QTextCharFormat format;
    format.setFontStrikeOut(on);
    mergeSelectionFormat(format);
}

void RichTextBox::setSelFontName(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamilies({ family });
    mergeSelectionFormat(format);
}

void RichTextBox::setSelFontSize(float points)
{
    if (points <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeSelectionFormat(format);
}

void RichTextBox::setSelColor(QRgb color)
{
    QTextCharFormat format;
    format.setForeground(QColor::fromRgb(color));
    mergeSelectionFormat(format);
}

void RichTextBox::setSelAlignment(int alignment)
{
    switch (alignment) {
    case AlignLeft:
        setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        break;
    case AlignRight:
        setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        break;
    case AlignCenter:
        setAlignment(Qt::AlignHCenter);
        break;
    default:
        break;
    }
}

int RichTextBox::find(const QString &what)
{
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        return findInRange(what, cursor.selectionStart(), cursor.selectionEnd());
    return findInRange(what, 0, -1);
}

int RichTextBox::find(const QString &what, int start)
{
    return findInRange(what, start, -1);
}

int RichTextBox::findInRange(const QString &what, int from, int to)
{
    if (what.isEmpty())
        return -1;
    // The last position is the closing paragraph mark, which is no text.
    const int length = document()->characterCount() - 1;
    const int end = (to < 0 || to > length) ? length : to;
    if (from < 0)
        from = 0;
    if (from >= end)
        return -1;
    const std::optional<scripture::TextSpan> match = scripture::mayMatchLigature(what)
        ? findSpellingLigaturesAlike(what, from, end)
        : findAsTyped(what, from, end);
    if (!match)
        return -1;
    const int position = int(match->start);
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.setPosition(position + int(match->length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
    return position;
}

std::optional<scripture::TextSpan> RichTextBox::findAsTyped(const QString &what, int from,
                                                            int end) const
{
    if (crossesLines(what)) {
        // Only the whole text can hold a match that runs across a line break.
        const QString haystack = positionalText(*document());
        const qsizetype hit =
            QStringView(haystack).mid(from, end - from).indexOf(what, 0, Qt::CaseInsensitive);
        if (hit < 0)
            return std::nullopt;
        return scripture::TextSpan { from + hit, what.size() };
    }
    // Paragraph by paragraph from `from` on, as QTextDocument searches, with the same case
    // folding: Find Next stops at the next match without copying the whole text first.
    const QTextCursor match = document()->find(what, from);
    if (match.isNull() || match.selectionEnd() > end)
        return std::nullopt;
    return scripture::TextSpan { match.selectionStart(), what.size() };
}

std::optional<scripture::TextSpan> RichTextBox::findSpellingLigaturesAlike(const QString &what,
                                                                           int from, int end) const
{
    // "Judaea" finds "Judæa" and the reverse; the match selects the word as printed, which
    // may be shorter or longer than the words typed.
    std::optional<scripture::TextSpan> match;
    if (crossesLines(what)) {
        const QString haystack = positionalText(*document());
        match = scripture::findIgnoringLigatures(QStringView(haystack).first(end), what, from);
    } else {
        for (QTextBlock block = document()->findBlock(from); block.isValid() && !match;
             block = block.next()) {
            const int blockStart = block.position();
            if (blockStart >= end)
                break;
            match = scripture::findIgnoringLigatures(block.text(), what,
                                                     std::max(0, from - blockStart));
            if (match)
                match->start += blockStart;
        }
    }
    if (!match || match->start + match->length > end)
        return std::nullopt;
    return match;
}

QString RichTextBox::selPrint(platform::Printer &printer) const
{
    return withPrintedDocument(
        [&](const QTextDocument &printed) { return printer.print(printed); });
}

QString RichTextBox::selPreview(platform::Printer &printer) const
{
    return withPrintedDocument(
        [&](const QTextDocument &printed) { return printer.preview(printed); });
}

QString
RichTextBox::withPrintedDocument(const std::function<QString(const QTextDocument &)> &use) const
{
    // The printed pages are headed with the sermon's own first line, even when only a
    // selection prints.
    QString title;
    for (QTextBlock block = document()->begin(); block.isValid() && title.isEmpty();
         block = block.next())
        title = block.text().trimmed();
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        const std::unique_ptr<QTextDocument> whole(document()->clone());
        whole->setMetaInformation(QTextDocument::DocumentTitle, title);
        return use(*whole);
    }
    QTextDocument selectionOnly;
    selectionOnly.setDefaultFont(document()->defaultFont());
    selectionOnly.setMetaInformation(QTextDocument::DocumentTitle, title);
    QTextCursor(&selectionOnly).insertFragment(cursor.selection());
    return use(selectionOnly);
}

RtfRead RichTextBox::setRtf(QByteArrayView rtf)
{
    m_settingText = true;
    const RtfRead read = readRtf(rtf, *document());
    m_settingText = false;
    moveCursor(QTextCursor::Start);
    Q_EMIT change();
    return read;
}

QString RichTextBox::saveFile(const QString &path, int format) const
{
    if (format != 0)
        return QStringLiteral("Only the rich text format can be written.");
    return writeWholeFile(path, documentToRtf(*document()));
}

void RichTextBox::setDefaultTextFont(const QString &family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    document()->setDefaultFont(font);
}

bool RichTextBox::event(QEvent *event)
{
    // A view that takes no typing still owns the clipboard keys while it has the focus: Ctrl+C
    // copies its selection, and Ctrl+X and Ctrl+V do nothing, instead of reaching the window's
    // shortcuts for the composition area out of sight.
    if (event->type() == QEvent::ShortcutOverride && isReadOnly()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)
            || key->matches(QKeySequence::Paste)) {
            event->accept();
            return true;
        }
    }
    return QTextEdit::event(event);
}

void RichTextBox::keyPressEvent(QKeyEvent *event)
{
    // Enter at the end of a heading starts body text, as a writer expects after a heading;
    // Qt would give the new paragraph the heading's format. One Undo takes the new paragraph
    // back.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !isReadOnly()) {
        QTextCursor cursor = textCursor();
        if (!cursor.hasSelection() && cursor.atBlockEnd()
            && cursor.blockFormat().headingLevel() > 0) {
            cursor.beginEditBlock();
            cursor.insertBlock();
            applyParagraphStyle(cursor, paragraphStyle(ParagraphStyleId::Normal));
            cursor.endEditBlock();
            setTextCursor(cursor);
            ensureCursorVisible();
            event->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

QMimeData *RichTextBox::createMimeDataFromSelection() const
{
    // The surface's own clipboard keys carry the same plain text as the Edit menu's commands.
    auto *mime = new QMimeData;
    mime->setText(selText(LineEnd::Lf));
    return mime;
}

void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(fromCrLf(source->text()));
    setTextCursor(cursor);
}

} // namespace editor
