#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace reference {

// A piece of a reference record that stands on its own: a dictionary entry, one quotation,
// a paragraph of a sermon record. Positions count characters with each line break as one
// character, as a text view counts them.
struct RecordUnit
{
    QString heading; // the entry's headword, the quotation's author, the sermon record's title
    QString text;
    qsizetype start = 0;
    qsizetype length = 0;
};

// The entries of a dictionary record (`topic` is its key in the dictionary list): a name of
// Bible Names, a headword of the Bible dictionary, a sub-topic of a topical text-book entry
// (its heading the entry's headword), a word of Word Usage. The record's opening paragraph,
// which says what the record holds, is no entry.
QList<RecordUnit> dictionaryEntries(const QString &topic, QStringView recordText);

// The work a dictionary record comes from, for a source line: "Nave's Topical Bible".
QString dictionaryWork(const QString &topic);

// The quotations of a quotations record: each paragraph after the record's title line, its
// heading the author line ("-- Mark Twain") without the dashes; empty where none is given.
QList<RecordUnit> quotations(QStringView recordText);

// The paragraphs of a sermon record after its title line, each headed by that title.
QList<RecordUnit> sermonParagraphs(QStringView recordText);

// Every paragraph of a commentary section, without a heading of its own (the section's
// heading is its record's subject).
QList<RecordUnit> commentaryParagraphs(QStringView recordText);

// The unit holding `position`, or the first unit after it; nullptr when there is none.
const RecordUnit *unitAt(const QList<RecordUnit> &units, qsizetype position);

} // namespace reference
