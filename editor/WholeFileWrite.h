#pragma once

#include <QByteArray>
#include <QString>

namespace editor {

// Writes `bytes` as the file at `path`, replacing it only once the new file is complete
// (QSaveFile), so a failed write leaves the former file whole. Returns an empty string, or
// why it failed.
QString writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace editor
