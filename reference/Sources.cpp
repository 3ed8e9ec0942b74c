#include "reference/Sources.h"

namespace reference::sources {

const SourceDefinition &bible()
{
    static const SourceDefinition source {
        QStringLiteral("databible"), QStringLiteral("C:\\Program Files\\vesperline\\bible.mdb"),
        QStringLiteral("Contacts"),  QStringLiteral("books"),
        QStringLiteral("text"),      QStringLiteral("the King James Bible")
    };
    return source;
}

const SourceDefinition &sermon()
{
    static const SourceDefinition source {
        QStringLiteral("datasermon"), QStringLiteral("C:\\Program Files\\vesperline\\sermon.mdb"),
        QStringLiteral("Sermon"),     QStringLiteral("SermonSubject"),
        QStringLiteral("SermonText"), QStringLiteral("the sermon types and samples")
    };
    return source;
}

const SourceDefinition &quote()
{
    static const SourceDefinition source {
        QStringLiteral("dataquote"), QStringLiteral("C:\\Program Files\\vesperline\\quote.mdb"),
        QStringLiteral("VLQuote"),   QStringLiteral("QuoteSubject"),
        QStringLiteral("QuoteText"), QStringLiteral("the quotations, poetry and history")
    };
    return source;
}

const SourceDefinition &joke()
{
    static const SourceDefinition source {
        QStringLiteral("datajoke"), QStringLiteral("C:\\Program Files\\vesperline\\joke.mdb"),
        QStringLiteral("VLJoke"),   QStringLiteral("JokeSubject"),
        QStringLiteral("Joketext"), QStringLiteral("the dictionary collection")
    };
    return source;
}

const SourceDefinition &study()
{
    static const SourceDefinition source {
        QStringLiteral("datastudy"),  QStringLiteral("C:\\Program Files\\vesperline\\study.mdb"),
        QStringLiteral("Commentary"), QStringLiteral("sections"),
        QStringLiteral("text"),       QStringLiteral("the study texts")
    };
    return source;
}

} // namespace reference::sources
