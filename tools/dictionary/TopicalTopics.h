#pragma once

#include <QList>
#include <QString>

namespace tools {

// Which part of a Nave's entry a topic takes.
struct NaveSelection
{
    enum class Part {
        WholeEntry,
        OneSection, // the sub-topic named `section` with the lines under it
        BeforeSection, // every line before the sub-topic named `section`
        FromSection, // the sub-topic named `section` and every line after it
    };
    QString headword;
    Part part = Part::WholeEntry;
    QString section;
};

// A topic of the topical text book: its list key, the Nave's entries it is made of, and how
// much verse text each reference gets.
struct TopicalTopic
{
    QString key;
    QString title; // what the record calls the topic
    QString note; // why these entries, where Nave has none of the topic's name
    QList<NaveSelection> sources;
    int versesPerReference = 3;
    int referencesWrittenOut = 0; // per sub-topic; 0 for all, the rest are listed by reference
};

// Our own table: every "TopicalTextBook ..." key of the dictionary list but the index row,
// with the Nave's entry closest to it where Nave has none of that name.
const QList<TopicalTopic> &topicalTopics();

// The key of the record that lists the topics (seven rows of the list share it).
QString topicalIndexKey();

} // namespace tools
