#include "bible/SplitWords.h"

#include "DecisionLines.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace tools {

namespace {

QString pairKey(const QString &first, const QString &second)
{
    return first.toLower() + QLatin1Char(' ') + second.toLower();
}

[[noreturn]] void refuseLine(int number, const QString &why)
{
    throw std::runtime_error(
        QStringLiteral("split-words.txt line %1: %2").arg(number).arg(why).toStdString());
}

} // namespace

QList<TaggedBoundary> taggedBoundaries(QStringView osis)
{
    // A word's letters may not follow another letter or an apostrophe ("man’s" is not "s").
    // The second word is only looked at, so that it can be the first of the next boundary.
    static const QRegularExpression boundary(
        QStringLiteral("(?<![\\p{L}’'])(\\p{L}+)</w>( )<w\\b[^>]*>(?=(\\p{L}+)(?![\\p{L}’']))"));
    QList<TaggedBoundary> found;
    for (auto match = boundary.globalMatch(osis); match.hasNext();) {
        const auto next = match.next();
        found.append({ next.captured(1), next.captured(3), next.capturedStart(2) });
    }
    return found;
}

bool isSplitCandidate(const TaggedBoundary &boundary, const QSet<QString> &words)
{
    return words.contains((boundary.first + boundary.second).toLower());
}

QString withBlanksRemoved(QString osis, QList<qsizetype> blanks)
{
    std::sort(blanks.begin(), blanks.end(), std::greater<>());
    for (const qsizetype blank : blanks) {
        if (blank < 0 || blank >= osis.size() || osis.at(blank) != QLatin1Char(' '))
            throw std::logic_error("a split word's blank is not where it was found");
        osis.remove(blank, 1);
    }
    return osis;
}

SplitWordDecisions SplitWordDecisions::parse(const QString &text)
{
    static const QRegularExpression rulePattern(
        QStringLiteral("^(join|keep)\\s+(\\p{L}+)\\s+(\\p{L}+)\\s*(?::\\s*(.*\\S))?\\s*$"));
    static const QRegularExpression verse(QStringLiteral("^\\S.* [0-9]+:[0-9]+$"));
    SplitWordDecisions decisions;
    for (const DecisionLine &decision : decisionLines(text)) {
        const QString &line = decision.text;
        const auto match = rulePattern.match(line);
        if (!match.hasMatch())
            refuseLine(decision.number,
                       QStringLiteral("not \"join|keep <first> <second>[: verses]\""));
        const Rule rule { match.captured(1) == QLatin1String("join") ? Decision::Join
                                                                     : Decision::Keep,
                          line, false };
        const QString pair = pairKey(match.captured(2), match.captured(3));
        if (match.captured(4).isEmpty()) {
            if (decisions.m_everyVerse.contains(pair))
                refuseLine(decision.number, QStringLiteral("\"%1\" is decided twice").arg(pair));
            decisions.m_everyVerse.insert(pair, rule);
            continue;
        }
        for (const QString &each : match.captured(4).split(QLatin1Char(';'))) {
            const QString reference = each.trimmed();
            if (!verse.match(reference).hasMatch())
                refuseLine(decision.number, QStringLiteral("\"%1\" is not a verse").arg(reference));
            const QString key = pair + QLatin1Char('|') + reference;
            if (decisions.m_verse.contains(key))
                refuseLine(decision.number,
                           QStringLiteral("\"%1\" in %2 is decided twice").arg(pair, reference));
            decisions.m_verse.insert(key, rule);
        }
    }
    return decisions;
}

SplitWordDecisions::Decision SplitWordDecisions::decide(const QString &first, const QString &second,
                                                        const QString &reference)
{
    const QString pair = pairKey(first, second);
    auto rule = m_verse.find(pair + QLatin1Char('|') + reference);
    if (rule == m_verse.end()) {
        rule = m_everyVerse.find(pair);
        if (rule == m_everyVerse.end())
            return Decision::Unknown;
    }
    rule->used = true;
    return rule->decision;
}

QStringList SplitWordDecisions::unusedRules() const
{
    QStringList unused;
    for (const QHash<QString, Rule> *rules : { &m_everyVerse, &m_verse })
        for (const Rule &rule : *rules)
            if (!rule.used && !unused.contains(rule.line))
                unused.append(rule.line);
    unused.sort();
    return unused;
}

} // namespace tools
