// The reference-data builder: reads the public-domain texts installed by Debian packages and
// our own content under data/, and writes one of the program's reference databases.
//
//   vesperline-databuilder <bible|joke|quote|sermon|study> <output file> <data folder>

#include "Builders.h"
#include "units/SearchUnits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cstdio>
#include <stdexcept>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr,
                     "usage: %s <bible|joke|quote|sermon|study> <output file> <data folder>\n",
                     argv[0]);
        return 2;
    }
    const QString which = args.at(1);
    const QString outFile = args.at(2);
    const QString dataDir = args.at(3);
    QElapsedTimer timer;
    timer.start();
    try {
        if (which == QLatin1String("bible"))
            tools::buildBible(outFile, dataDir);
        else if (which == QLatin1String("joke"))
            tools::buildDictionary(outFile, dataDir);
        else if (which == QLatin1String("quote"))
            tools::buildQuotations(outFile, dataDir);
        else if (which == QLatin1String("sermon"))
            tools::buildSermons(outFile, dataDir);
        else if (which == QLatin1String("study"))
            tools::buildStudy(outFile, dataDir);
        else {
            std::fprintf(stderr, "unknown database: %s\n", qPrintable(which));
            return 2;
        }
        tools::addSearchUnits(which, outFile);
    } catch (const std::runtime_error &error) {
        // A database without its search units is not finished: none is left behind.
        QFile::remove(outFile);
        std::fprintf(stderr, "vesperline-databuilder: %s\n", error.what());
        return 1;
    }
    std::printf("wrote %s in %lld ms\n", qPrintable(outFile), timer.elapsed());
    return 0;
}
