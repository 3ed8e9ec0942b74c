#pragma once

#include "app/SpellingPass.h"

#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace editor {
class RichTextBox;
}
namespace platform {
class Dialogs;
}

namespace app {

class SermonSpelling;

// The "Spelling" window: the unknown word in its sentence, the dictionary's suggestions (the
// first one chosen), and Change, Change All, Ignore, Ignore All, Add to Dictionary and Close.
// It goes through the sermon from the caret to the end and round from the start, selecting
// each unknown word in the sermon; at the end it says so and closes. Owned by the main
// window (its parent), modeless; does not own the sermon or the spelling check.
class frmSpelling : public QDialog
{
    Q_OBJECT

public:
    frmSpelling(editor::RichTextBox &sermon, SermonSpelling &spelling, platform::Dialogs &dialogs,
                QWidget *parent);
    ~frmSpelling() override;

    // A new pass from the caret; shows the first unknown word, or says there is none.
    void start();
    // The word the window stands at; empty when the pass is complete.
    QString word() const;

    QLabel *lblNotInDictionary = nullptr;
    QTextBrowser *txtSentence = nullptr;
    QLabel *lblSuggestions = nullptr;
    QListWidget *lstSuggestions = nullptr;
    QPushButton *cmdChange = nullptr;
    QPushButton *cmdChangeAll = nullptr;
    QPushButton *cmdIgnore = nullptr;
    QPushButton *cmdIgnoreAll = nullptr;
    QPushButton *cmdAddToDictionary = nullptr;
    QPushButton *cmdClose = nullptr;

    void cmdChange_Click();
    void cmdChangeAll_Click();
    void cmdIgnore_Click();
    void cmdIgnoreAll_Click();
    void cmdAddToDictionary_Click();

private:
    QString chosenSuggestion() const;
    // Shows the word the pass stands at, or ends the pass when `found` is false.
    void showWord(bool found);

    editor::RichTextBox &m_sermon;
    SermonSpelling &m_spelling;
    platform::Dialogs &m_dialogs;
    std::unique_ptr<SpellingPass> m_pass;
};

} // namespace app
