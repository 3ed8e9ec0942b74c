#include "searchall/SearchQuery.h"

#include "scripture/Ligatures.h"

#include <QRegularExpression>

namespace searchall {

namespace {

bool hasWordCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

void addTerm(SearchQuery &query, QString text, bool mayBePrefix)
{
    bool prefix = false;
    if (mayBePrefix) {
        while (text.endsWith(QLatin1Char('*'))) {
            text.chop(1);
            prefix = true;
        }
    }
    if (hasWordCharacter(text))
        query.terms.append({ text, prefix });
}

} // namespace

QString folded(const QString &text)
{
    QString decomposed = text.toCaseFolded().normalized(QString::NormalizationForm_KD);
    decomposed.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return scripture::foldLigatures(decomposed);
}

SearchQuery SearchQuery::parse(const QString &typed)
{
    SearchQuery query;
    qsizetype i = 0;
    while (i < typed.size()) {
        const QChar c = typed.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('"')) {
            const qsizetype close = typed.indexOf(QLatin1Char('"'), i + 1);
            if (close > i) {
                addTerm(query, typed.mid(i + 1, close - i - 1).simplified(), false);
                i = close + 1;
                continue;
            }
            ++i; // a quote left open is no phrase
            continue;
        }
        qsizetype end = i;
        while (end < typed.size() && !typed.at(end).isSpace() && typed.at(end) != QLatin1Char('"'))
            ++end;
        addTerm(query, typed.mid(i, end - i), true);
        i = end;
    }
    return query;
}

QString SearchQuery::ftsExpression() const
{
    // The index holds words as printed, so a word is asked for in each spelling the text may
    // print it in ("Judaea" or "Judæa"); the engine needs an explicit AND beside an OR group.
    QStringList parts;
    for (const Term &term : terms) {
        QStringList spellings;
        for (QString spelling : scripture::ligatureSpellings(term.text, term.prefix)) {
            spelling.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            spellings << QLatin1Char('"') + spelling + QLatin1Char('"')
                    + (term.prefix ? QStringLiteral(" *") : QString());
        }
        parts << (spellings.size() == 1 ? spellings.constFirst()
                                        : QLatin1Char('(') + spellings.join(QStringLiteral(" OR "))
                          + QLatin1Char(')'));
    }
    return parts.join(QStringLiteral(" AND "));
}

bool SearchQuery::matches(const QString &line) const
{
    if (terms.isEmpty())
        return false;
    // Words of the line and of each term compared as runs of letters and digits, as the
    // full-text index compares them.
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    const QStringList words = folded(line).split(separators, Qt::SkipEmptyParts);
    for (const Term &term : terms) {
        const QStringList wanted = folded(term.text).split(separators, Qt::SkipEmptyParts);
        bool found = false;
        for (qsizetype at = 0; !found && at + wanted.size() <= words.size(); ++at) {
            found = true;
            for (qsizetype k = 0; found && k < wanted.size(); ++k) {
                const bool last = k + 1 == wanted.size();
                found = term.prefix && last ? words.at(at + k).startsWith(wanted.at(k))
                                            : words.at(at + k) == wanted.at(k);
            }
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace searchall
