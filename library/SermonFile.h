#pragma once

#include "library/VerseRanges.h"

#include <QList>
#include <QString>

namespace library {

// Whether a file name is a sermon of the library: .txt or .rtf, in any letter case.
bool isSermonFileName(const QString &name);

// What the library reads from one sermon file.
struct SermonContent
{
    QString text; // plain text, without formatting
    QString hash; // contentHash of the file's bytes
    QString title; // its first line that holds any text
    QString mainText; // its first Scripture reference, as written by formatReference
    qint64 words = 0;
    QList<VerseRange> passages; // every passage it quotes or cites
    QString failure; // why it could not be read; the rest is then empty
};

[[nodiscard]] SermonContent readSermon(const QString &path);
// The same from bytes already read.
SermonContent sermonContent(const QByteArray &bytes);

} // namespace library
