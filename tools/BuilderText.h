#pragma once

#include <QLocale>
#include <QString>

#include <stdexcept>

namespace tools {

// A fault in a source or a record, thrown as every builder reports its own: callers catch
// std::runtime_error and print the message.
[[noreturn]] inline void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

// 31,102: the same on every machine, whatever its locale.
inline QString groupedNumber(qsizetype number)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(qlonglong(number));
}

} // namespace tools
