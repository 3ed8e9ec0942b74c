#include "QuoteSelection.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <stdexcept>

namespace tools::quotes {

namespace {

[[noreturn]] void refuse(int line, const QString &why)
{
    throw std::runtime_error(
        QStringLiteral("topics.txt line %1: %2").arg(line).arg(why).toStdString());
}

// Lines without comments (from " #" or a leading "#") and without trailing blanks.
QStringList contentLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.startsWith(QLatin1Char('#')))
            line.clear();
        const qsizetype comment = line.indexOf(QStringLiteral(" #"));
        if (comment >= 0)
            line.truncate(comment);
        line.remove(QRegularExpression(QStringLiteral("\\s+$")));
    }
    return lines;
}

SelectedQuote treasuryQuote(int line, QString arguments)
{
    QString writtenBy;
    const qsizetype equals = arguments.indexOf(QStringLiteral(" = "));
    if (equals >= 0) {
        writtenBy = arguments.mid(equals + 3).trimmed();
        arguments.truncate(equals);
    }
    static const QRegularExpression form(
        QStringLiteral("^([0-9]+)#([0-9]+) ([0-9a-f]{8})(?: s([0-9]+)(?:-([0-9]+))?)?$"));
    const auto match = form.match(arguments);
    if (!match.hasMatch())
        refuse(line, QStringLiteral("expected \"td <psalm>#<n> <id> [s<first>-<last>]\""));
    SelectedQuote quote;
    quote.source = SelectedQuote::Source::Treasury;
    quote.line = line;
    quote.psalm = match.captured(1).toInt();
    quote.ordinal = match.captured(2).toInt();
    quote.id = match.captured(3);
    quote.firstSentence = match.captured(4).toInt();
    quote.lastSentence =
        match.captured(5).isEmpty() ? quote.firstSentence : match.captured(5).toInt();
    quote.writtenBy = writtenBy;
    return quote;
}

SelectedQuote fortuneQuote(int line, QString arguments)
{
    QString work;
    const qsizetype equals = arguments.indexOf(QStringLiteral(" = "));
    if (equals >= 0) {
        work = arguments.mid(equals + 3).trimmed();
        arguments.truncate(equals);
    }
    static const QRegularExpression form(QStringLiteral("^([a-z][a-z-]*) ([0-9a-f]{8})( verse)?$"));
    const auto match = form.match(arguments);
    if (!match.hasMatch())
        refuse(line, QStringLiteral("expected \"fortune <file> <id> [verse] [= <work>]\""));
    SelectedQuote quote;
    quote.source = SelectedQuote::Source::Fortune;
    quote.line = line;
    quote.file = match.captured(1);
    quote.id = match.captured(2);
    quote.keepLines = !match.captured(3).isEmpty();
    quote.work = work;
    return quote;
}

SelectedQuote kjvQuote(int line, const QString &arguments)
{
    SelectedQuote quote;
    quote.source = SelectedQuote::Source::Kjv;
    quote.line = line;
    const qsizetype bar = arguments.indexOf(QLatin1Char('|'));
    quote.reference = (bar < 0 ? arguments : arguments.left(bar)).trimmed();
    quote.speaker = bar < 0 ? QString() : arguments.mid(bar + 1).trimmed();
    if (quote.reference.isEmpty())
        refuse(line, QStringLiteral("a kjv line needs a reference"));
    return quote;
}

} // namespace

QList<TopicSelection> parseTopicSelection(const QString &text)
{
    QList<TopicSelection> topics;
    const QStringList lines = contentLines(text);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int line = int(index) + 1;
        const QString &content = lines.at(index);
        if (content.isEmpty())
            continue;
        if (content.startsWith(QLatin1Char('[')) && content.endsWith(QLatin1Char(']'))) {
            topics.append({ content.mid(1, content.size() - 2), QString(), {} });
            continue;
        }
        if (topics.isEmpty())
            refuse(line, QStringLiteral("a line before the first [topic]"));
        const qsizetype space = content.indexOf(QLatin1Char(' '));
        const QString word = content.left(space);
        const QString arguments = space < 0 ? QString() : content.mid(space + 1).trimmed();
        TopicSelection &topic = topics.last();
        if (word == QLatin1String("title"))
            topic.title = arguments;
        else if (word == QLatin1String("td"))
            topic.quotes.append(treasuryQuote(line, arguments));
        else if (word == QLatin1String("fortune"))
            topic.quotes.append(fortuneQuote(line, arguments));
        else if (word == QLatin1String("kjv"))
            topic.quotes.append(kjvQuote(line, arguments));
        else
            refuse(line, QStringLiteral("unknown line \"%1\"").arg(word));
    }
    return topics;
}

QList<Writer> parseWriters(const QString &text)
{
    QList<Writer> writers;
    const QStringList lines = contentLines(text);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (lines.at(index).isEmpty())
            continue;
        const QStringList fields = lines.at(index).split(QLatin1Char('|'));
        bool isYear = false;
        Writer writer;
        writer.name = fields.value(0).trimmed();
        writer.died = fields.value(1).trimmed().toInt(&isYear);
        if (fields.size() > 3 || writer.name.isEmpty() || !isYear)
            throw std::runtime_error(QStringLiteral("writers.txt line %1: expected "
                                                    "\"Name | year of death | other spellings\"")
                                         .arg(index + 1)
                                         .toStdString());
        for (const QString &spelling : fields.value(2).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!spelling.trimmed().isEmpty())
                writer.otherSpellings.append(spelling.trimmed());
        writers.append(writer);
    }
    return writers;
}

QStringList parseWordList(const QString &text)
{
    QStringList words;
    for (const QString &line : contentLines(text))
        if (!line.trimmed().isEmpty())
            words.append(line.trimmed());
    return words;
}

QString textId(const QByteArray &bytes)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(8));
}

QString fortuneAttribution(const QString &writer, const QString &reviewersWork,
                           const QString &fortunesWork)
{
    // A proverb is the people's, not the man's who wrote it down: "= proverb (1546)".
    static const QRegularExpression proverb(QStringLiteral("^proverb( \\(.+\\))?$"));
    const QRegularExpressionMatch collected = proverb.match(reviewersWork);
    if (collected.hasMatch())
        return QStringLiteral("-- an old proverb, as %1 recorded it%2")
            .arg(writer, collected.captured(1));
    QString attribution = QStringLiteral("-- ") + writer;
    if (!reviewersWork.isEmpty())
        attribution += QStringLiteral(", ") + reviewersWork;
    else if (!fortunesWork.isEmpty())
        attribution += QStringLiteral(", ") + fortunesWork;
    return attribution;
}

} // namespace tools::quotes
