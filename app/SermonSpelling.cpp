#include "app/SermonSpelling.h"

#include "app/SpellingHighlighter.h"
#include "editor/RichTextBox.h"
#include "spelling/WordList.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace app {

SermonSpelling::SermonSpelling(editor::RichTextBox &sermon, Paths paths, QObject *parent)
    : QObject(parent)
    , m_highlighter(new SpellingHighlighter(sermon, m_checker, this))
    , m_paths(std::move(paths))
    , m_dictionaries(spelling::englishDictionaries(m_paths.dictionaryFolders))
{
    m_highlighter->setActive(false);
    loadWordLists();
}

void SermonSpelling::loadWordLists()
{
    if (!QFileInfo::exists(m_paths.bibleWords)) {
        m_problems.append(QStringLiteral("The word list of the Bible (%1) is missing, so Bible "
                                         "names and older word forms are marked as unknown.")
                              .arg(QDir::toNativeSeparators(m_paths.bibleWords)));
    } else {
        const spelling::WordListRead bible = spelling::readWordList(m_paths.bibleWords);
        if (!bible.problem.isEmpty())
            m_problems.append(bible.problem);
        m_checker.setBibleWords(bible.words);
    }
    const spelling::WordListRead personal = spelling::readWordList(m_paths.personalWords);
    if (!personal.problem.isEmpty()) {
        m_problems.append(personal.problem);
        m_personalListDamaged = true;
    }
    m_checker.setPersonalWords(personal.words);
}

QString SermonSpelling::setLanguage(const QString &language)
{
    const auto found = std::find_if(
        m_dictionaries.cbegin(), m_dictionaries.cend(),
        [&language](const spelling::DictionaryFile &d) { return d.language == language; });
    if (found == m_dictionaries.cend())
        return QStringLiteral("No dictionary for %1 is installed.").arg(language);
    const QString problem = m_checker.loadDictionary(found->affPath);
    if (!problem.isEmpty()) {
        m_highlighter->setActive(false);
        return problem;
    }
    m_language = language;
    if (m_highlighter->isActive())
        m_highlighter->recheckAll();
    else
        m_highlighter->setActive(true);
    return {};
}

QString SermonSpelling::addToDictionary(const QString &word)
{
    m_checker.addPersonalWord(word);
    m_highlighter->recheckAll();
    const QString problem = spelling::writeWordList(
        m_paths.personalWords, m_checker.personalWords(), m_personalListDamaged);
    if (problem.isEmpty())
        m_personalListDamaged = false;
    return problem;
}

void SermonSpelling::ignoreAll(const QString &word)
{
    m_checker.ignoreAll(word);
    m_highlighter->recheckAll();
}

QStringList SermonSpelling::takeProblems()
{
    return std::exchange(m_problems, {});
}

} // namespace app
