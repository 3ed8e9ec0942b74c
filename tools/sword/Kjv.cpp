#include "sword/Kjv.h"

#include "bible/SplitWords.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <QRegularExpression>

#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace tools {

namespace {

constexpr const char *moduleName = "engKJV2006eb";
constexpr int oldTestamentBooks = 39;

QString collapsedWhitespace(const QString &text)
{
    static const QRegularExpression runs(QStringLiteral("\\s+"));
    return QString(text).replace(runs, QStringLiteral(" ")).trimmed();
}

// stripText() leaves a few things a reader should not see: the "\nd " code of 27 verses
// (a leftover of the divine-name markup), the paragraph mark, and the line breaks and runs of
// blanks of the poetry layout.
QString plainVerse(const char *stripped)
{
    static const QRegularExpression leftovers(QStringLiteral("\\\\nd\\*?|¶"));
    return collapsedWhitespace(QString::fromUtf8(stripped).remove(leftovers));
}

// A heading attribute holds raw OSIS (<title>, <w savlm=...>, line-group milestones); most
// of them are nothing but milestones and come out empty.
QString plainHeading(const char *raw)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return collapsedWhitespace(QString::fromUtf8(raw).remove(tags));
}

// The introduction of a book (chapter 0) or chapter (verse 0): a book title, or the first
// letter heading of Psalm 119, which the text keeps there instead of before verse 1.
QString introductionAt(sword::SWModule &module, sword::VerseKey &key, int chapter)
{
    key.setChapter(chapter);
    key.setVerse(0);
    module.setKey(key);
    return plainHeading(module.getRawEntry());
}

QString headingOf(sword::SWModule &module)
{
    sword::AttributeTypeList &attributes = module.getEntryAttributes();
    const auto headings = attributes.find("Heading");
    if (headings == attributes.end())
        return {};
    const auto preverse = headings->second.find("Preverse");
    if (preverse == headings->second.end())
        return {};
    QStringList parts;
    for (const auto &[index, raw] : preverse->second) {
        const QString text = plainHeading(raw.c_str());
        if (!text.isEmpty())
            parts.append(text);
    }
    return parts.join(QLatin1Char(' '));
}

SplitWordDecisions readSplitWordDecisions(const QString &dataDir)
{
    const QString folder = dataDir.isEmpty() ? QStringLiteral(VESPERLINE_SOURCE_DATA_DIR) : dataDir;
    QFile file(QDir(folder).filePath(QStringLiteral("bible/split-words.txt")));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1: %2")
                                     .arg(file.fileName(), file.errorString())
                                     .toStdString());
    return SplitWordDecisions::parse(QString::fromUtf8(file.readAll()));
}

} // namespace

struct Kjv::Text
{
    struct Verse
    {
        QString text;
        QString heading;
        bool paragraph = false;
    };
    // books[book - 1][chapter - 1][verse - 1]
    std::vector<std::vector<std::vector<Verse>>> books;
    std::vector<QString> bookTitles;
    QStringList joined;
    int verseTotal = 0;

    const Verse &at(int book, int chapter, int verse) const
    {
        return books.at(std::size_t(book - 1))
            .at(std::size_t(chapter - 1))
            .at(std::size_t(verse - 1));
    }
    Verse &at(int book, int chapter, int verse)
    {
        return books.at(std::size_t(book - 1))
            .at(std::size_t(chapter - 1))
            .at(std::size_t(verse - 1));
    }
};

Kjv::Kjv(const QString &dataDir)
    : m_text(std::make_unique<Text>())
{
    SplitWordDecisions splitWords = readSplitWordDecisions(dataDir);
    sword::SWMgr manager;
    sword::SWModule *module = manager.getModule(moduleName);
    if (!module)
        throw std::runtime_error(
            "the SWORD module engKJV2006eb (package sword-text-kjv) is not installed");
    manager.setGlobalOption("Strong's Numbers", "Off");
    manager.setGlobalOption("Morphological Tags", "Off");
    manager.setGlobalOption("Footnotes", "Off");
    manager.setGlobalOption("Words of Christ in Red", "Off");
    // On, so that Psalm titles reach the entry attributes; they never enter stripText().
    manager.setGlobalOption("Headings", "On");

    std::unique_ptr<sword::VerseKey> key(static_cast<sword::VerseKey *>(module->createKey()));
    key->setIntros(false);
    std::unique_ptr<sword::VerseKey> introKey(static_cast<sword::VerseKey *>(module->createKey()));
    introKey->setIntros(true);
    struct Tagged
    {
        int book, chapter, verse;
        QString osis;
    };
    std::vector<Tagged> newTestament;
    m_text->books.resize(bookCount);
    m_text->bookTitles.resize(bookCount);
    for (int book = 1; book <= bookCount; ++book) {
        for (sword::VerseKey *each : { key.get(), introKey.get() }) {
            each->setTestament(book <= oldTestamentBooks ? 1 : 2);
            each->setBook(book <= oldTestamentBooks ? book : book - oldTestamentBooks);
        }
        m_text->bookTitles[std::size_t(book - 1)] = introductionAt(*module, *introKey, 0);
        if (QString::fromUtf8(key->getOSISBookName()) != KjvBooks::book(book).osisId)
            throw std::runtime_error("the KJV module's books are not in the expected order");
        auto &chapters = m_text->books[std::size_t(book - 1)];
        chapters.resize(std::size_t(key->getChapterMax()));
        for (int chapter = 1; chapter <= int(chapters.size()); ++chapter) {
            key->setChapter(chapter);
            auto &verses = chapters[std::size_t(chapter - 1)];
            verses.resize(std::size_t(key->getVerseMax()));
            for (int verse = 1; verse <= int(verses.size()); ++verse) {
                key->setVerse(verse);
                module->setKey(*key);
                Text::Verse &entry = verses[std::size_t(verse - 1)];
                const char *stripped = module->stripText();
                entry.paragraph = QString::fromUtf8(stripped).contains(QStringLiteral("¶"));
                entry.text = plainVerse(stripped);
                if (book > oldTestamentBooks)
                    newTestament.push_back(
                        { book, chapter, verse, QString::fromUtf8(module->getRawEntry()) });
                entry.heading = headingOf(*module);
                ++m_text->verseTotal;
            }
            if (verses.front().heading.isEmpty())
                verses.front().heading = introductionAt(*module, *introKey, chapter);
        }
    }

    // Split words: candidates need every word of the text, so they are found once it is read.
    QSet<QString> words;
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    for (const auto &chapters : m_text->books)
        for (const auto &verses : chapters)
            for (const Text::Verse &verse : verses)
                for (auto match = word.globalMatch(verse.text); match.hasNext();)
                    words.insert(match.next().captured(0).toLower());
    QStringList undecided;
    for (const Tagged &tagged : newTestament) {
        const QString where = reference(tagged.book, tagged.chapter, tagged.verse);
        QList<qsizetype> blanks;
        for (const TaggedBoundary &boundary : taggedBoundaries(tagged.osis)) {
            if (!isSplitCandidate(boundary, words))
                continue;
            const auto decision = splitWords.decide(boundary.first, boundary.second, where);
            if (decision == SplitWordDecisions::Decision::Unknown)
                undecided
                    << QStringLiteral("%1: %2 %3").arg(where, boundary.first, boundary.second);
            if (decision != SplitWordDecisions::Decision::Join)
                continue;
            blanks << boundary.blank;
            m_text->joined
                << QStringLiteral("%1: %2 %3 -> %2%3").arg(where, boundary.first, boundary.second);
        }
        if (blanks.isEmpty())
            continue;
        key->setTestament(2);
        key->setBook(tagged.book - oldTestamentBooks);
        key->setChapter(tagged.chapter);
        key->setVerse(tagged.verse);
        module->setKey(*key);
        const QByteArray joinedMarkup = withBlanksRemoved(tagged.osis, blanks).toUtf8();
        m_text->at(tagged.book, tagged.chapter, tagged.verse).text =
            plainVerse(module->stripText(joinedMarkup.constData()));
    }
    if (!undecided.isEmpty())
        throw std::runtime_error(
            QStringLiteral("split words of the KJV that data/bible/split-words.txt does not "
                           "decide:\n  %1")
                .arg(undecided.join(QStringLiteral("\n  ")))
                .toStdString());
    const QStringList unused = splitWords.unusedRules();
    if (!unused.isEmpty())
        throw std::runtime_error(
            QStringLiteral("rules of data/bible/split-words.txt that no verse meets:\n  %1")
                .arg(unused.join(QStringLiteral("\n  ")))
                .toStdString());
}

Kjv::~Kjv() = default;

int Kjv::chapterCount(int book) const
{
    return int(m_text->books.at(std::size_t(book - 1)).size());
}

int Kjv::verseCount(int book, int chapter) const
{
    return int(m_text->books.at(std::size_t(book - 1)).at(std::size_t(chapter - 1)).size());
}

int Kjv::totalVerseCount() const
{
    return m_text->verseTotal;
}

QString Kjv::verse(int book, int chapter, int verse) const
{
    return m_text->at(book, chapter, verse).text;
}

bool Kjv::paragraphStart(int book, int chapter, int verse) const
{
    return m_text->at(book, chapter, verse).paragraph;
}

const QStringList &Kjv::joinedWords() const
{
    return m_text->joined;
}

QString Kjv::heading(int book, int chapter, int verse) const
{
    return m_text->at(book, chapter, verse).heading;
}

QString Kjv::bookTitle(int book) const
{
    return m_text->bookTitles.at(std::size_t(book - 1));
}

} // namespace tools
