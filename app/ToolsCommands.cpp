// The Tools menu: go to a Scripture reference, Search All, and bringing a passage into the
// sermon with its source.

#include "app/ReferencePanel.h"
#include "app/SourcedPassage.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "app/frmSearchAll.h"
#include "app/frmStudy.h"
#include "editor/RichTextBox.h"
#include "platform/Clipboard.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "platform/System.h"
#include "platform/WindowPlacement.h"
#include "reference/Sources.h"
#include "scripture/BibleRecords.h"
#include "scripture/BibleText.h"
#include "scripture/ScriptureReference.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>

#include <memory>

namespace app {

void frmMain::buildToolsMenu()
{
    mnuTools = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    auto item = [this](const char *name, const QString &caption, const QKeySequence &shortcut) {
        QAction *action = mnuTools->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        return action;
    };
    mnuToolsGoToReference = item("mnuToolsGoToReference", QStringLiteral("Go to &Reference..."),
                                 QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuToolsSearchAll = item("mnuToolsSearchAll", QStringLiteral("&Search All..."),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    mnuToolsInsertIntoSermon =
        item("mnuToolsInsertIntoSermon", QStringLiteral("&Insert into Sermon"),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    mnuToolsCopyWithReference =
        item("mnuToolsCopyWithReference", QStringLiteral("Copy with Re&ference"),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

void frmMain::connectTools()
{
    connect(mnuToolsGoToReference, &QAction::triggered, this,
            &frmMain::mnuToolsGoToReference_Click);
    connect(mnuToolsSearchAll, &QAction::triggered, this, &frmMain::mnuToolsSearchAll_Click);
    connect(mnuToolsInsertIntoSermon, &QAction::triggered, this,
            &frmMain::mnuToolsInsertIntoSermon_Click);
    connect(mnuToolsCopyWithReference, &QAction::triggered, this,
            &frmMain::mnuToolsCopyWithReference_Click);
    // Insert and Copy take the selection of the reference view the user was in last, even
    // when the menu or the composition area has the focus by then.
    for (ReferencePanel *panel : m_panels) {
        editor::RichTextBox *view = panel->view();
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, panel](const QPoint &where) { offerPassageCommands(*panel, where); });
    }
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            for (ReferencePanel *panel : m_panels)
                if (now == panel->view()) {
                    m_lastPanel = panel;
                    m_studyInUse = false;
                }
        });
}

ReferencePanel &frmMain::panelInUse() const
{
    return m_lastPanel ? *m_lastPanel : *m_bible;
}

void frmMain::mnuToolsGoToReference_Click()
{
    m_bible->searchBox()->setFocus(Qt::ShortcutFocusReason);
    m_bible->searchBox()->selectAll();
}

namespace {

// How long the status line shows what a list of references holds.
constexpr int kListSummaryTime = 8000;

} // namespace

bool frmMain::goToReference(const QString &text)
{
    const scripture::ParseListResult parsed = scripture::parseReferenceList(text);
    if (!parsed.references.isEmpty()) {
        // A list shows its first passage; the status line says the others are there.
        showBiblePassage(parsed.references.constFirst());
        if (parsed.references.size() > 1)
            statusBar()->showMessage(scripture::listSummary(parsed.references), kListSummaryTime);
    } else if (!parsed.error.isEmpty()) {
        m_windows.services().dialogs.messageBox(parsed.error, platform::vbInformation, QString());
    }
    return !parsed.references.isEmpty() || !parsed.error.isEmpty();
}

void frmMain::showBiblePassage(const scripture::ScriptureReference &passage)
{
    const scripture::BibleRecord *record =
        scripture::bibleRecordHolding(passage.first.book, passage.first.chapter);
    if (!record || !m_bible->chooseTopic(record->key))
        return;
    editor::RichTextBox &view = *m_bible->view();
    const auto span = scripture::locateVerses(scripture::verseLines(view.toPlainText()), passage);
    revealSelection(view, span ? span->start : 0, span ? span->length : 0);
}

void frmMain::mnuToolsSearchAll_Click()
{
    if (!m_searchAll) {
        const QString folder = m_windows.services().dataFolder;
        auto path = [&folder](const reference::SourceDefinition &source) {
            return platform::mapFixedPath(source.databaseName, folder);
        };
        auto units = [&path](const reference::SourceDefinition &source) {
            return searchall::SearchIndex::UnitDatabase { path(source), source.recordSource,
                                                          source.dataField };
        };
        m_searchAll = new frmSearchAll(
            this,
            { path(reference::sources::bible()), units(reference::sources::joke()),
              units(reference::sources::quote()), units(reference::sources::sermon()),
              units(reference::sources::study()) },
            [this] { return RichTextBox1->text(); });
        m_searchAll->addSource([this](const searchall::SearchQuery &query, int limit) {
            return librarySearch(query, limit);
        });
        connect(m_searchAll, &frmSearchAll::showHit, this, &frmMain::showSearchHit);
        connect(m_searchAll, &frmSearchAll::insertHit, this, &frmMain::insertSearchHit);
        platform::placeOver(*m_searchAll, *this);
    }
    m_searchAll->show();
    m_searchAll->raise();
    m_searchAll->activateWindow();
    m_searchAll->txtSearchFor->setFocus();
    m_searchAll->txtSearchFor->selectAll();
}

void frmMain::showSearchHit(const searchall::Hit &hit)
{
    switch (hit.source) {
    case searchall::Source::Bible:
        showBiblePassage({ hit.verse, hit.verse, false });
        break;
    case searchall::Source::Dictionary:
        m_dictionary->reveal(hit.topic, hit.start, hit.length);
        break;
    case searchall::Source::Quotations:
        m_quotation->reveal(hit.topic, hit.start, hit.length);
        break;
    case searchall::Source::Sermons:
        m_sermon->reveal(hit.topic, hit.start, hit.length);
        break;
    case searchall::Source::Composition:
        revealSelection(*RichTextBox1, hit.start, hit.length);
        break;
    case searchall::Source::Library:
        openLibrarySermon(hit.topic);
        return;
    case searchall::Source::WebBible:
    case searchall::Source::Commentary:
        // Shown in the Study window, which stays over this one.
        if (openStudy()) {
            if (hit.source == searchall::Source::Commentary)
                m_study->showSection(hit.record);
            else {
                m_study->tabStudy->setCurrentWidget(m_study->txtWeb);
                m_study->showPassage({ hit.verse, hit.verse, false }, true);
            }
        }
        return;
    }
    activateWindow();
}

void frmMain::insertSearchHit(const searchall::Hit &hit)
{
    insertIntoSermon(sourcedHit(hit));
}

SourcedPassage frmMain::passageInUse() const
{
    if (m_studyInUse && m_study)
        return m_study->selectedPassage();
    return panelInUse().selectedPassage();
}

void frmMain::mnuToolsInsertIntoSermon_Click()
{
    insertIntoSermon(passageInUse());
}

void frmMain::insertIntoSermon(const SourcedPassage &passage)
{
    if (passage.text.isEmpty()) {
        m_windows.services().system.beep();
        return;
    }
    RichTextBox1->setSelText(passage.joined() + QStringLiteral("\r\n"));
    RichTextBox1->setFocus();
}

void frmMain::mnuToolsCopyWithReference_Click()
{
    const SourcedPassage passage = passageInUse();
    if (passage.text.isEmpty()) {
        m_windows.services().system.beep();
        return;
    }
    m_windows.services().clipboard.setText(passage.joined());
}

void frmMain::offerPassageCommands(ReferencePanel &panel, const QPoint &where)
{
    m_lastPanel = &panel;
    editor::RichTextBox *view = panel.view();
    std::unique_ptr<QMenu> menu(view->createStandardContextMenu(where));
    menu->addSeparator();
    menu->addAction(mnuToolsInsertIntoSermon);
    menu->addAction(mnuToolsCopyWithReference);
    menu->exec(view->viewport()->mapToGlobal(where));
}

} // namespace app
