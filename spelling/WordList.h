#pragma once

#include <QString>
#include <QStringList>

namespace spelling {

struct WordListRead
{
    QStringList words;
    // Empty, or why the file could not be read whole: the words that could be read are kept.
    QString problem;
};

// A word list file: one word a line, UTF-8. A file that does not exist is an empty list, not
// a problem. Lines that are not valid UTF-8 or hold control characters are left out and
// reported.
WordListRead readWordList(const QString &path);

// Writes the list, replacing the file only once the new one is complete; makes its folder.
// A file that readWordList found damaged is kept beside it as "<name>.damaged" first, so a
// word list the program could not read is never lost. Returns an empty string, or why it
// failed.
[[nodiscard]] QString writeWordList(const QString &path, const QStringList &words,
                                    bool keepDamaged = false);

} // namespace spelling
