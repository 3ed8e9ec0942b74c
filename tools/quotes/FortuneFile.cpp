#include "FortuneFile.h"

#include "QuoteSelection.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace tools::quotes {

namespace {

// The "people" file underlines and emboldens with "x\bx": keep the character written last.
QString withoutOverstrikes(QString text)
{
    static const QRegularExpression overstrike(QStringLiteral(".\\x08"));
    return text.remove(overstrike);
}

// Titles lose their quotation marks (they are often unbalanced) and surrounding punctuation.
QString withoutQuotes(QString text)
{
    static const QRegularExpression edges(QStringLiteral("^[\\s,.;:]+|[\\s,.;:]+$"));
    text.remove(QLatin1Char('"')).remove(QChar(0x201C)).remove(QChar(0x201D));
    return text.remove(edges);
}

FortuneEntry entryOf(const QByteArray &raw)
{
    FortuneEntry entry;
    entry.id = textId(raw);
    QStringList lines = withoutOverstrikes(QString::fromUtf8(raw)).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.trimmed();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    // The attribution is the last line that starts with "--", with any lines after it.
    static const QRegularExpression dashes(QStringLiteral("^--+\\s*(\\S.*)$"));
    for (qsizetype i = lines.size() - 1; i > 0; --i) {
        const auto match = dashes.match(lines.at(i));
        if (!match.hasMatch())
            continue;
        const QString attribution =
            QStringList(lines.mid(i)).join(QLatin1Char(' ')).mid(match.capturedStart(1));
        const qsizetype comma = attribution.indexOf(QLatin1Char(','));
        entry.writer = withoutQuotes(comma < 0 ? attribution : attribution.left(comma));
        entry.work = comma < 0 ? QString() : withoutQuotes(attribution.mid(comma + 1));
        lines = lines.mid(0, i);
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        break;
    }
    entry.lines = lines;
    return entry;
}

} // namespace

QList<FortuneEntry> parseFortuneFile(const QByteArray &contents)
{
    QList<FortuneEntry> entries;
    QByteArray current;
    const auto flush = [&] {
        if (!current.trimmed().isEmpty())
            entries.append(entryOf(current));
        current.clear();
    };
    for (const QByteArray &line : contents.split('\n')) {
        if (line == "%") {
            flush();
            continue;
        }
        current += line;
        current += '\n';
    }
    flush();
    return entries;
}

QList<FortuneEntry> readFortuneFile(const QString &name)
{
    static const QRegularExpression safeName(QStringLiteral("^[a-z][a-z-]*$"));
    if (!safeName.match(name).hasMatch())
        throw std::runtime_error(
            QStringLiteral("not a fortune file name: %1").arg(name).toStdString());
    QFile file(QStringLiteral("/usr/share/games/fortunes/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("cannot read the fortune file %1 (packages fortunes, "
                           "fortunes-min): %2")
                .arg(file.fileName(), file.errorString())
                .toStdString());
    return parseFortuneFile(file.readAll());
}

} // namespace tools::quotes
