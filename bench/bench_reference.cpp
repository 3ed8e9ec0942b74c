// Topic lookups, topic switches and Find in the real reference databases, each beside its
// floor: the same work done by SQLite and Qt alone. Names pair them as
// "<figure>/<source>:program" and "<figure>/<source>:floor"; bench/run_benchmarks.py divides
// one by the other.

#include "BenchDesktop.h"
#include "BenchMainWindow.h"
#include "ReferenceFloor.h"
#include "StableAllocator.h"

#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "editor/TextSearch.h"
#include "platform/Fonts.h"
#include "reference/DataControl.h"
#include "reference/Sources.h"
#include "reference/TopicLookup.h"
#include "tests/support/WindowControls.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHash>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using testing::textView;
using testing::topicList;

namespace {

struct Source
{
    const char *name;
    const reference::SourceDefinition &(*definition)();
};

const Source kSources[] = {
    { "bible", reference::sources::bible },
    { "dictionary", reference::sources::joke },
    { "quotation", reference::sources::quote },
    { "sermon", reference::sources::sermon },
};

// ----- Topic lookup: Seek to the text in hand ---------------------------------------------

// The text is taken in hand as a bound view takes it: when the data control reports that
// its current record moved.
void lookupProgram(benchmark::State &state, const Source &source)
{
    const reference::SourceDefinition &definition = source.definition();
    const QString key = bench::RawLookup(definition).largestKey();
    reference::DataControl control;
    const QString problem =
        reference::openSource(control, definition, bench::databasePath(definition));
    if (!problem.isEmpty())
        qFatal("%s", qPrintable(problem));
    QString inHand;
    QObject::connect(&control, &reference::DataControl::currentChanged, &control,
                     [&] { inHand = control.Recordset()->field(definition.dataField); });
    for (auto _ : state) {
        if (!reference::lookUpTopic(control, definition, key).isEmpty())
            qFatal("lookup failed");
        benchmark::DoNotOptimize(inHand.constData());
    }
    state.SetLabel(qPrintable(QStringLiteral("\"%1\", %2 characters").arg(key).arg(inHand.size())));
}

void lookupFloor(benchmark::State &state, const Source &source)
{
    bench::RawLookup lookup(source.definition());
    const QByteArray key = lookup.largestKey().toUtf8();
    QString inHand;
    for (auto _ : state) {
        inHand = lookup.text(key);
        benchmark::DoNotOptimize(inHand.constData());
    }
}

// ----- The main window, as the program shows it -------------------------------------------

// One main window over the real databases, made once for all benchmarks.
bench::SharedMainWindow g_mainWindow;

bench::BenchMainWindow &mainWindow()
{
    return g_mainWindow.get();
}

// A source's topic list and the view bound to it.
struct Panel
{
    QListWidget *list;
    editor::RichTextBox *view;
};

Panel panel(const Source &source)
{
    app::frmMain &w = mainWindow().window;
    const QString name = QString::fromLatin1(source.name);
    if (name == QLatin1String("bible"))
        return { topicList(w, "lstBible"), textView(w, "RichTextBox2") };
    if (name == QLatin1String("dictionary"))
        return { topicList(w, "lstJoke"), textView(w, "RichTextBox5") };
    if (name == QLatin1String("quotation"))
        return { topicList(w, "LstQuote"), textView(w, "RichTextBox3") };
    return { topicList(w, "lstSermonType"), textView(w, "RichTextBox4") };
}

// The topic the switch starts from (the first listed one) and the largest one it goes to.
struct TopicPair
{
    QListWidgetItem *from;
    QListWidgetItem *to;
    QString fromKey;
    QString toKey;
};

TopicPair topicPair(const Source &source, QListWidget *list)
{
    const QString key = bench::RawLookup(source.definition()).largestKey();
    const QList<QListWidgetItem *> found = list->findItems(key, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("the largest record \"%s\" is not listed", qPrintable(key));
    QListWidgetItem *from = list->item(0) == found.first() ? list->item(1) : list->item(0);
    return { from, found.first(), from->text(), key };
}

// Shows the topic as a click on it does, and paints the view.
void switchTopic(Panel panel, QListWidgetItem *item)
{
    panel.list->setCurrentItem(item);
    panel.view->repaint();
}

// A bare QTextEdit the size and look of a reference view.
std::unique_ptr<QTextEdit> floorView(const editor::RichTextBox &like)
{
    auto view = std::make_unique<QTextEdit>();
    view->setAcceptRichText(false);
    view->setReadOnly(like.isReadOnly());
    view->setTextInteractionFlags(like.textInteractionFlags());
    view->document()->setDefaultFont(like.document()->defaultFont());
    view->setPalette(like.palette());
    view->resize(like.size());
    view->show();
    QApplication::processEvents();
    return view;
}

void showInFloorView(QTextEdit &view, const QString &text)
{
    view.setPlainText(text);
    view.repaint();
}

// A view as it is a moment after its text came: Qt lays a long text out in steps while the
// event loop idles; here all of it is laid out at once, the events are processed and the
// view is painted.
void settle(QTextEdit &view)
{
    QTextDocument *document = view.document();
    document->documentLayout()->blockBoundingRect(document->lastBlock());
    QApplication::processEvents();
    view.repaint();
}

// The caret back at the top with nothing selected, the top of the text in view and painted.
void backToTop(QTextEdit &view)
{
    view.moveCursor(QTextCursor::Start);
    QApplication::processEvents();
    view.repaint();
}

// ----- Topic switch: lookup, the view showing the text, painted ---------------------------

void switchProgram(benchmark::State &state, const Source &source)
{
    const Panel p = panel(source);
    const TopicPair topics = topicPair(source, p.list);
    for (auto _ : state) {
        state.PauseTiming();
        switchTopic(p, topics.from);
        QApplication::processEvents();
        state.ResumeTiming();
        switchTopic(p, topics.to);
    }
    state.SetLabel(
        qPrintable(QStringLiteral("\"%1\" to \"%2\"").arg(topics.fromKey, topics.toKey)));
}

void switchFloor(benchmark::State &state, const Source &source)
{
    const Panel p = panel(source);
    const TopicPair topics = topicPair(source, p.list);
    bench::RawLookup lookup(source.definition());
    const QString fromText = lookup.text(topics.fromKey.toUtf8());
    const QString toText = lookup.text(topics.toKey.toUtf8());
    const std::unique_ptr<QTextEdit> view = floorView(*p.view);
    for (auto _ : state) {
        state.PauseTiming();
        showInFloorView(*view, fromText);
        QApplication::processEvents();
        state.ResumeTiming();
        showInFloorView(*view, toText);
    }
}

// ----- Find and Find Next in the largest Bible record -------------------------------------

struct SearchWords
{
    QString find; // first met as late in the text as any word: Find reads it all
    QString findNext; // the most frequent word: Find Next takes many short steps
};

SearchWords searchWords(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{6,}"));
    QHash<QString, qsizetype> firstSeen;
    QHash<QString, int> count;
    for (const QRegularExpressionMatch &m : word.globalMatch(text)) {
        const QString w = m.captured().toLower();
        firstSeen.insert(w, firstSeen.value(w, m.capturedStart()));
        ++count[w];
    }
    SearchWords words;
    qsizetype latest = -1;
    int most = 0;
    for (auto it = firstSeen.cbegin(); it != firstSeen.cend(); ++it) {
        // As a part of a longer word it may occur earlier; the search finds parts too.
        const qsizetype first = text.indexOf(it.key(), 0, Qt::CaseInsensitive);
        if (first > latest || (first == latest && it.key() < words.find)) {
            latest = first;
            words.find = it.key();
        }
        const int n = count.value(it.key());
        if (n > most || (n == most && it.key() < words.findNext)) {
            most = n;
            words.findNext = it.key();
        }
    }
    return words;
}

const Source &bibleSource()
{
    return kSources[0];
}

SearchWords &bibleWords()
{
    static SearchWords words = [] {
        bench::RawLookup lookup(reference::sources::bible());
        return searchWords(lookup.text(lookup.largestKey().toUtf8()));
    }();
    return words;
}

void findProgram(benchmark::State &state)
{
    const Panel p = panel(bibleSource());
    const TopicPair topics = topicPair(bibleSource(), p.list);
    const QString word = bibleWords().find;
    for (auto _ : state) {
        state.PauseTiming();
        switchTopic(p, topics.from);
        QApplication::processEvents();
        switchTopic(p, topics.to);
        state.ResumeTiming();
        if (!editor::find(*p.view, word)) {
            state.SkipWithError("Find found nothing");
            break;
        }
    }
    state.SetLabel(qPrintable(QStringLiteral("\"%1\" in \"%2\"").arg(word, topics.toKey)));
}

void findFloor(benchmark::State &state)
{
    const Panel p = panel(bibleSource());
    const TopicPair topics = topicPair(bibleSource(), p.list);
    bench::RawLookup lookup(bibleSource().definition());
    const QString fromText = lookup.text(topics.fromKey.toUtf8());
    const QString toText = lookup.text(topics.toKey.toUtf8());
    const QString word = bibleWords().find;
    const std::unique_ptr<QTextEdit> view = floorView(*p.view);
    for (auto _ : state) {
        state.PauseTiming();
        showInFloorView(*view, fromText);
        QApplication::processEvents();
        showInFloorView(*view, toText);
        state.ResumeTiming();
        // QTextDocument::find from the caret, as QTextEdit runs it: the match selected and
        // scrolled into view.
        if (!view->find(word)) {
            state.SkipWithError("find found nothing");
            break;
        }
    }
}

// Find on a view whose layout has run (the topic shown a while, painted): the search from
// the top, the match selected and scrolled into view, and the view painted.
void findLaidOutProgram(benchmark::State &state)
{
    const Panel p = panel(bibleSource());
    const TopicPair topics = topicPair(bibleSource(), p.list);
    const QString word = bibleWords().find;
    switchTopic(p, topics.from);
    QApplication::processEvents();
    switchTopic(p, topics.to);
    settle(*p.view);
    for (auto _ : state) {
        state.PauseTiming();
        backToTop(*p.view);
        state.ResumeTiming();
        if (!editor::find(*p.view, word)) {
            state.SkipWithError("Find found nothing");
            break;
        }
        p.view->repaint();
    }
    state.SetLabel(qPrintable(QStringLiteral("\"%1\" in \"%2\"").arg(word, topics.toKey)));
}

void findLaidOutFloor(benchmark::State &state)
{
    const Panel p = panel(bibleSource());
    const TopicPair topics = topicPair(bibleSource(), p.list);
    bench::RawLookup lookup(bibleSource().definition());
    const QString word = bibleWords().find;
    const std::unique_ptr<QTextEdit> view = floorView(*p.view);
    showInFloorView(*view, lookup.text(topics.toKey.toUtf8()));
    settle(*view);
    for (auto _ : state) {
        state.PauseTiming();
        backToTop(*view);
        state.ResumeTiming();
        if (!view->find(word)) {
            state.SkipWithError("find found nothing");
            break;
        }
        view->repaint();
    }
}

// Find Next through the matches of a frequent word on a laid-out view, each match painted.
void findNextProgram(benchmark::State &state)
{
    const Panel p = panel(bibleSource());
    const TopicPair topics = topicPair(bibleSource(), p.list);
    const QString word = bibleWords().findNext;
    switchTopic(p, topics.from);
    QApplication::processEvents();
    switchTopic(p, topics.to);
    settle(*p.view);
    int steps = 0;
    for (auto _ : state) {
        const int before = p.view->selStart();
        editor::findNext(*p.view, word, true);
        p.view->repaint();
        if (p.view->selStart() == before) { // past the last match: start again at the top
            state.PauseTiming();
            backToTop(*p.view);
            state.ResumeTiming();
        } else {
            ++steps;
        }
    }
    state.SetLabel(qPrintable(QStringLiteral("\"%1\" in \"%2\"").arg(word, topics.toKey)));
    state.counters["matches_stepped"] = steps;
}

void findNextFloor(benchmark::State &state)
{
    const Panel p = panel(bibleSource());
    const TopicPair topics = topicPair(bibleSource(), p.list);
    bench::RawLookup lookup(bibleSource().definition());
    const QString word = bibleWords().findNext;
    const std::unique_ptr<QTextEdit> view = floorView(*p.view);
    showInFloorView(*view, lookup.text(topics.toKey.toUtf8()));
    settle(*view);
    int steps = 0;
    for (auto _ : state) {
        const bool found = view->find(word);
        view->repaint();
        if (!found) {
            state.PauseTiming();
            backToTop(*view);
            state.ResumeTiming();
        } else {
            ++steps;
        }
    }
    state.counters["matches_stepped"] = steps;
}

void registerBenchmarks()
{
    for (const Source &source : kSources) {
        const std::string name = source.name;
        benchmark::RegisterBenchmark(("lookup/" + name + ":program").c_str(), lookupProgram, source)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("lookup/" + name + ":floor").c_str(), lookupFloor, source)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const Source &source : kSources) {
        const std::string name = source.name;
        benchmark::RegisterBenchmark(("switch/" + name + ":program").c_str(), switchProgram, source)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("switch/" + name + ":floor").c_str(), switchFloor, source)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("find/bible:program", findProgram)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("find/bible:floor", findFloor)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("find-laidout/bible:program", findLaidOutProgram)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("find-laidout/bible:floor", findLaidOutFloor)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("findnext/bible:program", findNextProgram)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("findnext/bible:floor", findNextFloor)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace

int main(int argc, char **argv)
{
    bench::fixAllocatorThresholds();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions(); // as the program does before its first window
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_mainWindow.reset();
    return 0;
}
