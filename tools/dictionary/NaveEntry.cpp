#include "dictionary/NaveEntry.h"

#include "bible/KjvBooks.h"
#include "dictionary/Markup.h"

#include <QHash>
#include <QRegularExpression>

namespace tools {

namespace {

using markup::Token;

// Tidies a line of Nave's text: drops the "→" that marks a sub-topic, the stray ">" and "="
// of a few entries (some escaped twice, "&amp;gt;"), the blank in "Paul' s", and the blank
// missing in "REVERENCEGe 35:5".
QString tidied(const QString &text)
{
    static const QRegularExpression strays(QStringLiteral("[→>=]"));
    static const QRegularExpression possessive(QStringLiteral("(\\w)' s\\b"));
    static const QRegularExpression spaceBeforePunctuation(QStringLiteral(" ([,;:.])"));
    static const QRegularExpression gluedReference(
        QStringLiteral("\\b([A-Z]{2,})((?:[1-3] )?[A-Z][a-z]+ \\d)"));
    QString result = markup::collapsedWhitespace(markup::decodedEntities(text).remove(strays));
    result.replace(possessive, QStringLiteral("\\1's"));
    result.replace(gluedReference, QStringLiteral("\\1 \\2"));
    result.replace(spaceBeforePunctuation, QStringLiteral("\\1"));
    return result;
}

// The words before the first reference, without the punctuation that led into it.
QString headingOf(const QString &textBeforeReference)
{
    static const QRegularExpression trailing(QStringLiteral("[\\s,;:]+$"));
    return tidied(textBeforeReference).remove(trailing);
}

// "Jud 7:22" as "Judges 7:22": Nave's abbreviation of the book is replaced by the name of the
// book its reference ("Judg.7.22") points at. A label of a verse alone ("25") stays.
QString withBookSpelledOut(const QString &label, const QString &osisRef)
{
    static const QRegularExpression abbreviation(
        QStringLiteral("^(\\s*)([1-3]?\\s?\\p{L}+\\.?)\\s*(?=\\d)"));
    const auto match = abbreviation.match(label);
    const int book = KjvBooks::number(QStringView(osisRef).left(osisRef.indexOf(QLatin1Char('.'))));
    if (!match.hasMatch() || book == 0)
        return label;
    return match.captured(1) + KjvBooks::book(book).name + QLatin1Char(' ')
        + label.mid(match.capturedEnd());
}

// Nave's abbreviations of the books and the OSIS ids they stand for.
const QHash<QString, QString> &naveAbbreviations()
{
    static const QHash<QString, QString> table {
        { "Ge", "Gen" },    { "Ex", "Exod" },   { "Le", "Lev" },     { "Nu", "Num" },
        { "De", "Deut" },   { "Jos", "Josh" },  { "Jud", "Judg" },   { "Ru", "Ruth" },
        { "1Sa", "1Sam" },  { "2Sa", "2Sam" },  { "1Ki", "1Kgs" },   { "2Ki", "2Kgs" },
        { "1Ch", "1Chr" },  { "2Ch", "2Chr" },  { "Ezr", "Ezra" },   { "Ne", "Neh" },
        { "Es", "Esth" },   { "Ps", "Ps" },     { "Pr", "Prov" },    { "Ec", "Eccl" },
        { "So", "Song" },   { "Isa", "Isa" },   { "Jer", "Jer" },    { "La", "Lam" },
        { "Eze", "Ezek" },  { "Da", "Dan" },    { "Ho", "Hos" },     { "Joe", "Joel" },
        { "Am", "Amos" },   { "Ob", "Obad" },   { "Jon", "Jonah" },  { "Mic", "Mic" },
        { "Na", "Nah" },    { "Hab", "Hab" },   { "Zep", "Zeph" },   { "Hag", "Hag" },
        { "Zec", "Zech" },  { "Mal", "Mal" },   { "Mt", "Matt" },    { "Mr", "Mark" },
        { "Lu", "Luke" },   { "Joh", "John" },  { "Ac", "Acts" },    { "Ro", "Rom" },
        { "1Co", "1Cor" },  { "2Co", "2Cor" },  { "Ga", "Gal" },     { "Eph", "Eph" },
        { "Php", "Phil" },  { "Col", "Col" },   { "1Th", "1Thess" }, { "2Th", "2Thess" },
        { "1Ti", "1Tim" },  { "2Ti", "2Tim" },  { "Tit", "Titus" },  { "Phm", "Phlm" },
        { "Heb", "Heb" },   { "Jas", "Jas" },   { "1Pe", "1Pet" },   { "2Pe", "2Pet" },
        { "1Jo", "1John" }, { "2Jo", "2John" }, { "3Jo", "3John" },  { "Re", "Rev" },
    };
    return table;
}

QString osisRangeOf(const QString &book, const QString &chapter, const QString &verse,
                    const QString &lastVerse)
{
    const QString first = QStringLiteral("%1.%2.%3").arg(book, chapter, verse);
    return lastVerse.isEmpty() ? first
                               : first + QStringLiteral("-%1.%2.%3").arg(book, chapter, lastVerse);
}

class OutlineReader
{
public:
    explicit OutlineReader(NaveEntry &entry)
        : m_entry(entry)
    { }

    void read(const QString &tei)
    {
        for (const Token &token : markup::tokens(tei)) {
            if (token.is(Token::Kind::Empty, u"lb")) {
                startLine(m_listDepth);
                m_lineFromBreak = true;
            } else if (token.is(Token::Kind::Open, u"list")) {
                ++m_listDepth;
                m_lineOpen = false;
            } else if (token.is(Token::Kind::Close, u"list")) {
                m_listDepth = std::max(0, m_listDepth - 1);
                m_lineOpen = false;
            } else if (token.is(Token::Kind::Open, u"item")) {
                startLine(m_listDepth);
            } else if (token.is(Token::Kind::Close, u"item")) {
                m_lineOpen = false;
            } else if (token.is(Token::Kind::Open, u"ref")) {
                m_refTarget = token.attribute(u"osisRef");
                m_refLabel.clear();
                m_inRef = true;
            } else if (token.is(Token::Kind::Close, u"ref")) {
                finishReference();
            } else if (token.kind == Token::Kind::Text) {
                addText(token.text);
            }
        }
        finishLine();
    }

private:
    void startLine(int listDepth)
    {
        finishLine();
        m_current = NaveLine {};
        m_current.depth = listDepth;
        m_lineFromBreak = false;
        m_beforeFirstReference.clear();
        m_seenReference = false;
        m_lineOpen = true;
        m_hasLine = true;
    }

    void addText(const QString &text)
    {
        if (m_inRef) {
            m_refLabel += text;
            return;
        }
        if (!m_lineOpen) {
            if (text.trimmed().isEmpty())
                return;
            startLine(m_listDepth);
        }
        m_current.text += text;
        if (!m_seenReference)
            m_beforeFirstReference += text;
    }

    void finishReference()
    {
        m_inRef = false;
        if (!m_lineOpen)
            startLine(m_listDepth);
        m_refLabel = withBookSpelledOut(m_refLabel, m_refTarget);
        m_current.text += m_refLabel;
        if (!m_refTarget.isEmpty()) {
            m_current.references.append({ markup::collapsedWhitespace(m_refLabel), m_refTarget });
            m_seenReference = true;
        } else if (!m_seenReference) {
            // A cross-reference to another entry ("See KINE") is part of the words.
            m_beforeFirstReference += m_refLabel;
        }
    }

    void finishLine()
    {
        if (!m_hasLine)
            return;
        m_hasLine = false;
        static const QRegularExpression numbered(QStringLiteral("^\\d+\\."));
        const bool arrow = m_current.text.trimmed().startsWith(u'\u2192');
        QString text = tidied(m_current.text);
        const bool plain = m_lineFromBreak && !arrow && !text.startsWith(QLatin1Char('.'))
            && !numbered.match(text).hasMatch();
        // A line that Nave starts with a dot carries on the list above it (the events of the
        // history of Jesus, the last of his titles) although the markup puts it outside.
        if (text.startsWith(QLatin1Char('.'))) {
            text = text.mid(1).trimmed();
            m_current.depth = std::max(m_current.depth, 1);
        }
        if (text.isEmpty())
            return;
        // A line without the arrow of a sub-topic, after a heading with no references of its
        // own, is one of that heading's instances: "HIS PRESERVING CARE EXEMPLIFIED" and then
        // "To Noah ...", "Hezekiah ...", which the markup leaves beside it.
        const bool nested = plain && m_plainDepth >= 0;
        if (nested)
            m_current.depth = m_plainDepth;
        m_current.text = text;
        m_current.heading = m_seenReference ? headingOf(m_beforeFirstReference) : text;
        if (m_current.heading.startsWith(QLatin1Char('.')))
            m_current.heading = m_current.heading.mid(1).trimmed();
        const bool bare = !m_seenReference && !m_current.heading.startsWith(QLatin1String("See "));
        m_plainDepth = bare ? m_current.depth + 1 : nested ? m_current.depth : -1;
        m_entry.lines.append(m_current);
    }

    NaveEntry &m_entry;
    NaveLine m_current;
    QString m_beforeFirstReference;
    QString m_refTarget;
    QString m_refLabel;
    int m_listDepth = 0;
    int m_plainDepth = -1; // the depth of a plain line here, or -1 where it keeps its own
    bool m_lineFromBreak = false; // the line began at <lb/>, not at <item>
    bool m_inRef = false;
    bool m_lineOpen = false;
    bool m_hasLine = false;
    bool m_seenReference = false;
};

} // namespace

namespace {

// "14,15, 20-22" after a reference as references of their own to `chapter` of `book`, the
// separators kept as printed: each verse or range becomes a <ref> with itself as its label.
QString taggedVerseList(const QString &book, const QString &chapter, const QString &list)
{
    static const QRegularExpression verses(QStringLiteral("(\\d+)(?:-(\\d+))?"));
    QString tagged;
    qsizetype written = 0;
    for (auto each = verses.globalMatch(list); each.hasNext();) {
        const QRegularExpressionMatch verse = each.next();
        tagged += list.mid(written, verse.capturedStart() - written)
            + QStringLiteral("<ref osisRef=\"%1\">%2</ref>")
                  .arg(osisRangeOf(book, chapter, verse.captured(1), verse.captured(2)),
                       verse.captured(0));
        written = verse.capturedEnd();
    }
    return tagged;
}

// The books of one chapter, which the module tags by their chapter alone: Nave's "Jude 1:25"
// comes as <ref osisRef="Jude.1.1">Jude 1</ref>:25, verse 1 with the verse left outside. Each
// verse or range after the colon becomes a reference of its own, the first carrying the label.
QString withOneChapterBooksRead(const QString &tei)
{
    static const QRegularExpression chapterOnly(
        QStringLiteral("<ref osisRef=\"(Obad|Phlm|2John|3John|Jude)\\.1\\.1\">([^<]*\\s1)</ref>:"
                       "((\\d+)(?:-(\\d+))?)((?:,\\s*\\d+(?:-\\d+)?)*)"));
    QString result = tei;
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch match = chapterOnly.match(result, from);
        if (!match.hasMatch())
            break;
        const QString book = match.captured(1);
        const QString one = QStringLiteral("1");
        const QString tagged =
            QStringLiteral("<ref osisRef=\"%1\">%2:%3</ref>")
                .arg(osisRangeOf(book, one, match.captured(4), match.captured(5)),
                     match.captured(2), match.captured(3))
            + taggedVerseList(book, one, match.captured(6));
        result.replace(match.capturedStart(), match.capturedLength(), tagged);
        from = match.capturedStart() + tagged.size();
    }
    return result;
}

} // namespace

QString withTaggedReferences(const QString &tei)
{
    QString result = withOneChapterBooksRead(tei);
    // A name that the module took for a book: "Son of <ref osisRef="Ezra.1">Ezra 1</ref>Ch
    // 4:17" is the son of Ezra at 1 Chronicles 4:17.
    static const QRegularExpression nameAsBook(
        QStringLiteral("<ref osisRef=\"[^\"]*\">(\\p{L}+) ([1-3])</ref>(\\p{Lu}\\p{Ll}+) "
                       "(\\d+):(\\d+)(?:-(\\d+))?"));
    // A reference that the module left as text: "offend Herod Agrippa I Ac 12:20-23", or
    // "REVERENCEGe 35:5". A label inside a <ref> follows its "\">" and is left alone.
    // Its verses go on after commas ("2Ki 14:26,27"); a number before a colon is a chapter and
    // ends the list.
    static const QRegularExpression untagged(QStringLiteral(
        "(?<![\">\\p{Ll}\\d])([1-3]?\\p{Lu}\\p{Ll}{1,2}) (\\d+):(\\d+)(?:-(\\d+))?(?!\\d)"
        "((?:, ?\\d+(?:-\\d+)?(?![\\d:]))*)"));
    const QHash<QString, QString> &books = naveAbbreviations();
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch match = nameAsBook.match(result, from);
        if (!match.hasMatch())
            break;
        const QString book = books.value(match.captured(2) + match.captured(3));
        from = match.capturedEnd();
        if (book.isEmpty())
            continue;
        const QString label = match.captured(0)
                                  .mid(match.capturedStart(2) - match.capturedStart(0))
                                  .remove(QStringLiteral("</ref>"));
        const QString tagged =
            QStringLiteral("%1 <ref osisRef=\"%2\">%3</ref>")
                .arg(match.captured(1),
                     osisRangeOf(book, match.captured(4), match.captured(5), match.captured(6)),
                     label);
        result.replace(match.capturedStart(), match.capturedLength(), tagged);
        from = match.capturedStart() + tagged.size();
    }
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch match = untagged.match(result, from);
        if (!match.hasMatch())
            break;
        const QString book = books.value(match.captured(1));
        from = match.capturedEnd();
        const qsizetype refOpen = result.lastIndexOf(QLatin1String("<ref "), match.capturedStart());
        const bool insideRef = refOpen >= 0
            && result.indexOf(QLatin1String("</ref>"), refOpen) > match.capturedStart();
        if (book.isEmpty() || insideRef)
            continue;
        const QString list = match.captured(5);
        const QString tagged =
            QStringLiteral("<ref osisRef=\"%1\">%2</ref>")
                .arg(osisRangeOf(book, match.captured(2), match.captured(3), match.captured(4)),
                     match.captured(0).chopped(list.size()))
            + taggedVerseList(book, match.captured(2), list);
        result.replace(match.capturedStart(), match.capturedLength(), tagged);
        from = match.capturedStart() + tagged.size();
    }
    return result;
}

QString withBooksSpelledOut(const QString &text)
{
    static const QRegularExpression abbreviated(
        QStringLiteral("(?<![\\p{L}\\d])([1-3]?\\p{Lu}\\p{Ll}{1,2}) (?=\\d+:\\d+)"));
    QString result = text;
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch match = abbreviated.match(result, from);
        if (!match.hasMatch())
            break;
        from = match.capturedEnd();
        const int book = KjvBooks::number(naveAbbreviations().value(match.captured(1)));
        if (book == 0)
            continue;
        const QString name = KjvBooks::book(book).name;
        result.replace(match.capturedStart(1), match.capturedLength(1), name);
        from = match.capturedStart(1) + name.size();
    }
    return result;
}

NaveEntry parseNaveEntry(const QString &headword, const QString &tei)
{
    NaveEntry entry;
    entry.headword = headword;
    OutlineReader(entry).read(withTaggedReferences(tei));
    return entry;
}

} // namespace tools
