#include "app/frmStudy.h"

#include "platform/AppInfo.h"
#include "platform/SettingsStore.h"
#include "study/VerseDifferences.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace app {

namespace {

const QString kSettingsSection = QStringLiteral("Study");
const QString kDash = QStringLiteral("\u2014 ");

// What a block of a tab's document holds, kept in its block format for the selection.
enum BlockProperty {
    Role = QTextFormat::UserProperty + 1,
    Verse, // scripture::verseKey
    LabelLength, // the characters of the block's label before its text
    SectionHeading, // the commentary section a paragraph belongs to
};
enum BlockRole { Heading = 1, KjvLine, WebLine, CommentaryParagraph };

QTextCharFormat labelFormat()
{
    QTextCharFormat format;
    format.setForeground(QColor(0x60, 0x60, 0x60));
    format.setFontWeight(QFont::Bold);
    return format;
}

QTextCharFormat markFormat()
{
    QTextCharFormat format;
    format.setBackground(QColor(0xff, 0xe8, 0x9c));
    format.setFontUnderline(true);
    return format;
}

// A block of text with a label before it and the spans given marked.
// The view's own document emptied and filled again as one edit, scrolled to the top. A new
// document each time would cost the view a new layout and all its connections, more than the
// drawing itself; and nothing edits these views, so they keep no undo history.
void refill(QTextEdit *view, const std::function<void(QTextCursor &)> &fill)
{
    QTextDocument *document = view->document();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setCharFormat(QTextCharFormat());
    fill(cursor);
    cursor.endEditBlock();
    view->setTextCursor(QTextCursor(document));
}

void addLine(QTextCursor &cursor, BlockRole role, const scripture::VerseId &id,
             const QString &label, const QString &text,
             const QList<study::VerseDifferences::Span> &marks, bool first)
{
    QTextBlockFormat block;
    block.setProperty(Role, int(role));
    block.setProperty(Verse, scripture::verseKey(id));
    block.setProperty(LabelLength, int(label.size()));
    block.setTopMargin(role == KjvLine && !first ? 8 : 0);
    if (first)
        cursor.setBlockFormat(block);
    else
        cursor.insertBlock(block, QTextCharFormat());
    cursor.insertText(label, labelFormat());
    qsizetype at = 0;
    for (const study::VerseDifferences::Span &mark : marks) {
        cursor.insertText(text.mid(at, mark.start - at), QTextCharFormat());
        cursor.insertText(text.mid(mark.start, mark.length), markFormat());
        at = mark.start + mark.length;
    }
    cursor.insertText(text.mid(at), QTextCharFormat());
}

void addHeading(QTextCursor &cursor, const QString &text, bool first)
{
    QTextBlockFormat block;
    block.setProperty(Role, int(Heading));
    block.setTopMargin(first ? 0 : 14);
    block.setBottomMargin(4);
    if (first)
        cursor.setBlockFormat(block);
    else
        cursor.insertBlock(block, QTextCharFormat());
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setFontPointSize(cursor.document()->defaultFont().pointSizeF() * 1.2);
    cursor.insertText(text, format);
}

// The selected part of a block's own text (after its label), or an empty string.
QString selectedText(const QTextBlock &block, int from, int to)
{
    const int label = block.blockFormat().property(LabelLength).toInt();
    const int start = std::max(from, block.position() + label);
    const int end = std::min(to, block.position() + block.length() - 1);
    if (end <= start)
        return {};
    return block.text().mid(start - block.position(), end - start);
}

} // namespace

frmStudy::frmStudy(QWidget *owner, const study::StudyStore &store,
                   platform::SettingsStore &settings)
    : QWidget(owner, Qt::Window)
    , m_store(store)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("frmStudy"));
    setWindowTitle(QStringLiteral("Study"));
    resize(560, 640);

    tabStudy = new QTabWidget(this);
    tabStudy->setObjectName(QStringLiteral("tabStudy"));
    auto makeView = [this](const char *name, const QString &accessibleName) {
        auto *view = new QTextBrowser(this);
        view->setObjectName(QLatin1String(name));
        view->setAccessibleName(accessibleName);
        view->setOpenLinks(false);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        view->installEventFilter(this);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint &where) { offerContextMenu(view, where); });
        return view;
    };
    txtWeb = makeView("txtWeb", QStringLiteral("KJV and World English Bible"));
    txtHenry = makeView("txtHenry", QStringLiteral("Matthew Henry's commentary"));
    tabStudy->addTab(txtWeb, QStringLiteral("World English Bible"));
    tabStudy->addTab(txtHenry, QStringLiteral("Matthew Henry"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabStudy);

    m_follow = new QTimer(this);
    m_follow->setSingleShot(true);
    m_follow->setInterval(0);
    connect(m_follow, &QTimer::timeout, this, &frmStudy::drawCurrentTab);
    connect(tabStudy, &QTabWidget::currentChanged, this, &frmStudy::tabStudy_Change);

    // Where the user put the window last time.
    const QString app = platform::AppInfo::title();
    const QStringList stored =
        m_settings.readSetting(app, kSettingsSection, QStringLiteral("Geometry"), QString())
            .split(QLatin1Char(','));
    if (stored.size() == 4) {
        QList<int> values;
        for (const QString &value : stored)
            values.append(value.toInt());
        if (values.at(2) > 100 && values.at(3) > 100) {
            m_restoring = true;
            setGeometry(values.at(0), values.at(1), values.at(2), values.at(3));
            m_restoring = false;
            setProperty("geometryRestored", true);
        }
    }
}

frmStudy::~frmStudy() = default;

void frmStudy::offerCommands(const QList<QAction *> &commands)
{
    m_commands = commands;
    addActions(commands);
}

void frmStudy::showPassage(const scripture::ScriptureReference &passage, bool now)
{
    m_sectionToShow = 0;
    if (m_passage == passage && !now)
        return;
    m_passage = passage;
    if (now)
        drawCurrentTab();
    else
        m_follow->start();
}

void frmStudy::showSection(qint64 record)
{
    const study::CommentarySection section = m_store.section(record);
    if (section.record == 0)
        return;
    tabStudy->setCurrentWidget(txtHenry);
    showPassage({ section.first, section.last, false }, true);
    m_sectionToShow = record;
    // The section's heading to the top of the view.
    for (QTextBlock block = txtHenry->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().property(Role).toInt() == Heading
            && block.text() == section.heading) {
            QTextCursor cursor(block);
            txtHenry->setTextCursor(cursor);
            QScrollBar *bar = txtHenry->verticalScrollBar();
            bar->setValue(bar->value() + txtHenry->cursorRect(cursor).top());
            break;
        }
    }
}

void frmStudy::tabStudy_Change()
{
    drawCurrentTab();
}

void frmStudy::drawCurrentTab()
{
    if (!m_passage)
        return;
    if (tabStudy->currentWidget() == txtWeb)
        drawVerses();
    else
        drawCommentary();
}

void frmStudy::drawVerses()
{
    if (m_versesDrawn == m_passage)
        return;
    m_versesDrawn = m_passage;
    refill(txtWeb, [this](QTextCursor &cursor) {
        addHeading(cursor, scripture::formatReference(*m_passage), true);
        for (const study::ParallelVerse &verse : m_store.verses(*m_passage)) {
            const study::VerseDifferences marks = verse.web.isEmpty()
                ? study::VerseDifferences {}
                : study::verseDifferences(verse.kjv, verse.web);
            const QString number = QString::number(verse.id.verse);
            addLine(cursor, KjvLine, verse.id, number + QStringLiteral("  KJV  "), verse.kjv,
                    marks.kjv, false);
            if (verse.web.isEmpty()) {
                addLine(cursor, WebLine, verse.id, QStringLiteral("WEB  "), QString(), {}, false);
                QTextCharFormat note;
                note.setFontItalic(true);
                note.setForeground(QColor(0x60, 0x60, 0x60));
                cursor.insertText(verse.webAbsent, note);
            } else {
                addLine(cursor, WebLine, verse.id, QStringLiteral("WEB  "), verse.web, marks.web,
                        false);
            }
        }
    });
}

void frmStudy::drawCommentary()
{
    if (m_commentaryDrawn == m_passage)
        return;
    m_commentaryDrawn = m_passage;
    refill(txtHenry, [this](QTextCursor &cursor) {
        bool first = true;
        for (const study::CommentarySection &section : m_store.commentary(*m_passage)) {
            addHeading(cursor, section.heading, first);
            first = false;
            for (const QString &paragraph : section.text.split(QStringLiteral("\n\n"))) {
                QTextBlockFormat block;
                block.setProperty(Role, int(CommentaryParagraph));
                block.setProperty(SectionHeading, section.heading);
                block.setBottomMargin(6);
                cursor.insertBlock(block, QTextCharFormat());
                cursor.insertText(paragraph);
            }
        }
        if (first)
            cursor.insertText(QStringLiteral("Matthew Henry does not comment on %1.")
                                  .arg(scripture::formatReference(*m_passage)));
    });
}

SourcedPassage frmStudy::selectedPassage() const
{
    const bool verses = tabStudy->currentWidget() == txtWeb;
    const QTextBrowser *view = verses ? txtWeb : txtHenry;
    const QTextCursor selection = view->textCursor();
    if (!selection.hasSelection())
        return {};
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    QStringList webLines, kjvLines, commentLines;
    std::optional<scripture::VerseId> webFirst, webLast, kjvFirst, kjvLast;
    QString section;
    for (QTextBlock block = view->document()->findBlock(from);
         block.isValid() && block.position() < to; block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        const QString text = selectedText(block, from, to).trimmed();
        if (text.isEmpty())
            continue;
        const scripture::VerseId id = scripture::verseOfKey(format.property(Verse).toLongLong());
        switch (format.property(Role).toInt()) {
        case WebLine:
            webLines << text;
            webFirst = webFirst.value_or(id);
            webLast = id;
            break;
        case KjvLine:
            kjvLines << text;
            kjvFirst = kjvFirst.value_or(id);
            kjvLast = id;
            break;
        case CommentaryParagraph:
            if (commentLines.isEmpty())
                section = format.property(SectionHeading).toString();
            commentLines << text;
            break;
        default:
            break;
        }
    }
    if (!verses) {
        if (commentLines.isEmpty())
            return {};
        return { commentLines.join(QStringLiteral("\r\n")),
                 kDash + QStringLiteral("Matthew Henry, Concise Commentary on ")
                     + commentaryPlace(section) };
    }
    // The WEB's words where the selection holds any; the KJV's where it holds only them.
    if (!webLines.isEmpty())
        return { webLines.join(QStringLiteral("\r\n")),
                 kDash + scripture::formatReference({ *webFirst, *webLast, false })
                     + QStringLiteral(" (WEB)") };
    if (!kjvLines.isEmpty())
        return { kjvLines.join(QStringLiteral("\r\n")),
                 kDash + scripture::formatReference({ *kjvFirst, *kjvLast, false })
                     + QStringLiteral(" (KJV)") };
    return {};
}

void frmStudy::offerContextMenu(QTextBrowser *view, const QPoint &where)
{
    Q_EMIT selectionUsed();
    std::unique_ptr<QMenu> menu(view->createStandardContextMenu(where));
    if (!m_commands.isEmpty()) {
        menu->addSeparator();
        menu->addActions(m_commands);
    }
    menu->exec(view->viewport()->mapToGlobal(where));
}

bool frmStudy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && (watched == txtWeb || watched == txtHenry))
        Q_EMIT selectionUsed();
    return QWidget::eventFilter(watched, event);
}

void frmStudy::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    drawCurrentTab();
}

void frmStudy::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    saveGeometry();
}

void frmStudy::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    saveGeometry();
}

void frmStudy::saveGeometry()
{
    if (m_restoring || !isVisible())
        return;
    const QRect frame = geometry();
    m_settings.saveSetting(platform::AppInfo::title(), kSettingsSection, QStringLiteral("Geometry"),
                           QStringLiteral("%1,%2,%3,%4")
                               .arg(frame.x())
                               .arg(frame.y())
                               .arg(frame.width())
                               .arg(frame.height()));
}

} // namespace app
