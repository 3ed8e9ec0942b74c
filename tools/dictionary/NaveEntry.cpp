#include "dictionary/NaveEntry.h"

#include "bible/KjvBooks.h"
#include "dictionary/Markup.h"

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
        QString text = tidied(m_current.text);
        // A line that Nave starts with a dot carries on the list above it (the events of the
        // history of Jesus, the last of his titles) although the markup puts it outside.
        if (text.startsWith(QLatin1Char('.'))) {
            text = text.mid(1).trimmed();
            m_current.depth = std::max(m_current.depth, 1);
        }
        if (text.isEmpty())
            return;
        m_current.text = text;
        m_current.heading = m_seenReference ? headingOf(m_beforeFirstReference) : text;
        if (m_current.heading.startsWith(QLatin1Char('.')))
            m_current.heading = m_current.heading.mid(1).trimmed();
        m_entry.lines.append(m_current);
    }

    NaveEntry &m_entry;
    NaveLine m_current;
    QString m_beforeFirstReference;
    QString m_refTarget;
    QString m_refLabel;
    int m_listDepth = 0;
    bool m_inRef = false;
    bool m_lineOpen = false;
    bool m_hasLine = false;
    bool m_seenReference = false;
};

} // namespace

NaveEntry parseNaveEntry(const QString &headword, const QString &tei)
{
    NaveEntry entry;
    entry.headword = headword;
    OutlineReader(entry).read(tei);
    return entry;
}

} // namespace tools
