// sermon.mdb: fifteen records of our own writing, one text file each under data/sermon/.

#include "Builders.h"
#include "reference/Catalogues.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <stdexcept>

namespace tools {

namespace {

// Which file holds the record of each key (the keys are the catalogue's, exactly).
const QHash<QString, QString> &sermonFiles()
{
    static const QHash<QString, QString> files = {
        { QStringLiteral("Application, The"), QStringLiteral("application.txt") },
        { QStringLiteral("Basic Sermon Out Line"), QStringLiteral("basic-outline.txt") },
        { QStringLiteral("Conclusion, The"), QStringLiteral("conclusion.txt") },
        { QStringLiteral("Discussion, The"), QStringLiteral("discussion.txt") },
        { QStringLiteral("Divisions , The"), QStringLiteral("divisions.txt") },
        { QStringLiteral("Expository Sermon Sample "), QStringLiteral("expository-sample.txt") },
        { QStringLiteral("Expository Sermon:"), QStringLiteral("expository.txt") },
        { QStringLiteral("Illustration, The"), QStringLiteral("illustration.txt") },
        { QStringLiteral("Introduction, The"), QStringLiteral("introduction.txt") },
        { QStringLiteral("Proposition, The"), QStringLiteral("proposition.txt") },
        { QStringLiteral("Textual Sermon Sample"), QStringLiteral("textual-sample.txt") },
        { QStringLiteral("Textual Sermon:"), QStringLiteral("textual.txt") },
        { QStringLiteral("Title, The"), QStringLiteral("title.txt") },
        { QStringLiteral("Topical Sermon Sample"), QStringLiteral("topical-sample.txt") },
        { QStringLiteral("Topical Sermon:"), QStringLiteral("topical.txt") },
    };
    return files;
}

} // namespace

void buildSermons(const QString &outFile, const QString &dataDir)
{
    reference::DatabaseWriter database(reference::sources::sermon(), outFile);
    const QDir folder(QDir(dataDir).filePath(QStringLiteral("sermon")));
    for (const QString &key : reference::catalogues::sermonTopics()) {
        const QString file = sermonFiles().value(key);
        if (file.isEmpty())
            throw std::runtime_error(
                QStringLiteral("no text for the sermon topic \"%1\"").arg(key).toStdString());
        checkWritten(
            database.add(key, readText(folder.filePath(file)).trimmed() + QLatin1Char('\n')),
            database);
    }
    checkWritten(database.commit(), database);
}

} // namespace tools
