// quote.mdb: one record per quotation topic, made from the reviewed selections under
// data/quotes/ and the public-domain texts of the installed packages (the Treasury of David,
// the King James Version, the fortunes files). The repository holds only where each
// quotation is found; see data/quotes/README.md for the rules that chose them.

#include "Builders.h"
#include "dictionary/NaveEntry.h"
#include "dictionary/NaveReferences.h"
#include "quotes/QuotationRules.h"
#include "quotes/QuoteSelection.h"
#include "quotes/QuoteSources.h"
#include "reference/Catalogues.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <stdexcept>

namespace tools {

namespace {

using namespace quotes;

[[noreturn]] void refuse(const QString &key, const QString &why)
{
    throw std::runtime_error(
        QStringLiteral("quotation topic \"%1\": %2").arg(key, why).toStdString());
}

// A number closing a key ("Fool 26") is the most quotations its record may hold.
int capOf(const QString &key)
{
    static const QRegularExpression number(QStringLiteral(" ([0-9]+)$"));
    const auto match = number.match(key);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Each catalogue key must have exactly one selection, and nothing else may have one.
QHash<QString, TopicSelection> selectionsByKey(const QList<TopicSelection> &topics)
{
    QHash<QString, TopicSelection> byKey;
    const QStringList &keys = reference::catalogues::quotationTopics();
    const QSet<QString> known(keys.begin(), keys.end());
    for (const TopicSelection &topic : topics) {
        if (!known.contains(topic.key))
            refuse(topic.key, QStringLiteral("not a key of the quotations catalogue"));
        if (byKey.contains(topic.key))
            refuse(topic.key, QStringLiteral("selected twice"));
        byKey.insert(topic.key, topic);
    }
    for (const QString &key : keys)
        if (!byKey.contains(key))
            refuse(key, QStringLiteral("has no selection"));
    return byKey;
}

// What the rules of data/quotes/README.md forbid, gathered over the whole database so that one
// run names every fault.
struct RuleCheck
{
    QList<BlockedQuotation> blocked;
    DuplicateQuotations duplicates;
    QStringList faults;

    void check(const QString &entry, const QString &where)
    {
        const EntryParts parts = splitEntry(entry);
        if (!isScripture(parts.attribution) && !namesWriterAndWork(parts.attribution))
            faults << QStringLiteral("%1: \"%2\" names no work").arg(where, parts.attribution);
        // "[The late Rev. Hugh Stowell ...]": an editor's note is not the writer's words.
        if (parts.quotation.contains(QLatin1Char('[')))
            faults << QStringLiteral("%1: holds an editor's note in brackets").arg(where);
        for (const QString &reference : abbreviatedReferences(parts.quotation))
            faults << QStringLiteral("%1: \"%2\" is left abbreviated").arg(where, reference);
        if (const BlockedQuotation *found = blockedQuotationIn(parts.quotation, blocked))
            faults << QStringLiteral("%1: blocked (%2)").arg(where, found->reason);
        const QString before = duplicates.seenBefore(parts.quotation, where);
        if (!before.isEmpty())
            faults << QStringLiteral("%1: the same quotation as %2").arg(where, before);
    }
};

QString recordText(const TopicSelection &topic, QuoteSources &sources, RuleCheck &rules)
{
    if (topic.title.isEmpty())
        refuse(topic.key, QStringLiteral("has no title"));
    if (topic.quotes.isEmpty())
        refuse(topic.key, QStringLiteral("has no quotations"));
    const int cap = capOf(topic.key);
    if (cap >= 0 && topic.quotes.size() > cap)
        refuse(
            topic.key,
            QStringLiteral("holds %1 quotations, more than %2").arg(topic.quotes.size()).arg(cap));
    QStringList parts { topic.title };
    QSet<QString> seen;
    for (const SelectedQuote &quote : topic.quotes) {
        // The Treasury's writers cite Scripture in abbreviations ("Lu 2:49"), which a reader
        // cannot read aloud as they stand.
        const EntryParts read = splitEntry(withBooksSpelledOut(sources.entry(quote)));
        const QString entry =
            withDashesSet(read.quotation) + QStringLiteral("\n-- ") + read.attribution;
        if (seen.contains(entry))
            refuse(topic.key, QStringLiteral("line %1 repeats a quotation").arg(quote.line));
        seen.insert(entry);
        rules.check(entry, QStringLiteral("[%1] line %2").arg(topic.key).arg(quote.line));
        parts.append(entry);
    }
    return parts.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

// An author's record does not repeat the quotations filed under a subject; it closes by
// naming the subjects where more of the author's words are found. The author is the name in
// the record's title: "Quotations of Samuel Johnson (1709-1784)".
QString authorCrossReference(const TopicSelection &topic, const QStringList &keys,
                             const QStringList &texts)
{
    static const QRegularExpression authorTitle(
        QStringLiteral("^(?:Quotations|Maxims) of (.+?) \\([0-9]{4}-[0-9]{4}\\)$"));
    const auto author = authorTitle.match(topic.title);
    if (!author.hasMatch())
        return {};
    const QString attribution = QStringLiteral("\n-- %1,").arg(author.captured(1));
    QStringList elsewhere;
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (keys.at(i) != topic.key && texts.at(i).contains(attribution))
            elsewhere << QStringLiteral("\"%1\"").arg(keys.at(i));
    if (elsewhere.isEmpty())
        return {};
    return QStringLiteral("\nMore of %1's words are filed under %2.\n")
        .arg(author.captured(1), elsewhere.join(QStringLiteral(", ")));
}

} // namespace

void buildQuotations(const QString &outFile, const QString &dataDir)
{
    const QDir folder(QDir(dataDir).filePath(QStringLiteral("quotes")));
    const QHash<QString, TopicSelection> selections = selectionsByKey(
        parseTopicSelection(readText(folder.filePath(QStringLiteral("topics.txt")))));
    const QStringList blocked =
        parseWordList(readText(folder.filePath(QStringLiteral("blocklist.txt"))));
    QuoteSources sources(parseWriters(readText(folder.filePath(QStringLiteral("writers.txt")))),
                         dataDir);
    RuleCheck rules;
    rules.blocked =
        parseBlockedQuotations(readText(folder.filePath(QStringLiteral("blocked-quotations.txt"))));

    QHash<QString, ThinTopic> thin;
    for (const ThinTopic &topic :
         parseThinTopics(readText(folder.filePath(QStringLiteral("thin-topics.txt")))))
        thin.insert(topic.key, topic);

    reference::DatabaseWriter database(reference::sources::quote(), outFile);
    const QStringList &keys = reference::catalogues::quotationTopics();
    QStringList texts;
    for (const QString &key : keys) {
        texts << recordText(selections.value(key), sources, rules);
        const qsizetype count = selections.value(key).quotes.size();
        const auto listed = thin.constFind(key);
        if (listed == thin.cend() && count < minimumQuotations)
            rules.faults << QStringLiteral("[%1]: %2 quotations, fewer than %3")
                                .arg(key)
                                .arg(count)
                                .arg(minimumQuotations);
        else if (listed != thin.cend() && (count >= minimumQuotations || count != listed->count))
            rules.faults << QStringLiteral("[%1]: %2 quotations, but thin-topics.txt says %3")
                                .arg(key)
                                .arg(count)
                                .arg(listed->count);
    }
    for (const ThinTopic &topic : thin) {
        if (!keys.contains(topic.key))
            rules.faults << QStringLiteral("thin-topics.txt: no topic \"%1\"").arg(topic.key);
    }
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString text =
            texts.at(i) + authorCrossReference(selections.value(keys.at(i)), keys, texts);
        const QStringList found = blockedWordsIn(text, blocked);
        if (!found.isEmpty())
            refuse(
                keys.at(i),
                QStringLiteral("holds the blocked words %1").arg(found.join(QStringLiteral(", "))));
        checkWritten(database.add(keys.at(i), text), database);
    }
    if (!rules.faults.isEmpty())
        throw std::runtime_error(
            QStringLiteral("quotations that break the rules of data/quotes/README.md:\n  %1")
                .arg(rules.faults.join(QStringLiteral("\n  ")))
                .toStdString());
    checkWritten(database.commit(), database);
}

} // namespace tools
