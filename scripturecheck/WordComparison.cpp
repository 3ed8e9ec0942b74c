#include "scripturecheck/WordComparison.h"

#include "scripture/Ligatures.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace scripturecheck {

namespace {

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// Words as small numbers, so the alignment compares integers.
void intern(const Words &words, qsizetype first, qsizetype count, QHash<QStringView, int> &ids,
            QList<int> &result)
{
    result.reserve(count);
    for (qsizetype i = first; i < first + count; ++i) {
        const QStringView word = words.foldedWord(words.list.at(i));
        auto it = ids.constFind(word);
        if (it == ids.constEnd())
            it = ids.insert(word, int(ids.size()));
        result.append(it.value());
    }
}

} // namespace

Words wordsOf(QStringView text)
{
    Words words;
    words.folded.reserve(text.size());
    words.list.reserve(text.size() / 5);
    qsizetype p = 0;
    while (p < text.size()) {
        if (!isWordChar(text[p])) {
            ++p;
            continue;
        }
        const qsizetype start = p;
        const qsizetype foldedStart = words.folded.size();
        bool allDigits = true;
        while (p < text.size()) {
            const QChar c = text[p];
            if (isWordChar(c)) {
                allDigits = allDigits && c.isDigit();
                // "Judaea" in a sermon is the KJV's "Judæa": one word, as every search reads it.
                const QStringView letters = scripture::spelledOut(c);
                if (letters.isEmpty())
                    words.folded.append(c.toCaseFolded());
                else
                    words.folded.append(letters.toString().toCaseFolded());
            } else if (!(isApostrophe(c) && p + 1 < text.size() && isWordChar(text[p + 1]))) {
                break;
            }
            ++p;
        }
        if (allDigits)
            words.folded.truncate(foldedStart);
        else
            words.list.append(
                Word { { start, p - start }, { foldedStart, words.folded.size() - foldedStart } });
    }
    return words;
}

std::pair<qsizetype, qsizetype> Words::within(TextSpan span) const
{
    const auto first = std::lower_bound(
        list.begin(), list.end(), span.start,
        [](const Word &word, qsizetype position) { return word.span.start < position; });
    auto last = first;
    while (last != list.end() && last->span.end() <= span.end())
        ++last;
    return { first - list.begin(), last - first };
}

WordComparison compareWords(QStringView quotation, QStringView kjv)
{
    return compareWords(wordsOf(quotation), { 0, quotation.size() }, wordsOf(kjv));
}

WordComparison compareWords(const Words &text, TextSpan quotation, const Words &kjv)
{
    // Plain variables, not a structured binding: the lambda below captures the first, which
    // clang 14 (the sanitizer tree's compiler) does not allow for a binding.
    const auto words = text.within(quotation);
    const qsizetype firstWord = words.first;
    const qsizetype wordCount = words.second;
    // A word of the quotation, its span counted from the quotation's start.
    auto quoteSpan = [&](qsizetype i) {
        const TextSpan span = text.list.at(firstWord + i).span;
        return TextSpan { span.start - quotation.start, span.length };
    };
    const QList<Word> &kjvWords = kjv.list;
    WordComparison result;
    if (wordCount == 0 || kjvWords.isEmpty()) {
        for (qsizetype i = 0; i < wordCount; ++i)
            result.quotationMarks.append(quoteSpan(i));
        result.changes = int(wordCount);
        return result;
    }

    QHash<QStringView, int> ids;
    QList<int> q, k;
    intern(text, firstWord, wordCount, ids, q);
    intern(kjv, 0, kjvWords.size(), ids, k);
    const qsizetype rows = q.size() + 1, columns = k.size() + 1;
    // score(i, j): the best line-up of the first i quotation words with KJV words ending
    // before word j; any KJV words before the stretch are free. A word in common gains two,
    // a word changed, added or left out costs one: so "his Son" for "his only begotten Son"
    // lines up with the two words left out, not with "Son" read as a change of "only".
    constexpr int kSame = 2, kChange = -1;
    std::vector<int> score(size_t(rows * columns));
    auto at = [&](qsizetype i, qsizetype j) -> int & {
        return score[size_t(i * columns + j)];
    };
    for (qsizetype i = 1; i < rows; ++i) {
        at(i, 0) = int(i) * kChange;
        for (qsizetype j = 1; j < columns; ++j) {
            const int diagonal = at(i - 1, j - 1) + (q[i - 1] == k[j - 1] ? kSame : kChange);
            at(i, j) = std::max({ diagonal, at(i - 1, j) + kChange, at(i, j - 1) + kChange });
        }
    }
    // Any KJV words after the stretch are free as well; of equal stretches the longer wins,
    // so a changed last word lines up with the word it replaces.
    qsizetype j = 1;
    for (qsizetype c = 2; c < columns; ++c) {
        if (at(rows - 1, c) >= at(rows - 1, j))
            j = c;
    }

    const qsizetype stretchEnd = j;
    qsizetype i = rows - 1;
    while (i > 0) {
        const bool same = j > 0 && q[i - 1] == k[j - 1];
        if (j > 0 && at(i, j) == at(i - 1, j - 1) + (same ? kSame : kChange)) {
            if (same) {
                ++result.sameWords;
            } else {
                result.quotationMarks.append(quoteSpan(i - 1));
                result.kjvMarks.append(kjvWords[j - 1].span);
                ++result.changes;
            }
            --i;
            --j;
        } else if (at(i, j) == at(i - 1, j) + kChange) {
            result.quotationMarks.append(quoteSpan(i - 1));
            ++result.changes;
            --i;
        } else {
            result.kjvMarks.append(kjvWords[j - 1].span);
            ++result.changes;
            --j;
        }
    }
    result.matches = result.changes == 0;
    std::reverse(result.quotationMarks.begin(), result.quotationMarks.end());
    std::reverse(result.kjvMarks.begin(), result.kjvMarks.end());
    if (j < stretchEnd) {
        const qsizetype partStart = kjvWords[j].span.start;
        result.kjvPart = { partStart, kjvWords[stretchEnd - 1].span.end() - partStart };
    }
    return result;
}

} // namespace scripturecheck
