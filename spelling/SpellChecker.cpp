#include "spelling/SpellChecker.h"

#include "scripture/Books.h"

#include <nuspell/dictionary.hxx>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace spelling {

namespace {

// The dictionaries spell the apostrophe as ASCII; writers and word processors type ’.
QString withPlainApostrophes(QStringView word)
{
    QString result = word.toString();
    result.replace(u'\u2019', u'\'');
    return result;
}

bool isCapitalsOnly(QStringView word)
{
    bool letters = false;
    for (QChar c : word) {
        if (c.isLower())
            return false;
        letters = letters || c.isLetter();
    }
    return letters && word.size() > 1;
}

// "Paul's" -> "Paul"; a word that is no possessive stays empty.
QString possessiveBase(const QString &word)
{
    if (word.size() > 2 && word.endsWith(QLatin1String("'s"), Qt::CaseInsensitive))
        return word.chopped(2);
    return {};
}

bool isBookName(const QString &word)
{
    return scripture::findBook(word) != nullptr
        || scripture::findBook(QStringLiteral("1 ") + word) != nullptr;
}

// The edit distance between two words (insertions, deletions, substitutions and swaps of
// neighbours), counted up to `limit` + 1.
int editDistance(QStringView a, QStringView b, int limit)
{
    if (std::abs(a.size() - b.size()) > limit)
        return limit + 1;
    const qsizetype n = b.size();
    std::vector<int> before(n + 1), previous(n + 1), current(n + 1);
    for (qsizetype j = 0; j <= n; ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        int rowBest = current[0];
        for (qsizetype j = 1; j <= n; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int value = std::min({ previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost });
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                value = std::min(value, before[j - 2] + 1);
            current[j] = value;
            rowBest = std::min(rowBest, value);
        }
        if (rowBest > limit)
            return limit + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[n];
}

// `word` written with the first letter of `model` in its case: "shepherd" for "Shepard" is
// "Shepherd".
QString inCaseOf(const QString &word, QStringView model)
{
    if (!model.isEmpty() && model.front().isUpper() && !word.isEmpty())
        return word.front().toUpper() + word.mid(1);
    return word;
}

QSet<QString> lowerCaseSet(const QStringList &words)
{
    QSet<QString> result;
    result.reserve(words.size());
    for (const QString &word : words)
        result.insert(withPlainApostrophes(word).toLower());
    return result;
}

} // namespace

SpellChecker::SpellChecker() = default;
SpellChecker::~SpellChecker() = default;

SpellChecker::DictionaryRead::DictionaryRead() = default;
SpellChecker::DictionaryRead::DictionaryRead(DictionaryRead &&) noexcept = default;
SpellChecker::DictionaryRead &
SpellChecker::DictionaryRead::operator=(DictionaryRead &&) noexcept = default;
SpellChecker::DictionaryRead::~DictionaryRead() = default;

SpellChecker::DictionaryRead SpellChecker::readDictionary(const QString &affPath)
{
    DictionaryRead read;
    auto dictionary = std::make_unique<nuspell::Dictionary>();
    try {
        dictionary->load_aff_dic(std::filesystem::path(affPath.toStdString()));
    } catch (const nuspell::Dictionary_Loading_Error &error) {
        read.problem = QStringLiteral("The dictionary %1 cannot be read: %2")
                           .arg(affPath, QString::fromUtf8(error.what()));
        return read;
    }
    read.dictionary = std::move(dictionary);
    return read;
}

QString SpellChecker::useDictionary(DictionaryRead read)
{
    m_verdicts.clear();
    m_known.clear();
    m_dictionary = std::move(read.dictionary);
    return read.problem;
}

QString SpellChecker::loadDictionary(const QString &affPath)
{
    m_dictionary.reset();
    return useDictionary(readDictionary(affPath));
}

void SpellChecker::setBibleWords(const QStringList &words)
{
    m_known.clear();
    m_bibleWords = lowerCaseSet(words);
    m_bibleWordList = QStringList(m_bibleWords.cbegin(), m_bibleWords.cend());
    m_bibleWordList.sort();
}

void SpellChecker::setPersonalWords(const QStringList &words)
{
    m_known.clear();
    m_personalInOrder = words;
    m_personalWords = lowerCaseSet(words);
}

void SpellChecker::addPersonalWord(const QString &word)
{
    const QString lower = withPlainApostrophes(word).toLower();
    if (m_personalWords.contains(lower))
        return;
    m_personalWords.insert(lower);
    m_personalInOrder.append(word);
    m_known.clear();
}

void SpellChecker::ignoreAll(const QString &word)
{
    m_known.clear();
    m_ignored.insert(withPlainApostrophes(word).toLower());
}

bool SpellChecker::isListed(const QString &lowerWord) const
{
    return m_bibleWords.contains(lowerWord) || m_personalWords.contains(lowerWord)
        || m_ignored.contains(lowerWord);
}

bool SpellChecker::dictionaryKnows(const QString &word) const
{
    const auto known = m_verdicts.constFind(word);
    if (known != m_verdicts.cend())
        return *known;
    const QByteArray utf8 = word.toUtf8();
    const bool verdict = m_dictionary->spell(std::string_view(utf8.constData(), utf8.size()));
    m_verdicts.insert(word, verdict);
    return verdict;
}

bool SpellChecker::isKnown(QStringView word) const
{
    if (!m_dictionary || word.isEmpty())
        return true;
    // A sermon uses the same words again and again: each is judged once.
    const QString key = word.toString();
    const auto known = m_known.constFind(key);
    if (known != m_known.cend())
        return *known;
    const bool verdict = judge(word);
    m_known.insert(key, verdict);
    return verdict;
}

bool SpellChecker::judge(QStringView word) const
{
    if (isCapitalsOnly(word))
        return true;
    const QString plain = withPlainApostrophes(word);
    if (isListed(plain.toLower()) || dictionaryKnows(plain))
        return true;
    const QString base = possessiveBase(plain);
    if (!base.isEmpty() && (isListed(base.toLower()) || dictionaryKnows(base)))
        return true;
    return isBookName(plain);
}

QStringList SpellChecker::suggestions(const QString &word, int most) const
{
    QStringList result;
    if (!m_dictionary)
        return result;
    std::vector<std::string> found;
    const QByteArray utf8 = withPlainApostrophes(word).toUtf8();
    m_dictionary->suggest(std::string_view(utf8.constData(), utf8.size()), found);
    for (const std::string &suggestion : found) {
        if (result.size() >= most)
            break;
        result.append(QString::fromStdString(suggestion));
    }
    // The general dictionaries miss many words of the pulpit ("shepard" is offered as the
    // name "Shepard" only); the KJV's forms one or two letters away follow.
    const QString lower = withPlainApostrophes(word).toLower();
    constexpr int kFarthest = 2;
    // Nearest first; of two as near, the one closer in length ("shepherd" before "heard").
    QList<std::pair<int, QString>> near;
    if (lower.size() >= 4) {
        for (const QString &form : m_bibleWordList) {
            const int distance = editDistance(lower, form, kFarthest);
            if (distance <= kFarthest)
                near.append({ distance * 100 + int(std::abs(form.size() - lower.size())), form });
        }
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[closeness, form] : near) {
        if (result.size() >= most)
            break;
        const QString offered = inCaseOf(form, word);
        if (!result.contains(offered, Qt::CaseInsensitive))
            result.append(offered);
    }
    return result;
}

QList<WordSpan> SpellChecker::misspellings(QStringView text) const
{
    QList<WordSpan> result;
    if (!m_dictionary)
        return result;
    for (const WordSpan &word : wordsToCheck(text)) {
        if (!isKnown(text.mid(word.start, word.length)))
            result.append(word);
    }
    return result;
}

} // namespace spelling
