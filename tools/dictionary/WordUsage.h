#pragma once

#include "dictionary/DictionaryRecord.h"

#include <QList>
#include <QStringList>

namespace tools {

class Kjv;

// The "WordUsage X-Y" records: every word of the KJV whose initial falls in the key's range,
// with how often it occurs and the verse where it first occurs. Every word of the text falls
// under exactly one key (checked: throws std::runtime_error otherwise).
QList<DictionaryRecord> wordUsageRecords(const QStringList &keys, const Kjv &kjv);

} // namespace tools
