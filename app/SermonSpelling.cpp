#include "app/SermonSpelling.h"

#include "app/SpellingHighlighter.h"
#include "editor/RichTextBox.h"
#include "spelling/WordList.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace app {

SermonSpelling::SermonSpelling(editor::RichTextBox &sermon, Paths paths, QObject *parent)
    : QObject(parent)
    , m_highlighter(new SpellingHighlighter(sermon, m_checker, this))
    , m_paths(std::move(paths))
    , m_dictionaries(spelling::englishDictionaries(m_paths.dictionaryFolders))
{
    m_highlighter->setActive(false);
}

const spelling::DictionaryFile *SermonSpelling::dictionaryOf(const QString &language) const
{
    const auto found = std::find_if(
        m_dictionaries.cbegin(), m_dictionaries.cend(),
        [&language](const spelling::DictionaryFile &d) { return d.language == language; });
    return found == m_dictionaries.cend() ? nullptr : &*found;
}

QString SermonSpelling::noDictionary(const QString &language)
{
    return QStringLiteral("No dictionary for %1 is installed.").arg(language);
}

// A reading still going is waited for (the future's destructor) before the checker goes.
SermonSpelling::~SermonSpelling() = default;

void SermonSpelling::prepareReading(const QString &language)
{
    finishReading();
    Request request { language, QString() };
    if (!language.isEmpty()) {
        if (const spelling::DictionaryFile *dictionary = dictionaryOf(language))
            request.affPath = dictionary->affPath;
        else
            m_problems.append(noDictionary(language));
    }
    m_toRead = request;
}

void SermonSpelling::readInBackground()
{
    if (!m_toRead)
        return;
    // The thread only reads files into values of its own; the checker is filled here, on the
    // window's thread, when they are in.
    m_reading = std::async(std::launch::async, [this, paths = m_paths, request = *m_toRead] {
        Reading reading = read(paths, request);
        QMetaObject::invokeMethod(this, &SermonSpelling::finishReading, Qt::QueuedConnection);
        return reading;
    });
    m_toRead.reset();
}

SermonSpelling::Reading SermonSpelling::read(const Paths &paths, const Request &request)
{
    Reading reading;
    if (!request.affPath.isEmpty()) {
        reading.language = request.language;
        reading.dictionary = spelling::SpellChecker::readDictionary(request.affPath);
    }
    reading.bibleWordsMissing = !QFileInfo::exists(paths.bibleWords);
    if (!reading.bibleWordsMissing)
        reading.bibleWords = spelling::readWordList(paths.bibleWords);
    reading.personalWords = spelling::readWordList(paths.personalWords);
    return reading;
}

void SermonSpelling::finishReading()
{
    Reading reading;
    if (m_toRead) {
        reading = read(m_paths, *m_toRead);
        m_toRead.reset();
    } else if (m_reading.valid()) {
        reading = m_reading.get();
    } else {
        return;
    }
    if (reading.bibleWordsMissing) {
        m_problems.append(QStringLiteral("The word list of the Bible (%1) is missing, so Bible "
                                         "names and older word forms are marked as unknown.")
                              .arg(QDir::toNativeSeparators(m_paths.bibleWords)));
    } else {
        if (!reading.bibleWords.problem.isEmpty())
            m_problems.append(reading.bibleWords.problem);
        m_checker.setBibleWords(reading.bibleWords.words);
    }
    if (!reading.personalWords.problem.isEmpty()) {
        m_problems.append(reading.personalWords.problem);
        m_personalListDamaged = true;
    }
    m_checker.setPersonalWords(reading.personalWords.words);
    if (!reading.language.isEmpty()) {
        const QString problem = m_checker.useDictionary(std::move(reading.dictionary));
        if (problem.isEmpty()) {
            m_language = reading.language;
            m_highlighter->setActive(true);
        } else {
            m_problems.append(problem);
        }
    }
    Q_EMIT readingFinished();
}

QString SermonSpelling::language()
{
    finishReading();
    return m_language;
}

const spelling::SpellChecker &SermonSpelling::checker()
{
    finishReading();
    return m_checker;
}

SpellingHighlighter &SermonSpelling::highlighter()
{
    finishReading();
    return *m_highlighter;
}

QString SermonSpelling::setLanguage(const QString &language)
{
    finishReading();
    const spelling::DictionaryFile *dictionary = dictionaryOf(language);
    if (!dictionary)
        return noDictionary(language);
    const QString problem = m_checker.loadDictionary(dictionary->affPath);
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
    finishReading();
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
    finishReading();
    m_checker.ignoreAll(word);
    m_highlighter->recheckAll();
}

QStringList SermonSpelling::takeProblems()
{
    return std::exchange(m_problems, {});
}

} // namespace app
