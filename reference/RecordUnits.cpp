#include "reference/RecordUnits.h"

#include <QRegularExpression>

namespace reference {

namespace {

struct Line
{
    QStringView text;
    qsizetype start;
};

// The record's lines with their positions; CR LF, CR and LF each end a line.
QList<Line> linesOf(QStringView text)
{
    QList<Line> lines;
    qsizetype position = 0;
    qsizetype index = 0;
    while (index <= text.size()) {
        qsizetype end = index;
        while (end < text.size() && text.at(end) != QLatin1Char('\n')
               && text.at(end) != QLatin1Char('\r'))
            ++end;
        lines.append({ text.mid(index, end - index), position });
        position += end - index + 1;
        if (end + 1 < text.size() && text.at(end) == QLatin1Char('\r')
            && text.at(end + 1) == QLatin1Char('\n'))
            ++end;
        index = end + 1;
    }
    return lines;
}

bool isBlank(QStringView line)
{
    return line.trimmed().isEmpty();
}

// Runs of non-blank lines, as [first, last] line indexes.
QList<std::pair<qsizetype, qsizetype>> paragraphsOf(const QList<Line> &lines)
{
    QList<std::pair<qsizetype, qsizetype>> paragraphs;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isBlank(lines.at(i).text))
            continue;
        qsizetype last = i;
        while (last + 1 < lines.size() && !isBlank(lines.at(last + 1).text))
            ++last;
        paragraphs.append({ i, last });
        i = last;
    }
    return paragraphs;
}

RecordUnit unitOf(const QList<Line> &lines, qsizetype first, qsizetype last, const QString &heading)
{
    QStringList text;
    for (qsizetype i = first; i <= last; ++i)
        text << lines.at(i).text.toString();
    const qsizetype start = lines.at(first).start;
    return { heading, text.join(QLatin1Char('\n')), start,
             lines.at(last).start + lines.at(last).text.size() - start };
}

bool isIndented(QStringView line)
{
    return !line.isEmpty() && line.at(0).isSpace();
}

} // namespace

QString dictionaryWork(const QString &topic)
{
    if (topic.startsWith(QLatin1String("BibleNames")))
        return QStringLiteral("Bible Names (Strong's dictionaries)");
    if (topic.startsWith(QLatin1String("WordUsage")))
        return QStringLiteral("Word Usage of the King James Version");
    return QStringLiteral("Nave's Topical Bible");
}

QList<RecordUnit> dictionaryEntries(const QString &topic, QStringView recordText)
{
    const QList<Line> lines = linesOf(recordText);
    const auto paragraphs = paragraphsOf(lines);
    QList<RecordUnit> units;
    if (paragraphs.size() < 2)
        return units;
    const qsizetype bodyStart = paragraphs.at(1).first;

    if (topic.startsWith(QLatin1String("WordUsage"))) {
        // One word a line: "grace: 170 times, first in Genesis 6:8 ..."
        static const QRegularExpression wordLine(QStringLiteral("^([^\\s:]+): [\\d,]+ times?\\b"));
        for (qsizetype i = bodyStart; i < lines.size(); ++i) {
            const QRegularExpressionMatch match = wordLine.match(lines.at(i).text.toString());
            if (match.hasMatch())
                units.append(unitOf(lines, i, i, match.captured(1)));
        }
        return units;
    }

    // The topical text book writes one entry a record: its headword first, then sub-topics
    // that start at the margin. Elsewhere every line at the margin is a headword.
    const bool oneEntry = topic.startsWith(QLatin1String("TopicalText"));
    const QString entryWord = lines.at(bodyStart).text.trimmed().toString();
    qsizetype i = bodyStart;
    while (i < lines.size()) {
        if (isBlank(lines.at(i).text) || isIndented(lines.at(i).text)) {
            ++i;
            continue;
        }
        qsizetype last = i;
        while (last + 1 < lines.size()
               && (isIndented(lines.at(last + 1).text)
                   || (isBlank(lines.at(last + 1).text) && last + 2 < lines.size()
                       && isIndented(lines.at(last + 2).text))))
            ++last;
        units.append(
            unitOf(lines, i, last, oneEntry ? entryWord : lines.at(i).text.trimmed().toString()));
        i = last + 1;
    }
    return units;
}

QList<RecordUnit> quotations(QStringView recordText)
{
    const QList<Line> lines = linesOf(recordText);
    const auto paragraphs = paragraphsOf(lines);
    QList<RecordUnit> units;
    for (qsizetype p = 1; p < paragraphs.size(); ++p) {
        auto [first, last] = paragraphs.at(p);
        QString author;
        const QStringView lastLine = lines.at(last).text;
        if (lastLine.startsWith(QLatin1String("-- ")) && last > first)
            author = lastLine.mid(3).trimmed().toString();
        units.append(unitOf(lines, first, author.isEmpty() ? last : last - 1, author));
        // The unit spans the author line too, so a selection of it belongs to its quotation.
        units.last().length = lines.at(last).start + lastLine.size() - units.last().start;
    }
    return units;
}

QList<RecordUnit> sermonParagraphs(QStringView recordText)
{
    const QList<Line> lines = linesOf(recordText);
    const auto paragraphs = paragraphsOf(lines);
    QList<RecordUnit> units;
    if (paragraphs.isEmpty())
        return units;
    const QString title = lines.at(paragraphs.first().first).text.trimmed().toString();
    for (qsizetype p = 1; p < paragraphs.size(); ++p)
        units.append(unitOf(lines, paragraphs.at(p).first, paragraphs.at(p).second, title));
    return units;
}

QList<RecordUnit> commentaryParagraphs(QStringView recordText)
{
    const QList<Line> lines = linesOf(recordText);
    QList<RecordUnit> units;
    for (const auto &[first, last] : paragraphsOf(lines))
        units.append(unitOf(lines, first, last, QString()));
    return units;
}

const RecordUnit *unitAt(const QList<RecordUnit> &units, qsizetype position)
{
    for (const RecordUnit &unit : units) {
        if (position < unit.start + unit.length)
            return &unit;
    }
    return nullptr;
}

} // namespace reference
