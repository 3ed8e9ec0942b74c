#include "dictionary/OutlineDecisions.h"

#include "DecisionLines.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace tools {

namespace {

// Books of the Old Testament named after a man, as the OSIS ids of the Nave module's
// references begin; for these the book's name is also the name a heading would give. (The
// Gospels and the letters are named after their writers and readers, whose references stand
// under every kind of heading.)
const QHash<QString, QString> &booksNamedAfterAMan()
{
    static const QHash<QString, QString> books {
        { "Josh", "Joshua" },    { "Ruth", "Ruth" },    { "Ezra", "Ezra" },
        { "Neh", "Nehemiah" },   { "Esth", "Esther" },  { "Job", "Job" },
        { "Dan", "Daniel" },     { "Hos", "Hosea" },    { "Joel", "Joel" },
        { "Amos", "Amos" },      { "Obad", "Obadiah" }, { "Jonah", "Jonah" },
        { "Mic", "Micah" },      { "Nah", "Nahum" },    { "Hab", "Habakkuk" },
        { "Zeph", "Zephaniah" }, { "Hag", "Haggai" },   { "Zech", "Zechariah" },
        { "Mal", "Malachi" },
    };
    return books;
}

QString bookOf(const QString &osisRef)
{
    return osisRef.section(QLatin1Char('.'), 0, 0);
}

// True when every word of the heading is a name ("Ben-hadad", "Paul and Silas").
bool onlyNames(const QString &heading, const QSet<QString> &names)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList words = heading.split(separators, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    bool named = false;
    for (const QString &word : words) {
        if (word == QLatin1String("and"))
            continue;
        if (!names.contains(word))
            return false;
        named = true;
    }
    return named;
}

bool decided(const QList<OutlineDecision> &decisions, const QString &headword,
             const QString &subject)
{
    for (const OutlineDecision &decision : decisions) {
        if (decision.headword == headword && decision.subject == subject)
            return true;
    }
    return false;
}

QString where(const OutlineDecision &decision)
{
    return QStringLiteral("outline.txt line %1").arg(decision.line);
}

// The heading is looked for among the subject's own siblings, above it: a long entry repeats
// its pointers ("See JESUS, SON OF GOD" stands under the divinity of Jesus and again among his
// titles), and only the occurrence with its heading beside it is meant.
// Moves line `i` and the lines under it to `depth`.
void moveTo(NaveEntry &entry, qsizetype i, int depth)
{
    const int oldDepth = entry.lines.at(i).depth;
    const int shift = depth - oldDepth;
    entry.lines[i].depth += shift;
    for (qsizetype below = i + 1;
         below < entry.lines.size() && entry.lines.at(below).depth > oldDepth; ++below)
        entry.lines[below].depth += shift;
}

bool moveUnder(NaveEntry &entry, const OutlineDecision &decision)
{
    for (qsizetype i = 0; i < entry.lines.size(); ++i) {
        if (entry.lines.at(i).heading != decision.subject)
            continue;
        // "under GOD | Rejected | GOD": a sub-topic of the entry itself, which the markup set
        // under the pointer before it.
        if (decision.value == entry.headword) {
            moveTo(entry, i, 0);
            return true;
        }
        for (qsizetype above = i - 1;
             above >= 0 && entry.lines.at(above).depth >= entry.lines.at(i).depth; --above) {
            if (entry.lines.at(above).heading != decision.value)
                continue;
            moveTo(entry, i, entry.lines.at(above).depth + 1);
            return true;
        }
    }
    return false;
}

bool rename(NaveEntry &entry, const OutlineDecision &decision)
{
    for (NaveLine &line : entry.lines) {
        if (line.heading != decision.subject)
            continue;
        line.text.replace(line.heading, decision.value);
        line.heading = decision.value;
        return true;
    }
    return false;
}

bool splitAtReference(NaveEntry &entry, const OutlineDecision &decision)
{
    for (qsizetype i = 0; i < entry.lines.size(); ++i) {
        const NaveLine &line = entry.lines.at(i);
        qsizetype at = 0;
        while (at < line.references.size() && line.references.at(at).osisRef != decision.subject)
            ++at;
        if (at == 0 || at == line.references.size())
            continue; // a lost heading stands between two references of one line
        NaveLine lost;
        lost.depth = line.depth;
        lost.heading = decision.value;
        lost.references = line.references.mid(at);
        QStringList labels;
        for (const NaveReference &reference : lost.references)
            labels << reference.label;
        lost.text = decision.value + QLatin1Char(' ') + labels.join(QStringLiteral("; "));
        NaveLine &kept = entry.lines[i];
        kept.references = kept.references.mid(0, at);
        const qsizetype cut = kept.text.indexOf(lost.references.front().label);
        if (cut > 0)
            kept.text =
                kept.text.left(cut).trimmed().remove(QRegularExpression(QStringLiteral("[;,]$")));
        entry.lines.insert(i + 1, lost);
        return true;
    }
    return false;
}

} // namespace

QList<OutlineDecision> parseOutlineDecisions(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^(under|heading|rename|keep) +([^|]+?) *\\| *([^|]+?) *\\| *(?:([^|]+?) *\\| *)?"
        "([^|]+)$"));
    QList<OutlineDecision> decisions;
    for (const DecisionLine &decision : decisionLines(text)) {
        const QString &line = decision.text;
        const QRegularExpressionMatch match = form.match(line);
        const QString kind = match.captured(1);
        const bool wellFormed = match.hasMatch()
            && (kind == QLatin1String("keep") ? !match.hasCaptured(4) : match.hasCaptured(4));
        if (!wellFormed)
            throw std::runtime_error(
                QStringLiteral("outline.txt line %1: expected \"under <HEADWORD> | <heading> | "
                               "<heading above it> | <reason>\", \"heading <HEADWORD> | "
                               "<osisRef> | <heading> | <reason>\", \"rename <HEADWORD> | "
                               "<heading> | <heading> | <reason>\" or \"keep <HEADWORD> | "
                               "<heading> | <reason>\"")
                    .arg(decision.number)
                    .toStdString());
        decisions.append({ kind == QLatin1String("under")         ? OutlineDecision::Kind::Under
                               : kind == QLatin1String("heading") ? OutlineDecision::Kind::Heading
                               : kind == QLatin1String("rename")  ? OutlineDecision::Kind::Rename
                                                                  : OutlineDecision::Kind::Keep,
                           match.captured(2), match.captured(3), match.captured(4),
                           match.captured(5), decision.number });
    }
    return decisions;
}

QStringList applyOutlineDecisions(QList<NaveEntry> &entries,
                                  const QList<OutlineDecision> &decisions)
{
    QStringList faults;
    for (const OutlineDecision &decision : decisions) {
        NaveEntry *entry = nullptr;
        for (NaveEntry &candidate : entries) {
            if (candidate.headword == decision.headword) {
                entry = &candidate;
                break;
            }
        }
        bool met = false;
        switch (decision.kind) {
        case OutlineDecision::Kind::Under:
            met = entry && moveUnder(*entry, decision);
            break;
        case OutlineDecision::Kind::Heading:
            met = entry && splitAtReference(*entry, decision);
            break;
        case OutlineDecision::Kind::Rename:
            met = entry && rename(*entry, decision);
            break;
        case OutlineDecision::Kind::Keep:
            met = entry
                && std::any_of(entry->lines.begin(), entry->lines.end(), [&](const NaveLine &line) {
                       return line.heading == decision.subject;
                   });
            break;
        }
        if (!met)
            faults << QStringLiteral("%1: %2 has no heading \"%3\"%4")
                          .arg(where(decision), decision.headword, decision.subject,
                               decision.kind == OutlineDecision::Kind::Under
                                   ? QStringLiteral(" after a heading \"%1\"").arg(decision.value)
                                   : QString());
    }
    return faults;
}

QStringList outlineFaults(const NaveEntry &entry, const QSet<QString> &names,
                          const QList<OutlineDecision> &decisions)
{
    QStringList faults;
    for (const NaveLine &line : entry.lines) {
        if (!onlyNames(line.heading, names) || decided(decisions, entry.headword, line.heading))
            continue;
        if (line.depth == 0)
            faults << QStringLiteral("%1: the sub-topic \"%2\" is only a name; is it an instance "
                                     "of the line above?")
                          .arg(entry.headword, line.heading);
        for (qsizetype i = 1; i < line.references.size(); ++i) {
            const QString book = bookOf(line.references.at(i).osisRef);
            const QString man = booksNamedAfterAMan().value(book);
            if (man.isEmpty() || book == bookOf(line.references.at(i - 1).osisRef)
                || line.heading.contains(man))
                continue;
            faults << QStringLiteral("%1: \"%2\" has %3, in the book of %4: is the heading "
                                     "\"%4\" lost?")
                          .arg(entry.headword, line.heading, line.references.at(i).label, man);
        }
    }
    return faults;
}

} // namespace tools
