#include "OsisText.h"

#include <QRegularExpression>

namespace tools::quotes {

namespace {

QString decodedEntities(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

void append(QList<StyledRun> &runs, StyledRun::Style style, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!runs.isEmpty() && runs.last().style == style)
        runs.last().text += text;
    else
        runs.append({ style, text });
}

} // namespace

QList<StyledRun> styledRuns(const QString &osis)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z]+)([^>]*)>"));
    static const QRegularExpression hiType(QStringLiteral("type=\"(italic|bold)\""));
    QList<StyledRun> runs;
    // The style of each open <hi>; other <hi> types keep the enclosing style.
    QList<StyledRun::Style> open;
    const auto current = [&open] {
        return open.isEmpty() ? StyledRun::Style::Plain : open.last();
    };
    qsizetype position = 0;
    for (auto match = tag.globalMatch(osis); match.hasNext();) {
        const auto found = match.next();
        append(runs, current(),
               decodedEntities(osis.mid(position, found.capturedStart() - position)));
        position = found.capturedEnd();
        const bool closing = !found.captured(1).isEmpty();
        const QString name = found.captured(2);
        const bool selfClosing = found.captured(3).endsWith(QLatin1Char('/'));
        if (name == QLatin1String("hi") && !selfClosing) {
            if (closing) {
                if (!open.isEmpty())
                    open.removeLast();
            } else {
                const auto type = hiType.match(found.captured(3));
                if (!type.hasMatch())
                    open.append(current());
                else if (type.captured(1) == QLatin1String("italic"))
                    open.append(StyledRun::Style::Italic);
                else
                    open.append(StyledRun::Style::Bold);
            }
        } else if (name == QLatin1String("lb")) {
            append(runs, current(), QStringLiteral(" "));
        }
    }
    append(runs, current(), decodedEntities(osis.mid(position)));
    return runs;
}

QString collapsedBlanks(const QString &text)
{
    return text.simplified();
}

} // namespace tools::quotes
