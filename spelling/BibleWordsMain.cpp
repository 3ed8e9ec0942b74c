// vesperline-biblewords <bible.mdb> <word list>: writes the KJV's word forms, one a line, for
// the spelling check.

#include "scripture/VerseStore.h"
#include "spelling/BibleWords.h"
#include "spelling/WordList.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        err << "usage: vesperline-biblewords <bible.mdb> <word list>\n";
        return 2;
    }
    const scripture::VerseStore store(args.at(1));
    if (!store.isOpen()) {
        err << store.error() << '\n';
        return 1;
    }
    const scripture::ScriptureReference everything { { 1, 1, 1 }, { 66, 999, 999 } };
    QStringList texts;
    for (const scripture::Verse &verse : store.verses(everything))
        texts.append(verse.text);
    if (texts.isEmpty()) {
        err << args.at(1) << " holds no verses.\n";
        return 1;
    }
    const QString problem = spelling::writeWordList(args.at(2), spelling::wordForms(texts));
    if (!problem.isEmpty()) {
        err << problem << '\n';
        return 1;
    }
    return 0;
}
