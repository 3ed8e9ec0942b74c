#include "sword/StudyModules.h"

#include "bible/KjvBooks.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

#include <swconfig.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <memory>
#include <stdexcept>

namespace tools::study {

namespace {

constexpr const char *webModule = "engWEB2015eb";
constexpr const char *commentaryModule = "MHCC";
constexpr int oldTestamentBooks = 39;

// Debian's sword-comm-mhcc 2.0 names the driver zCom4 in its configuration, but its index
// files hold the 10-byte entries of zCom (241,150 and 82,460 bytes: one entry for each key
// of the KJV's versification with its introductions). Read as zCom4, every key from Genesis
// 1:1 on gets a neighbour's text or none. The driver is chosen from what the index holds.
class CommentaryManager : public sword::SWMgr
{
public:
    CommentaryManager()
        : sword::SWMgr(nullptr, nullptr, false)
    {
        load();
    }

    QString fault;

protected:
    void createAllModules(bool multiMod) override
    {
        auto &sections = config->getSections();
        const auto section = sections.find(commentaryModule);
        if (section != sections.end()) {
            const auto path = section->second.find("DataPath");
            const QString folder = path == section->second.end()
                ? QString()
                : QString::fromUtf8(prefixPath) + QString::fromUtf8(path->second.c_str());
            const qint64 oldTestament = QFileInfo(folder + QStringLiteral("/ot.bzv")).size();
            const qint64 newTestament = QFileInfo(folder + QStringLiteral("/nt.bzv")).size();
            const auto driver = section->second.find("ModDrv");
            const bool zCom4Named = driver != section->second.end() && driver->second == "zCom4";
            if (zCom4Named && oldTestament > 0 && oldTestament % 12 != 0 && oldTestament % 10 == 0
                && newTestament % 10 == 0) {
                section->second.erase("ModDrv");
                section->second.insert(sword::ConfigEntMap::value_type("ModDrv", "zCom"));
            }
        }
        sword::SWMgr::createAllModules(multiMod);
    }
};

void setKey(sword::VerseKey &key, const KjvKey &where)
{
    key.setTestament(where.book <= oldTestamentBooks ? 1 : 2);
    key.setBook(where.book <= oldTestamentBooks ? where.book : where.book - oldTestamentBooks);
    key.setChapter(where.chapter);
    key.setVerse(where.verse);
}

bool hasText(const QString &osis)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return !QString(osis).remove(tags).trimmed().isEmpty();
}

} // namespace

QList<WebEntry> readWebEntries(const QList<KjvKey> &keys)
{
    sword::SWMgr manager;
    sword::SWModule *module = manager.getModule(webModule);
    if (!module)
        throw std::runtime_error(
            "the SWORD module engWEB2015eb (package sword-text-web) is not installed");
    std::unique_ptr<sword::VerseKey> key(static_cast<sword::VerseKey *>(module->createKey()));
    key->setIntros(false);
    QList<WebEntry> entries;
    entries.reserve(keys.size());
    for (const KjvKey &where : keys) {
        // The NRSVA numbers the books of the Old Testament and the New as the KJV does;
        // only the deuterocanonical books between them differ, so the KJV's key is set by
        // the book's OSIS name rather than its place.
        key->setBookName(KjvBooks::book(where.book).osisId.toUtf8().constData());
        key->setChapter(where.chapter);
        key->setVerse(where.verse);
        if (QString::fromUtf8(key->getOSISBookName()) != KjvBooks::book(where.book).osisId
            || key->getChapter() != where.chapter || key->getVerse() != where.verse)
            throw std::runtime_error(
                QStringLiteral("the WEB has no key for %1")
                    .arg(KjvBooks::reference(where.book, where.chapter, where.verse))
                    .toStdString());
        module->setKey(*key);
        entries.append({ where, QString::fromUtf8(module->getRawEntry()) });
    }
    return entries;
}

QList<CommentaryEntry> readCommentaryEntries()
{
    CommentaryManager manager;
    sword::SWModule *module = manager.getModule(commentaryModule);
    if (!module)
        throw std::runtime_error(
            "the SWORD module MHCC (package sword-comm-mhcc) is not installed");
    std::unique_ptr<sword::VerseKey> key(static_cast<sword::VerseKey *>(module->createKey()));
    key->setIntros(true);
    std::unique_ptr<sword::VerseKey> previous(static_cast<sword::VerseKey *>(module->createKey()));
    previous->setIntros(true);
    QList<CommentaryEntry> entries;
    bool previousHeld = false;
    for (int book = 1; book <= KjvBooks::count; ++book) {
        setKey(*key, { book, 0, 0 });
        if (QString::fromUtf8(key->getOSISBookName()) != KjvBooks::book(book).osisId)
            throw std::runtime_error("the commentary's books are not in the expected order");
        const int chapters = key->getChapterMax();
        for (int chapter = 0; chapter <= chapters; ++chapter) {
            key->setChapter(chapter);
            const int verses = chapter == 0 ? 0 : key->getVerseMax();
            for (int verse = 0; verse <= verses; ++verse) {
                key->setChapter(chapter);
                key->setVerse(verse);
                module->setKey(*key);
                const QString osis = QString::fromUtf8(module->getRawEntry());
                const bool held = hasText(osis);
                // An introduction's key (chapter or verse 0) mostly holds markers alone;
                // an empty one does not break a run of linked verse keys.
                if (verse == 0 && !held)
                    continue;
                // A run of keys linked to one text is one entry.
                const bool linked = previousHeld && verse > 0 && !entries.isEmpty()
                    && entries.last().book == book && module->isLinked(previous.get(), key.get());
                if (linked) {
                    entries.last().lastChapter = chapter;
                    entries.last().lastVerse = verse;
                } else if (held) {
                    entries.append({ book, chapter, verse, chapter, verse, osis });
                }
                previousHeld = linked || held;
                previous->copyFrom(*key);
            }
        }
    }
    return entries;
}

} // namespace tools::study
