#include "dictionary/NameRules.h"

#include "DecisionLines.h"

#include <QRegularExpression>

#include <stdexcept>

namespace tools::names {

namespace {

// " also " straight after a word or a closing bracket, not after "and".
const QRegularExpression &alsoRunOn()
{
    static const QRegularExpression pattern(QStringLiteral("(?<=[\\p{L})])(?<!\\band) also "));
    return pattern;
}

} // namespace

QString withAlsoSetOff(const QString &text)
{
    return QString(text).replace(alsoRunOn(), QStringLiteral("; also "));
}

bool bracketsBalanced(const QString &text)
{
    QString open;
    for (const QChar c : text) {
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QChar(0x201C)) {
            open.append(c);
            continue;
        }
        const QChar opener = c == QLatin1Char(')') ? QLatin1Char('(')
            : c == QLatin1Char(']')                ? QLatin1Char('[')
            : c == QChar(0x201D)                   ? QChar(0x201C)
                                                   : QChar();
        if (opener.isNull())
            continue;
        if (open.isEmpty() || open.back() != opener)
            return false;
        open.chop(1);
    }
    return open.isEmpty();
}

QStringList nameLineFaults(const QString &line)
{
    static const QRegularExpression number(QStringLiteral("\\s*\\([HG]\\d+(?:, [HG]\\d+)*\\)$"));
    const QString text = QString(line).remove(number).trimmed();
    QStringList faults;
    static const QRegularExpression meaningAlone(QStringLiteral("^meaning “[^”]*”$"));
    if (text.isEmpty())
        faults << QStringLiteral("says nothing but its number");
    else if (meaningAlone.match(text).hasMatch())
        faults << QStringLiteral("gives a meaning but does not say who or what it is");
    // The words with which Strong introduces an origin, not a meaning.
    static const QRegularExpression derivation(
        QStringLiteral("\\bunused root\\b|^from\\b|“from\\b|\\b(?:perhaps|probably) meaning\\b"
                       "|\\botherwise obsolete\\b|\\balliteration\\b|\\bderivative\\b"
                       "|\\bcontracted\\b|\\bpatronymic from\\b|\\b[HG]\\d+\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (const auto match = derivation.match(text); match.hasMatch())
        faults
            << QStringLiteral("holds a note on the word's origin (\"%1\")").arg(match.captured(0));
    // "no glory that is inglorious": an "i.e." read out without its comma runs two glosses
    // into one.
    static const QRegularExpression bareThatIs(QStringLiteral("\\bthat is\\b(?!,)"));
    if (bareThatIs.match(text).hasMatch())
        faults << QStringLiteral("runs two glosses together with a bare \"that is\"");
    static const QRegularExpression idEst(QStringLiteral("\\bi\\.\\s?e\\."));
    if (idEst.match(text).hasMatch())
        faults << QStringLiteral("reads Strong's \"i.e.\" aloud");
    static const QRegularExpression misprint(QStringLiteral("\\bcapitol\\b"));
    if (misprint.match(text).hasMatch())
        faults << QStringLiteral("prints Strong's misprint \"capitol\" for \"capital\"");
    if (alsoRunOn().match(text).hasMatch())
        faults << QStringLiteral("runs two of a list together before \"also\"");
    if (text.contains(QChar(0x00B4)))
        faults << QStringLiteral("prints an accent for an apostrophe");
    static const QRegularExpression fragmentStart(QStringLiteral("^[)\\]},;:.]"));
    if (fragmentStart.match(text).hasMatch())
        faults << QStringLiteral("begins with a fragment");
    if (!bracketsBalanced(text))
        faults << QStringLiteral("has brackets or quotation marks that do not pair up");
    return faults;
}

QList<NameDecision> parseNameDecisions(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^(?:(meaning|description|spelling|name) +([HG]\\d+) +|(verse) +)([^:|]+?): "
                       "*(.*?) *\\| *(.+)$"));
    QList<NameDecision> decisions;
    for (const DecisionLine &read : decisionLines(text)) {
        const QString &line = read.text;
        const QRegularExpressionMatch match = form.match(line);
        const bool verse = match.hasCaptured(3) && !match.captured(3).isEmpty();
        const bool needsText = verse || match.captured(1) == QLatin1String("spelling")
            || match.captured(1) == QLatin1String("name");
        if (!match.hasMatch() || (needsText && match.captured(5).isEmpty()))
            throw std::runtime_error(
                QStringLiteral("bible-names.txt line %1: expected \"meaning|description <number> "
                               "<name>: <text> | <reason>\" or \"verse <name>: <reference> | "
                               "<reason>\"")
                    .arg(read.number)
                    .toStdString());
        NameDecision decision;
        decision.kind = verse                                   ? NameDecision::Kind::Verse
            : match.captured(1) == QLatin1String("meaning")     ? NameDecision::Kind::Meaning
            : match.captured(1) == QLatin1String("description") ? NameDecision::Kind::Description
            : match.captured(1) == QLatin1String("name")        ? NameDecision::Kind::Name
                                                                : NameDecision::Kind::Spelling;
        decision.number = match.captured(2);
        decision.spelling = match.captured(4);
        decision.text = match.captured(5);
        decision.reason = match.captured(6);
        decision.line = read.number;
        decisions.append(decision);
    }
    return decisions;
}

} // namespace tools::names
