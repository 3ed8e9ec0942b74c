#include "dictionary/InitialRange.h"

#include <QRegularExpression>

#include <stdexcept>

namespace tools {

InitialRange InitialRange::ofKey(const QString &key)
{
    static const QRegularExpression range(QStringLiteral("\\b([A-Z])\\s*-\\s*([A-Z])\\s*$"));
    const QRegularExpressionMatch match = range.match(key);
    if (!match.hasMatch() || match.captured(1) > match.captured(2))
        throw std::runtime_error(
            QStringLiteral("the key \"%1\" names no range of initials").arg(key).toStdString());
    return { match.captured(1).front(), match.captured(2).front() };
}

bool InitialRange::contains(QChar initial) const
{
    const QChar upper = initial.toUpper();
    return upper >= first && upper <= last;
}

QString InitialRange::text() const
{
    return QStringLiteral("%1 to %2").arg(first).arg(last);
}

} // namespace tools
