#include "library/LibraryHistory.h"
#include "library/LibraryIndex.h"
#include "library/RepreachCheck.h"
#include "library/SermonFile.h"
#include "library/SermonTable.h"
#include "library/VerseRanges.h"
#include "searchall/SearchQuery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>

using namespace library;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList sorted(QList<QString> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

SermonRecord record(const QString &path, const QString &hash = {},
                    const QList<Occasion> &preached = {})
{
    SermonRecord record;
    record.path = path;
    record.hash = hash;
    record.preached = preached;
    return record;
}

IndexedSermon indexed(const QString &path, const QString &title, const QString &mainText,
                      qint64 words, const QString &problem = {})
{
    IndexedSermon sermon;
    sermon.path = path;
    sermon.title = title;
    sermon.mainText = mainText;
    sermon.words = words;
    sermon.problem = problem;
    return sermon;
}

// A library folder and a cache folder, both temporary.
struct Library
{
    QTemporaryDir folder;
    QTemporaryDir cache;
    QString path(const QString &name) const { return folder.filePath(name); }
    QString indexPath() const { return LibraryIndex::pathFor(cache.path(), folder.path()); }
};

} // namespace

class tst_Library : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the user types into "Find sermons" against what a sermon cites.
    void passagesOverlap_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("sermon");
        QTest::addColumn<bool>("match");
        const struct
        {
            const char *name, *query, *sermon;
            bool match;
        } cases[] = {
            { .name = "verse inside the chapter",
              .query = "Romans 8",
              .sermon = "Rom 8:28",
              .match = true },
            { .name = "chapter containing the verse",
              .query = "Rom 8:28",
              .sermon = "Romans 8",
              .match = true },
            { .name = "range containing the verse",
              .query = "Rom 8:28",
              .sermon = "Rom 8:18-39",
              .match = true },
            { .name = "touching at one verse",
              .query = "Romans 8:1-17",
              .sermon = "Romans 8:17-25",
              .match = true },
            { .name = "next to, not touching",
              .query = "Romans 8:1-16",
              .sermon = "Romans 8:17",
              .match = false },
            { .name = "another chapter",
              .query = "Romans 9",
              .sermon = "Rom 8:28",
              .match = false },
            { .name = "another book, same numbers",
              .query = "Romans 8:22",
              .sermon = "Genesis 8:22",
              .match = false },
            { .name = "across chapters, inside",
              .query = "Romans 7:1-8:4",
              .sermon = "Romans 8:1",
              .match = true },
            { .name = "across chapters, after",
              .query = "Romans 7:1-8:4",
              .sermon = "Romans 8:5",
              .match = false },
            { .name = "whole chapter, last verse",
              .query = "Romans 8",
              .sermon = "Romans 8:39",
              .match = true },
            { .name = "whole book",
              .query = "Romans",
              .sermon = "as Rom 16:27 says",
              .match = true },
            { .name = "whole book, another book",
              .query = "Romans",
              .sermon = "1 Cor 1:1",
              .match = false },
            { .name = "list query, later chapter",
              .query = "Rom 8:28, 31; 12:1-2",
              .sermon = "Romans 12:2",
              .match = true },
            { .name = "list query, verse of the list",
              .query = "Rom 8:28, 31; 12:1-2",
              .sermon = "Romans 8:31",
              .match = true },
            { .name = "list query, verse between",
              .query = "Rom 8:28, 31; 12:1-2",
              .sermon = "Romans 8:30",
              .match = false },
            { .name = "list in the sermon",
              .query = "Romans 12",
              .sermon = "read Rom 8:28; 12:1 today",
              .match = true },
            { .name = "list going on in another chapter",
              .query = "John 5:24",
              .sermon = "see John 3; 5:24",
              .match = true },
            // Running text ends a list at a bare number after a semicolon ("John 3:16; 5
            // times"), as Check Scripture and the live references read it.
            { .name = "bare number after a semicolon",
              .query = "John 5:24",
              .sermon = "see John 3; 5 times",
              .match = false },
            { .name = "one-chapter book", .query = "Jude 3", .sermon = "Jude 1-4", .match = true },
        };
        for (const auto &c : cases)
            QTest::newRow(c.name) << QString::fromUtf8(c.query) << QString::fromUtf8(c.sermon)
                                  << c.match;
    }
    void passagesOverlap()
    {
        QFETCH(QString, query);
        QFETCH(QString, sermon);
        QFETCH(bool, match);
        const std::optional<QList<VerseRange>> wanted = readPassage(query);
        QVERIFY2(wanted, qPrintable(query));
        QList<VerseRange> cited;
        for (const CitedPassage &passage : citedPassages(sermon))
            cited.append(passage.range);
        QVERIFY2(!cited.isEmpty(), qPrintable(sermon));
        QCOMPARE(overlaps(*wanted, cited), match);
    }

    void wordsAreNoPassage()
    {
        for (const char *text : { "grace", "all things", "\"Romans\"", "Romans 99", "" })
            QVERIFY2(!readPassage(QString::fromUtf8(text)), text);
    }

    void sermonFilesAreRead()
    {
        const SermonContent plain =
            sermonContent("\r\nAll Things for Good\r\nRomans 8:28 and John 3:16.\r\n");
        QCOMPARE(plain.title, QStringLiteral("All Things for Good"));
        QCOMPARE(plain.mainText, QStringLiteral("Romans 8:28"));
        QCOMPARE(plain.passages.size(), 2);
        QCOMPARE(plain.words, 9);
        const SermonContent rich =
            sermonContent("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Times;}}{\\*\\generator x;}"
                          "{\\info{\\title Not this}}\\f0 Caf\\'e9 \\u8220?grace\\u8221?\\par "
                          "Psalm 23:1\\par}");
        QCOMPARE(rich.title, QStringLiteral("Café “grace”"));
        QCOMPARE(rich.mainText, QStringLiteral("Psalms 23:1"));
        const SermonContent binary = sermonContent(QByteArray("PK\x03\x04\0\0x", 7));
        QVERIFY(!binary.failure.isEmpty());
    }

    // The index answers words and passages, and the same again when it is deleted or
    // damaged and made afresh from the files.
    void indexDeletedOrDamagedAnswersTheSame()
    {
        Library library;
        QVERIFY(writeFile(library.path("2024/good.txt"), "All Things for Good\r\nRom 8:28\r\n"));
        QVERIFY(writeFile(library.path("2024/suffering.rtf"),
                          "{\\rtf1\\ansi Present Sufferings\\par Rom 8:18-39 and grace\\par}"));
        QVERIFY(writeFile(library.path("law.txt"), "The Law\r\nRomans 7:1-8:4 grace\r\n"));
        QVERIFY(writeFile(library.path("potter.txt"), "The Potter\r\nRomans 9:21\r\n"));
        QVERIFY(writeFile(library.path("notes.md"), "Romans 8 is no sermon: not .txt"));
        QVERIFY(writeFile(library.path("picture.txt"), QByteArray("\x89PNG\0\0", 6)));

        auto answers = [&] {
            LibraryIndex index(library.indexPath());
            const LibraryIndex::Update update = index.update(library.folder.path());
            return QList<QStringList> {
                sorted(index.citing(*readPassage(QStringLiteral("Romans 8")))),
                sorted(index.citing(*readPassage(QStringLiteral("Rom 8:28")))),
                sorted(index.citing(*readPassage(QStringLiteral("Romans 8:1")))),
                sorted(index.holding(searchall::SearchQuery::parse(QStringLiteral("grace")))),
                QStringList { QString::number(update.read), update.failure },
            };
        };
        const QList<QStringList> first = answers();
        QCOMPARE(first.at(0), (QStringList { "2024/good.txt", "2024/suffering.rtf", "law.txt" }));
        QCOMPARE(first.at(1), (QStringList { "2024/good.txt", "2024/suffering.rtf" }));
        QCOMPARE(first.at(2), (QStringList { "law.txt" }));
        QCOMPARE(first.at(3), (QStringList { "2024/suffering.rtf", "law.txt" }));
        QCOMPARE(first.at(4), (QStringList { "5", "" }));

        {
            LibraryIndex index(library.indexPath());
            const QList<IndexedSermon> sermons = index.sermons();
            const auto picture = std::find_if(sermons.cbegin(), sermons.cend(), [](const auto &s) {
                return s.path == QStringLiteral("picture.txt");
            });
            QVERIFY(picture != sermons.cend());
            QVERIFY(!picture->problem.isEmpty());
            // Up to date: nothing read again.
            QCOMPARE(index.update(library.folder.path()).read, 0);
        }
        QVERIFY(QFile::remove(library.indexPath()));
        QFile::remove(library.indexPath() + QStringLiteral("-wal"));
        QFile::remove(library.indexPath() + QStringLiteral("-shm"));
        QCOMPARE(answers(), first);
        QVERIFY(writeFile(library.indexPath(), QByteArray(4096, 'x')));
        QFile::remove(library.indexPath() + QStringLiteral("-wal"));
        QFile::remove(library.indexPath() + QStringLiteral("-shm"));
        QCOMPARE(answers(), first);
    }

    void indexFollowsTheFolder()
    {
        Library library;
        QVERIFY(writeFile(library.path("a.txt"), "A\r\nJohn 3:16\r\n"));
        QVERIFY(writeFile(library.path("b.txt"), "B\r\nJohn 4:1\r\n"));
        LibraryIndex index(library.indexPath());
        QCOMPARE(index.update(library.folder.path()).read, 2);
        QVERIFY(writeFile(library.path("a.txt"), "A again\r\nJohn 5:24 and more\r\n"));
        QVERIFY(QFile::remove(library.path("b.txt")));
        const LibraryIndex::Update update = index.update(library.folder.path());
        QCOMPARE(update.read, 1);
        QCOMPARE(update.removed, 1);
        QCOMPARE(index.citing(*readPassage(QStringLiteral("John 3"))), QList<QString>());
        QCOMPARE(index.citing(*readPassage(QStringLiteral("John 5"))), QList<QString> { "a.txt" });
        // Text typed is bound as a value: the engine's syntax and SQL in it are plain words.
        for (const char *typed : { "' OR 1=1 --", "a\" OR \"b", "NEAR(x y)", "title:A" })
            QCOMPARE(index.holding(searchall::SearchQuery::parse(QString::fromUtf8(typed))),
                     QList<QString>());
    }

    // A folder of many sermons, read ahead in batches: stopped midway, what went in is kept and
    // the next update reads only the rest; every sermon is then found, each once.
    void largeFolderStoppedAndResumed()
    {
        Library library;
        constexpr int kSermons = 150;
        for (int n = 0; n < kSermons; ++n)
            QVERIFY(
                writeFile(library.path(QStringLiteral("s%1.txt").arg(n, 3, 10, QLatin1Char('0'))),
                          QStringLiteral("Sermon %1\r\nJohn 3:%2 and grace\r\n")
                              .arg(n)
                              .arg(1 + n % 36)
                              .toUtf8()));
        std::atomic_bool stop = false;
        int lastProgress = 0;
        {
            LibraryIndex index(library.indexPath());
            const LibraryIndex::Update first = index.update(
                library.folder.path(),
                [&](int done, int total) {
                    QCOMPARE(total, kSermons);
                    lastProgress = done;
                    if (done == 70)
                        stop = true;
                },
                &stop);
            QCOMPARE(first.read, 70);
            QCOMPARE(lastProgress, 70);
        }
        LibraryIndex index(library.indexPath());
        QCOMPARE(index.update(library.folder.path()).read, kSermons - 70);
        const QList<QString> holding =
            index.holding(searchall::SearchQuery::parse(QStringLiteral("grace")));
        QCOMPARE(holding.size(), kSermons);
        QCOMPARE(QSet<QString>(holding.cbegin(), holding.cend()).size(), kSermons);
        QCOMPARE(index.citing(*readPassage(QStringLiteral("John 3:16"))).size(), 4);
    }

    // A sermon renamed or moved inside the folder keeps its details and history.
    void renameAndMoveKeepHistory()
    {
        Library library;
        QVERIFY(writeFile(library.path("good.txt"), "All Things for Good\r\nRom 8:28\r\n"));
        QVERIFY(writeFile(library.path("other.txt"), "Other\r\n"));
        LibraryIndex index(library.indexPath());
        QVERIFY(index.update(library.folder.path()).failure.isEmpty());
        const Occasion occasion { QDate(2025, 3, 12), QStringLiteral("Grace Chapel"), {} };
        QVERIFY(LibraryHistory::change(library.folder.path(), [&](LibraryHistory &history) {
                    SermonRecord good =
                        record(QStringLiteral("good.txt"),
                               index.hashes().value(QStringLiteral("good.txt")), { occasion });
                    good.series = QStringLiteral("Romans");
                    history.put(good);
                }).isEmpty());

        const struct
        {
            const char *from, *to;
        } steps[] = { { "good.txt", "renamed.txt" }, { "renamed.txt", "2025/spring/moved.txt" } };
        for (const auto &step : steps) {
            QDir().mkpath(QFileInfo(library.path(QString::fromUtf8(step.to))).absolutePath());
            QVERIFY(QFile::rename(library.path(QString::fromUtf8(step.from)),
                                  library.path(QString::fromUtf8(step.to))));
            QVERIFY(index.update(library.folder.path()).failure.isEmpty());
            bool moved = false;
            QVERIFY(LibraryHistory::change(library.folder.path(), [&](LibraryHistory &history) {
                        moved = history.followMoves(index.hashes());
                    }).isEmpty());
            QVERIFY(moved);
            const LibraryHistory::Read read = LibraryHistory::read(library.folder.path());
            QCOMPARE(read.history.records().size(), 1);
            const SermonRecord *record = read.history.find(QString::fromUtf8(step.to));
            QVERIFY(record);
            QCOMPARE(record->series, QStringLiteral("Romans"));
            QCOMPARE(record->preached, QList<Occasion> { occasion });
        }

        // Edited where it stands: the record takes the new hash, so a later rename is followed.
        QVERIFY(writeFile(library.path("2025/spring/moved.txt"), "All Things, revised\r\n"));
        QVERIFY(index.update(library.folder.path()).failure.isEmpty());
        QVERIFY(LibraryHistory::change(library.folder.path(), [&](LibraryHistory &history) {
                    QVERIFY(history.followMoves(index.hashes()));
                }).isEmpty());
        QCOMPARE(LibraryHistory::read(library.folder.path())
                     .history.find(QStringLiteral("2025/spring/moved.txt"))
                     ->hash,
                 index.hashes().value(QStringLiteral("2025/spring/moved.txt")));
    }

    void damagedHistoryIsSetAsideNeverOverwritten()
    {
        Library library;
        const QString file = library.path(LibraryHistory::fileName());
        const QByteArray damaged = "{\"format\": 1, \"sermons\": [ {\"path\": \"a.txt\", \"pre";
        QVERIFY(writeFile(file, damaged));
        const LibraryHistory::Read read = LibraryHistory::read(library.folder.path());
        QVERIFY(!read.problem.isEmpty());
        QVERIFY(read.problem.contains(QDir::toNativeSeparators(read.setAsidePath)));
        QVERIFY(read.history.records().isEmpty());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(readAll(read.setAsidePath), damaged);
        // A new history starts beside it; the damaged one stays as it was.
        QVERIFY(LibraryHistory::change(library.folder.path(), [](LibraryHistory &history) {
                    history.put(record(QStringLiteral("a.txt")));
                }).isEmpty());
        QCOMPARE(LibraryHistory::read(library.folder.path()).history.records().size(), 1);
        QCOMPARE(readAll(read.setAsidePath), damaged);

        // A file of a newer program is read, left alone and not written over.
        const QByteArray newer = R"({"format": 2, "sermons": [], "more": true})";
        QVERIFY(writeFile(file, newer));
        QString problem;
        const QString failure = LibraryHistory::change(
            library.folder.path(),
            [](LibraryHistory &history) { history.put(record(QStringLiteral("b.txt"))); },
            &problem);
        QVERIFY(!failure.isEmpty());
        QCOMPARE(problem, failure);
        QCOMPARE(readAll(file), newer);
    }

    void historyFileIsReadable()
    {
        Library library;
        QVERIFY(LibraryHistory::change(library.folder.path(), [](LibraryHistory &history) {
                    history.put(record(QStringLiteral("z.txt"), QStringLiteral("h1")));
                    SermonRecord a = record(QStringLiteral("a.txt"), QStringLiteral("h2"),
                                            { { QDate(2024, 1, 7), QStringLiteral("Zion"),
                                                QStringLiteral("evening") } });
                    a.title = QStringLiteral("Set title");
                    history.put(a);
                }).isEmpty());
        const QByteArray json = readAll(library.path(LibraryHistory::fileName()));
        // Sorted by path, indented, dates as ISO dates.
        QVERIFY(json.indexOf("a.txt") < json.indexOf("z.txt"));
        QVERIFY(json.contains("\"date\": \"2024-01-07\""));
        QVERIFY(json.contains("\n    "));
        const LibraryHistory::Read read = LibraryHistory::read(library.folder.path());
        QVERIFY(read.problem.isEmpty());
        QCOMPARE(read.history.find(QStringLiteral("a.txt"))->preached.constFirst().note,
                 QStringLiteral("evening"));
    }

    void repreachWarning_data()
    {
        QTest::addColumn<QString>("mainText");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("warning");
        const QString told = QStringLiteral("You preached on Romans 8:28 at Grace Chapel on 12 "
                                            "March 2025 (\"All Things for Good\").");
        QTest::newRow("same verse, same place") << "Romans 8:28"
                                                << "Grace Chapel" << QDate(2026, 1, 4) << told;
        QTest::newRow("overlapping chapter, place in other case")
            << "Rom 8"
            << "  grace  chapel" << QDate(2026, 1, 4) << told;
        QTest::newRow("another place") << "Romans 8:28"
                                       << "Zion" << QDate(2026, 1, 4) << QString();
        QTest::newRow("another passage") << "Romans 9"
                                         << "Grace Chapel" << QDate(2026, 1, 4) << QString();
        QTest::newRow("more than three years later")
            << "Romans 8:28"
            << "Grace Chapel" << QDate(2028, 3, 13) << QString();
        QTest::newRow("three years to the day") << "Romans 8:28"
                                                << "Grace Chapel" << QDate(2028, 3, 12) << told;
        QTest::newRow("no main text") << ""
                                      << "Grace Chapel" << QDate(2026, 1, 4) << QString();
    }
    void repreachWarning()
    {
        QFETCH(QString, mainText);
        QFETCH(QString, place);
        QFETCH(QDate, date);
        QFETCH(QString, warning);
        const QList<PreachedSermon> sermons {
            { QStringLiteral("Older"),
              QStringLiteral("Romans 8:28"),
              { { QDate(2020, 5, 1), QStringLiteral("Grace Chapel"), {} } } },
            { QStringLiteral("All Things for Good"),
              QStringLiteral("Romans 8:28"),
              { { QDate(2025, 3, 12), QStringLiteral("Grace Chapel"), {} },
                { QDate(2025, 6, 1), QStringLiteral("Zion Hall"), {} } } },
            { QStringLiteral("Potter"), QStringLiteral("Romans 9:21"), {} },
        };
        const auto hearing = earlierHearing(sermons, mainText, place, date);
        QCOMPARE(hearing ? earlierHearingText(*hearing) : QString(), warning);
    }

    void tableShowsDetailsOverTheFile()
    {
        LibraryHistory history;
        SermonRecord a = record(QStringLiteral("a.txt"), {},
                                { { QDate(2024, 1, 7), QStringLiteral("Zion"), {} },
                                  { QDate(2025, 2, 9), QStringLiteral("Grace Chapel"), {} } });
        a.title = QStringLiteral("Chosen title");
        a.series = QStringLiteral("Romans");
        history.put(a);
        SermonTable table;
        table.setRows(sermonRows({ indexed("a.txt", "First line", "Romans 8:28", 1200),
                                   indexed("sub/b.rtf", "", "Genesis 1:1", 5),
                                   indexed("c.txt", "", "", 0, "There is no such file.") },
                                 history));
        QCOMPARE(table.rowCount(), 3);
        auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
            return table.data(table.index(row, column), role);
        };
        QCOMPARE(cell(0, SermonTable::Title).toString(), QStringLiteral("Chosen title"));
        QCOMPARE(cell(0, SermonTable::LastPreached).toString(), QStringLiteral("9 Feb 2025"));
        QCOMPARE(cell(0, SermonTable::Place).toString(), QStringLiteral("Grace Chapel"));
        QCOMPARE(cell(0, SermonTable::Words).toString(), QStringLiteral("1,200"));
        QCOMPARE(cell(1, SermonTable::Title).toString(), QStringLiteral("b"));
        // Main texts sort in Bible order.
        QVERIFY(cell(1, SermonTable::MainText, Qt::EditRole).toInt()
                < cell(0, SermonTable::MainText, Qt::EditRole).toInt());
        QVERIFY(cell(2, SermonTable::Title).toString().contains(QStringLiteral("no such file")));
        table.setFilter(QSet<QString> { QStringLiteral("sub/b.rtf") });
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.rowAt(0)->path, QStringLiteral("sub/b.rtf"));
    }
};

QTEST_GUILESS_MAIN(tst_Library)
#include "tst_library.moc"
