// bible.mdb: not built yet; writes the table with one placeholder record per key.

#include "Builders.h"
#include "ReferenceDatabase.h"
#include "reference/Catalogues.h"

namespace tools {

void buildBible(const QString &outFile, const QString &)
{
    ReferenceDatabase database(outFile, {QStringLiteral("Contacts"), QStringLiteral("books"),
                                         QStringLiteral("text")});
    for (const QString &key : reference::catalogues::bibleTopics())
        database.add(key, key);
    database.commit();
}

} // namespace tools
