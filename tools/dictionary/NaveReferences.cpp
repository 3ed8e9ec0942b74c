#include "dictionary/NaveReferences.h"

#include "dictionary/VerseRange.h"
#include "sword/Kjv.h"

#include <QRegularExpression>

#include <algorithm>

namespace tools {

namespace {

bool exists(const VerseRange &range, const Kjv &kjv)
{
    const int chapters = kjv.chapterCount(range.book);
    if (range.firstChapter > chapters || range.lastChapter > chapters)
        return false;
    return range.firstVerse <= kjv.verseCount(range.book, range.firstChapter)
        && range.lastVerse <= kjv.verseCount(range.book, range.lastChapter);
}

// The label of a corrected reference, written as the old one was: "Luke 18:42" for a label
// with its book, "18:42" for one with its chapter, "42" for a verse alone. A chapter that now
// lies in another book than the reference before it takes the book's name: "1Co 1:9; 7:25"
// corrected to Romans 7:25 reads "1 Corinthians 1:9; Romans 7:25".
QString relabelled(const QString &label, int bookBefore, const VerseRange &to)
{
    const QString full = readableReference(to);
    const bool sameBook = bookBefore == to.book;
    if (!label.isEmpty() && label.front().isDigit() && !label.contains(QLatin1Char(' '))
        && (sameBook || !label.contains(QLatin1Char(':')))) {
        const QString chapterAndVerse = full.mid(Kjv::book(to.book).name.size() + 1);
        return label.contains(QLatin1Char(':'))
            ? chapterAndVerse
            : chapterAndVerse.mid(chapterAndVerse.indexOf(QLatin1Char(':')) + 1);
    }
    return full;
}

// Where the label of reference `index` stands in the printed line: after the labels of the
// references before it.
qsizetype labelPosition(const NaveLine &line, qsizetype index)
{
    qsizetype at = 0;
    for (qsizetype i = 0; i < index; ++i)
        at =
            line.text.indexOf(line.references.at(i).label, at) + line.references.at(i).label.size();
    return line.text.indexOf(line.references.at(index).label, at);
}

void correct(NaveLine &line, qsizetype index, const QString &osisRef)
{
    const auto range = VerseRange::fromOsisRef(osisRef);
    if (!range)
        return;
    NaveReference &reference = line.references[index];
    const auto before =
        index > 0 ? VerseRange::fromOsisRef(line.references.at(index - 1).osisRef) : range;
    const QString label = relabelled(reference.label, before ? before->book : 0, *range);
    qsizetype at = labelPosition(line, index);
    qsizetype length = reference.label.size();
    // "Titus 2<ref>Co 8:16</ref>": the number of the book stood outside the reference.
    if (at > 0 && line.text.at(at - 1).isDigit() && label.startsWith(line.text.at(at - 1))) {
        --at;
        ++length;
    }
    if (at >= 0)
        line.text.replace(at, length, label);
    reference = { label, osisRef };
}

bool hasLetter(const QString &label)
{
    return std::any_of(label.cbegin(), label.cend(), [](QChar c) { return c.isLetter(); });
}

// Leaves reference `index` out of its line, its label and the separator before it with it
// ("13:8,11; 15:3" loses ",11"). Refused (false) where the next label leans on this one for
// its book or chapter ("13:11,12" cannot lose "13:11").
bool omit(NaveLine &line, qsizetype index)
{
    const QString label = line.references.at(index).label;
    if (index + 1 < line.references.size()) {
        const QString &next = line.references.at(index + 1).label;
        if ((hasLetter(label) && !hasLetter(next))
            || (label.contains(QLatin1Char(':')) && !next.contains(QLatin1Char(':'))))
            return false;
    }
    qsizetype at = labelPosition(line, index);
    if (at < 0)
        return false;
    qsizetype end = at + label.size();
    auto isSeparator = [](QChar c) {
        return c == u',' || c == u';' || c.isSpace();
    };
    if (index > 0) {
        while (at > 0 && isSeparator(line.text.at(at - 1)))
            --at;
    } else {
        while (end < line.text.size() && isSeparator(line.text.at(end)))
            ++end;
    }
    line.text.remove(at, end - at);
    line.references.removeAt(index);
    return true;
}

} // namespace

QStringList amendNaveReferences(QList<NaveEntry> &entries,
                                const QList<ReferenceDecision> &decisions, const Kjv &kjv)
{
    QStringList faults;
    QList<bool> used(decisions.size(), false);
    for (NaveEntry &entry : entries) {
        for (NaveLine &line : entry.lines) {
            for (qsizetype at = 0; at < line.references.size(); ++at) {
                bool kept = false;
                bool omitted = false;
                for (qsizetype i = 0; i < decisions.size(); ++i) {
                    const ReferenceDecision &decision = decisions.at(i);
                    if (decision.kind == ReferenceDecision::Kind::Show
                        || decision.headword != entry.headword
                        || (!decision.heading.isEmpty() && decision.heading != line.heading)
                        || decision.from != line.references.at(at).osisRef)
                        continue;
                    used[i] = true;
                    if (decision.kind == ReferenceDecision::Kind::Keep) {
                        kept = true;
                    } else if (decision.kind == ReferenceDecision::Kind::Omit) {
                        omitted = omit(line, at);
                        if (!omitted)
                            faults << QStringLiteral("references.txt line %1: %2 cannot leave out "
                                                     "\"%3\", the reference after it needs its "
                                                     "book or chapter")
                                          .arg(decision.line)
                                          .arg(entry.headword, line.references.at(at).label);
                    } else {
                        correct(line, at, decision.to);
                    }
                    break;
                }
                if (omitted) {
                    --at;
                    continue;
                }
                const NaveReference &reference = line.references.at(at);
                const auto range = VerseRange::fromOsisRef(reference.osisRef);
                if (!range || kept || exists(*range, kjv))
                    continue; // outside the KJV's books (the Apocrypha), or sound
                faults << QStringLiteral("%1: \"%2\" (%3) is not in the KJV")
                              .arg(entry.headword, reference.label, reference.osisRef);
            }
        }
    }
    for (qsizetype i = 0; i < decisions.size(); ++i) {
        if (!used.at(i) && decisions.at(i).kind != ReferenceDecision::Kind::Show)
            faults << QStringLiteral("references.txt line %1: %2 has no reference %3")
                          .arg(decisions.at(i).line)
                          .arg(decisions.at(i).headword, decisions.at(i).from);
    }
    return faults;
}

QStringList abbreviatedReferences(const QString &text)
{
    static const QRegularExpression abbreviated(QStringLiteral(
        "(?<![\\p{L}\\d])(?:[1-3](?:Sa|Ki|Ch|Co|Th|Ti|Pe|Jo)|Ge|Ex|Le|Nu|De|Jos|Jud|Ru|Ezr|Ne|Es"
        "|Ps|Pr|Ec|So|Isa|Jer|La|Eze|Da|Ho|Joe|Am|Ob|Jon|Mic|Na|Hab|Zep|Hag|Zec|Mal|Mt|Mr|Lu"
        "|Joh|Ac|Ro|Ga|Eph|Php|Col|Tit|Phm|Heb|Jas|Re) \\d+:\\d+"));
    QStringList found;
    for (auto match = abbreviated.globalMatch(text); match.hasNext();)
        found << match.next().captured(0);
    return found;
}

} // namespace tools
