#include "dictionary/ReferenceDecisions.h"

#include "DecisionLines.h"

#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace tools {

QList<ReferenceDecision> parseReferenceDecisions(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^(fix|keep|show|omit) +(\\S+)(?: +-> +(\\S+)| +(\\d+-\\d+))?: +(.+?) *\\| *(.+)$"));
    QList<ReferenceDecision> decisions;
    for (const DecisionLine &decision : decisionLines(text)) {
        const QString &line = decision.text;
        const QRegularExpressionMatch match = form.match(line);
        const QString kind = match.captured(1);
        const bool wellFormed = match.hasMatch()
            && (kind == QLatin1String("fix") ? match.hasCaptured(3)
                    : kind == QLatin1String("show")
                    ? match.hasCaptured(4)
                    : !match.hasCaptured(3) && !match.hasCaptured(4));
        if (!wellFormed)
            throw std::runtime_error(
                QStringLiteral("references.txt line %1: expected \"fix <ref> -> <ref>: "
                               "<HEADWORD> | <reason>\", \"keep <ref>: <HEADWORD> | <reason>\" "
                               "\"show <ref> <first>-<last>: <HEADWORD> | <reason>\" or \"omit "
                               "<ref>: <HEADWORD> | <reason>\"")
                    .arg(decision.number)
                    .toStdString());
        const QString where = match.captured(5);
        const qsizetype slash = where.indexOf(QLatin1String(" / "));
        decisions.append({ kind == QLatin1String("fix")        ? ReferenceDecision::Kind::Fix
                               : kind == QLatin1String("show") ? ReferenceDecision::Kind::Show
                               : kind == QLatin1String("omit") ? ReferenceDecision::Kind::Omit
                                                               : ReferenceDecision::Kind::Keep,
                           slash < 0 ? where : where.left(slash),
                           slash < 0 ? QString() : where.mid(slash + 3), match.captured(2),
                           match.hasCaptured(3) ? match.captured(3) : match.captured(4),
                           match.captured(6), decision.number });
    }
    return decisions;
}

} // namespace tools
