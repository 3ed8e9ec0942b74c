#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace printing {

// Qt's OpenDocument writer writes every paragraph as a plain one (text:p), headings included.
// These give an exported file its headings back, the way word processors read them: each
// heading paragraph becomes a heading element (text:h) of its level whose style derives from
// the named style "Heading N", and the package gains a style sheet (styles.xml) that defines
// those styles with their outline levels.

// The document's content.xml with its headings; `levels` holds each paragraph's heading level
// in document order (0 for body text). Nothing when the file's paragraphs do not match them
// one for one (then the file is best left as it is).
std::optional<QByteArray> contentWithHeadings(const QByteArray &content, const QList<int> &levels);

// The package (a zip file) with its headings, or nothing when it could not be read or
// changed.
std::optional<QByteArray> packageWithHeadings(const QByteArray &package, const QList<int> &levels);

} // namespace printing
