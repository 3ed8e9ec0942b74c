#include "KjvPassages.h"

#include <QRegularExpression>
#include <QStringList>

#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <stdexcept>

namespace tools::quotes {

namespace {

[[noreturn]] void refuse(const QString &reference, const char *why)
{
    throw std::runtime_error(QStringLiteral("KJV reference \"%1\": %2")
                                 .arg(reference, QLatin1String(why))
                                 .toStdString());
}

// SWORD names some books its own way ("I Samuel", "Revelation of John", "Psalms").
QString readersName(QString swordName)
{
    static const QRegularExpression ordinal(QStringLiteral("^(I{1,3}) "));
    const auto match = ordinal.match(swordName);
    if (match.hasMatch())
        swordName.replace(0, match.capturedLength(1), QString::number(match.capturedLength(1)));
    if (swordName == QLatin1String("Revelation of John"))
        return QStringLiteral("Revelation");
    if (swordName == QLatin1String("Psalms"))
        return QStringLiteral("Psalm");
    return swordName;
}

QString plainVerse(const QString &stripped)
{
    QString text = stripped;
    text.remove(QChar(0x00B6)); // paragraph marks
    text.replace(QRegularExpression(QStringLiteral("(^|\\s)\\\\?nd\\s")), QStringLiteral(" "));
    return text.simplified();
}

} // namespace

KjvPassages::KjvPassages()
    : m_manager(std::make_unique<sword::SWMgr>())
    , m_module(m_manager->getModule("engKJV2006eb"))
{
    if (!m_module)
        throw std::runtime_error(
            "the SWORD module engKJV2006eb (package sword-text-kjv) is not installed");
    m_manager->setGlobalOption("Strong's Numbers", "Off");
    m_manager->setGlobalOption("Footnotes", "Off");
    m_manager->setGlobalOption("Morphological Tags", "Off");
    m_manager->setGlobalOption("Cross-references", "Off");
    m_manager->setGlobalOption("Headings", "Off");
}

KjvPassages::~KjvPassages() = default;

QString KjvPassages::passage(const QString &reference)
{
    static const QRegularExpression form(QStringLiteral("^(.+?) ([0-9]+):([0-9]+)(?:-([0-9]+))?$"));
    const auto parts = form.match(reference);
    if (!parts.hasMatch())
        refuse(reference, "not of the form \"Book 1:2\" or \"Book 1:2-4\"");
    const QString bookName = parts.captured(1);
    const int chapter = parts.captured(2).toInt();
    const int first = parts.captured(3).toInt();
    const int last = parts.captured(4).isEmpty() ? first : parts.captured(4).toInt();

    sword::VerseKey key;
    key.setAutoNormalize(false);
    bool found = false;
    for (int testament = 1; testament <= 2 && !found; ++testament) {
        key.setTestament(char(testament));
        for (int book = 1; book <= key.getBookMax() && !found; ++book) {
            key.setBook(char(book));
            found = readersName(QString::fromUtf8(key.getBookName())) == bookName;
        }
    }
    if (!found)
        refuse(reference, "no such book");
    key.setChapter(chapter);
    key.setVerse(1);
    if (chapter < 1 || chapter > key.getChapterMax() || first < 1 || last < first
        || last > key.getVerseMax())
        refuse(reference, "no such verse");

    QStringList verses;
    for (int verse = first; verse <= last; ++verse) {
        key.setVerse(verse);
        m_module->setKey(key);
        verses.append(plainVerse(QString::fromUtf8(m_module->stripText())));
    }
    return verses.join(QLatin1Char(' '));
}

} // namespace tools::quotes
