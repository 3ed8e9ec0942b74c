#include "app/SourcedPassage.h"

#include "reference/RecordUnits.h"
#include "scripture/BibleText.h"
#include "searchall/SearchIndex.h"

#include <QStringList>

#include <algorithm>

namespace app {

namespace {

const QString kDash = QStringLiteral("\u2014 ");

QStringList linesOf(const QString &text)
{
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    unified.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return unified.split(QLatin1Char('\n'));
}

// Lines joined again without the blank lines at either end.
QString trimmedLines(QStringList lines)
{
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines.join(QStringLiteral("\r\n"));
}

SourcedPassage biblePassage(QStringView recordText, qsizetype start, qsizetype end,
                            const QString &selected)
{
    QStringList kept;
    for (const QString &line : linesOf(scripture::withoutVerseNumbers(selected))) {
        if (!scripture::isChapterHeading(line) && !line.trimmed().isEmpty())
            kept << line;
    }
    const auto covered = scripture::versesCovered(scripture::verseLines(recordText), start, end);
    return { trimmedLines(kept),
             covered ? kDash + scripture::formatReference(*covered) + QStringLiteral(" (KJV)")
                     : QString() };
}

SourcedPassage quotationPassage(QStringView recordText, qsizetype start, const QString &selected)
{
    const QList<reference::RecordUnit> units = reference::quotations(recordText);
    const reference::RecordUnit *unit = reference::unitAt(units, start);
    QStringList lines = linesOf(selected);
    // The author line, when selected too, is given once: as the source line.
    if (unit && !unit->heading.isEmpty()) {
        lines.removeIf([unit](const QString &line) {
            return line.trimmed() == QStringLiteral("-- ") + unit->heading;
        });
    }
    return { trimmedLines(lines),
             unit && !unit->heading.isEmpty() ? kDash + unit->heading : QString() };
}

SourcedPassage dictionaryPassage(const QString &topic, QStringView recordText, qsizetype start,
                                 qsizetype end, const QString &selected)
{
    const QList<reference::RecordUnit> units = reference::dictionaryEntries(topic, recordText);
    const reference::RecordUnit *unit = reference::unitAt(units, start);
    QString source = kDash + reference::dictionaryWork(topic);
    // Named only when the selection reaches into the entry, not when it lies in the
    // record's opening paragraph before the first entry.
    if (unit && unit->start < std::max(end, start + 1))
        source += QStringLiteral(", ") + unit->heading;
    return { trimmedLines(linesOf(selected)), source };
}

SourcedPassage sermonPassage(QStringView recordText, const QString &selected)
{
    const QStringList record = linesOf(recordText.toString());
    const QString title = record.isEmpty() ? QString() : record.first().trimmed();
    return { trimmedLines(linesOf(selected)), title.isEmpty() ? QString() : kDash + title };
}

} // namespace

QString SourcedPassage::joined() const
{
    if (sourceLine.isEmpty())
        return text;
    return text + QStringLiteral("\r\n") + sourceLine;
}

SourcedPassage sourcedPassage(PassageSource source, const QString &topic, QStringView recordText,
                              qsizetype start, qsizetype end, const QString &selected)
{
    switch (source) {
    case PassageSource::Bible:
        return biblePassage(recordText, start, end, selected);
    case PassageSource::Quotation:
        return quotationPassage(recordText, start, selected);
    case PassageSource::Dictionary:
        return dictionaryPassage(topic, recordText, start, end, selected);
    case PassageSource::Sermon:
        return sermonPassage(recordText, selected);
    }
    return {};
}

} // namespace app

namespace app {

QString commentaryPlace(const QString &heading)
{
    // "John 3:1-21" is on John 3; "John 3" on itself; a book's introduction on the book.
    const qsizetype colon = heading.indexOf(QLatin1Char(':'));
    return colon < 0 ? heading : heading.left(colon);
}

SourcedPassage sourcedHit(const searchall::Hit &hit)
{
    const QString text = trimmedLines(linesOf(hit.text));
    switch (hit.source) {
    case searchall::Source::Bible:
        return { text,
                 kDash + scripture::formatReference({ hit.verse, hit.verse, false })
                     + QStringLiteral(" (KJV)") };
    case searchall::Source::Dictionary:
        return {
            text, kDash + reference::dictionaryWork(hit.topic) + QStringLiteral(", ") + hit.heading
        };
    case searchall::Source::Quotations:
    case searchall::Source::Sermons:
        return { text, hit.heading.isEmpty() ? QString() : kDash + hit.heading };
    case searchall::Source::WebBible:
        return { text,
                 kDash + scripture::formatReference({ hit.verse, hit.verse, false })
                     + QStringLiteral(" (WEB)") };
    case searchall::Source::Commentary:
        return { text,
                 kDash + QStringLiteral("Matthew Henry, Concise Commentary on ")
                     + commentaryPlace(hit.topic) };
    case searchall::Source::Composition:
    case searchall::Source::Library:
        break;
    }
    return { hit.title, QString() };
}

} // namespace app
