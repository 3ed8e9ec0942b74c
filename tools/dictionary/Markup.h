#pragma once

#include <QList>
#include <QString>

namespace tools::markup {

// One piece of TEI or OSIS markup: a run of text (entities decoded) or a tag.
struct Token
{
    enum class Kind { Text, Open, Close, Empty };
    Kind kind = Kind::Text;
    QString name; // the tag's name, for tags
    QString text; // the decoded text, for text; the whole tag as written, for tags

    bool is(Kind k, QStringView tagName) const { return kind == k && name == tagName; }
    // The value of an attribute of a tag, decoded, or an empty string.
    QString attribute(QStringView attributeName) const;
};

QList<Token> tokens(const QString &markup);

// Character and entity references (&amp; &#8220; &#x2019;) replaced by their characters.
QString decodedEntities(const QString &text);
// Runs of white space made one blank; no blanks at either end.
QString collapsedWhitespace(const QString &text);
// The text with every tag removed and entities decoded, on one line.
QString plainText(const QString &markup);

} // namespace tools::markup
