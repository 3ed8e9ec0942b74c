#pragma once

#include "spelling/WordScanner.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace nuspell {
inline namespace v5 {
class Dictionary;
}
} // namespace nuspell

namespace spelling {

// Says whether a word is spelt right: a Hunspell dictionary read by nuspell, then the KJV's
// word forms and the user's own words. Words in capitals only, Bible book names and their
// abbreviations ("Jn", "Cor") and possessives of known words ("Paul's", "Paul’s") are never
// flagged. Letter case does not matter for the KJV's words, the user's words and the words
// ignored. Verdicts are remembered until the dictionary or a word list changes.
class SpellChecker
{
public:
    SpellChecker();
    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    // A dictionary read apart from any checker: the dictionary, or why it cannot be used.
    struct DictionaryRead
    {
        DictionaryRead();
        DictionaryRead(DictionaryRead &&) noexcept;
        DictionaryRead &operator=(DictionaryRead &&) noexcept;
        ~DictionaryRead();

        std::unique_ptr<nuspell::Dictionary> dictionary;
        QString problem;
    };
    // Reads the dictionary whose affix file is `affPath` (the .dic beside it). Touches no
    // checker, so it may run on another thread while the window is being built.
    static DictionaryRead readDictionary(const QString &affPath);
    // Uses a dictionary read by readDictionary. Returns an empty string, or why it cannot be
    // used; then the checker has no dictionary.
    [[nodiscard]] QString useDictionary(DictionaryRead read);
    // Reads and uses the dictionary whose affix file is `affPath`, as the two above.
    [[nodiscard]] QString loadDictionary(const QString &affPath);
    bool hasDictionary() const { return m_dictionary != nullptr; }

    void setBibleWords(const QStringList &words);
    void setPersonalWords(const QStringList &words);
    void addPersonalWord(const QString &word);
    QStringList personalWords() const { return m_personalInOrder; }
    // Accepts the word for as long as the checker lives.
    void ignoreAll(const QString &word);

    // One word as wordsToCheck cuts it. Without a dictionary every word is known.
    bool isKnown(QStringView word) const;
    // Up to `most` spellings for `word`: the dictionary's, the likeliest first, then the
    // KJV's word forms closest to it.
    QStringList suggestions(const QString &word, int most = 6) const;
    // The unknown words of `text`, in order.
    QList<WordSpan> misspellings(QStringView text) const;

private:
    bool judge(QStringView word) const;
    bool isListed(const QString &lowerWord) const;
    bool dictionaryKnows(const QString &word) const;

    std::unique_ptr<nuspell::Dictionary> m_dictionary;
    QSet<QString> m_bibleWords; // lower case
    QStringList m_bibleWordList; // the same, sorted: the source of further suggestions
    QSet<QString> m_personalWords; // lower case
    QStringList m_personalInOrder; // as the user added them
    QSet<QString> m_ignored; // lower case
    mutable QHash<QString, bool> m_verdicts; // the dictionary's answer for each word asked
    mutable QHash<QString, bool> m_known; // isKnown's answer for each word asked
};

} // namespace spelling
