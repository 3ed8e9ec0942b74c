#include "scripturecheck/ScriptureCheck.h"

#include "scripturecheck/QuotationFinder.h"

#include <QStringBuilder>

namespace scripturecheck {

namespace {

bool spansLines(QStringView text)
{
    return text.contains(u'\n') || text.contains(u'\r') || text.contains(QChar::ParagraphSeparator);
}

QString joined(const QList<scripture::Verse> &verses, QChar separator)
{
    QString text;
    for (const scripture::Verse &verse : verses) {
        if (!text.isEmpty())
            text.append(separator);
        text.append(verse.text.trimmed());
    }
    return text;
}

// How well a candidate quotation fits: the words it shares with the KJV, less the words it
// changes. Prose above a block of verses costs words and shares none; one more verse line of
// the range shares all of its words.
int fit(const WordComparison &comparison)
{
    return comparison.sameWords - comparison.changes;
}

CheckRow checkOne(QStringView sermon, const scripture::FoundReference &found,
                  const QList<TextSpan> &candidates, const VerseLookup &lookup,
                  const VerseLookup &webLookup)
{
    CheckRow row { .found = found };
    if (!found.error.isEmpty()) {
        row.status = CheckStatus::NoSuchVerse;
        return row;
    }
    const QList<scripture::Verse> verses = lookup(found.reference);
    if (verses.isEmpty()) {
        row.status = CheckStatus::NoSuchVerse;
        return row;
    }
    const QString kjvOnOneLine = joined(verses, u' ');
    // Joined by a line break instead, the KJV text has the same words in the same places.
    const Words kjvWords = wordsOf(kjvOnOneLine);
    row.kjv = kjvOnOneLine;
    // The candidates overlap (a block grows a line at a time): their words are read once.
    qsizetype from = sermon.size(), to = 0;
    for (const TextSpan &candidate : candidates) {
        from = std::min(from, candidate.start);
        to = std::max(to, candidate.end());
    }
    const Words quoted = wordsOf(sermon.sliced(from, std::max(from, to) - from));
    bool chosen = false;
    int linesWithoutGain = 0;
    for (const TextSpan &candidate : candidates) {
        const QStringView quotation = sermon.sliced(candidate.start, candidate.length);
        const QString kjv = spansLines(quotation) ? joined(verses, u'\n') : kjvOnOneLine;
        WordComparison comparison =
            compareWords(quoted, { candidate.start - from, candidate.length }, kjvWords);
        if (comparison.sameWords == 0 && comparison.changes == 0)
            continue; // nothing but marks and blanks
        if (!chosen || fit(comparison) > fit(row.comparison)) {
            row.quotation = candidate;
            row.kjv = kjv;
            row.comparison = std::move(comparison);
            chosen = true;
            linesWithoutGain = 0;
        } else if (++linesWithoutGain == 2) {
            break; // two more lines of prose above the verses: the block has ended
        }
    }
    if (!chosen)
        row.status = CheckStatus::ReferenceOnly;
    else
        row.status = row.comparison.matches ? CheckStatus::Matches : CheckStatus::Differs;
    if (row.status == CheckStatus::Differs && webLookup) {
        // The same words quoted, against the other translation a preacher quotes from.
        const QList<scripture::Verse> web = webLookup(found.reference);
        if (!web.isEmpty()
            && compareWords(sermon.sliced(row.quotation.start, row.quotation.length),
                            joined(web, u' '))
                   .matches)
            row.status = CheckStatus::MatchesWeb;
    }
    return row;
}

} // namespace

QString statusText(CheckStatus status)
{
    switch (status) {
    case CheckStatus::Matches:
        return QStringLiteral("matches the KJV");
    case CheckStatus::Differs:
        return QStringLiteral("differs from the KJV");
    case CheckStatus::ReferenceOnly:
        return QStringLiteral("reference only");
    case CheckStatus::NoSuchVerse:
        return QStringLiteral("no such verse");
    case CheckStatus::MatchesWeb:
        return QStringLiteral("matches the WEB");
    }
    return {};
}

TextSpan CheckRow::extent() const
{
    const TextSpan reference { found.start, found.length };
    if (quotation.length == 0)
        return reference;
    const qsizetype start = std::min(reference.start, quotation.start);
    return { start, std::max(reference.end(), quotation.end()) - start };
}

QString CheckRow::kjvWording() const
{
    if ((status != CheckStatus::Differs && status != CheckStatus::MatchesWeb)
        || comparison.kjvPart.length == 0)
        return {};
    return kjv.sliced(comparison.kjvPart.start, comparison.kjvPart.length);
}

TextSpan CheckRow::quotedWords(QStringView sermon) const
{
    const QList<Word> words = wordsOf(sermon.sliced(quotation.start, quotation.length)).list;
    if (words.isEmpty())
        return { quotation.start, 0 };
    const qsizetype start = quotation.start + words.first().span.start;
    return { start, quotation.start + words.last().span.end() - start };
}

QList<CheckRow> checkScripture(QStringView sermon, const VerseLookup &verses,
                               const VerseLookup &webVerses)
{
    const QList<scripture::FoundReference> found = scripture::findReferencesAndErrors(sermon);
    QList<TextSpan> spans;
    spans.reserve(found.size());
    for (const scripture::FoundReference &reference : found)
        spans.append({ reference.start, reference.length });
    const QuotationFinder quotations(sermon, spans);

    QList<CheckRow> rows;
    rows.reserve(found.size());
    for (qsizetype i = 0; i < found.size(); ++i)
        rows.append(checkOne(sermon, found.at(i), quotations.candidates(i), verses, webVerses));
    return rows;
}

} // namespace scripturecheck
