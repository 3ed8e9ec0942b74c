#pragma once

#include <QChar>
#include <QString>

namespace tools {

// The initial letters a list key covers: "WordUsage E- G" covers E to G, "BibleNames K-Z"
// K to Z. Throws std::runtime_error when the key names no such range.
struct InitialRange
{
    QChar first;
    QChar last;

    static InitialRange ofKey(const QString &key);
    bool contains(QChar initial) const;
    QString text() const; // "E to G"
};

} // namespace tools
