// Checks the built study.mdb against bible.mdb: every verse of the KJV has its WEB verse or is
// listed as absent with a reason, every verse is covered by the commentary, the look-ups the
// Study window makes find what a reader expects, and nothing carries markup.

#include "reference/SearchTables.h"
#include "reference/Sources.h"

#include "ReadOnlyDatabase.h"

#include <QSet>
#include <QTest>

namespace {

namespace tables = reference::searchtables;

const QString kBuiltDataDir = QStringLiteral(VESPERLINE_BUILT_DATA_DIR);

QString path(const char *file)
{
    return kBuiltDataDir + QLatin1Char('/') + QLatin1String(file);
}

QSet<QString> keys(const testing::ReadOnlyDatabase &db, const QString &sql)
{
    QSet<QString> found;
    for (const QStringList &row : db.rows(sql))
        found.insert(row.join(QLatin1Char('.')));
    return found;
}

} // namespace

class StudyDataTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKjvVerseHasItsWebVerseOrAReason()
    {
        const testing::ReadOnlyDatabase bible(path("bible.mdb"));
        const testing::ReadOnlyDatabase study(path("study.mdb"));
        QVERIFY2(bible.isOpen() && study.isOpen(), qPrintable(study.error()));
        const QSet<QString> kjv = keys(bible,
                                       QStringLiteral("SELECT book, chapter, verse FROM %1")
                                           .arg(QLatin1String(tables::verses)));
        const QSet<QString> web =
            keys(study,
                 QStringLiteral("SELECT book, chapter, verse FROM %1 WHERE text <> ''")
                     .arg(QLatin1String(tables::webVerses)));
        const QSet<QString> absent =
            keys(study,
                 QStringLiteral("SELECT book, chapter, verse FROM %1 WHERE reason <> ''")
                     .arg(QLatin1String(tables::webAbsent)));
        QCOMPARE(kjv.size(), 31102);
        QVERIFY(!web.intersects(absent));
        QCOMPARE(web + absent, kjv);
        QCOMPARE(absent,
                 (QSet<QString> { "42.17.36", "44.8.37", "44.15.34", "44.24.7", "45.16.26",
                                  "45.16.27" }));
    }

    void versesReadAsTheWebPrintsThem_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("start");
        QTest::newRow("John 3:16, no word glued to the next across a note")
            << "43.3.16"
            << "For God so loved the world, that he gave his only born Son,";
        QTest::newRow("Genesis 1:1") << "1.1.1"
                                     << "In the beginning, God created the heavens";
        QTest::newRow("a psalm without its title") << "19.3.1"
                                                   << "Yahweh, how my adversaries";
        QTest::newRow("the doxology where the KJV has it") << "45.16.25"
                                                           << "Now to him who is able";
        QTest::newRow("Romans 14:23 without the doxology") << "45.14.23"
                                                           << "But he who doubts";
        QTest::newRow("3 John 1:14 holds the NRSVA's 15") << "64.1.14"
                                                          << "but I hope to see you";
    }
    void versesReadAsTheWebPrintsThem()
    {
        QFETCH(QString, key);
        QFETCH(QString, start);
        const testing::ReadOnlyDatabase study(path("study.mdb"));
        const QStringList parts = key.split(QLatin1Char('.'));
        const auto rows = study.rows(QStringLiteral("SELECT text FROM %1 WHERE book * 1000000 + "
                                                    "chapter * 1000 + verse = CAST(?1 AS INTEGER)")
                                         .arg(QLatin1String(tables::webVerses)),
                                     QString::number(parts[0].toLongLong() * 1000000
                                                     + parts[1].toInt() * 1000 + parts[2].toInt()));
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.first().value(0).startsWith(start), qPrintable(rows.first().value(0)));
        QVERIFY(!rows.first().value(0).endsWith(QLatin1Char(' ')));
        if (key == QLatin1String("45.14.23"))
            QVERIFY(!rows.first().value(0).contains(QLatin1String("Now to him")));
        if (key == QLatin1String("64.1.14"))
            QVERIFY(rows.first().value(0).contains(QLatin1String("Greet the friends by name.")));
    }

    void everyVerseIsCoveredByTheCommentary()
    {
        const testing::ReadOnlyDatabase bible(path("bible.mdb"));
        const testing::ReadOnlyDatabase study(path("study.mdb"));
        QList<QPair<qint64, qint64>> ranges;
        for (const QStringList &row :
             study.rows(QStringLiteral("SELECT first, last FROM %1 WHERE kind > 0 ORDER BY first")
                            .arg(QLatin1String(tables::commentaryRanges)))) {
            const qint64 first = row.value(0).toLongLong();
            const qint64 last = row.value(1).toLongLong();
            QVERIFY2(first <= last && first / 1000000 == last / 1000000,
                     qPrintable(row.join(QLatin1Char(' '))));
            ranges.append({ first, last });
        }
        // A sweep over the KJV's verses in order: a verse is covered when a range that
        // starts at or before it ends at or after it.
        QStringList uncovered;
        qint64 openUntil = 0;
        qsizetype next = 0;
        for (const QStringList &row : bible.rows(
                 QStringLiteral("SELECT book * 1000000 + chapter * 1000 + verse FROM %1 ORDER BY 1")
                     .arg(QLatin1String(tables::verses)))) {
            const qint64 verse = row.value(0).toLongLong();
            for (; next < ranges.size() && ranges.at(next).first <= verse; ++next)
                openUntil = qMax(openUntil, ranges.at(next).second);
            if (openUntil < verse)
                uncovered << row.value(0);
        }
        QVERIFY2(uncovered.isEmpty(), qPrintable(uncovered.mid(0, 20).join(QLatin1Char(' '))));
    }

    void commentaryOnAPassage()
    {
        const testing::ReadOnlyDatabase study(path("study.mdb"));
        const auto rows = study.rows(
            QStringLiteral("SELECT c.Subject, c.text FROM %1 AS r JOIN Commentary AS c ON c.rowid "
                           "= r.id WHERE r.kind > 0 AND r.first <= ?1 AND r.last >= ?1 ORDER BY "
                           "r.kind, r.first")
                .arg(QLatin1String(tables::commentaryRanges)),
            QStringLiteral("43003016"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).value(0), QStringLiteral("John 3"));
        QCOMPARE(rows.at(1).value(0), QStringLiteral("John 3:1-21"));
        QVERIFY(rows.at(1).value(1).contains(QLatin1String("God so loved the world")));
        // Found through the index the record source names, as the data controls look up.
        QCOMPARE(study
                     .rows(testing::lookupStatement(reference::sources::study()),
                           QStringLiteral("Genesis 1:1-2"))
                     .size(),
                 1);
    }

    void noMarkupLeft()
    {
        const testing::ReadOnlyDatabase study(path("study.mdb"));
        for (const QString &sql :
             { QStringLiteral("SELECT Subject FROM Commentary WHERE text GLOB '*[<>]*' OR text "
                              "LIKE '%#(%' OR text LIKE '%&amp;%' LIMIT 5"),
               QStringLiteral("SELECT book, chapter, verse FROM %1 WHERE text GLOB '*[<>]*' OR "
                              "text LIKE '%  %' OR text LIKE '%&amp;%' LIMIT 5")
                   .arg(QLatin1String(tables::webVerses)) }) {
            const auto rows = study.rows(sql);
            QVERIFY2(rows.isEmpty(), qPrintable(rows.value(0).join(QLatin1Char(' '))));
        }
    }
};

QTEST_GUILESS_MAIN(StudyDataTest)
#include "tst_studydata.moc"
