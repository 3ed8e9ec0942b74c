#include "dictionary/NaveReferences.h"

#include "dictionary/VerseRange.h"
#include "sword/Kjv.h"

#include <QRegularExpression>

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
// with its book, "18:42" for one with its chapter, "42" for a verse alone.
QString relabelled(const QString &label, const VerseRange &to)
{
    const QString full = readableReference(to);
    if (!label.isEmpty() && label.front().isDigit() && !label.contains(QLatin1Char(' '))) {
        const QString chapterAndVerse = full.mid(Kjv::book(to.book).name.size() + 1);
        return label.contains(QLatin1Char(':'))
            ? chapterAndVerse
            : chapterAndVerse.mid(chapterAndVerse.indexOf(QLatin1Char(':')) + 1);
    }
    return full;
}

void correct(NaveLine &line, NaveReference &reference, const QString &osisRef)
{
    const auto range = VerseRange::fromOsisRef(osisRef);
    if (!range)
        return;
    const QString label = relabelled(reference.label, *range);
    // The label's place in the printed line: after the labels of the references before it.
    qsizetype at = 0;
    for (const NaveReference &before : line.references) {
        if (&before == &reference)
            break;
        at = line.text.indexOf(before.label, at) + before.label.size();
    }
    at = line.text.indexOf(reference.label, at);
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

} // namespace

QStringList amendNaveReferences(QList<NaveEntry> &entries,
                                const QList<ReferenceDecision> &decisions, const Kjv &kjv)
{
    QStringList faults;
    QList<bool> used(decisions.size(), false);
    for (NaveEntry &entry : entries) {
        for (NaveLine &line : entry.lines) {
            for (NaveReference &reference : line.references) {
                bool kept = false;
                for (qsizetype i = 0; i < decisions.size(); ++i) {
                    const ReferenceDecision &decision = decisions.at(i);
                    if (decision.kind == ReferenceDecision::Kind::Show
                        || decision.headword != entry.headword
                        || decision.from != reference.osisRef)
                        continue;
                    used[i] = true;
                    if (decision.kind == ReferenceDecision::Kind::Keep)
                        kept = true;
                    else
                        correct(line, reference, decision.to);
                    break;
                }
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
