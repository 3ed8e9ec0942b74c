// The Tools menu: go to a Scripture reference, Search All, and bringing a passage into the
// sermon with its source.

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
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>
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
    for (editor::RichTextBox *view : { RichTextBox2, RichTextBox3, RichTextBox4, RichTextBox5 }) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint &where) { offerPassageCommands(view, where); });
    }
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            for (editor::RichTextBox *view :
                 { RichTextBox2, RichTextBox3, RichTextBox4, RichTextBox5 })
                if (now == view) {
                    m_lastReferenceView = view;
                    m_studyInUse = false;
                }
        });
}

editor::RichTextBox *frmMain::referenceViewInUse() const
{
    return m_lastReferenceView ? m_lastReferenceView : RichTextBox2;
}

void frmMain::mnuToolsGoToReference_Click()
{
    txtTextBox1->setFocus(Qt::ShortcutFocusReason);
    txtTextBox1->selectAll();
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
    if (!record || !chooseTopic(lstBible, record->key))
        return;
    const auto span =
        scripture::locateVerses(scripture::verseLines(RichTextBox2->toPlainText()), passage);
    revealSelection(RichTextBox2, span ? span->start : 0, span ? span->length : 0);
}

void frmMain::revealSelection(editor::RichTextBox *view, qsizetype start, qsizetype length)
{
    const int last = view->document()->characterCount() - 1;
    const int from = int(std::clamp<qsizetype>(start, 0, last));
    const int to = int(std::clamp<qsizetype>(start + length, from, last));
    QTextCursor cursor(view->document());
    cursor.setPosition(to);
    cursor.setPosition(from, QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
    // The passage's first line goes to the top of the view, not just anywhere inside it.
    QScrollBar *bar = view->verticalScrollBar();
    bar->setValue(bar->value() + view->cursorRect(cursor).top());
    view->setFocus();
}

bool frmMain::chooseTopic(QListWidget *list, const QString &topic)
{
    const QList<QListWidgetItem *> items = list->findItems(topic, Qt::MatchExactly);
    if (items.isEmpty())
        return false;
    // Chosen as a user chooses it; the look-up runs once even when the topic was already
    // chosen, so the record shows afresh.
    {
        const QSignalBlocker quiet(list);
        list->setCurrentItem(items.constFirst());
    }
    list->scrollToItem(items.constFirst());
    if (list == lstBible)
        lstBible_Click();
    else if (list == lstSermonType)
        lstSermonType_Click();
    else if (list == LstQuote)
        LstQuote_Click();
    else
        lstJoke_Click();
    return true;
}

void frmMain::showInPanel(QListWidget *list, const QString &topic, qsizetype start,
                          qsizetype length)
{
    if (!chooseTopic(list, topic))
        return;
    revealSelection(list == lstBible            ? RichTextBox2
                        : list == lstSermonType ? RichTextBox4
                        : list == LstQuote      ? RichTextBox3
                                                : RichTextBox5,
                    start, length);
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
        showInPanel(lstJoke, hit.topic, hit.start, hit.length);
        break;
    case searchall::Source::Quotations:
        showInPanel(LstQuote, hit.topic, hit.start, hit.length);
        break;
    case searchall::Source::Sermons:
        showInPanel(lstSermonType, hit.topic, hit.start, hit.length);
        break;
    case searchall::Source::Composition:
        revealSelection(RichTextBox1, hit.start, hit.length);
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
    editor::RichTextBox *view = referenceViewInUse();
    const PassageSource source = view == RichTextBox2 ? PassageSource::Bible
        : view == RichTextBox3                        ? PassageSource::Quotation
        : view == RichTextBox4                        ? PassageSource::Sermon
                                                      : PassageSource::Dictionary;
    QListWidget *list = view == RichTextBox2 ? lstBible
        : view == RichTextBox3               ? LstQuote
        : view == RichTextBox4               ? lstSermonType
                                             : lstJoke;
    const QTextCursor selection = view->textCursor();
    if (!selection.hasSelection())
        return {};
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    return sourcedPassage(source, chosen.isEmpty() ? QString() : chosen.constFirst()->text(),
                          view->toPlainText(), selection.selectionStart(), selection.selectionEnd(),
                          view->selText());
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

void frmMain::offerPassageCommands(editor::RichTextBox *view, const QPoint &where)
{
    m_lastReferenceView = view;
    std::unique_ptr<QMenu> menu(view->createStandardContextMenu(where));
    menu->addSeparator();
    menu->addAction(mnuToolsInsertIntoSermon);
    menu->addAction(mnuToolsCopyWithReference);
    menu->exec(view->viewport()->mapToGlobal(where));
}

} // namespace app
