#pragma once

#include <QString>

namespace tools {

// A record of the dictionary database: its key (a subject of the dictionary list) and text.
struct DictionaryRecord
{
    QString key;
    QString text;
};

} // namespace tools
