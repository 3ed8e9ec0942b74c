#pragma once

#include <QString>

namespace app {

// The messages for a document file that could not be read or written: the file and the
// reason, on two lines.
inline QString openFailureText(const QString &path, const QString &reason)
{
    return QStringLiteral("The file \"%1\" could not be opened:\r%2").arg(path, reason);
}

inline QString saveFailureText(const QString &path, const QString &reason)
{
    return QStringLiteral("The sermon could not be saved to \"%1\":\r%2").arg(path, reason);
}

} // namespace app
