// Tools > Outline: the pane of the sermon's headings beside the composition area, and moving
// a section with Alt+Shift+Up and Alt+Shift+Down there or in the composition area.

#include "app/GrowingLayout.h"
#include "app/OutlinePane.h"
#include "app/SettingsGroups.h"
#include "app/StatusLine.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "editor/SermonSections.h"
#include "platform/AppInfo.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <utility>

namespace app {

namespace {

const QString kOpenKey = QStringLiteral("OutlineOpen");
const QString kShareKey = QStringLiteral("OutlineShare");

// Up to this many characters the outline follows each edit at once; a longer sermon's is
// brought up to date when typing pauses, so that typing is never held up.
constexpr int kPromptOutlineCharacters = 1'000'000;
constexpr int kLongSermonPauseMs = 300;

// Alt+Shift+Up and Alt+Shift+Down in the composition area: the caret's section moves.
class SectionKeys : public QObject
{
public:
    SectionKeys(std::function<void(editor::SectionMove)> move, QObject *parent)
        : QObject(parent)
        , m_move(std::move(move))
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if ((key->modifiers() & ~Qt::KeypadModifier) == (Qt::AltModifier | Qt::ShiftModifier)
                && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
                m_move(key->key() == Qt::Key_Up ? editor::SectionMove::Up
                                                : editor::SectionMove::Down);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(editor::SectionMove)> m_move;
};

} // namespace

void frmMain::buildOutline()
{
    mnuToolsOutline = mnuTools->addAction(QStringLiteral("&Outline"));
    mnuToolsOutline->setObjectName(QStringLiteral("mnuToolsOutline"));
    mnuToolsOutline->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    mnuToolsOutline->setCheckable(true);
    connect(mnuToolsOutline, &QAction::triggered, this, &frmMain::mnuToolsOutline_Click);

    m_outline = new OutlinePane(centralWidget());
    m_outline->hide();
    m_outlineTimer = new QTimer(this);
    m_outlineTimer->setSingleShot(true);
    connect(m_outlineTimer, &QTimer::timeout, this, &frmMain::refreshOutline);
    connect(m_outline, &OutlinePane::sectionChosen, this, &frmMain::goToSection);
    connect(m_outline, &OutlinePane::moveRequested, this, &frmMain::moveSection);
    connect(m_outline, &OutlinePane::sectionDropped, this, &frmMain::dropSection);
    connect(RichTextBox1, &QTextEdit::cursorPositionChanged, this, [this] {
        if (m_sections != nullptr && !m_outlineTimer->isActive())
            m_outline->markSection(m_sections->sectionAt(RichTextBox1->textCursor().position()));
    });
    RichTextBox1->installEventFilter(new SectionKeys(
        [this](editor::SectionMove direction) { moveSectionAtCaret(direction); }, this));

    const platform::SettingsStore &settings = m_windows.services().settings;
    bool ok = false;
    double share =
        settings.readSetting(platform::AppInfo::title(), kLayoutSection, kShareKey, QString())
            .toDouble(&ok);
    m_layout->setCompositionSide(m_outline, ok ? share : 1.0 / 3);
    connect(m_layout, &GrowingLayout::sideShareChangedByUser, this, [this] {
        m_windows.services().settings.saveSetting(
            platform::AppInfo::title(), kLayoutSection, kShareKey,
            QString::number(m_layout->compositionSideShare(), 'g', 6));
    });
    if (settings.readSetting(platform::AppInfo::title(), kLayoutSection, kOpenKey, QString())
        == QLatin1String("1"))
        showOutline(true);
}

void frmMain::mnuToolsOutline_Click()
{
    const bool open = !m_outline->isVisibleTo(centralWidget());
    showOutline(open);
    m_windows.services().settings.saveSetting(platform::AppInfo::title(), kLayoutSection, kOpenKey,
                                              open ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmMain::showOutline(bool open)
{
    mnuToolsOutline->setChecked(open);
    if (open == (m_sections != nullptr))
        return;
    if (open) {
        // The sections are kept only while the outline shows them: a closed outline costs
        // typing nothing.
        m_sections = new editor::SermonSections(*RichTextBox1->document(), this);
        connect(m_sections, &editor::SermonSections::changed, this, [this] {
            const bool longSermon =
                RichTextBox1->document()->characterCount() > kPromptOutlineCharacters;
            m_outlineTimer->start(longSermon ? kLongSermonPauseMs : 0);
        });
        refreshOutline();
    } else {
        delete m_sections;
        m_sections = nullptr;
        m_outlineTimer->stop();
    }
    m_outline->setVisible(open);
    m_layout->layOut(centralWidget()->size());
}

void frmMain::refreshOutline()
{
    if (m_sections == nullptr)
        return;
    m_outlineTimer->stop();
    m_outline->showSections(m_sections->sections(), m_statusLine->wordsPerMinute());
    m_outline->markSection(m_sections->sectionAt(RichTextBox1->textCursor().position()));
}

void frmMain::goToSection(int index)
{
    refreshOutline();
    const std::vector<editor::Section> &sections = m_sections->sections();
    if (index < 0 || index >= int(sections.size()))
        return;
    const QTextBlock heading =
        RichTextBox1->document()->findBlockByNumber(sections[std::size_t(index)].heading);
    QTextCursor cursor(heading);
    RichTextBox1->setTextCursor(cursor);
    // The heading at the top of the view, where the user reads on from it.
    const QRectF where = RichTextBox1->document()->documentLayout()->blockBoundingRect(heading);
    RichTextBox1->verticalScrollBar()->setValue(int(where.top()));
    RichTextBox1->setFocus();
}

void frmMain::moveSection(int index, editor::SectionMove direction)
{
    refreshOutline();
    const std::vector<editor::Section> sections = m_sections != nullptr
        ? m_sections->sections()
        : editor::headingsOf(*RichTextBox1->document());
    const int heading = editor::moveSection(*RichTextBox1->document(), sections, index, direction);
    if (heading < 0)
        return;
    RichTextBox1->setTextCursor(QTextCursor(RichTextBox1->document()->findBlockByNumber(heading)));
    RichTextBox1->ensureCursorVisible();
    refreshOutline();
}

void frmMain::moveSectionAtCaret(editor::SectionMove direction)
{
    const std::vector<editor::Section> sections = m_sections != nullptr
        ? m_sections->sections()
        : editor::headingsOf(*RichTextBox1->document());
    const int index =
        editor::sectionHolding(sections, RichTextBox1->textCursor().block().blockNumber());
    if (index >= 0)
        moveSection(index, direction);
}

void frmMain::dropSection(int index, int onto)
{
    refreshOutline();
    std::vector<editor::Section> sections = m_sections->sections();
    if (onto >= int(sections.size()) || index >= int(sections.size())
        || sections[std::size_t(index)].parent != sections[std::size_t(onto)].parent)
        return;
    // Step by step past the sections between, as one edit.
    const editor::SectionMove direction =
        onto < index ? editor::SectionMove::Up : editor::SectionMove::Down;
    const QString title = sections[std::size_t(index)].title;
    QTextCursor edit(RichTextBox1->document());
    edit.beginEditBlock();
    int current = index;
    while (current != onto) {
        const int heading =
            editor::moveSection(*RichTextBox1->document(), sections, current, direction);
        if (heading < 0)
            break;
        sections = editor::headingsOf(*RichTextBox1->document());
        current = editor::sectionHolding(sections, heading);
        if (direction == editor::SectionMove::Up ? current <= onto : current >= onto)
            break;
    }
    edit.endEditBlock();
    refreshOutline();
}

} // namespace app
