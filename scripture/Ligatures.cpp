#include "scripture/Ligatures.h"

namespace scripture {

namespace {

// Text with its ligatures written out, and for each of its characters the position of the
// character it came from.
struct Folded
{
    QString text;
    QList<qsizetype> origin;
};

Folded foldWithOrigins(QStringView text)
{
    Folded folded;
    folded.text.reserve(text.size() + 8);
    folded.origin.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView letters = spelledOut(text[i]);
        if (letters.isEmpty()) {
            folded.text.append(text[i]);
            folded.origin.append(i);
        } else {
            folded.text.append(letters);
            folded.origin.append(i);
            folded.origin.append(i);
        }
    }
    return folded;
}

QChar ligatureOf(QChar first)
{
    return first.toLower() == u'a' ? QChar(u'\u00E6') : QChar(u'\u0153');
}

} // namespace

QStringView spelledOut(QChar c)
{
    switch (c.unicode()) {
    case u'\u00E6':
        return u"ae";
    case u'\u00C6':
        return u"Ae";
    case u'\u0153':
        return u"oe";
    case u'\u0152':
        return u"Oe";
    default:
        return {};
    }
}

QString foldLigatures(QStringView text)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        const QStringView letters = spelledOut(c);
        if (letters.isEmpty())
            folded.append(c);
        else
            folded.append(letters);
    }
    return folded;
}

bool mayMatchLigature(QStringView text)
{
    const QString folded = foldLigatures(text);
    return folded.contains(u"ae", Qt::CaseInsensitive)
        || folded.contains(u"oe", Qt::CaseInsensitive);
}

QStringList ligatureSpellings(QStringView word, bool prefix)
{
    const QString folded = foldLigatures(word);
    QList<qsizetype> places; // where a pair that a ligature can stand for begins
    for (qsizetype i = 0; i + 1 < folded.size(); ++i) {
        const QChar first = folded[i].toLower(), second = folded[i + 1].toLower();
        if ((first == u'a' || first == u'o') && second == u'e')
            places.append(i);
    }
    const bool endsInFirstLetter = prefix && !folded.isEmpty()
        && (folded.back().toLower() == u'a' || folded.back().toLower() == u'o');

    constexpr qsizetype kMostPlaces = 3;
    QList<quint32> choices; // bit n set: the pair at places[n] is written as its ligature
    if (places.size() <= kMostPlaces) {
        for (quint32 mask = 0; mask < (1u << places.size()); ++mask)
            choices.append(mask);
    } else {
        choices = { 0u, ~0u };
    }
    QStringList spellings;
    for (const quint32 mask : choices) {
        QString spelling = folded;
        // From the end, so the places before stay where they are.
        for (qsizetype n = places.size() - 1; n >= 0; --n) {
            if (mask & (1u << n))
                spelling.replace(places[n], 2, ligatureOf(folded[places[n]]));
        }
        spellings.append(spelling);
        if (endsInFirstLetter)
            spellings.append(spelling.left(spelling.size() - 1) + ligatureOf(spelling.back()));
    }
    spellings.removeDuplicates();
    return spellings;
}

std::optional<TextSpan> findIgnoringLigatures(QStringView haystack, QStringView needle,
                                              qsizetype from)
{
    const QString wanted = foldLigatures(needle);
    if (wanted.isEmpty() || from < 0 || from > haystack.size())
        return std::nullopt;
    const Folded folded = foldWithOrigins(haystack.sliced(from));
    const auto insideLigature = [&](qsizetype at) {
        return at > 0 && at < folded.origin.size() && folded.origin[at] == folded.origin[at - 1];
    };
    for (qsizetype at = folded.text.indexOf(wanted, 0, Qt::CaseInsensitive); at >= 0;
         at = folded.text.indexOf(wanted, at + 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + wanted.size();
        if (insideLigature(at) || insideLigature(end))
            continue;
        const qsizetype start = folded.origin[at];
        return TextSpan { from + start, folded.origin[end - 1] + 1 - start };
    }
    return std::nullopt;
}

} // namespace scripture
