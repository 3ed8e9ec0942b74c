// Character and paragraph formatting of the composition area. Every command acts on
// RichTextBox1, whichever control has the focus.

#include "editor/FormatCommands.h"
#include "app/frmMain.h"
#include "editor/HeadingCommands.h"
#include "editor/RichTextBox.h"
#include "editor/StudyNotes.h"

#include "platform/CommonDialog.h"

namespace app {

namespace {

// Lists screen and printer fonts and offers the effects: strikethrough, underline, colour.
constexpr int kFontDialogFlags = 0x103;

} // namespace

void frmMain::mnuBold_Click()
{
    editor::toggleEffect(*RichTextBox1, editor::CharacterEffect::Bold);
}

void frmMain::mnuItalic_Click()
{
    editor::toggleEffect(*RichTextBox1, editor::CharacterEffect::Italic);
}

void frmMain::mnuFormatStudyNote_Click()
{
    const QTextCursor selection = RichTextBox1->textCursor();
    editor::setStudyNote(selection, !editor::isStudyNote(selection.block()));
}

void frmMain::mnuUnderline_Click()
{
    editor::toggleEffect(*RichTextBox1, editor::CharacterEffect::Underline);
}

// Each paragraph the selection touches becomes a heading of the level, or body text again.
void frmMain::mnuHeading1_Click()
{
    editor::applyParagraphStyle(RichTextBox1->textCursor(),
                                editor::paragraphStyle(editor::ParagraphStyleId::Heading1));
}

void frmMain::mnuHeading2_Click()
{
    editor::applyParagraphStyle(RichTextBox1->textCursor(),
                                editor::paragraphStyle(editor::ParagraphStyleId::Heading2));
}

void frmMain::mnuHeading3_Click()
{
    editor::applyParagraphStyle(RichTextBox1->textCursor(),
                                editor::paragraphStyle(editor::ParagraphStyleId::Heading3));
}

void frmMain::mnuNormalText_Click()
{
    editor::applyParagraphStyle(RichTextBox1->textCursor(),
                                editor::paragraphStyle(editor::ParagraphStyleId::Normal));
}

void frmMain::mnuFont_Click()
{
    CommonDialog1.CancelError = true;
    try {
        CommonDialog1.Flags = kFontDialogFlags;
        CommonDialog1.ShowFont();
        RichTextBox1->setSelFontName(CommonDialog1.FontName);
        RichTextBox1->setSelFontSize(CommonDialog1.FontSize);
        RichTextBox1->setSelColor(CommonDialog1.Color);
        RichTextBox1->setSelBold(CommonDialog1.FontBold);
        RichTextBox1->setSelItalic(CommonDialog1.FontItalic);
        RichTextBox1->setSelUnderline(CommonDialog1.FontUnderline);
        RichTextBox1->setSelStrikeThru(CommonDialog1.FontStrikethru);
    } catch (const platform::CancelError &) {
        // Cancel ends the command without a word.
    }
}

void frmMain::mnuAllCaps_Click()
{
    editor::upperCaseSelection(*RichTextBox1);
}

void frmMain::cmdUpperCase_Click(int)
{
    editor::upperCaseSelection(*RichTextBox1);
}

void frmMain::cmdLowerCase_Click(int)
{
    editor::lowerCaseSelection(*RichTextBox1);
}

void frmMain::optAlign_Click(int Index)
{
    // The element indexes are the alignment values: 0 left, 1 right, 2 centre. The surface
    // ignores any other value, which is all the error handling this command needs.
    RichTextBox1->setSelAlignment(Index);
}

} // namespace app
