#include "QuoteSources.h"

#include "QuotationRules.h"
#include "Sentences.h"

#include <QRegularExpression>

#include <stdexcept>

namespace tools::quotes {

namespace {

// Fortune writers must be long out of copyright.
constexpr int latestYearOfDeath = 1924;

[[noreturn]] void refuse(const SelectedQuote &quote, const QString &why)
{
    throw std::runtime_error(
        QStringLiteral("topics.txt line %1: %2").arg(quote.line).arg(why).toStdString());
}

QString psalmReference(const TreasuryExtract &extract)
{
    QString reference = QStringLiteral("Psalm %1").arg(extract.psalm);
    if (!extract.verses.isEmpty())
        reference += QLatin1Char(':') + extract.verses;
    return reference;
}

} // namespace

QuoteSources::QuoteSources(const QList<Writer> &writers, const QString &dataDir)
    : m_kjv(dataDir)
{
    for (const Writer &writer : writers) {
        m_writers.insert(writer.name, writer);
        for (const QString &spelling : writer.otherSpellings)
            m_writers.insert(spelling, writer);
    }
}

QString QuoteSources::entry(const SelectedQuote &quote)
{
    switch (quote.source) {
    case SelectedQuote::Source::Treasury:
        return treasuryEntry(quote);
    case SelectedQuote::Source::Fortune:
        return fortuneEntry(quote);
    case SelectedQuote::Source::Kjv:
        return kjvEntry(quote);
    }
    return {};
}

QString QuoteSources::writerName(const QString &asWritten) const
{
    const auto writer = m_writers.find(asWritten);
    return writer == m_writers.end() ? asWritten : writer->name;
}

QString QuoteSources::treasuryEntry(const SelectedQuote &quote)
{
    const QList<TreasuryExtract> &extracts = m_treasury.extracts(quote.psalm);
    if (quote.ordinal < 1 || quote.ordinal > extracts.size())
        refuse(quote,
               QStringLiteral("Psalm %1 has no extract %2").arg(quote.psalm).arg(quote.ordinal));
    const TreasuryExtract &extract = extracts.at(quote.ordinal - 1);
    if (textId(extract.text.toUtf8()) != quote.id)
        refuse(quote,
               QStringLiteral("extract %1#%2 is not the reviewed text")
                   .arg(quote.psalm)
                   .arg(quote.ordinal));
    QString text = extract.text;
    try {
        if (quote.firstSentence > 0)
            text = sentenceRange(extract.text, quote.firstSentence, quote.lastSentence);
    } catch (const std::runtime_error &error) {
        refuse(quote, QString::fromUtf8(error.what()));
    }
    text = mendedQuoteSpacing(text);
    // Writer, work and year as the extract gives them; where it names no work, the work the
    // words are found in is the Treasury itself. A reviewer's attribution replaces all three,
    // since the extract's year is often the writer's dates set after the work.
    QString attribution = QStringLiteral("-- ");
    const QString writer = writerName(extract.writer);
    if (!quote.writtenBy.isEmpty()) {
        attribution += quote.writtenBy;
    } else {
        attribution +=
            extract.work.isEmpty() ? writer : writer + QStringLiteral(", ") + extract.work;
        if (!extract.year.isEmpty())
            attribution += QStringLiteral(" (%1)").arg(extract.year);
        if (extract.work.isEmpty())
            attribution += writer == QLatin1String("C. H. Spurgeon")
                ? QStringLiteral(", The Treasury of David (1869-1885)")
                : QStringLiteral(", quoted in C. H. Spurgeon, The Treasury of David (1869-1885)");
    }
    attribution += QStringLiteral(", on ") + psalmReference(extract);
    return text + QLatin1Char('\n') + attribution;
}

const QList<FortuneEntry> &QuoteSources::fortuneFile(const QString &name)
{
    auto cached = m_fortunes.find(name);
    if (cached == m_fortunes.end())
        cached = m_fortunes.insert(name, readFortuneFile(name));
    return *cached;
}

QString QuoteSources::fortuneEntry(const SelectedQuote &quote)
{
    const QList<FortuneEntry> &entries = fortuneFile(quote.file);
    const auto found =
        std::find_if(entries.begin(), entries.end(),
                     [&quote](const FortuneEntry &entry) { return entry.id == quote.id; });
    if (found == entries.end())
        refuse(quote,
               QStringLiteral("the fortune file %1 has no entry %2").arg(quote.file, quote.id));
    const auto writer = m_writers.find(found->writer);
    if (writer == m_writers.end() || writer->died > latestYearOfDeath)
        refuse(quote,
               QStringLiteral("\"%1\" is not a listed writer who died before %2")
                   .arg(found->writer)
                   .arg(latestYearOfDeath + 1));
    // Prose was wrapped to fit a terminal; the view wraps it again. A poem keeps its lines but
    // not its stanza breaks, since a blank line ends an entry.
    const QString text = quote.keepLines ? QStringList(found->lines)
                                               .filter(QRegularExpression(QStringLiteral("\\S")))
                                               .join(QLatin1Char('\n'))
                                         : found->lines.join(QLatin1Char(' ')).simplified();
    return text + QLatin1Char('\n') + fortuneAttribution(writer->name, quote.work, found->work);
}

QString QuoteSources::kjvEntry(const SelectedQuote &quote)
{
    QString text;
    try {
        text = m_kjv.passage(quote.reference);
    } catch (const std::runtime_error &error) {
        refuse(quote, QString::fromUtf8(error.what()));
    }
    QString attribution = QStringLiteral("-- ");
    if (!quote.speaker.isEmpty())
        attribution += quote.speaker + QStringLiteral(", ");
    attribution += quote.reference + QStringLiteral(" (KJV)");
    return text + QLatin1Char('\n') + attribution;
}

QStringList blockedWordsIn(const QString &text, const QStringList &blocked)
{
    QStringList found;
    for (const QString &word : blocked) {
        const QRegularExpression whole(
            QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)),
            QRegularExpression::CaseInsensitiveOption
                | QRegularExpression::UseUnicodePropertiesOption);
        if (whole.match(text).hasMatch())
            found.append(word);
    }
    return found;
}

} // namespace tools::quotes
