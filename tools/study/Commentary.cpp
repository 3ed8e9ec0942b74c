#include "study/Commentary.h"

#include "bible/KjvBooks.h"

#include <QRegularExpression>

#include <algorithm>

namespace tools::study {

namespace {

// The markers that begin a part, in the order they may follow one another in an entry.
const QRegularExpression &partMarker()
{
    static const QRegularExpression marker(
        QStringLiteral("<title type=\"(?:x-ms|main)\">[^<]*</title>"
                       "|<title type=\"x-s2\">[^<]*</title>"
                       "|<hi type=\"bold\">\\s*Verses?\\s+[^<]*</hi>"));
    return marker;
}

// Plain paragraphs from the OSIS of a part.
QString plainText(QString osis)
{
    static const QRegularExpression paragraph(
        QStringLiteral("<div[^>]*type=\"(?:x-p|introduction)\"[^>]*/>|</row>|<lb\\s*/>"));
    static const QRegularExpression cellEnd(QStringLiteral("</cell>\\s*<cell>"));
    static const QRegularExpression droppedTitles(
        QStringLiteral("<title type=\"x-IS\">[^<]*</title>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression verseList(QStringLiteral("#\\(([^)]*)\\)"));
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    osis.remove(droppedTitles);
    osis.replace(cellEnd, QStringLiteral(" "));
    osis.replace(paragraph, QStringLiteral("\n"));
    osis.remove(tags);
    osis.replace(verseList, QStringLiteral("\\1"));
    osis.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    osis.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    osis.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    osis.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    QStringList paragraphs;
    for (const QString &line : osis.split(QLatin1Char('\n'))) {
        const QString text = QString(line).replace(blanks, QStringLiteral(" ")).trimmed();
        if (!text.isEmpty())
            paragraphs.append(text);
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

void appendText(CommentarySection &section, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!section.text.isEmpty())
        section.text += QStringLiteral("\n\n");
    section.text += text;
}

bool before(int chapterA, int verseA, int chapterB, int verseB)
{
    return chapterA < chapterB || (chapterA == chapterB && verseA < verseB);
}

} // namespace

QList<CommentarySection> commentarySections(const QList<CommentaryEntry> &entries,
                                            const VerseCounter &verseCount)
{
    QList<CommentarySection> sections;
    static const QRegularExpression chapterTitle(QStringLiteral(">\\s*Chapter\\s+(\\d+)\\s*<"));
    static const QRegularExpression versesTitle(QStringLiteral("Verses?\\s+(\\d+)(?:-(\\d+))?"));
    for (const CommentaryEntry &entry : entries) {
        const QString &osis = entry.osis;
        QList<QRegularExpressionMatch> markers;
        for (auto match = partMarker().globalMatch(osis); match.hasNext();)
            markers.append(match.next());
        const qsizetype headings =
            std::count_if(markers.cbegin(), markers.cend(), [](const QRegularExpressionMatch &m) {
                return m.captured(0).startsWith(QLatin1String("<hi"));
            });
        // Words before the first marker continue the part before.
        const QString lead =
            plainText(osis.left(markers.isEmpty() ? osis.size() : markers.first().capturedStart()));
        if (!sections.isEmpty() && sections.last().book == entry.book)
            appendText(sections.last(), lead);
        for (qsizetype i = 0; i < markers.size(); ++i) {
            const QRegularExpressionMatch &marker = markers.at(i);
            const qsizetype end =
                i + 1 < markers.size() ? markers.at(i + 1).capturedStart() : osis.size();
            CommentarySection section;
            section.book = entry.book;
            const QString tag = marker.captured(0);
            if (tag.contains(QLatin1String("x-ms")) || tag.contains(QLatin1String("\"main\""))) {
                section.kind = CommentarySection::Kind::Book;
                section.firstChapter = section.firstVerse = 1;
                int chapters = 1;
                while (verseCount(entry.book, chapters + 1) > 0)
                    ++chapters;
                section.lastChapter = chapters;
                section.lastVerse = verseCount(entry.book, chapters);
            } else if (tag.contains(QLatin1String("x-s2"))) {
                const QRegularExpressionMatch number = chapterTitle.match(tag);
                const int chapter =
                    number.hasMatch() ? number.captured(1).toInt() : qMax(1, entry.firstChapter);
                section.kind = CommentarySection::Kind::Chapter;
                section.firstChapter = section.lastChapter = chapter;
                section.firstVerse = 1;
                section.lastVerse = verseCount(entry.book, chapter);
            } else {
                section.kind = CommentarySection::Kind::Verses;
                const int chapter = qMax(1, entry.firstChapter);
                if (headings == 1) {
                    // The keys the entry is linked to; they agree with the heading but for
                    // a handful of misprinted headings, and they alone can cross a chapter.
                    section.firstChapter = chapter;
                    section.firstVerse = qMax(1, entry.firstVerse);
                    section.lastChapter = entry.lastChapter;
                    section.lastVerse = qMax(1, entry.lastVerse);
                } else {
                    const QRegularExpressionMatch range = versesTitle.match(tag);
                    section.firstChapter = section.lastChapter = chapter;
                    section.firstVerse = range.captured(1).toInt();
                    section.lastVerse = range.captured(2).isEmpty() ? section.firstVerse
                                                                    : range.captured(2).toInt();
                }
            }
            section.text = plainText(osis.mid(marker.capturedEnd(), end - marker.capturedEnd()));
            sections.append(section);
        }
    }
    // A book whose first chapter has no title of its own: what follows the book's title is
    // that chapter's outline or comment, not an introduction to the book.
    for (CommentarySection &section : sections) {
        if (section.kind != CommentarySection::Kind::Book)
            continue;
        const bool chapterOneTitled =
            std::any_of(sections.cbegin(), sections.cend(), [&](const CommentarySection &other) {
                return other.book == section.book && other.kind == CommentarySection::Kind::Chapter
                    && other.firstChapter == 1;
            });
        if (!chapterOneTitled) {
            section.kind = CommentarySection::Kind::Chapter;
            section.lastChapter = 1;
            section.lastVerse = verseCount(section.book, 1);
        }
    }
    // A section goes on over the empty verses after it, up to the next in its chapter.
    for (qsizetype i = 0; i < sections.size(); ++i) {
        CommentarySection &section = sections[i];
        if (section.kind != CommentarySection::Kind::Verses)
            continue;
        int lastVerse = verseCount(section.book, section.lastChapter);
        for (qsizetype j = i + 1; j < sections.size(); ++j) {
            const CommentarySection &next = sections.at(j);
            if (next.book != section.book || next.firstChapter != section.lastChapter)
                break;
            if (next.kind == CommentarySection::Kind::Verses) {
                lastVerse = next.firstVerse - 1;
                break;
            }
        }
        if (before(section.lastChapter, section.lastVerse, section.lastChapter, lastVerse))
            section.lastVerse = lastVerse;
    }
    sections.removeIf([](const CommentarySection &section) { return section.text.isEmpty(); });
    return sections;
}

QString sectionHeading(const CommentarySection &section)
{
    const QString book = KjvBooks::book(section.book).name;
    switch (section.kind) {
    case CommentarySection::Kind::Book:
        return book;
    case CommentarySection::Kind::Chapter:
        return QStringLiteral("%1 %2").arg(book).arg(section.firstChapter);
    case CommentarySection::Kind::Verses:
        break;
    }
    QString heading =
        QStringLiteral("%1 %2:%3").arg(book).arg(section.firstChapter).arg(section.firstVerse);
    if (section.lastChapter != section.firstChapter)
        heading += QStringLiteral("-%1:%2").arg(section.lastChapter).arg(section.lastVerse);
    else if (section.lastVerse != section.firstVerse)
        heading += QStringLiteral("-%1").arg(section.lastVerse);
    return heading;
}

} // namespace tools::study
