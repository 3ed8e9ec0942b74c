#pragma once

#include "spelling/Dictionaries.h"
#include "spelling/SpellChecker.h"

#include <QObject>
#include <QString>

namespace editor {
class RichTextBox;
}

namespace app {

class SpellingHighlighter;

// The spelling check of the composition area: the checker with the chosen dictionary, the
// KJV's word list from the data folder and the user's personal word list, and the underline
// it draws. Problems with the word lists never stop it; they are collected for one report.
// Owned by the main window.
class SermonSpelling : public QObject
{
    Q_OBJECT

public:
    struct Paths
    {
        QStringList dictionaryFolders;
        QString bibleWords; // the KJV's word forms, one a line
        QString personalWords; // the user's own words
    };

    SermonSpelling(editor::RichTextBox &sermon, Paths paths, QObject *parent);

    // Whether any English dictionary is installed; without one spelling is off.
    bool isAvailable() const { return !m_dictionaries.isEmpty(); }
    const QList<spelling::DictionaryFile> &dictionaries() const { return m_dictionaries; }
    QString language() const { return m_language; }
    // Uses the dictionary of `language` (one of dictionaries()); an empty string or why not.
    [[nodiscard]] QString setLanguage(const QString &language);

    const spelling::SpellChecker &checker() const { return m_checker; }
    SpellingHighlighter &highlighter() { return *m_highlighter; }

    // The word becomes known for good: added to the personal word list, which is written at
    // once. Returns an empty string, or why the list could not be written (the word is known
    // for this session all the same).
    [[nodiscard]] QString addToDictionary(const QString &word);
    // The word is known until the program ends.
    void ignoreAll(const QString &word);

    // What went wrong reading the word lists, one line each; empty when nothing did. Taken
    // once: a second call returns nothing.
    QStringList takeProblems();
    void addProblem(const QString &problem) { m_problems.append(problem); }

private:
    void loadWordLists();

    spelling::SpellChecker m_checker;
    SpellingHighlighter *m_highlighter;
    Paths m_paths;
    QList<spelling::DictionaryFile> m_dictionaries;
    QString m_language;
    bool m_personalListDamaged = false;
    QStringList m_problems;
};

} // namespace app
