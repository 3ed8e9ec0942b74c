#include "recovery/WordDiff.h"

#include <dtl/dtl.hpp>

#include <vector>

namespace recovery {

namespace {

std::vector<WordSpan> wordsOf(QStringView text)
{
    std::vector<WordSpan> words;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && text.at(i).isSpace())
            ++i;
        const qsizetype start = i;
        while (i < text.size() && !text.at(i).isSpace())
            ++i;
        if (i > start)
            words.push_back({ start, i - start });
    }
    return words;
}

std::vector<QStringView> textsOf(QStringView text, const std::vector<WordSpan> &words)
{
    std::vector<QStringView> texts;
    texts.reserve(words.size());
    for (const WordSpan &word : words)
        texts.push_back(text.sliced(word.start, word.length));
    return texts;
}

} // namespace

WordDiff compareWords(QStringView older, QStringView newer)
{
    const std::vector<WordSpan> olderWords = wordsOf(older);
    const std::vector<WordSpan> newerWords = wordsOf(newer);
    // The shortest edit script between the two word sequences (Wu's O(NP) algorithm, dtl).
    dtl::Diff<QStringView> diff(textsOf(older, olderWords), textsOf(newer, newerWords));
    diff.compose();
    WordDiff result;
    for (const auto &[word, info] : diff.getSes().getSequence()) {
        if (info.type == dtl::SES_DELETE)
            result.removed.append(olderWords.at(std::size_t(info.beforeIdx - 1)));
        else if (info.type == dtl::SES_ADD)
            result.added.append(newerWords.at(std::size_t(info.afterIdx - 1)));
    }
    return result;
}

} // namespace recovery
