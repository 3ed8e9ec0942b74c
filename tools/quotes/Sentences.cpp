#include "Sentences.h"

#include <QRegularExpression>
#include <QSet>

#include <stdexcept>

namespace tools::quotes {

namespace {

bool isAbbreviation(const QString &word)
{
    static const QSet<QString> abbreviations = {
        QStringLiteral("Mr"),   QStringLiteral("Mrs"), QStringLiteral("Dr"),
        QStringLiteral("St"),   QStringLiteral("Ps"),  QStringLiteral("Psa"),
        QStringLiteral("ver"),  QStringLiteral("Ver"), QStringLiteral("viz"),
        QStringLiteral("vol"),  QStringLiteral("ch"),  QStringLiteral("chap"),
        QStringLiteral("cf"),   QStringLiteral("Rev"), QStringLiteral("i.e"),
        QStringLiteral("e.g"),  QStringLiteral("Gen"), QStringLiteral("Exod"),
        QStringLiteral("Matt"), QStringLiteral("Heb"), QStringLiteral("Rom"),
        QStringLiteral("Cor"),  QStringLiteral("Isa"), QStringLiteral("Jer"),
        QStringLiteral("No"),   QStringLiteral("p"),   QStringLiteral("pp"),
        QStringLiteral("Sir"),
    };
    // A lone capital is an initial ("C. H. Spurgeon").
    if (word.size() == 1 && word.at(0).isUpper())
        return true;
    return abbreviations.contains(word);
}

} // namespace

QStringList sentences(const QString &paragraph)
{
    static const QRegularExpression boundary(
        QStringLiteral("[.!?][\"'”’)\\]]*(?=\\s+[\"'“‘(]?[A-Z])"));
    static const QRegularExpression lastWord(QStringLiteral("([A-Za-z.]+)$"));
    QStringList found;
    qsizetype start = 0;
    for (auto match = boundary.globalMatch(paragraph); match.hasNext();) {
        const auto end = match.next();
        if (paragraph.at(end.capturedStart()) == QLatin1Char('.')) {
            const auto word = lastWord.match(paragraph.left(end.capturedStart()));
            if (word.hasMatch() && isAbbreviation(word.captured(1)))
                continue;
        }
        const QString sentence = paragraph.mid(start, end.capturedEnd() - start).trimmed();
        if (!sentence.isEmpty())
            found.append(sentence);
        start = end.capturedEnd();
    }
    const QString rest = paragraph.mid(start).trimmed();
    if (!rest.isEmpty())
        found.append(rest);
    return found;
}

QString sentenceRange(const QString &paragraph, int first, int last)
{
    const QStringList all = sentences(paragraph);
    if (first < 1 || last < first || last > all.size())
        throw std::runtime_error(QStringLiteral("sentences %1-%2 asked of a paragraph of %3")
                                     .arg(first)
                                     .arg(last)
                                     .arg(all.size())
                                     .toStdString());
    return all.mid(first - 1, last - first + 1).join(QLatin1Char(' '));
}

} // namespace tools::quotes
