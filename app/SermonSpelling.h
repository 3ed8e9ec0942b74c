#pragma once

#include "spelling/Dictionaries.h"
#include "spelling/SpellChecker.h"
#include "spelling/WordList.h"

#include <QObject>
#include <QString>

#include <future>
#include <optional>

namespace editor {
class RichTextBox;
}

namespace app {

class SpellingHighlighter;

// The spelling check of the composition area: the checker with the chosen dictionary, the
// KJV's word list from the data folder and the user's personal word list, and the underline
// it draws. Problems with the word lists never stop it; they are collected for one report.
// The dictionary and the lists are read on another thread once the window is on screen;
// whatever needs them before they are in waits for them. Owned by the main window.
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
    ~SermonSpelling() override;

    // The word lists and the dictionary of `language` (one of dictionaries(), or empty for
    // none) are to be read. Nothing is read yet: readInBackground() starts reading them on
    // another thread, and whatever needs them first waits for them or reads them at once.
    // readingFinished() follows.
    void prepareReading(const QString &language);
    void readInBackground();

    // Whether any English dictionary is installed; without one spelling is off.
    bool isAvailable() const { return !m_dictionaries.isEmpty(); }
    const QList<spelling::DictionaryFile> &dictionaries() const { return m_dictionaries; }
    QString language();
    // Uses the dictionary of `language` (one of dictionaries()); an empty string or why not.
    [[nodiscard]] QString setLanguage(const QString &language);

    const spelling::SpellChecker &checker();
    SpellingHighlighter &highlighter();

    // The word becomes known for good: added to the personal word list, which is written at
    // once. Returns an empty string, or why the list could not be written (the word is known
    // for this session all the same).
    [[nodiscard]] QString addToDictionary(const QString &word);
    // The word is known until the program ends.
    void ignoreAll(const QString &word);

    // What went wrong reading the word lists and the dictionary, one line each; empty when
    // nothing did. Taken once: a second call returns nothing. Complete once readingFinished()
    // was emitted.
    QStringList takeProblems();

Q_SIGNALS:
    // What prepareReading() asked for is in: the underline is on (with a dictionary),
    // and the problems wait in takeProblems().
    void readingFinished();

private:
    struct Reading
    {
        QString language;
        spelling::SpellChecker::DictionaryRead dictionary;
        bool bibleWordsMissing = false;
        spelling::WordListRead bibleWords;
        spelling::WordListRead personalWords;
    };
    struct Request
    {
        QString language;
        QString affPath; // empty: no dictionary
    };
    // The installed dictionary of `language`; null when there is none.
    const spelling::DictionaryFile *dictionaryOf(const QString &language) const;
    static QString noDictionary(const QString &language);
    static Reading read(const Paths &paths, const Request &request);
    // Reads what was prepared, or waits for the reading still going, then puts it to use.
    void finishReading();

    spelling::SpellChecker m_checker;
    SpellingHighlighter *m_highlighter;
    Paths m_paths;
    QList<spelling::DictionaryFile> m_dictionaries;
    QString m_language;
    bool m_personalListDamaged = false;
    QStringList m_problems;
    std::optional<Request> m_toRead; // prepared, not started
    std::future<Reading> m_reading;
};

} // namespace app
