#pragma once

#include "scripturecheck/ScriptureCheck.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;
class QTreeWidget;

namespace editor {
class RichTextBox;
}

namespace app {

// The "Scripture Check" window: one row per reference of the sermon with what its quotation
// shows against the KJV, the differing words marked on both sides below. Choosing a row
// selects the reference and its quotation in the sermon; "Use KJV Wording" puts the KJV's
// words in place of a differing quotation as one edit. The rows follow the sermon as it is
// edited. Owned by the main window (its parent), modeless; does not own the sermon.
class frmScriptureCheck : public QDialog
{
    Q_OBJECT

public:
    frmScriptureCheck(editor::RichTextBox &sermon, scripturecheck::VerseLookup verses,
                      QWidget *parent);

    // Reads the sermon again and fills the rows, keeping the chosen row where it can.
    void checkAgain();
    // The World English Bible's verses, where the study texts can be read: a quotation that
    // differs from the KJV and matches the WEB is reported as such.
    void setWebVerses(scripturecheck::VerseLookup webVerses) { m_webVerses = std::move(webVerses); }

    const QList<scripturecheck::CheckRow> &rows() const { return m_rows; }

    QTreeWidget *lstReferences = nullptr;
    QTextBrowser *txtComparison = nullptr;
    QPushButton *cmdUseKjvWording = nullptr;
    QPushButton *cmdClose = nullptr;

    void lstReferences_Click();
    void cmdUseKjvWording_Click();

private:
    int currentRow() const;
    void showComparison(int row);

    editor::RichTextBox &m_sermon;
    scripturecheck::VerseLookup m_verses;
    scripturecheck::VerseLookup m_webVerses;
    QList<scripturecheck::CheckRow> m_rows;
    QString m_checkedText;
};

} // namespace app
