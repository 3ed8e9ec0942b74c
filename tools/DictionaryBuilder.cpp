// joke.mdb: not built yet; writes the table with one placeholder record per key.

#include "Builders.h"
#include "ReferenceDatabase.h"
#include "reference/Catalogues.h"

namespace tools {

void buildDictionary(const QString &outFile, const QString &)
{
    ReferenceDatabase database(outFile, {QStringLiteral("VLJoke"), QStringLiteral("JokeSubject"),
                                         QStringLiteral("Joketext")});
    for (const QString &key : reference::catalogues::dictionaryTopics())
        database.add(key, key);
    database.commit();
}

} // namespace tools
