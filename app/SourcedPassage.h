#pragma once

#include <QString>
#include <QStringView>

namespace searchall {
struct Hit;
}

namespace app {

// Which reference panel a passage comes from.
enum class PassageSource { Bible, Quotation, Dictionary, Sermon };

// A passage taken from a reference view, ready to go into the sermon: its text and the line
// that names its source ("— John 3:16-17 (KJV)"), or no line when the source is unknown.
struct SourcedPassage
{
    QString text;
    QString sourceLine;

    // The text, then the source on a line of its own; CR LF between lines.
    QString joined() const;
};

// The passage a selection from `start` to `end` of a record's text covers. `topic` is the
// record's key in its list, `selected` the selected text as the view gives it. Bible text
// loses its verse numbers and chapter lines; a quotation's own author line moves into the
// source line.
SourcedPassage sourcedPassage(PassageSource source, const QString &topic, QStringView recordText,
                              qsizetype start, qsizetype end, const QString &selected);

} // namespace app

namespace app {

// Where a commentary section's heading says it stands, for its source line: "John 3" for
// "John 3:1-21", "Genesis" for the book's introduction.
QString commentaryPlace(const QString &heading);

// A result of Search All with its source, as Insert into Sermon gives it.
SourcedPassage sourcedHit(const searchall::Hit &hit);

} // namespace app
