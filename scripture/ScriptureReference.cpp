#include "scripture/ScriptureReference.h"

#include "scripture/Books.h"
#include "scripture/ReferenceReader.h"

#include <QStringList>

namespace scripture {

ParseListResult parseReferenceList(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    const reading::BookAt book = reading::bookAt(text, start, reading::Names::AnyCase);
    const reading::ReadList list = reading::readList(text, start, book, reading::Names::AnyCase);
    if (list.items.isEmpty() || !text.sliced(list.end).trimmed().isEmpty())
        return {};
    ParseListResult result;
    for (const reading::ReadItem &item : list.items) {
        if (!item.error.isEmpty())
            return { {}, item.error };
        result.references.append(item.reference);
    }
    return result;
}

ParseResult parseReference(QStringView text)
{
    ParseListResult list = parseReferenceList(text);
    if (list.references.isEmpty())
        return { std::nullopt, list.error };
    return { list.references.constFirst(), {} };
}

QString formatReference(const ScriptureReference &reference)
{
    const Book *book = bookByNumber(reference.first.book);
    if (!book)
        return {};
    const VerseId &first = reference.first;
    const VerseId &last = reference.last;
    if (last.book != first.book) {
        const Book *lastBook = bookByNumber(last.book);
        const QString lastName = lastBook ? lastBook->name : QString();
        if (reference.wholeChapter)
            return QStringLiteral("%1 %2-%3 %4")
                .arg(book->name)
                .arg(first.chapter)
                .arg(lastName)
                .arg(last.chapter);
        return QStringLiteral("%1 %2:%3-%4 %5:%6")
            .arg(book->name)
            .arg(first.chapter)
            .arg(first.verse)
            .arg(lastName)
            .arg(last.chapter)
            .arg(last.verse);
    }
    if (book->chapterCount() == 1) {
        if (reference.wholeChapter)
            return book->name;
        if (first.verse == last.verse)
            return QStringLiteral("%1 %2").arg(book->name).arg(first.verse);
        return QStringLiteral("%1 %2-%3").arg(book->name).arg(first.verse).arg(last.verse);
    }
    if (reference.wholeChapter) {
        if (first.chapter == last.chapter)
            return QStringLiteral("%1 %2").arg(book->name).arg(first.chapter);
        return QStringLiteral("%1 %2-%3").arg(book->name).arg(first.chapter).arg(last.chapter);
    }
    if (first.chapter != last.chapter)
        return QStringLiteral("%1 %2:%3-%4:%5")
            .arg(book->name)
            .arg(first.chapter)
            .arg(first.verse)
            .arg(last.chapter)
            .arg(last.verse);
    if (first.verse == last.verse)
        return QStringLiteral("%1 %2:%3").arg(book->name).arg(first.chapter).arg(first.verse);
    return QStringLiteral("%1 %2:%3-%4")
        .arg(book->name)
        .arg(first.chapter)
        .arg(first.verse)
        .arg(last.verse);
}

QString listSummary(const QList<ScriptureReference> &references)
{
    if (references.isEmpty())
        return {};
    QStringList names;
    for (const ScriptureReference &reference : references)
        names << formatReference(reference);
    return QStringLiteral("%1, the first of %2 references: %3.")
        .arg(names.constFirst())
        .arg(references.size())
        .arg(names.join(QStringLiteral("; ")));
}

} // namespace scripture
