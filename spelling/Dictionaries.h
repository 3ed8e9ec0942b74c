#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace spelling {

struct DictionaryFile
{
    QString language; // the file's name without extension: "en_US", "en_GB"
    QString affPath;
};

// The English Hunspell dictionaries in `folders` (each folder searched as it is), sorted by
// language; a language found twice is taken from the first folder that has it.
QList<DictionaryFile> englishDictionaries(const QStringList &folders);

// The folders where Hunspell dictionaries are installed: $DICPATH, the user's and the
// system's data folders (/usr/share/hunspell, ...), as nuspell looks for them.
QStringList dictionaryFolders();

// The language to use: `preferred` when it is installed, else the locale's, else en_US,
// else the first one; empty when there is none.
QString chooseLanguage(const QList<DictionaryFile> &installed, const QString &preferred,
                       const QString &localeName);

} // namespace spelling
