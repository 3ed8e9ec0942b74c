// The four reference sources: opened with the window, each view bound to its source's
// current record, and each topic list looking up the chosen topic.

#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "reference/DataControl.h"
#include "reference/Recordset.h"
#include "reference/Sources.h"
#include "reference/TopicLookup.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QTextCursor>

namespace app {

namespace {

// A view shows the field of its data control's current record, whenever that moves.
void bindView(reference::DataControl *control, editor::RichTextBox *view, const QString &field)
{
    QObject::connect(control, &reference::DataControl::currentChanged, view,
                     [control, view, field] {
                         reference::Recordset *recordset = control->Recordset();
                         view->setText(recordset ? recordset->field(field) : QString());
                         view->moveCursor(QTextCursor::Start);
                     });
}

} // namespace

QStringList frmMain::openReferenceSources()
{
    struct Binding
    {
        reference::DataControl *&control;
        editor::RichTextBox *view;
        const reference::SourceDefinition &source;
    };
    const Binding bindings[] = {
        { databible, RichTextBox2, reference::sources::bible() },
        { datasermon, RichTextBox4, reference::sources::sermon() },
        { dataquote, RichTextBox3, reference::sources::quote() },
        { datajoke, RichTextBox5, reference::sources::joke() },
    };
    QStringList problems;
    const QString dataFolder = m_windows.services().dataFolder;
    for (const Binding &binding : bindings) {
        binding.control = new reference::DataControl(this);
        bindView(binding.control, binding.view, binding.source.dataField);
        const QString path = platform::mapFixedPath(binding.source.databaseName, dataFolder);
        const QString problem = reference::openSource(*binding.control, binding.source, path);
        if (!problem.isEmpty())
            problems << QStringLiteral("%1: %2.").arg(binding.source.description, problem);
    }
    return problems;
}

void frmMain::showCurrentTopics()
{
    // A sorted list starts at its first topic in sorted order, which is seldom the record the
    // view opened on ("1 Timothy" over Genesis): each list shows the topic on screen instead.
    const std::pair<QListWidget *, reference::DataControl *> panels[] = {
        { lstBible, databible },
        { lstSermonType, datasermon },
        { LstQuote, dataquote },
        { lstJoke, datajoke },
    };
    for (const auto &[list, control] : panels) {
        const reference::Recordset *recordset = control->Recordset();
        if (!recordset || !recordset->hasCurrent())
            continue;
        const QList<QListWidgetItem *> shown =
            list->findItems(recordset->currentKey(), Qt::MatchFixedString);
        if (shown.isEmpty())
            continue;
        // The view already shows this record: no lookup is needed.
        const QSignalBlocker quiet(list);
        list->setCurrentItem(shown.constFirst());
        list->scrollToItem(shown.constFirst(), QAbstractItemView::PositionAtTop);
    }
}

void frmMain::reportReferenceProblems(const QStringList &problems)
{
    if (problems.isEmpty())
        return;
    QString text = QStringLiteral("Some reference material cannot be shown, so its panel stays "
                                  "empty:\r");
    for (const QString &problem : problems)
        text += QStringLiteral("\r") + problem;
    text += QStringLiteral("\r\rReinstall Vesperline to restore the reference files.");
    m_windows.services().dialogs.messageBox(text, platform::vbOKOnly, QString());
}

void frmMain::lookUpTopic(QListWidget *list, reference::DataControl *control,
                          const reference::SourceDefinition &source)
{
    // The selected item, not the current one: the selection moves before the current row
    // does, and only the selection is the user's choice.
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    if (chosen.isEmpty())
        return;
    const QString problem = reference::lookUpTopic(*control, source, chosen.constFirst()->text());
    if (!problem.isEmpty())
        m_windows.services().dialogs.messageBox(
            QStringLiteral("%1.\r\rReinstall Vesperline to restore the reference files.")
                .arg(problem.at(0).toUpper() + problem.mid(1)),
            platform::vbOKOnly, QString());
}

void frmMain::lstBible_Click()
{
    lookUpTopic(lstBible, databible, reference::sources::bible());
}

void frmMain::lstSermonType_Click()
{
    lookUpTopic(lstSermonType, datasermon, reference::sources::sermon());
}

void frmMain::LstQuote_Click()
{
    lookUpTopic(LstQuote, dataquote, reference::sources::quote());
}

void frmMain::lstJoke_Click()
{
    lookUpTopic(lstJoke, datajoke, reference::sources::joke());
}

} // namespace app
