#include "spelling/WordScanner.h"

#include "scripture/ReferenceScanner.h"

#include <QRegularExpression>

#include <algorithm>

namespace spelling {

namespace {

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

struct Token
{
    WordSpan span;
    bool hasDigit = false;
};

QList<Token> tokens(QStringView text)
{
    QList<Token> result;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        bool hasDigit = false;
        while (i < n) {
            if (isWordChar(text[i])) {
                hasDigit = hasDigit || text[i].isDigit();
                ++i;
            } else if (isApostrophe(text[i]) && i + 1 < n && text[i + 1].isLetter()) {
                ++i;
            } else {
                break;
            }
        }
        result.append({ { start, i - start }, hasDigit });
    }
    return result;
}

// The stretches of `text` that are web or mail addresses.
QList<WordSpan> addresses(QStringView text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:\b[a-z][a-z0-9+.-]*://|\bwww\.)\S+|[\w.+-]+@[\w-]+(?:\.[\w-]+)+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QList<WordSpan> result;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result.append({ match.capturedStart(), match.capturedLength() });
    }
    return result;
}

bool hasAddressHint(QStringView text)
{
    return text.contains(u'@') || text.contains(u"://")
        || text.contains(u"www.", Qt::CaseInsensitive);
}

bool hasDigit(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

QList<WordSpan> allWords(QStringView text)
{
    QList<WordSpan> result;
    for (const Token &token : tokens(text))
        result.append(token.span);
    return result;
}

QList<WordSpan> wordsToCheck(QStringView text)
{
    // Stretches whose words are not checked, in the order they stand. References need a
    // chapter number and addresses a sign of their own, so most paragraphs skip both scans.
    QList<WordSpan> skipped;
    if (hasAddressHint(text))
        skipped = addresses(text);
    if (hasDigit(text)) {
        for (const scripture::FoundReference &found : scripture::findReferences(text))
            skipped.append({ found.start, found.length });
    }
    const auto inside = [&skipped](const WordSpan &word) {
        return std::any_of(skipped.cbegin(), skipped.cend(), [&word](const WordSpan &s) {
            return word.start < s.start + s.length && s.start < word.start + word.length;
        });
    };

    QList<WordSpan> result;
    for (const Token &token : tokens(text)) {
        if (!token.hasDigit && !inside(token.span))
            result.append(token.span);
    }
    return result;
}

} // namespace spelling
