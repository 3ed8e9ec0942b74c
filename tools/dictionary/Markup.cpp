#include "dictionary/Markup.h"

#include <QRegularExpression>

namespace tools::markup {

QString Token::attribute(QStringView attributeName) const
{
    static const QRegularExpression attributes(QStringLiteral("([\\w:-]+)\\s*=\\s*\"([^\"]*)\""));
    for (auto match = attributes.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.capturedView(1) == attributeName)
            return decodedEntities(found.captured(2));
    }
    return {};
}

QList<Token> tokens(const QString &markup)
{
    static const QRegularExpression pieces(QStringLiteral("<(/?)([\\w:-]+)[^>]*?(/?)>|[^<]+|<"));
    QList<Token> result;
    for (auto match = pieces.globalMatch(markup); match.hasNext();) {
        const QRegularExpressionMatch piece = match.next();
        Token token;
        if (piece.capturedLength(2) > 0) {
            token.kind = piece.capturedLength(1) > 0 ? Token::Kind::Close
                : piece.capturedLength(3) > 0        ? Token::Kind::Empty
                                                     : Token::Kind::Open;
            token.name = piece.captured(2);
            token.text = piece.captured(0);
        } else {
            // A lone "<" that starts no tag is text.
            token.text = decodedEntities(piece.captured(0));
        }
        result.append(token);
    }
    return result;
}

QString decodedEntities(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QRegularExpression references(
        QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|quot|apos);"));
    QString result;
    qsizetype done = 0;
    for (auto match = references.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        result += text.mid(done, found.capturedStart() - done);
        const QString name = found.captured(1);
        if (name == QLatin1String("amp"))
            result += QLatin1Char('&');
        else if (name == QLatin1String("lt"))
            result += QLatin1Char('<');
        else if (name == QLatin1String("gt"))
            result += QLatin1Char('>');
        else if (name == QLatin1String("quot"))
            result += QLatin1Char('"');
        else if (name == QLatin1String("apos"))
            result += QLatin1Char('\'');
        else {
            const bool hex = name.startsWith(QLatin1String("#x"));
            const char32_t code = name.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10);
            result += QString::fromUcs4(&code, 1);
        }
        done = found.capturedEnd();
    }
    return result + text.mid(done);
}

QString collapsedWhitespace(const QString &text)
{
    static const QRegularExpression runs(QStringLiteral("\\s+"));
    return QString(text).replace(runs, QStringLiteral(" ")).trimmed();
}

QString plainText(const QString &markup)
{
    QString text;
    for (const Token &token : tokens(markup)) {
        // A line break or milestone separates words; a span (<hi>, <ref>) does not.
        if (token.kind == Token::Kind::Text)
            text += token.text;
        else if (token.kind == Token::Kind::Empty)
            text += QLatin1Char(' ');
    }
    return collapsedWhitespace(text);
}

} // namespace tools::markup
