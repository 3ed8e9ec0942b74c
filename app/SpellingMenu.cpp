#include "app/SpellingMenu.h"

#include "app/SermonSpelling.h"
#include "app/SpellingHighlighter.h"
#include "editor/RichTextBox.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>

namespace app {

SpellingMenu::SpellingMenu(editor::RichTextBox &sermon, SermonSpelling &spelling,
                           ReportFailure report, QObject *parent)
    : QObject(parent)
    , m_sermon(sermon)
    , m_spelling(spelling)
    , m_report(std::move(report))
    , m_viewport(sermon.viewport())
{
    setObjectName(QStringLiteral("spellingMenu"));
    m_viewport->installEventFilter(this);
}

QTextCursor SpellingMenu::unknownWordAt(QPoint viewportPoint) const
{
    if (!m_spelling.highlighter().isActive())
        return {};
    const QTextCursor at = m_sermon.cursorForPosition(viewportPoint);
    const QTextBlock block = at.block();
    const int inBlock = at.position() - block.position();
    for (const spelling::WordSpan &word : m_spelling.checker().misspellings(block.text())) {
        if (inBlock >= word.start && inBlock <= word.start + word.length) {
            QTextCursor found(m_sermon.document());
            found.setPosition(block.position() + int(word.start));
            found.setPosition(block.position() + int(word.start + word.length),
                              QTextCursor::KeepAnchor);
            return found;
        }
    }
    return {};
}

std::unique_ptr<QMenu> SpellingMenu::menuAt(QPoint viewportPoint)
{
    const QTextCursor word = unknownWordAt(viewportPoint);
    if (word.isNull())
        return nullptr;
    const QString unknown = word.selectedText();
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("mnuSpelling"));
    const QStringList suggestions = m_spelling.checker().suggestions(unknown);
    for (const QString &suggestion : suggestions) {
        QAction *use = menu->addAction(suggestion);
        QFont bold = use->font();
        bold.setBold(true);
        use->setFont(bold);
        connect(use, &QAction::triggered, this, [word, suggestion] {
            // One edit that Undo takes back.
            QTextCursor edit(word);
            edit.insertText(suggestion);
        });
    }
    if (suggestions.isEmpty())
        menu->addAction(QStringLiteral("(no suggestions)"))->setEnabled(false);
    menu->addSeparator();
    QAction *add = menu->addAction(QStringLiteral("Add to Dictionary"));
    add->setObjectName(QStringLiteral("mnuAddToDictionary"));
    connect(add, &QAction::triggered, this, [this, unknown] {
        const QString problem = m_spelling.addToDictionary(unknown);
        if (!problem.isEmpty() && m_report)
            m_report(problem);
    });
    QAction *ignore = menu->addAction(QStringLiteral("Ignore All"));
    ignore->setObjectName(QStringLiteral("mnuIgnoreAll"));
    connect(ignore, &QAction::triggered, this, [this, unknown] { m_spelling.ignoreAll(unknown); });
    menu->addSeparator();
    // The usual items, as the surface offers them at that point.
    QMenu *usual = m_sermon.createStandardContextMenu();
    usual->setParent(menu.get(), usual->windowFlags());
    for (QAction *action : usual->actions())
        menu->addAction(action);
    return menu;
}

bool SpellingMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport && event->type() == QEvent::ContextMenu) {
        const auto *request = static_cast<QContextMenuEvent *>(event);
        const std::unique_ptr<QMenu> menu = menuAt(request->pos());
        if (!menu)
            return false;
        menu->exec(request->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
