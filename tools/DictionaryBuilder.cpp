// joke.mdb: the dictionary collection. Bible names from Strong's dictionaries, word usage
// counted in the KJV, the Bible dictionary and the topical text book from Nave's Topical
// Bible with KJV text. One record per distinct key of the dictionary list, in the list's order.

#include "Builders.h"
#include "dictionary/BibleDictionary.h"
#include "dictionary/BibleNames.h"
#include "dictionary/NameRules.h"
#include "dictionary/NaveEntry.h"
#include "dictionary/NaveReferences.h"
#include "dictionary/OutlineDecisions.h"
#include "dictionary/ReferenceDecisions.h"
#include "dictionary/TopicalTextBook.h"
#include "dictionary/WordUsage.h"
#include "reference/Catalogues.h"
#include "sword/Kjv.h"
#include "sword/Nave.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <stdexcept>

namespace tools {

namespace {

QStringList distinctKeysStartingWith(const QStringList &keys, const QStringList &prefixes)
{
    QStringList chosen;
    for (const QString &key : keys) {
        const bool matches =
            std::any_of(prefixes.begin(), prefixes.end(),
                        [&](const QString &prefix) { return key.startsWith(prefix); });
        if (matches && !chosen.contains(key))
            chosen << key;
    }
    return chosen;
}

} // namespace

void buildDictionary(const QString &outFile, const QString &dataDir)
{
    const QStringList &keys = reference::catalogues::dictionaryTopics();
    const Kjv kjv(dataDir);
    const QDir decisions(QDir(dataDir).filePath(QStringLiteral("dictionary")));
    QList<NaveEntry> nave = naveEntries();
    const QList<ReferenceDecision> referenceDecisions =
        parseReferenceDecisions(readText(decisions.filePath(QStringLiteral("references.txt"))));
    QStringList faults = amendNaveReferences(nave, referenceDecisions, kjv);
    const QList<OutlineDecision> outlineDecisions =
        parseOutlineDecisions(readText(decisions.filePath(QStringLiteral("outline.txt"))));
    const QStringList outlineFaults = applyOutlineDecisions(nave, outlineDecisions);
    if (!outlineFaults.isEmpty())
        throw std::runtime_error(
            QStringLiteral("Decisions on Nave's headings that meet nothing:\n  %1")
                .arg(outlineFaults.join(QStringLiteral("\n  ")))
                .toStdString());

    QList<DictionaryRecord> records;
    records << bibleNameRecords(
        distinctKeysStartingWith(keys, { QStringLiteral("BibleNames ") }), kjv,
        names::parseNameDecisions(readText(decisions.filePath(QStringLiteral("bible-names.txt")))));
    records << wordUsageRecords(distinctKeysStartingWith(keys, { QStringLiteral("WordUsage ") }),
                                kjv);
    records << bibleDictionaryRecords(
        distinctKeysStartingWith(keys, { QStringLiteral("BibleDict ") }), nave);
    records << topicalTextBookRecords(nave, kjv, referenceDecisions, outlineDecisions);

    QHash<QString, QString> textOf;
    for (const DictionaryRecord &record : records) {
        for (const QString &reference : abbreviatedReferences(record.text)) {
            if (!record.key.startsWith(QLatin1String("BibleNames ")))
                faults << QStringLiteral("%1: \"%2\" is left in Nave's abbreviation")
                              .arg(record.key.simplified(), reference);
        }
        if (!keys.contains(record.key))
            throw std::runtime_error(
                QStringLiteral("a record was made for \"%1\", which the list does not have")
                    .arg(record.key)
                    .toStdString());
        textOf.insert(record.key, record.text);
    }

    if (!faults.isEmpty())
        throw std::runtime_error(
            QStringLiteral("Bible references that a reader could not find (decide them in "
                           "data/dictionary/references.txt):\n  %1")
                .arg(faults.join(QStringLiteral("\n  ")))
                .toStdString());

    reference::DatabaseWriter database(reference::sources::joke(), outFile);
    QStringList written;
    for (const QString &key : keys) {
        if (written.contains(key))
            continue; // the seven "TopicalTextBook" rows share one record
        const auto text = textOf.constFind(key);
        if (text == textOf.cend())
            throw std::runtime_error(
                QStringLiteral("no record was made for \"%1\"").arg(key).toStdString());
        checkWritten(database.add(key, text.value()), database);
        written << key;
    }
    checkWritten(database.commit(), database);
}

} // namespace tools
