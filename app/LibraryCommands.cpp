// The sermon library: Tools > Sermon Library, File > Sermon Details, opening a sermon of the
// library, and its group in Search All.

#include "app/SermonLibraryFolder.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "app/frmSermonDetails.h"
#include "app/frmSermonLibrary.h"
#include "editor/DiskVersion.h"
#include "editor/RichTextBox.h"
#include "library/LibraryHistory.h"
#include "library/LibraryIndex.h"
#include "library/SermonFile.h"
#include "library/SermonTable.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "platform/WindowPlacement.h"
#include "searchall/SearchIndex.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>

namespace app {

namespace {

// A file name for a sermon from its title: the characters no file system minds, and a number
// added when the name is taken.
QString freeFileName(const QString &folder, const QString &title, const QString &extension)
{
    QString base = title.simplified();
    base.remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")));
    base = base.left(80).trimmed();
    if (base.isEmpty() || base.startsWith(QLatin1Char('.')))
        base = QStringLiteral("Sermon");
    const QDir dir(folder);
    QString name = base + extension;
    for (int n = 2; dir.exists(name); ++n)
        name = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(extension);
    return dir.filePath(name);
}

} // namespace

void frmMain::buildSermonLibrary()
{
    mnuFileSermonDetails = new QAction(QStringLiteral("Sermon &Details..."), this);
    mnuFileSermonDetails->setObjectName(QStringLiteral("mnuFileSermonDetails"));
    mnuFile->insertAction(mnuFileExportPdf, mnuFileSermonDetails);
    mnuToolsSermonLibrary = mnuTools->addAction(QStringLiteral("Sermon &Library..."));
    mnuToolsSermonLibrary->setObjectName(QStringLiteral("mnuToolsSermonLibrary"));
    mnuToolsSermonLibrary->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    connect(mnuFileSermonDetails, &QAction::triggered, this, &frmMain::mnuFileSermonDetails_Click);
    connect(mnuToolsSermonLibrary, &QAction::triggered, this,
            &frmMain::mnuToolsSermonLibrary_Click);
    m_diskVersion = new editor::DiskVersion(this);
    connect(m_diskVersion, &editor::DiskVersion::changedOnDisk, this,
            &frmMain::Document_ChangedOnDisk);
}

void frmMain::mnuToolsSermonLibrary_Click()
{
    if (!m_sermonLibrary) {
        m_sermonLibrary = new frmSermonLibrary(this, m_windows.services());
        connect(m_sermonLibrary, &frmSermonLibrary::openSermon, this, &frmMain::openLibrarySermon);
        platform::placeOver(*m_sermonLibrary, *this);
    }
    m_sermonLibrary->Form_Show();
}

void frmMain::openLibrarySermon(const QString &path)
{
    if (!SaveChanges())
        return;
    if (openDocumentFile(path)) {
        activateWindow();
        RichTextBox1->setFocus();
    }
}

void frmMain::mnuFileSermonDetails_Click()
{
    platform::Services &services = m_windows.services();
    const QString folder = sermonLibraryFolder(services);
    if (pathInLibrary(folder, m_document.fileName()).isEmpty() && !saveIntoLibrary(folder))
        return;
    const QString path = pathInLibrary(folder, m_document.fileName());
    const library::SermonContent content = library::readSermon(m_document.fileName());

    const library::LibraryHistory::Read read = library::LibraryHistory::read(folder);
    if (!read.problem.isEmpty())
        services.dialogs.messageBox(read.problem, platform::vbOKOnly + platform::vbInformation,
                                    QString());
    library::SermonRecord record;
    if (const library::SermonRecord *known = read.history.find(path))
        record = *known;
    record.path = path;
    record.hash = content.hash;
    // The other sermons that were preached, as the table shows them, for the re-preach
    // check; one the index does not know yet (never indexed) is read from its file.
    const library::LibraryIndex index(sermonIndexPath(services, folder));
    QHash<QString, library::IndexedSermon> indexed;
    for (const library::IndexedSermon &sermon : index.sermons())
        indexed.insert(sermon.path, sermon);
    QList<library::PreachedSermon> others;
    for (const library::SermonRecord &other : read.history.records()) {
        if (other.path == path || other.preached.isEmpty())
            continue;
        library::IndexedSermon sermon = indexed.value(other.path);
        if (sermon.path.isEmpty()) {
            const library::SermonContent file =
                library::readSermon(QDir(folder).filePath(other.path));
            sermon.path = other.path;
            sermon.title = file.title;
            sermon.mainText = file.mainText;
        }
        const library::SermonRow row = library::sermonRow(sermon, &other);
        others.append({ row.title, row.mainText, other.preached });
    }

    frmSermonDetails dialog(this, services.dialogs, record, content.title, content.mainText,
                            others);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const library::SermonRecord changed = dialog.record();
    const QString failure = library::LibraryHistory::change(
        folder, [&changed](library::LibraryHistory &history) { history.put(changed); });
    if (!failure.isEmpty())
        services.dialogs.messageBox(
            QStringLiteral("The sermon details could not be saved: %1").arg(failure),
            platform::vbOKOnly, QString());
    if (m_sermonLibrary)
        m_sermonLibrary->reload();
}

bool frmMain::saveIntoLibrary(const QString &folder)
{
    platform::Services &services = m_windows.services();
    const QString question =
        QStringLiteral("Sermon details are kept for the sermons of your library folder (%1). "
                       "Save this sermon there?")
            .arg(QDir::toNativeSeparators(folder));
    if (services.dialogs.messageBox(question, platform::vbYesNo + platform::vbQuestion,
                                    QStringLiteral("Sermon Details"))
        != platform::vbYes)
        return false;
    if (!QDir().mkpath(folder)) {
        services.dialogs.messageBox(
            QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder)),
            platform::vbOKOnly, QString());
        return false;
    }
    const bool rich = m_document.format() == editor::FileFormat::RichText;
    const QString title = library::sermonContent(RichTextBox1->text().toUtf8()).title;
    const QString target =
        freeFileName(folder, title, rich ? QStringLiteral(".rtf") : QStringLiteral(".txt"));
    if (!SaveDocument(target))
        return false;
    m_document.setFileName(target);
    setWindowTitle(QStringLiteral("Text Editor - ") + target);
    m_diskVersion->remember(target);
    return true;
}

searchall::Group frmMain::librarySearch(const searchall::SearchQuery &query, int limit)
{
    searchall::Group group {
        searchall::Source::Library, searchall::sourceName(searchall::Source::Library), 0, {}
    };
    const platform::Services &services = m_windows.services();
    const QString folder = sermonLibraryFolder(services);
    const QString indexPath = sermonIndexPath(services, folder);
    // Only a library that was indexed is searched: Search All never makes the index itself.
    if (!QFileInfo::exists(indexPath))
        return group;
    const library::LibraryIndex index(indexPath);
    for (const library::WordMatch &match : index.search(query, limit, &group.count)) {
        searchall::Hit hit;
        hit.source = searchall::Source::Library;
        hit.title = match.title.isEmpty() ? QFileInfo(match.path).completeBaseName() : match.title;
        hit.heading = hit.title;
        hit.text = match.excerpt;
        hit.topic = QDir(folder).filePath(match.path);
        group.hits.append(hit);
    }
    return group;
}

} // namespace app
