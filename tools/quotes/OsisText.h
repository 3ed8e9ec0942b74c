#pragma once

#include <QList>
#include <QString>

namespace tools::quotes {

// A run of text in one style, as the Treasury's OSIS markup gives it.
struct StyledRun
{
    enum class Style { Plain, Italic, Bold };
    Style style = Style::Plain;
    QString text;
};

// Splits OSIS markup into styled runs: <hi type="italic|bold"> sets the style (the innermost
// wins), every other element is dropped with its text kept, <lb/> becomes a blank and the five
// XML entities are decoded. Neighbouring runs of one style are merged.
QList<StyledRun> styledRuns(const QString &osis);

// Blanks of any kind (line breaks, tabs, runs) made one space, ends trimmed.
QString collapsedBlanks(const QString &text);

} // namespace tools::quotes
