#include "DecisionLines.h"

#include <QStringList>

namespace tools {

QList<DecisionLine> decisionLines(const QString &text)
{
    QList<DecisionLine> decisions;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            decisions.append({ i + 1, line });
    }
    return decisions;
}

} // namespace tools
