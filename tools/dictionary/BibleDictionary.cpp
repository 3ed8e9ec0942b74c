#include "dictionary/BibleDictionary.h"

#include <QStringList>

#include <stdexcept>

namespace tools {

namespace {

const QString keyPrefix = QStringLiteral("BibleDict ");

QString boundOf(const QString &key)
{
    if (!key.startsWith(keyPrefix))
        throw std::runtime_error(
            QStringLiteral("\"%1\" is not a Bible dictionary key").arg(key).toStdString());
    return key.mid(keyPrefix.size()).trimmed();
}

// The run an entry falls in: the last key whose headword is not after the entry's.
qsizetype runOf(const QString &headword, const QStringList &bounds)
{
    qsizetype run = 0;
    for (qsizetype i = 1; i < bounds.size(); ++i) {
        if (QString::compare(bounds.at(i), headword) <= 0)
            run = i;
    }
    return run;
}

} // namespace

QString naveEntryText(const NaveEntry &entry, bool withHeadword)
{
    QStringList lines;
    if (withHeadword)
        lines << entry.headword;
    for (const NaveLine &line : entry.lines)
        lines << QString(2 * (line.depth + 1), QLatin1Char(' ')) + line.text;
    return lines.join(QLatin1Char('\n'));
}

QList<DictionaryRecord> bibleDictionaryRecords(const QStringList &keys,
                                               const QList<NaveEntry> &entries)
{
    QStringList bounds;
    for (const QString &key : keys)
        bounds << boundOf(key);
    for (qsizetype i = 2; i < bounds.size(); ++i) {
        if (QString::compare(bounds.at(i - 1), bounds.at(i)) >= 0)
            throw std::runtime_error(
                QStringLiteral("the Bible dictionary keys are out of order at \"%1\"")
                    .arg(keys.at(i))
                    .toStdString());
    }

    QList<QStringList> blocks(keys.size());
    QList<QStringList> headwords(keys.size());
    for (const NaveEntry &entry : entries) {
        const qsizetype run = runOf(entry.headword, bounds);
        // An entry that Nave gives twice (REVERENCE, SIN) reads as one.
        const bool continues = !headwords[run].isEmpty() && headwords[run].last() == entry.headword;
        if (continues)
            blocks[run].last() += QLatin1Char('\n') + naveEntryText(entry, false);
        else {
            blocks[run] << naveEntryText(entry);
            headwords[run] << entry.headword;
        }
    }

    QList<DictionaryRecord> records;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (blocks[i].isEmpty())
            throw std::runtime_error(QStringLiteral("no Nave's entries fall under \"%1\"")
                                         .arg(keys.at(i))
                                         .toStdString());
        const QString about =
            QStringLiteral("%1: the entries %2 to %3 of Nave's Topical Bible (Orville J. Nave; "
                           "public domain), each headword with its outline and Bible "
                           "references.")
                .arg(keys.at(i), headwords[i].first(), headwords[i].last());
        records.append({ keys.at(i),
                         about + QStringLiteral("\n\n") + blocks[i].join(QStringLiteral("\n\n"))
                             + QLatin1Char('\n') });
    }
    return records;
}

} // namespace tools
