#include "app/frmSearchAll.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

namespace app {

namespace {

constexpr int kHitRole = Qt::UserRole + 1;

// One line of the list: what a reader scans for. Long texts are cut at a word.
QString resultLine(const searchall::Hit &hit)
{
    QString text = hit.text.simplified();
    if (text.size() > 160) {
        const qsizetype cut = text.lastIndexOf(QLatin1Char(' '), 160);
        text = text.left(cut > 80 ? cut : 160) + QStringLiteral(" …");
    }
    if (hit.title.isEmpty())
        return text;
    if (text.isEmpty())
        return hit.title;
    return hit.title + QStringLiteral("  —  ") + text;
}

} // namespace

frmSearchAll::frmSearchAll(QWidget *owner, const searchall::SearchIndex::Paths &databases,
                           std::function<QString()> compositionText)
    : QWidget(owner, Qt::Window)
    , m_index(databases)
    , m_compositionText(std::move(compositionText))
{
    setObjectName(QStringLiteral("frmSearchAll"));
    setWindowTitle(QStringLiteral("Search All"));
    resize(640, 480);

    auto *label = new QLabel(QStringLiteral("Search &for:"), this);
    txtSearchFor = new QLineEdit(this);
    txtSearchFor->setObjectName(QStringLiteral("txtSearchFor"));
    txtSearchFor->setAccessibleName(QStringLiteral("Search for"));
    txtSearchFor->setPlaceholderText(
        QStringLiteral("Words, \"a phrase\", or the start of a word and * (shep*)"));
    label->setBuddy(txtSearchFor);
    lstResults = new QListWidget(this);
    lstResults->setObjectName(QStringLiteral("lstResults"));
    lstResults->setAccessibleName(QStringLiteral("Results"));
    lstResults->setWordWrap(true);
    lstResults->setContextMenuPolicy(Qt::CustomContextMenu);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(txtSearchFor);
    layout->addWidget(lstResults, 1);

    connect(txtSearchFor, &QLineEdit::textChanged, this, &frmSearchAll::txtSearchFor_Change);
    connect(lstResults, &QListWidget::itemActivated, this, &frmSearchAll::lstResults_Activated);
    connect(lstResults, &QWidget::customContextMenuRequested, this,
            &frmSearchAll::offerResultCommands);
    txtSearchFor->installEventFilter(this);
    // Escape closes the window, as it closes a dialog, wherever the focus is in it.
    auto *closeAction = new QAction(this);
    closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    closeAction->setShortcutContext(Qt::WindowShortcut);
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
}

frmSearchAll::~frmSearchAll() = default;

void frmSearchAll::txtSearchFor_Change()
{
    const searchall::SearchQuery query = searchall::SearchQuery::parse(txtSearchFor->text());
    lstResults->clear();
    m_hits.clear();
    if (query.isEmpty())
        return;
    QList<searchall::Group> groups = m_index.search(query, kResultsPerSource);
    groups.append(searchall::searchComposition(query, m_compositionText(), kResultsPerSource));
    for (const ExtraSource &source : std::as_const(m_extraSources))
        groups.append(source(query, kResultsPerSource));
    QFont groupFont = lstResults->font();
    groupFont.setBold(true);
    for (const searchall::Group &group : groups) {
        if (group.count == 0)
            continue;
        auto *heading = new QListWidgetItem(
            QStringLiteral("%1 (%2)").arg(group.name).arg(group.count), lstResults);
        heading->setFlags(Qt::ItemIsEnabled);
        heading->setFont(groupFont);
        for (const searchall::Hit &hit : group.hits) {
            auto *item = new QListWidgetItem(resultLine(hit), lstResults);
            item->setData(kHitRole, int(m_hits.size()));
            m_hits.append(hit);
        }
    }
    if (m_hits.isEmpty()) {
        auto *none = new QListWidgetItem(
            QStringLiteral("No results for %1.").arg(txtSearchFor->text().trimmed()), lstResults);
        none->setFlags(Qt::ItemIsEnabled);
        return;
    }
    for (int row = 0; row < lstResults->count(); ++row) {
        if (hitOf(lstResults->item(row))) {
            lstResults->setCurrentRow(row);
            break;
        }
    }
}

const searchall::Hit *frmSearchAll::hitOf(const QListWidgetItem *item) const
{
    if (!item)
        return nullptr;
    const QVariant index = item->data(kHitRole);
    if (!index.isValid() || index.toInt() < 0 || index.toInt() >= m_hits.size())
        return nullptr;
    return &m_hits.at(index.toInt());
}

void frmSearchAll::lstResults_Activated(QListWidgetItem *item)
{
    if (const searchall::Hit *hit = hitOf(item))
        Q_EMIT showHit(*hit);
}

bool frmSearchAll::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the box shows the current result; the arrow keys move through the results
    // without leaving the box.
    if (watched == txtSearchFor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lstResults_Activated(lstResults->currentItem());
            return true;
        }

        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            lstResults->setFocus();
            QCoreApplication::sendEvent(lstResults, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSearchAll::offerResultCommands(const QPoint &where)
{
    const searchall::Hit *hit = hitOf(lstResults->itemAt(where));
    if (!hit)
        return;
    const searchall::Hit chosen = *hit;
    QMenu menu(this);
    QAction *show = menu.addAction(QStringLiteral("&Show in its Panel"));
    QAction *insert = menu.addAction(QStringLiteral("&Insert into Sermon"));
    insert->setEnabled(chosen.source != searchall::Source::Composition
                       && chosen.source != searchall::Source::Library);
    QAction *picked = menu.exec(lstResults->viewport()->mapToGlobal(where));
    if (picked == show)
        Q_EMIT showHit(chosen);
    else if (picked == insert)
        Q_EMIT insertHit(chosen);
}

} // namespace app
