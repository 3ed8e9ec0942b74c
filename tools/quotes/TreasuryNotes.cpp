#include "quotes/TreasuryNotes.h"

#include "quotes/OsisText.h"

#include <QRegularExpression>

namespace tools::quotes {

namespace {

using Style = StyledRun::Style;

// The notes sections: from their heading to the next heading.
QStringList notesSections(const QString &osis)
{
    static const QRegularExpression heading(
        QStringLiteral("<title type=\"x-s\">EXPLANATORY NOTES[^<]*</title>(.*?)(?=<title|$)"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList sections;
    for (auto match = heading.globalMatch(osis); match.hasNext();)
        sections.append(match.next().captured(1));
    return sections;
}

QStringList paragraphs(const QString &section)
{
    static const QRegularExpression paragraph(
        QStringLiteral("<div sID=\"[^\"]*\" type=\"x-p\"/>(.*?)<div eID=\"[^\"]*\" type=\"x-p\"/>"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList found;
    for (auto match = paragraph.globalMatch(section); match.hasNext();)
        found.append(match.next().captured(1));
    return found;
}

// "Verse 4.", "Verses 1, 2.", "Ver. 3.", "Whole Psalm.", "Title." at the head of an extract.
const QRegularExpression &labelPattern()
{
    static const QRegularExpression label(QStringLiteral(
        "^\\s*(?:(Whole Psalm|Title)|(?:Verses?|Ver\\.)\\s*([0-9][0-9 ,\\-–]*))\\.\\s*"));
    return label;
}

QString versesOf(const QRegularExpressionMatch &label)
{
    QString verses = label.captured(2).trimmed();
    verses.replace(QStringLiteral("–"), QStringLiteral("-"));
    verses.replace(QRegularExpression(QStringLiteral("\\s*-\\s*")), QStringLiteral("-"));
    return verses;
}

struct Piece
{
    QString verses;
    QList<StyledRun> runs;
};

// Splits a paragraph at its labels; a label is bold, or italic, or plain text at the very start.
QList<Piece> pieces(const QList<StyledRun> &runs, QString verses)
{
    QList<Piece> found;
    Piece current { verses, {} };
    bool dropLemma = false;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        StyledRun run = runs.at(i);
        const auto label = labelPattern().match(run.text);
        const bool atStart = i == 0;
        if (label.hasMatch() && (run.style != Style::Plain || atStart)) {
            const QString rest = run.text.mid(label.capturedEnd());
            if (run.style == Style::Plain || rest.trimmed().isEmpty()) {
                if (!current.runs.isEmpty())
                    found.append(current);
                current = Piece { versesOf(label), {} };
                dropLemma = run.style == Style::Bold;
                run.text = rest;
                if (run.text.trimmed().isEmpty())
                    continue;
            }
        }
        // The verse words quoted in italics after a bold label are the lemma, not the writer's.
        if (dropLemma && run.text.trimmed().isEmpty())
            continue;
        if (dropLemma && run.style == Style::Italic) {
            const QString trimmed = run.text.trimmed();
            dropLemma = false;
            if (trimmed.startsWith(QLatin1Char('"')) || trimmed.startsWith(QChar(0x201C)))
                continue;
        }
        dropLemma = false;
        current.runs.append(run);
    }
    if (!current.runs.isEmpty())
        found.append(current);
    return found;
}

struct Attribution
{
    QString writer;
    QString work;
    QString year;
    QString spill; // the writer's last words, when the italics began before the name
};

// Titles lose their quotation marks (they are often unbalanced) and surrounding punctuation,
// single quotation marks at their edges included (the fortunes' cleaner keeps those).
QString withoutAnyQuotes(QString text)
{
    static const QRegularExpression edges(QStringLiteral("^[\\s'‘’,.;:]+|[\\s'‘’,.;:]+$"));
    text.remove(QLatin1Char('"')).remove(QChar(0x201C)).remove(QChar(0x201D));
    return text.remove(edges);
}

Attribution attributionOf(const QString &italic, const QString &tail)
{
    static const QRegularExpression yearPattern(
        QStringLiteral("(1[0-9]{3}(?:\\s*[-–]\\s*[0-9]{2,4})?)"));
    static const QRegularExpression inWork(QStringLiteral(",?\\s+in\\s+(?:his\\s+|her\\s+)?"));
    Attribution attribution;
    QString text = collapsedBlanks(italic);
    const auto year = yearPattern.match(tail);
    if (year.hasMatch()) {
        attribution.year = year.captured(1);
        attribution.year.replace(QRegularExpression(QStringLiteral("\\s*[-–]\\s*")),
                                 QStringLiteral("-"));
    }
    // The last sentence of the extract sometimes runs into the writer's italics ("Love begets
    // love. Adam Clarke"): a word of small letters closing a sentence cannot be part of a name.
    static const QRegularExpression sentenceEnd(
        QStringLiteral("^(.*[a-z]{2,}[.!?][\"”']?)\\s+(?=[A-Z—])"));
    const auto spilled = sentenceEnd.match(text);
    if (spilled.hasMatch()) {
        attribution.spill = spilled.captured(1);
        text = text.mid(spilled.capturedEnd());
    }
    static const QRegularExpression leadingDash(
        QStringLiteral("^[—–-]+\\s*|^(?:Condensed )?[Ff]rom\\s+"));
    text.remove(leadingDash);
    // Verse words sometimes run into the writer's italics: keep what follows the last quote.
    static const QRegularExpression quotedLead(QStringLiteral("^.*[\"”']\\s+(?=[A-Z])"));
    text.remove(quotedLead);
    const auto work = inWork.match(text);
    if (work.hasMatch()) {
        attribution.work = withoutAnyQuotes(text.mid(work.capturedEnd()));
        // "in loc." points at the writer's comment on the verse, not at a work.
        static const QRegularExpression inLoco(QStringLiteral("^loc(?:o|\\.)?$"));
        if (inLoco.match(attribution.work).hasMatch())
            attribution.work.clear();
        text.truncate(work.capturedStart());
    } else {
        // "Thomas Watson's Saints Spiritual Delight"
        static const QRegularExpression possessive(
            QStringLiteral("^((?:[A-Z][\\w.]*\\s+)*[A-Z]\\w+)'s\\s+([\"“]?[A-Z].*)$"));
        const auto owner = possessive.match(text);
        if (owner.hasMatch()) {
            attribution.work = withoutAnyQuotes(owner.captured(2));
            text = owner.captured(1);
        }
    }
    static const QRegularExpression degree(QStringLiteral(",?\\s+D\\.\\s?D\\.?$"));
    attribution.writer = withoutAnyQuotes(withoutAnyQuotes(text).remove(degree));
    return attribution;
}

// What may follow the writer's italics: a year or span of years, punctuation, "etc.".
bool isTail(const QString &text)
{
    static const QRegularExpression tail(
        QStringLiteral("^[\\s,;]*(?:\\(?1[0-9]{3}(?:\\s*[-–]\\s*[0-9]{2,4})?\\)?)?[\\s,.;)]*(?:"
                       "etc\\.)?[\\s,.]*$"));
    return tail.match(text).hasMatch();
}

bool isIbid(const QString &writer)
{
    static const QRegularExpression ibid(QStringLiteral("^(?:ibid|ib|idem|the same)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return ibid.match(writer).hasMatch();
}

} // namespace

QList<TreasuryExtract> parseTreasuryNotes(int psalm, const QString &osis)
{
    QList<TreasuryExtract> extracts;
    for (const QString &section : notesSections(osis)) {
        for (const QString &paragraph : paragraphs(section)) {
            for (const Piece &piece : pieces(styledRuns(paragraph), QString())) {
                // The writer is the last italic run, followed at most by a year.
                qsizetype last = piece.runs.size() - 1;
                QString tail;
                while (last >= 0 && piece.runs.at(last).style == Style::Plain
                       && isTail(tail + piece.runs.at(last).text)) {
                    tail = piece.runs.at(last).text + tail;
                    --last;
                }
                if (last <= 0 || piece.runs.at(last).style != Style::Italic)
                    continue;
                Attribution attribution = attributionOf(piece.runs.at(last).text, tail);
                QString body;
                for (qsizetype i = 0; i < last; ++i)
                    body += piece.runs.at(i).text;
                static const QRegularExpression trailingDash(QStringLiteral("[\\s—–-]+$"));
                body = collapsedBlanks(body + QLatin1Char(' ') + attribution.spill)
                           .remove(trailingDash);
                if (body.isEmpty() || attribution.writer.isEmpty())
                    continue;
                if (isIbid(attribution.writer)) {
                    if (extracts.isEmpty())
                        continue;
                    attribution.writer = extracts.last().writer;
                    if (attribution.work.isEmpty())
                        attribution.work = extracts.last().work;
                }
                TreasuryExtract extract;
                extract.psalm = psalm;
                extract.ordinal = int(extracts.size()) + 1;
                extract.verses = piece.verses;
                extract.text = body;
                extract.writer = attribution.writer;
                extract.work = attribution.work;
                extract.year = attribution.year;
                extracts.append(extract);
            }
        }
    }
    return extracts;
}

} // namespace tools::quotes
