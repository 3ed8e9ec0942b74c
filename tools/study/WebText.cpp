#include "study/WebText.h"

#include "bible/KjvBooks.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace tools::study {

namespace {

QString collapsed(QString text)
{
    static const QRegularExpression runs(QStringLiteral("\\s+"));
    return text.replace(runs, QStringLiteral(" ")).trimmed();
}

QString withoutTags(QString text)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return text.remove(tags);
}

const QRegularExpression &innerVerseMarker()
{
    static const QRegularExpression marker(
        QStringLiteral("<div type=\"x-milestone\" subType=\"x-preverse\" sID=\"[^\"]*\"/>"));
    return marker;
}

// The module closes the last book's last verse with the book's end and goes on, in the same
// entry, with its back matter (a glossary of 17,000 characters after Revelation 22:21): what
// follows a book's end is no verse's text.
QString withoutBackMatter(const QString &osis)
{
    static const QRegularExpression bookEnd(
        QStringLiteral("<div\\b[^>]*\\beID=\"[^\"]*\"[^>]*\\btype=\"book\"[^>]*/>"));
    const QRegularExpressionMatch found = bookEnd.match(osis);
    return found.hasMatch() ? osis.left(found.capturedStart()) : osis;
}

QString referenceText(const KjvKey &key)
{
    return KjvBooks::reference(key.book, key.chapter, key.verse);
}

} // namespace

QString webPlainText(QStringView osis)
{
    // A note or title goes whole, with what it holds. Where a note stood between two word
    // characters, with nothing but tags around it, a blank keeps the words apart.
    static const QRegularExpression dropped(
        QStringLiteral("<note\\b[^>]*>.*?</note>|<title\\b[^>]*>.*?</title>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tagsOnly(QStringLiteral("^(?:<[^>]*>)*$"));
    const QString source = withoutBackMatter(osis.toString());
    QString out;
    qsizetype from = 0;
    for (auto match = dropped.globalMatch(source); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        out += source.mid(from, found.capturedStart() - from);
        from = found.capturedEnd();
        const QString before = withoutTags(out);
        QString after = source.mid(from);
        const qsizetype nextText = [&after] {
            for (qsizetype i = 0, depth = 0; i < after.size(); ++i) {
                if (after.at(i) == QLatin1Char('<'))
                    ++depth;
                else if (after.at(i) == QLatin1Char('>'))
                    --depth;
                else if (depth == 0)
                    return i;
            }
            return after.size();
        }();
        const bool letterBefore = !before.isEmpty() && before.back().isLetterOrNumber();
        const bool letterAfter = nextText < after.size() && after.at(nextText).isLetterOrNumber();
        if (letterBefore && letterAfter)
            out += QLatin1Char(' ');
    }
    out += source.mid(from);
    out = withoutTags(out);
    out.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    out.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    out.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return collapsed(out);
}

QStringList webFootnotes(QStringView osis)
{
    static const QRegularExpression note(QStringLiteral("<note\\b[^>]*>(.*?)</note>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression anchor(
        QStringLiteral("<reference type=\"annotateRef\">.*?</reference>"));
    QStringList notes;
    const QString source = withoutBackMatter(osis.toString());
    for (auto match = note.globalMatch(source); match.hasNext();) {
        QString body = match.next().captured(1);
        body.remove(anchor);
        const QString text = collapsed(withoutTags(body));
        if (!text.isEmpty())
            notes.append(text);
    }
    return notes;
}

QPair<QString, QString> splitAtInnerVerse(const QString &osis)
{
    for (auto match = innerVerseMarker().globalMatch(osis); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString before = osis.left(found.capturedStart());
        const QString after = osis.mid(found.capturedStart());
        if (!webPlainText(before).isEmpty() && !webPlainText(after).isEmpty())
            return { before, after };
    }
    return { osis, QString() };
}

QList<WebMove> parseWebMoves(const QString &text)
{
    static const QRegularExpression line(
        QStringLiteral("^(.+?) (\\d+):(\\d+) > (.+?) (\\d+):(\\d+)-(\\d+)$"));
    QList<WebMove> moves;
    int number = 0;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        ++number;
        const QString trimmed = raw.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = line.match(trimmed);
        const int fromBook = match.hasMatch() ? KjvBooks::number(match.captured(1)) : 0;
        const int toBook = match.hasMatch() ? KjvBooks::number(match.captured(4)) : 0;
        if (fromBook == 0 || toBook == 0 || match.captured(7).toInt() <= match.captured(6).toInt())
            throw std::runtime_error(QStringLiteral("line %1 is not \"Book c:v > Book c:v-v\": %2")
                                         .arg(number)
                                         .arg(trimmed)
                                         .toStdString());
        moves.append({ { fromBook, match.captured(2).toInt(), match.captured(3).toInt() },
                       { toBook, match.captured(5).toInt(), match.captured(6).toInt() },
                       match.captured(7).toInt() });
    }
    return moves;
}

QList<WebVerse> alignWebVerses(const QList<WebEntry> &entries, const QList<WebMove> &moves)
{
    QList<WebVerse> verses;
    verses.reserve(entries.size());
    QStringList faults;
    // Words moved to a later verse, and the verses joined with it.
    struct Pending
    {
        QString text;
        QString joinedReason;
    };
    QHash<QString, Pending> arriving;
    QList<bool> used(moves.size(), false);
    for (const WebEntry &entry : entries) {
        WebVerse verse { entry.key, {}, {} };
        auto [own, inner] = splitAtInnerVerse(entry.osis);
        if (!inner.isEmpty()) {
            const auto move = std::find_if(moves.cbegin(), moves.cend(),
                                           [&](const WebMove &m) { return m.from == entry.key; });
            if (move == moves.cend()) {
                faults << QStringLiteral("%1 holds words of another verse that no move names")
                              .arg(referenceText(entry.key));
            } else {
                used[move - moves.cbegin()] = true;
                const QString range = QStringLiteral("%1-%2")
                                          .arg(referenceText(move->firstTo))
                                          .arg(move->lastToVerse);
                const QString reason =
                    QStringLiteral("The WEB gives %1 as one passage after %2; it stands under %3.")
                        .arg(range, referenceText(move->from), referenceText(move->firstTo));
                arriving.insert(referenceText(move->firstTo), { webPlainText(inner), {} });
                for (int v = move->firstTo.verse + 1; v <= move->lastToVerse; ++v)
                    arriving.insert(referenceText({ move->firstTo.book, move->firstTo.chapter, v }),
                                    { {}, reason });
            }
        }
        verse.text = webPlainText(own);
        const auto moved = arriving.constFind(referenceText(entry.key));
        if (moved != arriving.cend()) {
            verse.text = moved->text;
            verse.absentReason = moved->joinedReason;
        } else if (verse.text.isEmpty()) {
            const QStringList notes = webFootnotes(entry.osis);
            if (notes.isEmpty())
                faults << QStringLiteral("%1 is empty in the WEB and gives no reason")
                              .arg(referenceText(entry.key));
            else
                verse.absentReason = QStringLiteral("Not in the WEB's text. Its note: %1")
                                         .arg(notes.join(QLatin1Char(' ')));
        }
        verses.append(verse);
    }
    for (qsizetype i = 0; i < moves.size(); ++i) {
        if (!used.at(i))
            faults << QStringLiteral("the move from %1 meets no entry with words of another verse")
                          .arg(referenceText(moves.at(i).from));
    }
    if (!faults.isEmpty())
        throw std::runtime_error(faults.join(QStringLiteral("\n  ")).toStdString());
    return verses;
}

} // namespace tools::study
