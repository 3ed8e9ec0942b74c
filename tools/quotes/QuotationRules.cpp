#include "quotes/QuotationRules.h"

#include "DecisionLines.h"

#include <QRegularExpression>

#include <stdexcept>

namespace tools::quotes {

EntryParts splitEntry(const QString &entry)
{
    const qsizetype mark = entry.lastIndexOf(QStringLiteral("\n-- "));
    if (mark < 0)
        return { entry, QString() };
    return { entry.left(mark), entry.mid(mark + 4).trimmed() };
}

QString withDashesSet(const QString &quotation)
{
    // Two or more hyphens, an em or an en dash, or a hyphen standing alone between blanks,
    // with the blanks around it (not line breaks).
    static const QRegularExpression dash(
        QStringLiteral("[ \\t]*(?:-{2,}|\u2014+|\u2013)[ \\t]*|[ \\t]+-[ \\t]+"));
    QString result;
    qsizetype from = 0;
    for (auto it = dash.globalMatch(quotation); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(quotation).sliced(from, match.capturedStart() - from);
        const bool range = match.captured().trimmed() == QStringLiteral("\u2013")
            && match.capturedStart() > 0 && quotation.at(match.capturedStart() - 1).isDigit()
            && match.capturedEnd() < quotation.size()
            && quotation.at(match.capturedEnd()).isDigit();
        result += range ? match.captured() : QStringLiteral("\u2014");
        from = match.capturedEnd();
    }
    result += QStringView(quotation).sliced(from);
    return result;
}

bool isScripture(const QString &attribution)
{
    return attribution.endsWith(QLatin1String("(KJV)"));
}

bool namesWriterAndWork(const QString &attribution)
{
    // "Writer, Work": a writer's name, then a work that is more than a year or a verse.
    static const QRegularExpression form(QStringLiteral("^[^,]*\\p{L}[^,]*, *(.*)$"));
    const auto match = form.match(attribution);
    if (!match.hasMatch())
        return false;
    static const QRegularExpression notAWork(
        QStringLiteral("^(?:\\(?[0-9 \\-–]*\\)?,? *)?(?:on (?:Psalm|Ps\\.?) .*)?$"));
    return !notAWork.match(match.captured(1).trimmed()).hasMatch();
}

QString comparisonForm(const QString &text)
{
    QString form;
    form.reserve(text.size());
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            form.append(c.toLower());
    return form;
}

QList<ThinTopic> parseThinTopics(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(.+?) *\\| *(\\d+) *\\| *(.+)$"));
    QList<ThinTopic> topics;
    for (const DecisionLine &decision : decisionLines(text)) {
        const QString &line = decision.text;
        const QRegularExpressionMatch match = form.match(line);
        if (!match.hasMatch())
            throw std::runtime_error(
                QStringLiteral("thin-topics.txt line %1: expected \"<key> | <count> | <reason>\"")
                    .arg(decision.number)
                    .toStdString());
        topics.append({ match.captured(1), match.captured(2).toInt(), match.captured(3) });
    }
    return topics;
}

QList<BlockedQuotation> parseBlockedQuotations(const QString &text)
{
    QList<BlockedQuotation> blocked;
    for (const DecisionLine &decision : decisionLines(text)) {
        const QString &line = decision.text;
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        const QString words = bar < 0 ? line : line.left(bar).trimmed();
        const QString reason = bar < 0 ? QString() : line.mid(bar + 1).trimmed();
        if (comparisonForm(words).size() < 10 || reason.isEmpty())
            throw std::runtime_error(
                QStringLiteral("blocked-quotations.txt line %1: expected \"<words> | <reason>\" "
                               "with at least ten letters of words")
                    .arg(decision.number)
                    .toStdString());
        blocked.append({ words, reason });
    }
    return blocked;
}

const BlockedQuotation *blockedQuotationIn(const QString &quotation,
                                           const QList<BlockedQuotation> &blocked)
{
    const QString form = comparisonForm(quotation);
    for (const BlockedQuotation &each : blocked)
        if (form.contains(comparisonForm(each.words)))
            return &each;
    return nullptr;
}

QString DuplicateQuotations::seenBefore(const QString &quotation, const QString &where)
{
    const QString form = comparisonForm(quotation);
    for (const auto &[seen, seenWhere] : std::as_const(m_seen)) {
        const bool same = seen == form
            || (std::min(seen.size(), form.size()) >= minimumLetters
                && (seen.contains(form) || form.contains(seen)));
        if (same)
            return seenWhere;
    }
    m_seen.append({ form, where });
    return QString();
}

QString mendedQuoteSpacing(const QString &text)
{
    QString mended = text;
    bool open = false;
    for (qsizetype i = 0; i < mended.size(); ++i) {
        if (mended.at(i) != QLatin1Char('"'))
            continue;
        const bool closing = open;
        open = !open;
        if (!closing || i < 2 || i + 1 >= mended.size())
            continue;
        const bool misplaced = mended.at(i - 1) == QLatin1Char(' ')
            && QStringLiteral(",.;:!?").contains(mended.at(i - 2)) && mended.at(i + 1).isLower();
        if (misplaced) {
            mended.replace(i - 1, 2, QStringLiteral("\" "));
        }
    }
    static const QRegularExpression openDash(QStringLiteral(" —(?=\\S)"));
    return mended.replace(openDash, QStringLiteral("—"));
}

} // namespace tools::quotes
