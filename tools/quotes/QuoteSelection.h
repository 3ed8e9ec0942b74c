#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tools::quotes {

// One reviewed quotation of a topic, as data/quotes/topics.txt names it. The file holds only
// where each quotation is found; the text is read from the installed packages.
struct SelectedQuote
{
    enum class Source { Treasury, Fortune, Kjv };
    Source source = Source::Kjv;
    int line = 0; // in topics.txt, for messages

    // td <psalm>#<ordinal> <id> [s<first>[-<last>]] [= <writer, work>]
    int psalm = 0;
    int ordinal = 0;
    int firstSentence = 0; // 0: the whole extract
    int lastSentence = 0;
    QString writtenBy; // in place of the writer and work the extract's italics give, when they are
                       // garbled

    // fortune <file> <id> [verse] [= <work>]
    QString file;
    QString work; // the work the entry comes from, where the fortune names none
    bool keepLines = false; // a poem: keep its line breaks

    // td and fortune: textId() of the extract or of the entry's raw bytes, so a changed
    // package can never put unreviewed text in a record
    QString id;

    // kjv <reference> [| <speaker>]
    QString reference;
    QString speaker;
};

struct TopicSelection
{
    QString key; // the catalogue key, exactly
    QString title; // the record's first line
    QList<SelectedQuote> quotes;
};

// A writer of data/quotes/writers.txt: "Name | year of death | other spelling; other spelling".
struct Writer
{
    QString name;
    int died = 0;
    QStringList otherSpellings;
};

// These throw std::runtime_error naming the line of anything they cannot read.
QList<TopicSelection> parseTopicSelection(const QString &text);
QList<Writer> parseWriters(const QString &text);
// One entry a line; blank lines and lines starting with "#" are skipped.
QStringList parseWordList(const QString &text);

// The first eight hex digits of the SHA-1 of `bytes`.
QString textId(const QByteArray &bytes);

// The attribution line of a fortune: "-- Writer, Work", the reviewer's work in place of the
// fortune's own; a reviewer's "proverb (1546)" credits the words to the people and the writer
// as the man who wrote them down: "-- an old proverb, as John Heywood recorded it (1546)".
QString fortuneAttribution(const QString &writer, const QString &reviewersWork,
                           const QString &fortunesWork);

} // namespace tools::quotes
