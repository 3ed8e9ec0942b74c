#include "dictionary/WordUsage.h"

#include "BuilderText.h"
#include "dictionary/InitialRange.h"
#include "dictionary/VerseRange.h"
#include "sword/Kjv.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace tools {

namespace {

struct WordCount
{
    QString folded; // the word in small letters: the key it is counted under
    QHash<QString, int> spellings; // each spelling as written, with its count
    int count = 0;
    VersePosition first { 0, 0, 0 };

    QString shownSpelling() const
    {
        // The commonest spelling; among equals the first in alphabetical order, so the
        // choice never depends on hash order.
        QString best;
        int bestCount = 0;
        for (auto it = spellings.cbegin(); it != spellings.cend(); ++it) {
            if (it.value() > bestCount || (it.value() == bestCount && it.key() < best)) {
                best = it.key();
                bestCount = it.value();
            }
        }
        return best;
    }
};

// Sorts "Cæsar" as "Caesar" and ignores letter case.
QString sortKey(const QString &folded)
{
    return QString(folded).replace(QStringLiteral("æ"), QStringLiteral("ae"));
}

QList<WordCount> countedWords(const Kjv &kjv)
{
    // Letters, with a hyphenated word (Beth-el, well-favoured) kept whole; an apostrophe
    // inside a word (LORD’s) is taken and its possessive dropped below.
    static const QRegularExpression words(QStringLiteral("\\p{L}+(?:[-’']\\p{L}+)*"));
    static const QRegularExpression possessive(QStringLiteral("[’']s$"));
    QHash<QString, qsizetype> indexOf;
    QList<WordCount> counts;
    for (int book = 1; book <= Kjv::bookCount; ++book) {
        for (int chapter = 1; chapter <= kjv.chapterCount(book); ++chapter) {
            for (int verse = 1; verse <= kjv.verseCount(book, chapter); ++verse) {
                const QString text = kjv.verse(book, chapter, verse);
                for (auto match = words.globalMatch(text); match.hasNext();) {
                    const QString word = match.next().captured(0).remove(possessive);
                    const QString folded = word.toLower();
                    auto found = indexOf.constFind(folded);
                    if (found == indexOf.cend()) {
                        found = indexOf.insert(folded, counts.size());
                        counts.append({ folded, {}, 0, { book, chapter, verse } });
                    }
                    WordCount &count = counts[found.value()];
                    ++count.count;
                    ++count.spellings[word];
                }
            }
        }
    }
    std::sort(counts.begin(), counts.end(), [](const WordCount &a, const WordCount &b) {
        const QString keyA = sortKey(a.folded), keyB = sortKey(b.folded);
        return keyA != keyB ? keyA < keyB : a.folded < b.folded;
    });
    return counts;
}

QString usageLine(const WordCount &word)
{
    const QString where = Kjv::reference(word.first.book, word.first.chapter, word.first.verse);
    if (word.count == 1)
        return QStringLiteral("%1: once, in %2").arg(word.shownSpelling(), where);
    return QStringLiteral("%1: %2 times, first in %3")
        .arg(word.shownSpelling(), groupedNumber(word.count), where);
}

} // namespace

QList<DictionaryRecord> wordUsageRecords(const QStringList &keys, const Kjv &kjv)
{
    QList<InitialRange> ranges;
    for (const QString &key : keys)
        ranges << InitialRange::ofKey(key);
    QList<QStringList> lines(keys.size());
    QList<int> wordTotals(keys.size(), 0);

    const QList<WordCount> words = countedWords(kjv);
    for (const WordCount &word : words) {
        const QChar initial = sortKey(word.folded).front();
        qsizetype owner = -1;
        for (qsizetype i = 0; i < ranges.size(); ++i) {
            if (ranges.at(i).contains(initial)) {
                if (owner >= 0)
                    throw std::runtime_error("two word usage keys cover the same initial");
                owner = i;
            }
        }
        if (owner < 0)
            throw std::runtime_error(QStringLiteral("no word usage key covers the word \"%1\"")
                                         .arg(word.folded)
                                         .toStdString());
        lines[owner] << usageLine(word);
        wordTotals[owner] += word.count;
    }

    QList<DictionaryRecord> records;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString about =
            QStringLiteral(
                "%1: the words of the King James Version (1769 text, public domain) that begin "
                "with the letters %2: %3 different words, %4 in all, each with how many times it "
                "occurs and the verse where it first occurs.\n\n"
                "How the words were counted: in the text of all %5 verses, from Genesis to "
                "Revelation (not the Psalm titles); small and capital letters are the same word, "
                "shown in its commonest spelling (LORD, Lord and lord are counted together as "
                "LORD); a hyphenated word such as Beth-el is one word; a possessive is counted "
                "with its word (LORD’s as LORD).")
                .arg(keys.at(i), ranges.at(i).text())
                .arg(groupedNumber(lines.at(i).size()), groupedNumber(wordTotals.at(i)),
                     groupedNumber(kjv.totalVerseCount()));
        records.append({ keys.at(i),
                         about + QStringLiteral("\n\n") + lines.at(i).join(QLatin1Char('\n'))
                             + QLatin1Char('\n') });
    }
    return records;
}

} // namespace tools
