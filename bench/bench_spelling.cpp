// What the spelling check costs, each figure beside its floor:
// - a keystroke in the middle of a 5 MB sermon, from the key event to the repaint, in the
//   program's main window with spelling on, beside the same window with spelling off;
// - checking a 10,000-word sermon from cold (a new checker: no verdict remembered), beside
//   nuspell alone asked about the same words, one by one.

#include "BenchMainWindow.h"
#include "app/SermonSpelling.h"
#include "app/SpellingHighlighter.h"
#include "editor/RichTextBox.h"
#include "platform/Fonts.h"
#include "spelling/BibleWords.h"
#include "spelling/Dictionaries.h"
#include "spelling/SpellChecker.h"
#include "spelling/WordList.h"
#include "spelling/WordScanner.h"
#include "tests/support/WindowControls.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTextCursor>

#include <benchmark/benchmark.h>
#include <nuspell/dictionary.hxx>

#include <memory>

using testing::textView;

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

// Paragraphs of differing length from a few sentences of a sermon, with an unknown word or
// two, a reference and a KJV name among them.
QString sermonText(qint64 characters)
{
    const QString sentences[] = {
        QStringLiteral("In the beginning was the Word, and the Word was with God. "),
        QStringLiteral("The good shepherd giveth his life for the sheep; the hireling fleeth. "),
        QStringLiteral("Melchizedek brought forth bread and wine, and he blessed Abram. "),
        QStringLiteral("See John 3:16 and Romans 8:28; grace, mercy and peace be with you. "),
        QStringLiteral("Our congregaton remembers how the prodigal son came home at last. "),
        QStringLiteral("Forgiveness is not a feeling but a decision made again each morning. "),
    };
    QString text;
    text.reserve(characters + 256);
    for (int paragraph = 0; text.size() < characters; ++paragraph) {
        for (int i = 0; i <= paragraph % 7; ++i)
            text += sentences[(paragraph + i) % 6];
        text += u'\n';
    }
    return text;
}

QString wordsText(int words)
{
    QString text;
    int count = 0;
    while (count < words) {
        const QString paragraph = sermonText(400);
        count += int(spelling::allWords(paragraph).size());
        text += paragraph;
    }
    return text;
}

QString americanDictionary()
{
    for (const spelling::DictionaryFile &file :
         spelling::englishDictionaries(spelling::dictionaryFolders()))
        if (file.language == QLatin1String("en_US"))
            return file.affPath;
    return {};
}

bench::SharedMainWindow g_window([](app::frmMain &window) {
    window.setWindowState(Qt::WindowNoState);
    textView(window, "RichTextBox1")->setText(sermonText(5 * kMegabyte));
    window.show();
});

void settle(QTextEdit &view)
{
    view.moveCursor(QTextCursor::End);
    view.ensureCursorVisible();
    QApplication::processEvents();
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(view.document()->characterCount() / 2);
    view.setTextCursor(cursor);
    view.ensureCursorVisible();
    view.setFocus();
    QApplication::processEvents();
}

void keystroke(benchmark::State &state, bool spellingOn)
{
    app::frmMain &window = g_window.get().window;
    app::SpellingHighlighter &highlighter = window.spelling().highlighter();
    highlighter.setActive(spellingOn);
    highlighter.finishNow();
    editor::RichTextBox &box = *textView(window, "RichTextBox1");
    settle(box);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&box, &release);
        QApplication::processEvents();
    }
    state.SetLabel(spellingOn ? "spelling on" : "spelling off");
}

void checkSermonProgram(benchmark::State &state)
{
    const QString aff = americanDictionary();
    const QStringList paragraphs = wordsText(10000).split(u'\n', Qt::SkipEmptyParts);
    const QStringList bibleWords =
        spelling::readWordList(QDir(QStringLiteral(VESPERLINE_BENCH_DATA_DIR))
                                   .filePath(QLatin1String(spelling::bibleWordsFileName)))
            .words;
    qsizetype unknown = 0;
    std::unique_ptr<spelling::SpellChecker> checker;
    for (auto _ : state) {
        state.PauseTiming();
        // The last round's checker goes outside the timing: freeing a dictionary is no part
        // of a check.
        checker = std::make_unique<spelling::SpellChecker>();
        if (!checker->loadDictionary(aff).isEmpty()) {
            state.SkipWithError("no en_US dictionary");
            return;
        }
        checker->setBibleWords(bibleWords);
        state.ResumeTiming();
        unknown = 0;
        for (const QString &paragraph : paragraphs)
            unknown += checker->misspellings(paragraph).size();
        benchmark::DoNotOptimize(unknown);
    }
    state.SetLabel(qPrintable(QStringLiteral("%1 unknown").arg(unknown)));
}

void checkSermonFloor(benchmark::State &state)
{
    const QString aff = americanDictionary();
    const QString text = wordsText(10000);
    std::vector<std::string> words;
    for (const spelling::WordSpan &word : spelling::allWords(text))
        words.push_back(text.mid(word.start, word.length).toStdString());
    nuspell::Dictionary dictionary;
    dictionary.load_aff_dic(std::filesystem::path(aff.toStdString()));
    for (auto _ : state) {
        qsizetype unknown = 0;
        for (const std::string &word : words)
            unknown += dictionary.spell(word) ? 0 : 1;
        benchmark::DoNotOptimize(unknown);
    }
    state.SetLabel(qPrintable(QStringLiteral("%1 words").arg(words.size())));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    benchmark::RegisterBenchmark("keystroke/5MB:program",
                                 [](benchmark::State &state) { keystroke(state, true); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("keystroke/5MB:floor",
                                 [](benchmark::State &state) { keystroke(state, false); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("check10000words:program", checkSermonProgram)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("check10000words:floor", checkSermonFloor)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_window.reset();
    return 0;
}
