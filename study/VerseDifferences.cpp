#include "study/VerseDifferences.h"

#include "scripturecheck/WordComparison.h"

namespace study {

VerseDifferences verseDifferences(QStringView kjv, QStringView web)
{
    using namespace scripturecheck;
    VerseDifferences differences;
    const WordComparison comparison = compareWords(web, kjv);
    for (const TextSpan &span : comparison.quotationMarks)
        differences.web.append({ span.start, span.length });
    // The comparison leaves the KJV's ends free (a quotation may quote part of a verse):
    // here the whole verse is meant, so KJV words outside the part lined up differ too.
    const Words kjvWords = wordsOf(kjv);
    const TextSpan part = comparison.kjvPart;
    QList<TextSpan> kjvMarks = comparison.kjvMarks;
    for (const Word &word : kjvWords.list) {
        if (word.span.end() <= part.start || word.span.start >= part.end())
            kjvMarks.append(word.span);
    }
    std::sort(kjvMarks.begin(), kjvMarks.end(),
              [](const TextSpan &a, const TextSpan &b) { return a.start < b.start; });
    for (const TextSpan &span : kjvMarks)
        differences.kjv.append({ span.start, span.length });
    return differences;
}

} // namespace study
