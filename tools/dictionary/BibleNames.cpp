#include "dictionary/BibleNames.h"

#include "BuilderText.h"
#include "dictionary/InitialRange.h"
#include "dictionary/Markup.h"
#include "dictionary/VerseRange.h"
#include "sword/Kjv.h"
#include "sword/Lexicon.h"

#include <QHash>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace tools {

namespace {

// Strong's text with the module's leftovers cleaned: the braces around words, "H12 th" for
// "12th", the blank in "David´ s", and the punctuation that ends a part.
QString tidied(const QString &markup)
{
    static const QRegularExpression braces(QStringLiteral("[{}]"));
    static const QRegularExpression ordinal(QStringLiteral("\\b[HG](\\d+) (st|nd|rd|th)\\b"));
    static const QRegularExpression possessive(QStringLiteral("(\\w)[´'’] s\\b"));
    static const QRegularExpression spaceBeforePunctuation(QStringLiteral(" ([,;:.)])"));
    static const QRegularExpression edges(QStringLiteral("^[\\s,;:.-]+|[\\s,;:-]+$"));
    // The module prints Strong's "i.e." as "that {is}" or "that is"; read bare, it runs two glosses
    // into one
    // ("no glory that is inglorious"), so it is set off as the aside it is.
    static const QRegularExpression thatIsInBrackets(QStringLiteral("\\(\\s*that \\{?is\\}?\\s*"));
    static const QRegularExpression thatIs(QStringLiteral(",?\\s+that \\{?is\\}?\\s*"));
    // The Greek module keeps Strong's "i.e." itself: "anointed, i.e. the Messiah" is read the
    // same way, and one that opens the text (its Greek word went with the markup) is dropped:
    // "i.e. partisans of Herod".
    static const QRegularExpression leadingIdEst(QStringLiteral("^\\s*i\\.\\s?e\\.\\s*"));
    static const QRegularExpression idEst(QStringLiteral(",?\\s+i\\.\\s?e\\.\\s+"));
    QString text = markup::plainText(markup);
    text.replace(thatIsInBrackets, QStringLiteral("(that is, "));
    text.replace(thatIs, QStringLiteral(", that is, "));
    text.remove(leadingIdEst);
    text.replace(idEst, QStringLiteral(", that is, "));
    text.remove(braces);
    // Strong's misprint, in Athens and Babylon: "the capitol of Greece".
    static const QRegularExpression capitol(QStringLiteral("\\bcapitol\\b"));
    text.replace(capitol, QStringLiteral("capital"));
    text.replace(ordinal, QStringLiteral("\\1\\2"));
    text.replace(possessive, QStringLiteral("\\1's"));
    // The same accent for the apostrophe of a plural possessive: "Moses´ wife".
    static const QRegularExpression accentApostrophe(QStringLiteral("(?<=\\p{L})´"));
    text.replace(accentApostrophe, QStringLiteral("'"));
    text.replace(spaceBeforePunctuation, QStringLiteral("\\1"));
    return text.remove(edges);
}

// "Abraham", "Beth-el" from "Abraham, Beth-el. Compare H3889". The Hebrew module writes some
// lists with braces instead of commas ("Shimeah [from the {margin]} {Shimei} Shimi").
QStringList renderingsOf(const QString &renderings)
{
    static const QRegularExpression crossReference(QStringLiteral("\\b(?:Compare|See)\\b.*$"));
    static const QRegularExpression aside(QStringLiteral("\\[[^\\]]*\\]"));
    static const QRegularExpression separators(QStringLiteral("[,;{}]|\\s+(?:and|or)\\s+"));
    // "Juda(-h, -s)" is Strong's shorthand for Juda, Judah and Judas.
    static const QRegularExpression endings(QStringLiteral("(\\p{L}+)\\((-[^)]*)\\)"));
    QString text = QString(renderings).remove(crossReference).remove(aside);
    for (auto match = endings.match(text); match.hasMatch(); match = endings.match(text)) {
        QStringList forms { match.captured(1) };
        for (QString ending : match.captured(2).split(QLatin1Char(','))) {
            ending = ending.trimmed();
            if (ending.startsWith(QLatin1Char('-')))
                forms << match.captured(1) + ending.mid(1);
        }
        text.replace(match.capturedStart(), match.capturedLength(),
                     forms.join(QStringLiteral(", ")));
    }
    QStringList result;
    for (QString part : text.split(separators)) {
        part = part.trimmed();
        while (part.endsWith(QLatin1Char('.')))
            part.chop(1);
        part = part.trimmed(); // "Puhites [as if from H6312]." less its aside
        if (!part.isEmpty())
            result << part;
    }
    return result;
}

// An empty text has no first letter, so it does not start with a capital.
bool startsWithCapital(const QString &text)
{
    return !text.isEmpty() && text.front().isUpper();
}

QStringList capitalised(const QStringList &renderings)
{
    QStringList result;
    for (const QString &rendering : renderings) {
        if (startsWithCapital(rendering))
            result << rendering;
    }
    return result;
}

QString defOf(const QString &tei)
{
    const qsizetype start = tei.lastIndexOf(QLatin1String("<def>"));
    const qsizetype end = tei.lastIndexOf(QLatin1String("</def>"));
    if (start < 0 || end < start)
        return {};
    return tei.mid(start + 5, end - start - 5);
}

// The meaning a Hebrew entry gives before the italic name, in italics and closed by ";":
// "Contracted from H1 ...;<lb/> <hi>father of a multitude</hi>;<lb/>" or, on one line after
// the derivation, "Plural of H178; water <hi>skins</hi>;".
QString hebrewMeaning(const QString &beforeName)
{
    QString meaning;
    for (const QString &segment : beforeName.split(QLatin1String("<lb/>"))) {
        if (markup::plainText(segment).endsWith(QLatin1Char(';')))
            meaning = segment;
    }
    meaning = meaning.trimmed();
    meaning.chop(1); // the closing ";"
    const qsizetype derivationEnd = meaning.lastIndexOf(QLatin1Char(';'));
    if (derivationEnd >= 0)
        meaning = meaning.mid(derivationEnd + 1);
    if (!meaning.contains(QLatin1String("rend=\"italic\"")))
        return {};
    return tidied(meaning);
}

// Strong's sometimes gives, where a meaning stands, a note on the word's origin:
// "(little; but remotely from a derivative of G3973, meaning the same)". The meaning is
// what comes before such a note; a note alone is no meaning.
QString meaningWithoutDerivation(QString meaning)
{
    if (meaning.startsWith(QLatin1Char('(')) && meaning.endsWith(QLatin1Char(')')))
        meaning = meaning.mid(1, meaning.size() - 2);
    meaning = meaning.section(QLatin1Char(';'), 0, 0).trimmed();
    // "a (piece of) rock (larger than G3037)": a comparison with another entry is no part of it
    static const QRegularExpression comparison(
        QStringLiteral("\\s*\\([^()]*\\b[HG]\\d+\\b[^()]*\\)"));
    meaning.remove(comparison);
    static const QRegularExpression derivation(
        QStringLiteral(
            "\\b[HG]\\d+\\b|\\bderivative\\b|\\borigin\\b|\\bfrom\\b|\\bi\\.e\\.|\\bsame as\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return derivation.match(meaning).hasMatch() ? QString() : meaning;
}

// "The same as H1892; {Hebel} the son of Adam": the number of the entry whose word the name
// is, or 0.
int sameAsEntry(const QString &tei)
{
    static const QRegularExpression sameAs(
        QStringLiteral("^\\s*The same as <ref target=\"StrongsHebrew:(\\d+)\">"));
    const QRegularExpressionMatch match = sameAs.match(defOf(tei));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// What a Hebrew word means, as its entry gives it after the derivation and before any
// figurative sense: "emptiness or vanity" from "From H1891; emptiness or vanity; figuratively
// something transitory ...: - vanity". Only a plain gloss counts: none where the module's
// braces may stand for Strong's commas ("fear {anxiety}"), or where the gloss is qualified
// ("properly", "literally", "also") or carries a note of its own.
QString hebrewGloss(const QString &tei)
{
    QString def = defOf(tei);
    const qsizetype renderingsAt = def.lastIndexOf(QLatin1String("- "));
    if (renderingsAt >= 0)
        def = def.left(renderingsAt);
    const qsizetype derivationEnd = def.indexOf(QLatin1Char(';'));
    if (derivationEnd < 0)
        return {};
    const QString segment = def.mid(derivationEnd + 1).section(QLatin1Char(';'), 0, 0);
    if (segment.contains(QLatin1Char('{')))
        return {};
    QString text = tidied(segment);
    static const QRegularExpression asides(QStringLiteral("\\s*\\([^()]*\\)"));
    static const QRegularExpression edges(QStringLiteral("^[\\s,;:.-]+|[\\s,;:.-]+$"));
    text.remove(asides).remove(edges);
    static const QRegularExpression qualified(
        QStringLiteral("\\b(?:properly|literally|figuratively|hence|also|probably|perhaps|"
                       "especially|derivation|compare|see|or descendant)\\b|[:\\-\\[\\]]"),
        QRegularExpression::CaseInsensitiveOption);
    if (qualified.match(text).hasMatch() || text.count(QLatin1Char(' ')) > 6)
        return {};
    return meaningWithoutDerivation(text);
}

QString strongsNumber(QChar language, int number)
{
    return QString(language) + QString::number(number);
}

} // namespace

QList<StrongsName> hebrewNames(int number, const QString &tei)
{
    // After the derivation and the meaning (each closed by ";") Strong writes the name in
    // italics, braced ("{Abraham}") in most entries and plain ("Abijam", "Agagite") in some,
    // then who or what it is, then " - " and the KJV's spellings.
    static const QRegularExpression italic(QStringLiteral("<hi rend=\"italic\">([^<]*)</hi>"));
    static const QRegularExpression leadingAlternatives(
        QStringLiteral("^(?:\\([^)]*\\)\\s*|or\\s+\\p{Lu}\\S*\\s*)*(?:or\\s+)?"));
    const QString def = defOf(tei);
    const qsizetype renderingsAt = def.lastIndexOf(QLatin1String("- "));
    if (renderingsAt < 0)
        return {};
    const QStringList renderings = renderingsOf(markup::plainText(def.mid(renderingsAt + 2)));
    const QStringList spellings = capitalised(renderings);
    if (spellings.isEmpty())
        return {};

    // The name follows the meaning's closing ";". The description may hold a ";" of its own
    // ("a symbolical name of Jacob; also ... of his posterity", "a Mesopotamian; also a place
    // in the Desert"), so the name is looked for after the last ";" before the spellings, then
    // after each earlier one.
    QList<qsizetype> regions;
    for (qsizetype at = def.lastIndexOf(QLatin1Char(';'), renderingsAt); at >= 0;
         at = at > 0 ? def.lastIndexOf(QLatin1Char(';'), at - 1) : -1)
        regions << at + 1;
    regions << 0;
    QRegularExpressionMatch mark;
    bool markStartsWithCapital = false;
    for (const qsizetype nameRegion : regions) {
        for (auto match = italic.globalMatch(def, nameRegion); match.hasNext();) {
            const QRegularExpressionMatch candidate = match.next();
            if (candidate.capturedStart() >= renderingsAt)
                break;
            const QString content = candidate.captured(1).trimmed();
            const QString name = QString(content).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
            const bool isBraced = content.startsWith(QLatin1Char('{'));
            if (!name.isEmpty() && (isBraced || name.front().isUpper())) {
                mark = candidate;
                markStartsWithCapital = name.front().isUpper();
                break;
            }
        }
        if (mark.hasMatch())
            break;
    }
    // A few entries leave the name out of italics: "bird; {tsipporah} Moses´ wife",
    // "languishing: - {Delilah} a Philistine woman". Then the first braced word after the last
    // ";" is the name.
    static const QRegularExpression braced(QStringLiteral("\\{(\\p{L}[\\p{L}-]*)\\}"));
    if (!mark.hasMatch() && !regions.isEmpty()) {
        const QRegularExpressionMatch candidate = braced.match(def, regions.front());
        if (candidate.hasMatch() && candidate.capturedStart() < renderingsAt) {
            mark = candidate;
            markStartsWithCapital = candidate.captured(1).front().isUpper();
        }
    }
    // A small-letter name ("{oboth}") may be a plain noun ("{elevation}", rendered "Most
    // high"): such an entry counts only when every rendering is a name.
    if (!mark.hasMatch() || (!markStartsWithCapital && spellings.size() != renderings.size()))
        return {};

    const QString meaning = meaningWithoutDerivation(hebrewMeaning(def.left(mark.capturedStart())));
    QString description =
        markup::plainText(def.mid(mark.capturedEnd(), renderingsAt - mark.capturedEnd()));
    // "{Mitsrajim} that {is} Upper and Lower Egypt": an "i.e." straight after the name leads
    // to who or what it is.
    static const QRegularExpression leadingThatIs(QStringLiteral("^\\s*that is\\s+"));
    description.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(leadingAlternatives);
    description.remove(leadingThatIs);
    description = tidied(description);
    description = names::withAlsoSetOff(description);
    QList<StrongsName> names;
    for (const QString &spelling : spellings)
        names.append({ spelling, strongsNumber(QLatin1Char('H'), number), meaning, description });
    return names;
}

QList<StrongsName> greekNames(int number, const QString &tei)
{
    // The betacode spelling of a proper noun starts with "*", the mark of a capital.
    if (!tei.contains(QLatin1String("<orth type=\"writing\">*")))
        return {};
    QString def = defOf(tei);
    const qsizetype origin = def.indexOf(QLatin1String("</orig>"));
    QString originText;
    if (origin >= 0) {
        originText = markup::plainText(def.left(origin));
        def = def.mid(origin + 7);
    }
    QString text = markup::plainText(def);
    // Some entries give the name inside the note on its origin and nothing before ":--":
    // "of Hebrew origin (H6865): Tyrus (i.e. Tsor), a place in Palestine".
    static const QRegularExpression originLead(QStringLiteral("^.*\\)\\s*[:;]\\s*"));
    if (text.startsWith(QLatin1String(":--")) && originLead.match(originText).hasMatch())
        text = QString(originText).remove(originLead) + QLatin1Char(' ') + text;
    const qsizetype dashes = text.indexOf(QLatin1String(":--"));
    if (dashes < 0)
        return {};
    QString namePart = text.left(dashes);
    static const QRegularExpression asAName(QStringLiteral("(?:^|(?<=; ))as a name,\\s*"));
    static const QRegularExpression aside(QStringLiteral("\\s*\\([^)]*\\)"));
    namePart.remove(asAName);
    // A meaning, where Strong gives one, stands before the name and ends with the ";" that
    // the name follows: "(little; ...); Paulus". A name part that begins with the name has none
    // (its ";" belong to the description: "Judas, the name of ten Israelites; also ...").
    QString meaning;
    static const QRegularExpression beforeName(QStringLiteral(";\\s*(?=\\p{Lu})"));
    const QRegularExpressionMatch semicolon = beforeName.match(namePart);
    if (!startsWithCapital(namePart) && semicolon.hasMatch()) {
        meaning = tidied(namePart.left(semicolon.capturedStart()));
        namePart = namePart.mid(semicolon.capturedEnd()).trimmed();
    }
    meaning = meaningWithoutDerivation(meaning);
    namePart.remove(aside);
    // "Barnabas, an Israelite", "Moseus, Moses, or Mouses (i.e. Mosheh), the Hebrew lawgiver":
    // the name as the Greek spells it, then who he is after the first comma that is followed
    // by a small letter other than "or".
    static const QRegularExpression whoFollows(QStringLiteral(", (?!or\\b)(?=\\p{Ll})"));
    const QRegularExpressionMatch who = whoFollows.match(namePart);
    const QString description = who.hasMatch() && startsWithCapital(namePart)
        ? tidied(namePart.mid(who.capturedEnd()))
        : tidied(namePart);
    QList<StrongsName> names;
    for (const QString &spelling : capitalised(renderingsOf(text.mid(dashes + 3))))
        names.append({ spelling, strongsNumber(QLatin1Char('G'), number), meaning, description });
    return names;
}

namespace {

// The words of the KJV's text, in one walk over its verses: those printed with a capital
// (names, and words that open a sentence) and those printed with a small letter somewhere,
// which are no names whatever their form.
struct KjvWords
{
    QSet<QString> capitalised;
    QSet<QString> lowercase;
};

KjvWords kjvWordsOf(const Kjv &kjv)
{
    static const QRegularExpression capitalised(QStringLiteral("\\p{Lu}\\p{L}*(?:-\\p{L}+)*"));
    static const QRegularExpression lowercase(QStringLiteral("(?<![\\p{L}-])\\p{Ll}\\p{L}*"));
    KjvWords found;
    for (int book = 1; book <= Kjv::bookCount; ++book) {
        for (int chapter = 1; chapter <= kjv.chapterCount(book); ++chapter) {
            for (int verse = 1; verse <= kjv.verseCount(book, chapter); ++verse) {
                const QString text = kjv.verse(book, chapter, verse);
                for (auto match = capitalised.globalMatch(text); match.hasNext();)
                    found.capitalised.insert(match.next().captured(0));
                for (auto match = lowercase.globalMatch(text); match.hasNext();)
                    found.lowercase.insert(match.next().captured(0));
            }
        }
    }
    return found;
}

// The forms the KJV prints of a name that has its entry under another form: the plural
// ("Levites" for Levite, "Pharisees"), the singular ("Ammonite" for Ammonites) and the other
// spelling of æ ("Judæa" for Judaea). A reader looking up the form he met finds a pointer to
// the entry: "Levites: see Levite".
QMap<QString, QString> otherForms(const QSet<QString> &spellings, const QSet<QString> &kjvWords,
                                  const QSet<QString> &lowercase)
{
    QMap<QString, QString> forms;
    for (const QString &word : kjvWords) {
        if (spellings.contains(word) || lowercase.contains(word.toLower())
            || word.toUpper() == word)
            continue;
        QStringList candidates;
        if (word.endsWith(QLatin1Char('s')))
            candidates << word.chopped(1); // Levites
        if (word.endsWith(QLatin1String("es")))
            candidates << word.chopped(2);
        candidates << word + QLatin1Char('s'); // Ammonite
        QString aeSwapped = word;
        if (aeSwapped.contains(QStringLiteral("æ")))
            candidates << aeSwapped.replace(QStringLiteral("æ"), QStringLiteral("ae"));
        else if (aeSwapped.contains(QStringLiteral("ae")))
            candidates << aeSwapped.replace(QStringLiteral("ae"), QStringLiteral("æ"));
        for (const QString &candidate : std::as_const(candidates)) {
            if (candidate.size() > 2 && spellings.contains(candidate)) {
                forms.insert(word, candidate);
                break;
            }
        }
    }
    return forms;
}

bool inKjv(const QString &spelling, const QSet<QString> &kjvWords)
{
    const QStringList parts = spelling.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The KJV prints the divine names in capitals (JEHOVAH, JAH).
    return !parts.isEmpty() && std::all_of(parts.begin(), parts.end(), [&](const QString &part) {
        return kjvWords.contains(part) || kjvWords.contains(part.toUpper());
    });
}

QString nameLine(const StrongsName &name)
{
    if (name.number.isEmpty())
        return QStringLiteral("  see ") + name.description; // a form of a name found elsewhere
    QString line = QStringLiteral("  ");
    if (!name.meaning.isEmpty())
        line += QStringLiteral("meaning “%1”").arg(name.meaning);
    if (!name.description.isEmpty())
        line += (name.meaning.isEmpty() ? QString() : QStringLiteral(": ")) + name.description;
    return line + QStringLiteral(" (%1)").arg(name.number);
}

// One line for entries that say the same of a name word for word: Strong's Hebrew and Greek
// dictionaries both describe Aaron as "the brother of Moses", and a reader hearing it twice
// would take it for two men. The line carries every number: "(H175, G2)". Entries that differ
// at all stay apart: "an Israelite" with a meaning and one without may be two men (Gamaliel).
QList<StrongsName> withNumbersJoined(const QList<StrongsName> &names)
{
    QList<StrongsName> joined;
    for (const StrongsName &name : names) {
        const auto same = std::find_if(joined.begin(), joined.end(), [&](const StrongsName &kept) {
            return kept.meaning == name.meaning && kept.description == name.description;
        });
        if (same == joined.end())
            joined.append(name);
        else
            same->number += QStringLiteral(", ") + name.number;
    }
    return joined;
}

// Strong lists a people among the renderings of its land or father ("Gilead, Gileadite" under
// H1568), so "Gileadite" would read "a region East of the Jordan". Where the people's own
// entry stands beside it ("a descendant of Gilead", H1569), the borrowed line goes.
QList<StrongsName> withoutBorrowedLines(const QString &spelling, const QList<StrongsName> &names,
                                        const QHash<QString, QString> &firstSpellings)
{
    static const QRegularExpression people(QStringLiteral("(?:ites?|itess|ians?|ish)$"));
    if (names.size() < 2 || !people.match(spelling).hasMatch())
        return names;
    // A line that speaks of a people ("a Jisreelite or descendant of Jisrael") is the people's
    // own, whatever rendering Strong lists first.
    static const QRegularExpression ofAPeople(
        QStringLiteral("\\b(?:descendants?|inhabitants?|natives?|people|tribe)\\b"));
    auto borrowed = [&](const StrongsName &name) {
        const QString first = firstSpellings.value(name.number);
        return first.size() > 2 && first != spelling && spelling.size() > first.size()
            && spelling.startsWith(first.chopped(1))
            && !ofAPeople.match(name.description).hasMatch();
    };
    QList<StrongsName> kept;
    for (const StrongsName &name : names) {
        if (!borrowed(name))
            kept.append(name);
    }
    return kept.isEmpty() ? names : kept;
}

// "Acts 4:36" as book, chapter and verse, or nothing when the KJV has no such verse.
std::optional<VersePosition> kjvVerse(const QString &reference, const Kjv &kjv)
{
    static const QRegularExpression form(QStringLiteral("^(.+) (\\d+):(\\d+)$"));
    const QRegularExpressionMatch match = form.match(reference);
    if (!match.hasMatch())
        return std::nullopt;
    const int book = Kjv::bookNumber(match.captured(1));
    const int chapter = match.captured(2).toInt();
    const int verse = match.captured(3).toInt();
    if (book == 0 || chapter < 1 || chapter > kjv.chapterCount(book) || verse < 1
        || verse > kjv.verseCount(book, chapter))
        return std::nullopt;
    return VersePosition { book, chapter, verse };
}

// Applies the decisions of bible-names.txt and checks every line, gathering the faults of the
// whole list so that one run names them all.
class NameReview
{
public:
    NameReview(const QList<names::NameDecision> &decisions, const Kjv &kjv)
        : m_decisions(decisions)
        , m_used(decisions.size(), false)
        , m_kjv(kjv)
    { }

    // The KJV's spelling for a name that Strong's list spells otherwise ("Abigal": Abigail).
    void respell(StrongsName &name)
    {
        for (qsizetype i = 0; i < m_decisions.size(); ++i) {
            const names::NameDecision &decision = m_decisions.at(i);
            if (decision.kind == names::NameDecision::Kind::Spelling
                && decision.number == name.number && decision.text == name.kjvSpelling) {
                m_used[i] = true;
                name.kjvSpelling = decision.spelling;
            }
        }
    }

    // The names that an entry describes without marking them as names, as decided.
    QList<StrongsName> addedNames(const QSet<QString> &kjvWords)
    {
        QList<StrongsName> added;
        for (qsizetype i = 0; i < m_decisions.size(); ++i) {
            const names::NameDecision &decision = m_decisions.at(i);
            if (decision.kind != names::NameDecision::Kind::Name)
                continue;
            m_used[i] = true;
            if (!inKjv(decision.spelling, kjvWords))
                m_faults << QStringLiteral("bible-names.txt line %1: the KJV has no name %2")
                                .arg(decision.line)
                                .arg(decision.spelling);
            added.append({ decision.spelling, decision.number, QString(), decision.text });
        }
        return added;
    }

    QList<StrongsName> amended(QList<StrongsName> names)
    {
        for (StrongsName &name : names)
            amend(name);
        return names;
    }

    void amend(StrongsName &name)
    {
        for (qsizetype i = 0; i < m_decisions.size(); ++i) {
            const names::NameDecision &decision = m_decisions.at(i);
            if (decision.number != name.number || decision.spelling != name.kjvSpelling
                || decision.kind == names::NameDecision::Kind::Spelling
                || decision.kind == names::NameDecision::Kind::Name)
                continue;
            m_used[i] = true;
            if (decision.kind == names::NameDecision::Kind::Meaning)
                name.meaning = decision.text;
            else if (decision.kind == names::NameDecision::Kind::Description)
                name.description = decision.text;
        }
    }

    // "  Acts 4:36: And Joses, who by the apostles was surnamed Barnabas, (which is, ..."
    QStringList verseLines(const QString &spelling)
    {
        QStringList lines;
        for (qsizetype i = 0; i < m_decisions.size(); ++i) {
            const names::NameDecision &decision = m_decisions.at(i);
            if (decision.kind != names::NameDecision::Kind::Verse || decision.spelling != spelling)
                continue;
            m_used[i] = true;
            const auto verse = kjvVerse(decision.text, m_kjv);
            if (!verse) {
                m_faults << QStringLiteral("bible-names.txt line %1: the KJV has no %2")
                                .arg(decision.line)
                                .arg(decision.text);
                continue;
            }
            lines << QStringLiteral("  %1: %2")
                         .arg(Kjv::reference(verse->book, verse->chapter, verse->verse),
                              m_kjv.verse(verse->book, verse->chapter, verse->verse));
        }
        return lines;
    }

    void check(const QString &spelling, const QString &line)
    {
        for (const QString &fault : names::nameLineFaults(line))
            m_faults << QStringLiteral("%1: %2: \"%3\"").arg(spelling, fault, line.trimmed());
    }

    // Throws when a line broke a rule or a decision met no entry.
    void finish() const
    {
        QStringList faults = m_faults;
        for (qsizetype i = 0; i < m_decisions.size(); ++i) {
            if (!m_used.at(i))
                faults << QStringLiteral("bible-names.txt line %1: no entry %2 %3")
                              .arg(m_decisions.at(i).line)
                              .arg(m_decisions.at(i).number, m_decisions.at(i).spelling);
        }
        if (!faults.isEmpty())
            throw std::runtime_error(
                QStringLiteral("Bible names that a reader would read wrongly (decide them in "
                               "data/dictionary/bible-names.txt):\n  %1")
                    .arg(faults.join(QStringLiteral("\n  ")))
                    .toStdString());
    }

private:
    const QList<names::NameDecision> &m_decisions;
    QList<bool> m_used;
    const Kjv &m_kjv;
    QStringList m_faults;
};

} // namespace

QList<DictionaryRecord> bibleNameRecords(const QStringList &keys, const Kjv &kjv,
                                         const QList<names::NameDecision> &decisions)
{
    NameReview review(decisions, kjv);
    const KjvWords words = kjvWordsOf(kjv);
    const QSet<QString> &kjvWords = words.capitalised;
    // Sorted by the spelling without regard to letter case; Hebrew before Greek, each by number.
    QMap<QString, QList<StrongsName>> bySpelling;
    QHash<QString, QString> firstSpellings; // by Strong's number
    auto collect = [&](const QList<StrongsName> &names) {
        for (StrongsName name : names) {
            review.respell(name);
            if (!firstSpellings.contains(name.number))
                firstSpellings.insert(name.number, name.kjvSpelling);
            if (!inKjv(name.kjvSpelling, kjvWords))
                continue;
            QList<StrongsName> &entries =
                bySpelling[name.kjvSpelling.toLower() + QLatin1Char('\t') + name.kjvSpelling];
            if (entries.isEmpty() || entries.last().number != name.number)
                entries.append(name);
        }
    };
    // A name that Strong gives as "the same as" a word of the language means what that word
    // means (Abel: "the same as H1892", emptiness or vanity), where the word's gloss reads
    // soundly as a meaning.
    const QList<LexiconEntry> hebrew = lexiconEntries("StrongsHebrew");
    QHash<int, QString> glosses;
    for (const LexiconEntry &entry : hebrew)
        glosses.insert(entry.key.toInt(), hebrewGloss(entry.raw));
    for (const LexiconEntry &entry : hebrew) {
        QList<StrongsName> names = hebrewNames(entry.key.toInt(), entry.raw);
        const QString gloss = glosses.value(sameAsEntry(entry.raw));
        for (StrongsName &name : names) {
            if (!name.meaning.isEmpty() || gloss.isEmpty())
                continue;
            StrongsName withMeaning = name;
            withMeaning.meaning = gloss;
            if (names::nameLineFaults(nameLine(withMeaning)).isEmpty())
                name = withMeaning;
        }
        collect(names);
    }
    for (const LexiconEntry &entry : lexiconEntries("StrongsGreek"))
        collect(greekNames(entry.key.toInt(), entry.raw));
    collect(review.addedNames(kjvWords));
    QSet<QString> spellings;
    for (const QList<StrongsName> &entries : std::as_const(bySpelling))
        spellings.insert(entries.front().kjvSpelling);
    const QMap<QString, QString> forms = otherForms(spellings, kjvWords, words.lowercase);
    for (auto form = forms.cbegin(); form != forms.cend(); ++form)
        bySpelling[form.key().toLower() + QLatin1Char('\t') + form.key()].append(
            { form.key(), QString(), QString(), form.value() });

    QList<InitialRange> ranges;
    for (const QString &key : keys)
        ranges << InitialRange::ofKey(key);
    QList<QStringList> blocks(keys.size());
    for (auto it = bySpelling.cbegin(); it != bySpelling.cend(); ++it) {
        const QString &spelling = it.value().front().kjvSpelling;
        // Æneas is filed under A.
        const QChar initial =
            spelling.startsWith(QStringLiteral("Æ")) ? QLatin1Char('A') : spelling.front();
        const auto owner =
            std::find_if(ranges.cbegin(), ranges.cend(),
                         [&](const InitialRange &range) { return range.contains(initial); });
        if (owner == ranges.cend())
            throw std::runtime_error(
                QStringLiteral("no Bible names key covers \"%1\"").arg(spelling).toStdString());
        QStringList lines { spelling };
        for (const StrongsName &name : withNumbersJoined(
                 review.amended(withoutBorrowedLines(spelling, it.value(), firstSpellings)))) {
            lines << nameLine(name);
            review.check(spelling, lines.last());
        }
        lines << review.verseLines(spelling);
        blocks[owner - ranges.cbegin()] << lines.join(QLatin1Char('\n'));
    }

    review.finish();

    QList<DictionaryRecord> records;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString about =
            QStringLiteral("%1: the proper names of the Bible from %2, %3 names in the spelling "
                           "of the King James Version, from Strong's Hebrew and Greek "
                           "dictionaries (James Strong, 1890; public domain). Under each name: "
                           "its meaning where Strong gives one, who or what it is, and its "
                           "Strong's number (H Hebrew, G Greek).")
                .arg(keys.at(i), ranges.at(i).text(), groupedNumber(blocks.at(i).size()));
        records.append({ keys.at(i),
                         about + QStringLiteral("\n\n") + blocks.at(i).join(QStringLiteral("\n\n"))
                             + QLatin1Char('\n') });
    }
    return records;
}

} // namespace tools
