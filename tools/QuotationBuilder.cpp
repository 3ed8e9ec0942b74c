// quote.mdb: not built yet; writes the table with one placeholder record per key.

#include "Builders.h"
#include "ReferenceDatabase.h"
#include "reference/Catalogues.h"

namespace tools {

void buildQuotations(const QString &outFile, const QString &)
{
    ReferenceDatabase database(outFile, {QStringLiteral("VLQuote"), QStringLiteral("QuoteSubject"),
                                         QStringLiteral("QuoteText")});
    for (const QString &key : reference::catalogues::quotationTopics())
        database.add(key, key);
    database.commit();
}

} // namespace tools
