#pragma once

#include <QList>
#include <QString>

namespace tools {

// A line of a decision file of the data folder (one judgement made by hand a line), with its
// number in the file for the message that refuses it.
struct DecisionLine
{
    int number = 0; // 1 for the first line of the file
    QString text; // without the blanks around it
};

// The decisions of a file's text: every line but the blank ones and the comments (a line
// that starts with "#").
QList<DecisionLine> decisionLines(const QString &text);

} // namespace tools
