#pragma once

#include <QString>
#include <QStringList>

namespace searchall {

// What the user typed into Search All, read as plain words: "a phrase in quotes", a word
// ending in * as a prefix ("shep*"), every other word as it is. Quotes left open, a lone *,
// and the full-text engine's own operators (AND, OR, NOT, NEAR, brackets, colons) are plain
// text like any other.
struct SearchQuery
{
    struct Term
    {
        QString text; // a word or a phrase, as typed
        bool prefix = false;
    };
    QList<Term> terms;

    static SearchQuery parse(const QString &typed);
    bool isEmpty() const { return terms.isEmpty(); }

    // The query in the full-text engine's syntax, each term a quoted string, so that nothing
    // typed acts as an operator. Bound as a value, never written into SQL.
    QString ftsExpression() const;

    // True when `line` holds every term, ignoring letter case, accents and the difference
    // between a ligature and its letters ("Judæa", "Judaea"); a prefix term
    // must begin a word. For text that has no full-text index (the sermon being written).
    bool matches(const QString &line) const;
};

// Text folded for matching: lower case, accents removed, ligatures written as two letters.
QString folded(const QString &text);

} // namespace searchall
