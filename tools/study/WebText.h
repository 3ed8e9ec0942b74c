#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tools::study {

// A verse by the KJV's numbering: book 1 to 66 as in KjvBooks, chapter and verse from 1.
struct KjvKey
{
    int book = 0;
    int chapter = 0;
    int verse = 0;
    friend bool operator==(const KjvKey &, const KjvKey &) = default;
};

// The plain words of a World English Bible entry from its OSIS: footnotes and titles (a
// psalm's title, which the KJV keeps apart from its verses) are left out, tags removed and
// blanks collapsed. The module writes a footnote straight after a word and often straight
// before the next one ("God<note>...</note><w>created"); a note between two letters leaves
// one blank so the words stay apart.
QString webPlainText(QStringView osis);
// The text of the entry's footnotes in order, without their "3:16 " anchor.
QStringList webFootnotes(QStringView osis);
// The entry split where a verse marker stands after words of its own (a preverse milestone
// that the module puts inside an entry when it holds verses its versification has no key
// for): the OSIS before and after, or the whole entry and an empty string.
QPair<QString, QString> splitAtInnerVerse(const QString &osis);

// Words that the WEB keeps under one KJV verse key but the KJV numbers elsewhere:
// "Romans 14:23 > Romans 16:25-27" (the doxology that the WEB gives after Romans 14).
struct WebMove
{
    KjvKey from;
    KjvKey firstTo;
    int lastToVerse = 0;
};
// One move a line; blank lines and lines starting with '#' are skipped. Throws
// std::runtime_error naming a line it cannot read.
QList<WebMove> parseWebMoves(const QString &text);

// The WEB entry found under a KJV verse key.
struct WebEntry
{
    KjvKey key;
    QString osis;
};

// What the study database holds for one KJV verse: the WEB's words, or why it has none.
struct WebVerse
{
    KjvKey key;
    QString text;
    QString absentReason; // empty when text is not
};

// The WEB verse by verse under the KJV's keys, one result an entry, in the entries' order.
// An empty entry is absent, with the WEB's own footnote as the reason; words the moves
// name go to the verse they name, and the further verses of that range are absent as
// joined with it. Throws std::runtime_error for an empty entry without a footnote, an entry
// that holds words of another verse that no move names, or a move that meets no such entry.
QList<WebVerse> alignWebVerses(const QList<WebEntry> &entries, const QList<WebMove> &moves);

} // namespace tools::study
