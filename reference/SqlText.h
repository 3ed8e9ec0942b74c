#pragma once

#include <QString>

namespace reference {

// An SQL identifier in double quotes, inner quotes doubled. Only the program's own table,
// index and field names are ever quoted this way; values are always bound.
inline QString quotedIdentifier(const QString &name)
{
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace reference
