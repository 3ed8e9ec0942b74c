#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString dataFolderBesideExecutable()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/vesperline")));
}

QString mapFixedPath(const QString &fixedPath, const QString &dataFolder)
{
    const QString prefix = QString::fromLatin1(kFixedProgramFolder);
    if (!fixedPath.startsWith(prefix, Qt::CaseInsensitive))
        return {};
    const QString name = fixedPath.mid(prefix.size());
    if (name.isEmpty() || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/'))
        || name == QLatin1String("..") || name == QLatin1String("."))
        return {};
    return QDir(dataFolder).filePath(name);
}

} // namespace platform
