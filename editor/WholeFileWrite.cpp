#include "editor/WholeFileWrite.h"

#include <QFileInfo>
#include <QSaveFile>

namespace editor {

QString writeWholeFile(const QString &path, std::initializer_list<QByteArrayView> parts)
{
    if (QFileInfo(path).isDir())
        return QStringLiteral("It is a folder, not a file.");
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk, a size limit) shows in write()'s count: a
    // buffered QSaveFile can lose it at flush and still commit a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (const QByteArrayView part : parts) {
        if (file.write(part.data(), part.size()) != part.size()) {
            const QString reason = file.error() != QFileDevice::NoError
                ? file.errorString()
                : QStringLiteral("The disk is full or the file is too large.");
            file.cancelWriting();
            return reason;
        }
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace editor
