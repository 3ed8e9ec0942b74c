#include "app/ReferencePanel.h"

#include "editor/RichTextBox.h"
#include "platform/DataFolder.h"
#include "reference/DataControl.h"
#include "reference/Recordset.h"
#include "reference/Sources.h"
#include "reference/TopicLookup.h"
#include "widgets/RainButton.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>
#include <initializer_list>

namespace app {

ReferencePanel::ReferencePanel(Design design, QObject *parent)
    : QObject(parent)
    , m_design(std::move(design))
{ }

void ReferencePanel::buildFrame(QWidget &client)
{
    m_frame = design::makeFrame(&client, m_design.frame.name, m_design.caption,
                                m_design.frame.twips, m_design.frame.tabIndex);
}

void ReferencePanel::buildControls(QWidget &client)
{
    QWidget *listParent = m_design.listInFrame ? static_cast<QWidget *>(m_frame) : &client;
    m_list = design::makeTopicList(listParent, m_design.list.name, m_design.list.twips,
                                   m_design.list.tabIndex, m_design.topics, m_design.listBackground,
                                   m_design.listAccessibleName, m_design.sorted);
    m_list->setFont(design::font(m_design.listFontFamily, 8.25));
    if (m_design.listText.isValid())
        design::paint(m_list, QPalette::Text, m_design.listText);
    if (m_design.search)
        m_search = design::makeSearchRow(&client, *m_design.search);
    m_view =
        design::makeView(&client, m_design.view.name, m_design.view.twips, m_design.view.tabIndex,
                         m_design.viewAccessibleName, m_design.readOnly);
    // A topic is looked up when the user chooses it (the selection moves, by mouse or key),
    // not when the list merely gets a current row, as it does when tabbed into while empty.
    connect(m_list, &QListWidget::itemSelectionChanged, this, &ReferencePanel::topicChosen);
}

void ReferencePanel::addTo(GrowingLayout &layout) const
{
    using Anchor = GrowingLayout::Anchor;
    const GrowingLayout::Panel panel = m_design.layoutPanel;
    layout.add(m_frame, panel, Anchor::Fill);
    layout.add(m_list, panel, Anchor::Widen);
    if (m_search.box) {
        for (QWidget *control :
             std::initializer_list<QWidget *> { m_search.box, m_search.find, m_search.findNext })
            layout.add(control, panel, Anchor::KeepRight);
    }
    layout.add(m_view, panel, Anchor::Grow);
}

bool ReferencePanel::holds(const QWidget *widget) const
{
    if (!widget)
        return false;
    const std::initializer_list<const QWidget *> controls = { m_frame,           m_list,
                                                              m_search.box,      m_search.find,
                                                              m_search.findNext, m_view };
    return std::any_of(controls.begin(), controls.end(), [widget](const QWidget *control) {
        return control && (control == widget || control->isAncestorOf(widget));
    });
}

QString ReferencePanel::open(const QString &dataFolder, QObject *owner)
{
    m_data = new reference::DataControl(owner);
    // The view shows the field of the current record, whenever that moves.
    reference::DataControl *control = m_data;
    editor::RichTextBox *view = m_view;
    const QString field = m_design.definition.dataField;
    connect(control, &reference::DataControl::currentChanged, view, [control, view, field] {
        reference::Recordset *recordset = control->Recordset();
        view->setText(recordset ? recordset->field(field) : QString());
        view->moveCursor(QTextCursor::Start);
    });
    const QString path = platform::mapFixedPath(m_design.definition.databaseName, dataFolder);
    const QString problem = reference::openSource(*m_data, m_design.definition, path,
                                                  reference::DataControl::DamageCheck::Later);
    return described(problem);
}

QString ReferencePanel::checkForDamage()
{
    return described(m_data ? m_data->checkForDamage() : QString());
}

QString ReferencePanel::described(const QString &problem) const
{
    if (problem.isEmpty())
        return {};
    return QStringLiteral("%1: %2.").arg(m_design.definition.description, problem);
}

void ReferencePanel::showCurrentTopic()
{
    // A sorted list starts at its first topic in sorted order, which is seldom the record the
    // view opened on ("1 Timothy" over Genesis): the list shows the topic on screen instead.
    const reference::Recordset *recordset = m_data ? m_data->Recordset() : nullptr;
    if (!recordset || !recordset->hasCurrent())
        return;
    const QList<QListWidgetItem *> shown =
        m_list->findItems(recordset->currentKey(), Qt::MatchFixedString);
    if (shown.isEmpty())
        return;
    // The view already shows this record: no lookup is needed.
    const QSignalBlocker quiet(m_list);
    m_list->setCurrentItem(shown.constFirst());
    m_list->scrollToItem(shown.constFirst(), QAbstractItemView::PositionAtTop);
}

QString ReferencePanel::zoomKey() const
{
    return QLatin1String(m_design.view.name) + QStringLiteral("Zoom");
}

QString ReferencePanel::chosenTopic() const
{
    // The selected item, not the current one: the selection moves before the current row
    // does, and only the selection is the user's choice.
    const QList<QListWidgetItem *> chosen = m_list->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.constFirst()->text();
}

QString ReferencePanel::lookUpChosenTopic()
{
    if (m_list->selectedItems().isEmpty())
        return {};
    return reference::lookUpTopic(*m_data, m_design.definition, chosenTopic());
}

bool ReferencePanel::chooseTopic(const QString &topic)
{
    const QList<QListWidgetItem *> items = m_list->findItems(topic, Qt::MatchExactly);
    if (items.isEmpty())
        return false;
    // Chosen as a user chooses it; the look-up runs once even when the topic was already
    // chosen, so the record shows afresh.
    {
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentItem(items.constFirst());
    }
    m_list->scrollToItem(items.constFirst());
    Q_EMIT topicChosen();
    return true;
}

void ReferencePanel::reveal(const QString &topic, qsizetype start, qsizetype length)
{
    if (chooseTopic(topic))
        revealSelection(*m_view, start, length);
}

SourcedPassage ReferencePanel::selectedPassage() const
{
    const QTextCursor selection = m_view->textCursor();
    if (!selection.hasSelection())
        return {};
    return sourcedPassage(m_design.source, chosenTopic(), m_view->toPlainText(),
                          selection.selectionStart(), selection.selectionEnd(), m_view->selText());
}

void revealSelection(editor::RichTextBox &view, qsizetype start, qsizetype length)
{
    const int last = view.document()->characterCount() - 1;
    const int from = int(std::clamp<qsizetype>(start, 0, last));
    const int to = int(std::clamp<qsizetype>(start + length, from, last));
    QTextCursor cursor(view.document());
    cursor.setPosition(to);
    cursor.setPosition(from, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
    // The passage's first line goes to the top of the view, not just anywhere inside it.
    QScrollBar *bar = view.verticalScrollBar();
    bar->setValue(bar->value() + view.cursorRect(cursor).top());
    view.setFocus();
}

} // namespace app
