#include "dictionary/TopicalTextBook.h"

#include "BuilderText.h"
#include "dictionary/TopicalTopics.h"
#include "dictionary/VerseRange.h"
#include "sword/Kjv.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace tools {

namespace {

QString indent(int depth)
{
    return QString(2 * depth, QLatin1Char(' '));
}

QList<NaveLine> selectedLines(const NaveSelection &selection, const NaveEntry &entry)
{
    if (selection.part == NaveSelection::Part::WholeEntry)
        return entry.lines;
    qsizetype start = -1;
    for (qsizetype i = 0; i < entry.lines.size() && start < 0; ++i) {
        const NaveLine &line = entry.lines.at(i);
        if (line.depth == 0 && line.heading == selection.section)
            start = i;
    }
    if (start < 0)
        fail(QStringLiteral("Nave's %1 has no sub-topic \"%2\"")
                 .arg(entry.headword, selection.section));
    switch (selection.part) {
    case NaveSelection::Part::BeforeSection:
        return entry.lines.mid(0, start);
    case NaveSelection::Part::FromSection:
        return entry.lines.mid(start);
    default: {
        qsizetype end = start + 1;
        while (end < entry.lines.size() && entry.lines.at(end).depth > 0)
            ++end;
        return entry.lines.mid(start, end - start);
    }
    }
}

// The verses of the range that the KJV has, in order; references past the end of a chapter
// or book (a few in the sources) give fewer verses or none.
QList<VersePosition> versesOf(const VerseRange &range, const Kjv &kjv)
{
    QList<VersePosition> verses;
    const int lastChapter = std::min(range.lastChapter, kjv.chapterCount(range.book));
    for (int chapter = range.firstChapter; chapter <= lastChapter; ++chapter) {
        const int from =
            chapter == range.firstChapter && range.firstVerse > 0 ? range.firstVerse : 1;
        int to = kjv.verseCount(range.book, chapter);
        if (chapter == range.lastChapter && range.lastVerse > 0)
            to = std::min(to, range.lastVerse);
        for (int verse = from; verse <= to; ++verse)
            verses.append({ range.book, chapter, verse });
    }
    return verses;
}

QString referenceList(const QList<VerseRange> &ranges)
{
    QStringList parts;
    int book = 0;
    for (const VerseRange &range : ranges) {
        QString text = readableReference(range);
        if (range.book == book)
            text = text.mid(Kjv::book(book).name.size() + 1);
        book = range.book;
        parts << text;
    }
    return parts.join(QStringLiteral("; "));
}

// The words that the KJV prints only with a capital: its proper names ("Baasha", "Ben-hadad").
QSet<QString> namesOf(const Kjv &kjv)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}[\\p{L}-]*"));
    QSet<QString> capitalised, lowerCase;
    for (int book = 1; book <= Kjv::bookCount; ++book) {
        for (int chapter = 1; chapter <= kjv.chapterCount(book); ++chapter) {
            for (int verse = 1; verse <= kjv.verseCount(book, chapter); ++verse) {
                const QString text = kjv.verse(book, chapter, verse);
                for (auto it = word.globalMatch(text); it.hasNext();) {
                    const QString found = it.next().captured();
                    if (found.front().isUpper())
                        capitalised.insert(found);
                    else
                        lowerCase.insert(found);
                }
            }
        }
    }
    QSet<QString> names;
    for (const QString &candidate : std::as_const(capitalised)) {
        if (!lowerCase.contains(candidate.toLower()))
            names.insert(candidate);
    }
    return names;
}

// The "show" decisions, each marked when a passage meets it.
struct ShownVerses
{
    const QList<ReferenceDecision> &decisions;
    QList<bool> used;
};

class TopicWriter
{
public:
    TopicWriter(const TopicalTopic &topic, const Kjv &kjv, ShownVerses &shown)
        : m_topic(topic)
        , m_kjv(kjv)
        , m_shown(shown)
    { }

    void addEntry(const QString &title, const QList<NaveLine> &lines)
    {
        m_headword = title;
        m_lines << QString() << title;
        for (const NaveLine &line : lines)
            addLine(line);
    }

    int referenceCount() const { return m_referenceCount; }
    // The lines, without headings that nothing stands under (a sub-topic whose references are
    // all in the Apocrypha, or that Nave leaves empty).
    QStringList lines() const
    {
        QStringList kept;
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            if (m_bareHeadings.contains(i)) {
                const qsizetype depth = indentOf(m_lines.at(i));
                qsizetype next = i + 1;
                while (next < m_lines.size() && m_lines.at(next).isEmpty())
                    ++next;
                if (next >= m_lines.size() || indentOf(m_lines.at(next)) <= depth)
                    continue;
            }
            kept << m_lines.at(i);
        }
        return kept;
    }

private:
    void addLine(const NaveLine &line)
    {
        if (!line.heading.isEmpty()) {
            if (line.depth == 0)
                m_lines << QString();
            if (line.references.isEmpty() && !line.heading.startsWith(QLatin1String("See ")))
                m_bareHeadings.insert(m_lines.size());
            m_lines << indent(line.depth) + line.heading;
        }
        QList<VerseRange> listedOnly;
        int written = 0;
        for (const NaveReference &reference : line.references) {
            const auto range = VerseRange::fromOsisRef(reference.osisRef);
            if (!range)
                continue; // the Apocrypha, which the KJV module does not have
            ++m_referenceCount;
            if (m_topic.referencesWrittenOut > 0 && written >= m_topic.referencesWrittenOut) {
                listedOnly << *range;
                continue;
            }
            ++written;
            addPassage(*range, line.depth + 1, reference.osisRef);
        }
        if (!listedOnly.isEmpty())
            m_lines << indent(line.depth + 1) + QStringLiteral("Also ") + referenceList(listedOnly);
    }

    // One verse on the reference's line; a longer passage under it, verse by verse, cut
    // short after the topic's number of verses: its first verses, or those a reader chose.
    void addPassage(const VerseRange &range, int depth, const QString &osisRef)
    {
        const QList<VersePosition> verses = versesOf(range, m_kjv);
        const QString reference = readableReference(range);
        if (verses.isEmpty()) {
            m_lines << indent(depth) + reference;
            return;
        }
        if (verses.size() == 1) {
            const VersePosition &only = verses.front();
            m_lines << indent(depth) + reference + QLatin1Char(' ')
                    + m_kjv.verse(only.book, only.chapter, only.verse);
            return;
        }
        QStringList texts;
        for (const VersePosition &verse : verses)
            texts << m_kjv.verse(verse.book, verse.chapter, verse.verse);
        const qsizetype count = std::min<qsizetype>(verses.size(), m_topic.versesPerReference);
        QList<qsizetype> shown = chosenVerses(osisRef, verses);
        if (shown.isEmpty()) {
            for (qsizetype i = 0; i < count; ++i)
                shown << i;
        }
        QString title = indent(depth) + reference;
        const bool fromTheStart = shown.back() == shown.size() - 1;
        if (shown.size() < verses.size()) {
            if (fromTheStart && shown.size() == 1)
                title += QStringLiteral(" (the first of %1 verses)").arg(verses.size());
            else if (fromTheStart)
                title += QStringLiteral(" (the first %1 of %2 verses)")
                             .arg(shown.size())
                             .arg(verses.size());
            else
                title += QStringLiteral(" (%1 of its %2 verses)")
                             .arg(shown.size() == 1 ? QStringLiteral("one")
                                                    : QString::number(shown.size()))
                             .arg(verses.size());
        }
        m_lines << title;
        int chapter = range.firstChapter;
        for (const qsizetype i : shown) {
            const VersePosition &verse = verses.at(i);
            // A passage that runs into the next chapter says so at the turn.
            const QString number = verse.chapter == chapter
                ? QString::number(verse.verse)
                : QStringLiteral("%1:%2").arg(verse.chapter).arg(verse.verse);
            chapter = verse.chapter;
            m_lines << indent(depth + 1) + number + QLatin1Char(' ') + texts.at(i);
        }
    }

    // The verses a "show" decision chose for this passage under this entry, as indexes into
    // `verses`; empty when none did.
    QList<qsizetype> chosenVerses(const QString &osisRef, const QList<VersePosition> &verses)
    {
        for (qsizetype i = 0; i < m_shown.decisions.size(); ++i) {
            const ReferenceDecision &decision = m_shown.decisions.at(i);
            if (decision.kind != ReferenceDecision::Kind::Show || decision.from != osisRef
                || decision.headword != m_headword)
                continue;
            m_shown.used[i] = true;
            const int first = decision.to.section(QLatin1Char('-'), 0, 0).toInt();
            const int last = decision.to.section(QLatin1Char('-'), 1, 1).toInt();
            QList<qsizetype> chosen;
            for (qsizetype v = 0; v < verses.size(); ++v) {
                if (verses.at(v).chapter == verses.front().chapter && verses.at(v).verse >= first
                    && verses.at(v).verse <= last)
                    chosen << v;
            }
            if (chosen.size() != last - first + 1)
                fail(QStringLiteral("references.txt line %1: %2 has no verses %3")
                         .arg(decision.line)
                         .arg(osisRef, decision.to));
            return chosen;
        }
        return {};
    }

    static qsizetype indentOf(const QString &line)
    {
        qsizetype blanks = 0;
        while (blanks < line.size() && line.at(blanks) == QLatin1Char(' '))
            ++blanks;
        return blanks;
    }

    const TopicalTopic &m_topic;
    const Kjv &m_kjv;
    ShownVerses &m_shown;
    QString m_headword;
    QStringList m_lines;
    QSet<qsizetype> m_bareHeadings; // indexes into m_lines of headings without references
    int m_referenceCount = 0;
};

// "the entry FOX", "the entries GRACE OF GOD and GRACES", "the entry GOD up to its sub-topic KING"
QString sourceDescription(const TopicalTopic &topic)
{
    QStringList parts;
    for (const NaveSelection &source : topic.sources) {
        switch (source.part) {
        case NaveSelection::Part::WholeEntry:
            parts << source.headword;
            break;
        case NaveSelection::Part::OneSection:
            parts << QStringLiteral("%1 (its sub-topic %2)").arg(source.headword, source.section);
            break;
        case NaveSelection::Part::BeforeSection:
            parts << QStringLiteral("%1 (up to its sub-topic %2)")
                         .arg(source.headword, source.section);
            break;
        case NaveSelection::Part::FromSection:
            parts << QStringLiteral("%1 (from its sub-topic %2 on)")
                         .arg(source.headword, source.section);
            break;
        }
    }
    return (parts.size() == 1 ? QStringLiteral("the entry ") : QStringLiteral("the entries "))
        + parts.join(QStringLiteral(" and "));
}

QString aboutLine(const TopicalTopic &topic)
{
    QString about = QStringLiteral("%1: %2 in the topical text book: %3 of Nave's Topical Bible "
                                   "(Orville J. Nave; public domain), with the text of each "
                                   "reference written out from the King James Version (1769 text).")
                        .arg(topic.key.simplified(), topic.title, sourceDescription(topic));
    if (!topic.note.isEmpty())
        about += QLatin1Char(' ') + topic.note;
    if (topic.referencesWrittenOut > 0)
        about += QStringLiteral(" Under each heading the first %1 references are written out and "
                                "the rest listed.")
                     .arg(topic.referencesWrittenOut);
    about += QStringLiteral(" A longer passage shows its first %1 verses, or those a reader "
                            "chose as fitting its heading.")
                 .arg(topic.versesPerReference);
    return about;
}

} // namespace

QList<DictionaryRecord> topicalTextBookRecords(const QList<NaveEntry> &entries, const Kjv &kjv,
                                               const QList<ReferenceDecision> &decisions,
                                               const QList<OutlineDecision> &outline)
{
    const QSet<QString> names = namesOf(kjv);
    QStringList misplaced;
    ShownVerses shown { decisions, QList<bool>(decisions.size(), false) };
    QHash<QString, const NaveEntry *> byHeadword;
    for (const NaveEntry &entry : entries) {
        if (!byHeadword.contains(entry.headword))
            byHeadword.insert(entry.headword, &entry);
    }

    QList<DictionaryRecord> records;
    QStringList index;
    for (const TopicalTopic &topic : topicalTopics()) {
        TopicWriter writer(topic, kjv, shown);
        for (const NaveSelection &source : topic.sources) {
            const NaveEntry *entry = byHeadword.value(source.headword);
            if (!entry)
                fail(QStringLiteral("Nave's has no entry %1").arg(source.headword));
            const NaveEntry selected { entry->headword, selectedLines(source, *entry) };
            misplaced << outlineFaults(selected, names, outline);
            writer.addEntry(selected.headword, selected.lines);
        }
        records.append({ topic.key,
                         aboutLine(topic) + QLatin1Char('\n')
                             + writer.lines().join(QLatin1Char('\n')) + QLatin1Char('\n') });
        index << QStringLiteral("  \"%1\": %2, from %3; %4 references")
                     .arg(topic.key.simplified(), topic.title, sourceDescription(topic))
                     .arg(writer.referenceCount());
    }

    if (!misplaced.isEmpty())
        fail(QStringLiteral("Headings of the topical text book that may be misplaced (decide them "
                            "in data/dictionary/outline.txt):\n  %1")
                 .arg(misplaced.join(QStringLiteral("\n  "))));

    for (qsizetype i = 0; i < decisions.size(); ++i) {
        if (decisions.at(i).kind == ReferenceDecision::Kind::Show && !shown.used.at(i))
            fail(QStringLiteral("references.txt line %1: the topical text book has no passage %2 "
                                "under %3")
                     .arg(decisions.at(i).line)
                     .arg(decisions.at(i).from, decisions.at(i).headword));
    }

    const QString indexText =
        QStringLiteral("TopicalTextBook: the index of the topical text book. Each topic below is "
                       "an outline from Nave's Topical Bible (Orville J. Nave; public domain) "
                       "with the text of its Bible references written out from the King James "
                       "Version (1769 text). Choose a topic in the list to read it:\n\n")
        + index.join(QLatin1Char('\n')) + QLatin1Char('\n');
    records.prepend({ topicalIndexKey(), indexText });
    return records;
}

} // namespace tools
