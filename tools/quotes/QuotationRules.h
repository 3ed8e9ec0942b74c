#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace tools::quotes {

// The rules every quotation of quote.mdb must keep, apart from the package readers so that
// they can be tested on their own. An entry is the quotation, then its attribution on a line
// of its own starting with "-- ".

struct EntryParts
{
    QString quotation;
    QString attribution; // without the leading "-- "
};
EntryParts splitEntry(const QString &entry);

// The quotation's dashes set one way, an em dash closed up to the words on both sides ("the
// cats, —as" and "hope -- and" alike become "cats,—as" and "hope—and"); the sources set them
// four ways. A dash between two numbers is a range and stays; line breaks stay.
QString withDashesSet(const QString &quotation);

// Scripture is attributed by its reference and "(KJV)"; everything else must name its writer
// and, after a comma, the work it comes from: "John Trapp, Commentary (1660), on Psalm 4".
bool isScripture(const QString &attribution);
bool namesWriterAndWork(const QString &attribution);

// A quotation that must not be used: words that identify it (compared in comparisonForm(),
// so case, punctuation and spacing do not matter) and why.
struct BlockedQuotation
{
    QString words;
    QString reason;
};
// "words | reason", one a line; "#" starts a comment line. Throws std::runtime_error naming a
// line without a reason.
QList<BlockedQuotation> parseBlockedQuotations(const QString &text);
// The first blocked quotation whose words occur in `quotation`, or nullptr.
const BlockedQuotation *blockedQuotationIn(const QString &quotation,
                                           const QList<BlockedQuotation> &blocked);

// The fewest quotations a topic may hold, and the topics allowed fewer for now: what the
// sources the builder reads offer for them was read and found short, with the count it holds
// ("Cats | 3 | ..."), so that a topic can neither grow thinner unnoticed nor stay
// listed once it is filled.
constexpr int minimumQuotations = 8;
struct ThinTopic
{
    QString key;
    int count = 0;
    QString reason;
};
// "<key> | <count> | <reason>", one a line; "#" starts a comment. Throws std::runtime_error
// naming a line that is not of this form.
QList<ThinTopic> parseThinTopics(const QString &text);

// Letters and digits only, in small letters: the form in which quotations are compared.
QString comparisonForm(const QString &text);

// Remembers the quotations of a whole database. A quotation is a duplicate when it equals one
// seen before, or holds it or is held by it and the shorter has at least `minimumLetters`
// letters (the same words trimmed differently).
class DuplicateQuotations
{
public:
    static constexpr int minimumLetters = 30;
    // Where the same quotation was seen before, or an empty string; then remembers it as
    // seen at `where`.
    QString seenBefore(const QString &quotation, const QString &where);

private:
    QList<QPair<QString, QString>> m_seen; // comparison form, where
};

// The Treasury's extracts put the blank on the wrong side of a closing quotation mark
// ("my inheritance is safe, "says he"): a closing mark after punctuation and a blank and
// before a small letter is moved back to the punctuation ("safe," says he). Opening and
// closing marks are told apart by their count. They also set a blank before a dash that is
// closed up to the next word ("his people —Christians"); the dash is closed up on both sides.
QString mendedQuoteSpacing(const QString &text);

} // namespace tools::quotes
