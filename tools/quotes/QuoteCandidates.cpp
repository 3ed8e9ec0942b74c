// Lists the material a reviewer chooses quotations from, each piece headed by the line that
// selects it in data/quotes/topics.txt (sentences numbered for "s<first>-<last>"):
//
//   vesperline-quotecandidates td [psalm ...]       the Treasury's attributed extracts
//   vesperline-quotecandidates fortune <file> ...   the entries of fortune files
//   vesperline-quotecandidates kjv <reference>      a passage of the KJV

#include "FortuneFile.h"
#include "KjvPassages.h"
#include "QuoteSelection.h"
#include "Sentences.h"
#include "sword/TreasuryOfDavid.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>

namespace {

using namespace tools::quotes;

void listTreasury(QTextStream &out, const QStringList &psalms)
{
    TreasuryOfDavid treasury;
    QList<int> numbers;
    for (const QString &psalm : psalms)
        numbers.append(psalm.toInt());
    if (numbers.isEmpty())
        for (int psalm = 1; psalm <= 150; ++psalm)
            numbers.append(psalm);
    for (int psalm : numbers) {
        for (const TreasuryExtract &extract : treasury.extracts(psalm)) {
            out << "td " << psalm << '#' << extract.ordinal << ' ' << textId(extract.text.toUtf8())
                << " | " << extract.writer << " | " << extract.work << " | " << extract.year
                << " | " << extract.verses << '\n';
            const QStringList all = sentences(extract.text);
            for (qsizetype i = 0; i < all.size(); ++i)
                out << "  [" << i + 1 << "] " << all.at(i) << '\n';
        }
    }
}

void listFortunes(QTextStream &out, const QStringList &files)
{
    for (const QString &file : files) {
        for (const FortuneEntry &entry : readFortuneFile(file)) {
            out << "fortune " << file << ' ' << entry.id << " | " << entry.writer << " | "
                << entry.work << '\n';
            for (const QString &line : entry.lines)
                out << "  " << line << '\n';
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    try {
        const QString mode = args.isEmpty() ? QString() : args.takeFirst();
        if (mode == QLatin1String("td"))
            listTreasury(out, args);
        else if (mode == QLatin1String("fortune"))
            listFortunes(out, args);
        else if (mode == QLatin1String("kjv"))
            out << KjvPassages().passage(args.join(QLatin1Char(' '))) << '\n';
        else {
            std::fprintf(stderr,
                         "usage: %s td [psalm ...] | fortune <file> ... | kjv <reference>\n",
                         argv[0]);
            return 2;
        }
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
