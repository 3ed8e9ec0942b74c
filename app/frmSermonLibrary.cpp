#include "app/frmSermonLibrary.h"

#include "app/SermonLibraryFolder.h"
#include "library/FolderIndexer.h"
#include "library/LibraryHistory.h"
#include "library/SermonTable.h"
#include "library/VerseRanges.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "searchall/SearchQuery.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace app {

frmSermonLibrary::frmSermonLibrary(QWidget *owner, platform::Services &services)
    : QWidget(owner, Qt::Window)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmSermonLibrary"));
    setWindowTitle(QStringLiteral("Sermon Library"));
    resize(900, 560);

    auto *label = new QLabel(QStringLiteral("&Find sermons:"), this);
    txtFindSermons = new QLineEdit(this);
    txtFindSermons->setObjectName(QStringLiteral("txtFindSermons"));
    txtFindSermons->setAccessibleName(QStringLiteral("Find sermons"));
    txtFindSermons->setPlaceholderText(QStringLiteral("Words, or a passage: Romans 8, Rom 8:28"));
    txtFindSermons->setClearButtonEnabled(true);
    label->setBuddy(txtFindSermons);

    m_table = new library::SermonTable(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_table);
    m_sorted->setSortRole(Qt::EditRole);
    tblSermons = new QTableView(this);
    tblSermons->setObjectName(QStringLiteral("tblSermons"));
    tblSermons->setAccessibleName(QStringLiteral("Sermons"));
    tblSermons->setModel(m_sorted);
    tblSermons->setSortingEnabled(true);
    tblSermons->sortByColumn(library::SermonTable::Title, Qt::AscendingOrder);
    tblSermons->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblSermons->setSelectionMode(QAbstractItemView::SingleSelection);
    tblSermons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblSermons->setAlternatingRowColors(true);
    tblSermons->verticalHeader()->hide();
    tblSermons->horizontalHeader()->setSectionResizeMode(library::SermonTable::Title,
                                                         QHeaderView::Stretch);
    tblSermons->setColumnWidth(library::SermonTable::MainText, 150);
    tblSermons->setColumnWidth(library::SermonTable::LastPreached, 110);
    tblSermons->setColumnWidth(library::SermonTable::Place, 140);
    tblSermons->setColumnWidth(library::SermonTable::Series, 120);
    tblSermons->setColumnWidth(library::SermonTable::Words, 70);

    lblFolder = new QLabel(this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdChangeFolder = new QPushButton(QStringLiteral("Change Folder..."), this);
    cmdChangeFolder->setObjectName(QStringLiteral("cmdChangeFolder"));
    cmdOpen = new QPushButton(QStringLiteral("Open"), this);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdOpen->setDefault(true);
    prgIndexing = new QProgressBar(this);
    prgIndexing->setObjectName(QStringLiteral("prgIndexing"));
    prgIndexing->setAccessibleName(QStringLiteral("Indexing sermons"));
    prgIndexing->setFormat(QStringLiteral("Indexing %v of %m"));
    prgIndexing->hide();
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);

    auto *findRow = new QHBoxLayout;
    findRow->addWidget(label);
    findRow->addWidget(txtFindSermons, 1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(lblFolder, 1);
    buttonRow->addWidget(cmdChangeFolder);
    buttonRow->addWidget(cmdOpen);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(lblStatus, 1);
    statusRow->addWidget(prgIndexing);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(findRow);
    layout->addWidget(tblSermons, 1);
    layout->addLayout(statusRow);
    layout->addLayout(buttonRow);

    connect(txtFindSermons, &QLineEdit::textChanged, this,
            &frmSermonLibrary::txtFindSermons_Change);
    connect(cmdChangeFolder, &QPushButton::clicked, this, &frmSermonLibrary::cmdChangeFolder_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &frmSermonLibrary::cmdOpen_Click);
    connect(tblSermons, &QTableView::activated, this, &frmSermonLibrary::tblSermons_Activated);
    // Escape closes the window, as it closes a dialog.
    auto *closeAction = new QAction(this);
    closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    closeAction->setShortcutContext(Qt::WindowShortcut);
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
}

frmSermonLibrary::~frmSermonLibrary() = default;

void frmSermonLibrary::Form_Show()
{
    const QString folder = sermonLibraryFolder(m_services);
    if (folder != m_folder || !m_indexer)
        useFolder(folder);
    else
        m_indexer->update();
    show();
    raise();
    activateWindow();
    txtFindSermons->setFocus();
}

void frmSermonLibrary::useFolder(const QString &folder)
{
    delete m_indexer;
    m_indexer = nullptr;
    m_folder = folder;
    // Made when first needed: the first sermon saved there starts the library.
    if (!QDir().mkpath(folder))
        lblStatus->setText(
            QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder)));
    lblFolder->setText(QDir::toNativeSeparators(folder));
    const QString indexPath = sermonIndexPath(m_services, folder);
    m_index = std::make_unique<library::LibraryIndex>(indexPath);
    // What the index knew last time shows at once; the update then brings in what changed.
    reload();
    m_indexer = new library::FolderIndexer(folder, indexPath, this);
    connect(m_indexer, &library::FolderIndexer::progress, this, &frmSermonLibrary::showProgress);
    connect(m_indexer, &library::FolderIndexer::updated, this, &frmSermonLibrary::indexUpdated);
    m_indexer->watch();
    m_indexer->update();
}

void frmSermonLibrary::reload()
{
    if (!m_index)
        return;
    library::LibraryHistory::Read history = library::LibraryHistory::read(m_folder);
    // Told once: a file that stays unusable (a newer format) is not reported at every update.
    if (!history.problem.isEmpty() && history.problem != m_toldProblem)
        m_services.dialogs.messageBox(history.problem, platform::vbOKOnly + platform::vbInformation,
                                      QString());
    m_toldProblem = history.problem;
    // Renamed and moved sermons keep their history: the file follows them when it may.
    const QHash<QString, QString> hashes = m_index->hashes();
    if (history.writable && history.history.followMoves(hashes)) {
        QString problem;
        const QString failure = library::LibraryHistory::change(
            m_folder, [&hashes](library::LibraryHistory &h) { h.followMoves(hashes); }, &problem);
        if (!failure.isEmpty())
            lblStatus->setText(failure);
    }
    m_table->setRows(library::sermonRows(m_index->sermons(), history.history));
    txtFindSermons_Change();
}

void frmSermonLibrary::indexUpdated(const library::LibraryIndex::Update &result)
{
    prgIndexing->hide();
    reload();
    if (!result.failure.isEmpty())
        lblStatus->setText(result.failure);
}

void frmSermonLibrary::showProgress(int done, int total)
{
    if (total == 0)
        return;
    prgIndexing->setRange(0, total);
    prgIndexing->setValue(done);
    prgIndexing->setVisible(done < total);
}

void frmSermonLibrary::txtFindSermons_Change()
{
    const QString typed = txtFindSermons->text();
    if (typed.trimmed().isEmpty() || !m_index) {
        m_table->setFilter(std::nullopt);
    } else if (const auto passage = library::readPassage(typed)) {
        const QList<QString> paths = m_index->citing(*passage);
        m_table->setFilter(QSet<QString>(paths.cbegin(), paths.cend()));
    } else {
        const QList<QString> paths = m_index->holding(searchall::SearchQuery::parse(typed));
        m_table->setFilter(QSet<QString>(paths.cbegin(), paths.cend()));
    }
    showCount();
}

void frmSermonLibrary::showCount()
{
    const int all = int(m_table->allRows().size());
    const int shown = m_table->rowCount();
    QString text = shown == all ? QStringLiteral("%1 sermon%2").arg(all).arg(all == 1 ? "" : "s")
                                : QStringLiteral("%1 of %2 sermons").arg(shown).arg(all);
    lblStatus->setText(text);
    if (tblSermons->model()->rowCount() > 0 && !tblSermons->currentIndex().isValid())
        tblSermons->setCurrentIndex(tblSermons->model()->index(0, 0));
}

void frmSermonLibrary::cmdChangeFolder_Click()
{
    const QString chosen =
        m_services.dialogs.chooseFolder(QStringLiteral("Sermon Library Folder"), m_folder);
    if (chosen.isEmpty())
        return;
    setSermonLibraryFolder(m_services, chosen);
    useFolder(chosen);
}

void frmSermonLibrary::cmdOpen_Click()
{
    tblSermons_Activated(tblSermons->currentIndex());
}

void frmSermonLibrary::tblSermons_Activated(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const library::SermonRow *row = m_table->rowAt(m_sorted->mapToSource(index).row());
    if (row)
        Q_EMIT openSermon(QDir(m_folder).filePath(row->path));
}

} // namespace app
