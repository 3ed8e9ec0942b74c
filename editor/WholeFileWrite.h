#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <initializer_list>

namespace editor {

// Writes the parts, one after the other, as the file at `path`, replacing it only once the
// new file is complete (QSaveFile), so a failed write leaves the former file whole. Returns
// an empty string, or why it failed.
[[nodiscard]] QString writeWholeFile(const QString &path,
                                     std::initializer_list<QByteArrayView> parts);
inline QString writeWholeFile(const QString &path, const QByteArray &bytes)
{
    return writeWholeFile(path, { QByteArrayView(bytes) });
}

} // namespace editor
