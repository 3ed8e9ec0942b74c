// The keys every writer expects on the existing menu items, Edit > Undo and Redo, and where
// the keys act. Bold, Italic, underline, Undo and Redo change the composition area only
// while it has the focus: pressed in a reference panel, a list or a search box they do
// nothing, as the clipboard keys do there. Chosen from the menu with the mouse they act on
// the composition area as always. Ctrl+F in a panel with a search box goes to that box.

#include "app/ReferencePanel.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "widgets/RainButton.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTextDocument>

#include <algorithm>

namespace app {

namespace {

// Watches a menu item's key: `handle` runs first and returns whether it took the key, in
// which case the item is not triggered.
class KeyRoute : public QObject
{
public:
    KeyRoute(QAction *item, std::function<bool()> handle)
        : QObject(item)
        , m_handle(std::move(handle))
    {
        item->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut)
            return m_handle();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> m_handle;
};

} // namespace

void frmMain::buildEditingKeys()
{
    const auto keys = [](QAction *item, std::initializer_list<QKeySequence> sequences) {
        item->setShortcuts(QList<QKeySequence>(sequences));
    };
    keys(mnuFileNew, { QKeySequence(Qt::CTRL | Qt::Key_N) });
    keys(mnuFileOpen, { QKeySequence(Qt::CTRL | Qt::Key_O) });
    keys(mnuSaveFile, { QKeySequence(Qt::CTRL | Qt::Key_S) });
    keys(mnuFileSaveAs, { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) });
    keys(mnuFilePrint, { QKeySequence(Qt::CTRL | Qt::Key_P) });
    keys(mnuFileExit, { QKeySequence(Qt::CTRL | Qt::Key_Q) });
    keys(mnuBold, { QKeySequence(Qt::CTRL | Qt::Key_B) });
    keys(mnuItalic, { QKeySequence(Qt::CTRL | Qt::Key_I) });
    keys(mnuUnderline, { QKeySequence(Qt::CTRL | Qt::Key_U) });
    keys(mnuFindText3, { QKeySequence(Qt::CTRL | Qt::Key_F) });
    keys(mnuHelpContents, { QKeySequence(Qt::Key_F1) });

    mnuEdit->addSeparator();
    mnuEditUndo = mnuEdit->addAction(QStringLiteral("&Undo"));
    mnuEditUndo->setObjectName(QStringLiteral("mnuEditUndo"));
    keys(mnuEditUndo, { QKeySequence(Qt::CTRL | Qt::Key_Z) });
    mnuEditRedo = mnuEdit->addAction(QStringLiteral("&Redo"));
    mnuEditRedo->setObjectName(QStringLiteral("mnuEditRedo"));
    keys(mnuEditRedo,
         { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) });
    QTextDocument *sermon = RichTextBox1->document();
    mnuEditUndo->setEnabled(sermon->isUndoAvailable());
    mnuEditRedo->setEnabled(sermon->isRedoAvailable());
    connect(RichTextBox1, &QTextEdit::undoAvailable, mnuEditUndo, &QAction::setEnabled);
    connect(RichTextBox1, &QTextEdit::redoAvailable, mnuEditRedo, &QAction::setEnabled);
    connect(mnuEditUndo, &QAction::triggered, this, &frmMain::mnuEditUndo_Click);
    connect(mnuEditRedo, &QAction::triggered, this, &frmMain::mnuEditRedo_Click);

    // A key that edits the sermon is swallowed unless the sermon has the focus.
    const auto onlyInSermon = [this] {
        return QApplication::focusWidget() != RichTextBox1;
    };
    for (QAction *item : { mnuBold, mnuItalic, mnuUnderline, mnuEditUndo, mnuEditRedo })
        new KeyRoute(item, onlyInSermon);
    new KeyRoute(mnuFindText3, [this] {
        QWidget *focus = QApplication::focusWidget();
        // In a panel, the key goes to its search box; the panels without one leave the
        // sermon alone too.
        const auto holder =
            std::find_if(m_panels.begin(), m_panels.end(),
                         [focus](ReferencePanel *panel) { return panel->holds(focus); });
        if (holder == m_panels.end())
            return false;
        QLineEdit *box = (*holder)->searchBox();
        if (!box)
            return true;
        box->setFocus(Qt::ShortcutFocusReason);
        box->selectAll();
        return true;
    });
}

void frmMain::mnuEditUndo_Click()
{
    RichTextBox1->undo();
}

void frmMain::mnuEditRedo_Click()
{
    RichTextBox1->redo();
}

} // namespace app
