// Opening and saving large sermons through the same steps as File > Open and File > Save:
// read, decode and fill the composition area; encode its text and write it whole.
// Beside each, its floor: the same file through Qt alone (bench/run_benchmarks.py pairs them).

#include "editor/DocumentFile.h"
#include "editor/RichTextBox.h"
#include "editor/TextFileFormat.h"

#include "StableAllocator.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <map>

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

// About `bytes` of UTF-8 text in paragraphs of differing length, with the typographic
// quotes and dashes that pasted reference texts bring.
QString sermonText(qint64 bytes)
{
    const QString sentences[] = {
        QStringLiteral("In the beginning was the Word, and the Word was with God. "),
        QStringLiteral(
            "“Blessed are the peacemakers: for they shall be called the children of God.” "),
        QStringLiteral("The sower went forth to sow — and some seeds fell by the way side. "),
        QStringLiteral("Grace, mercy and peace; café and naïveté are words too. "),
    };
    QString text;
    text.reserve(bytes + 256);
    qint64 size = 0;
    for (int paragraph = 0; size < bytes; ++paragraph) {
        for (int i = 0; i <= paragraph % 7; ++i) {
            const QString &sentence = sentences[(paragraph + i) % 4];
            text += sentence;
            size += sentence.toUtf8().size();
        }
        text += QStringLiteral("\r\n");
        size += 2;
    }
    return text;
}

// One sample file per size, written once.
class SampleFiles
{
public:
    QString path(qint64 bytes)
    {
        auto it = m_paths.find(bytes);
        if (it != m_paths.end())
            return it->second;
        const QString path = m_dir.filePath(QStringLiteral("sermon-%1.txt").arg(bytes));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the sample file");
        file.write(sermonText(bytes).toUtf8());
        return m_paths[bytes] = path;
    }
    QString scratch() const { return m_dir.filePath(QStringLiteral("saved.txt")); }

private:
    QTemporaryDir m_dir;
    std::map<qint64, QString> m_paths;
};

SampleFiles &samples()
{
    static SampleFiles files;
    return files;
}

// The composition area, shown at its design size as in the main window.
editor::RichTextBox &compositionArea()
{
    static editor::RichTextBox *box = [] {
        auto *b = new editor::RichTextBox;
        b->resize(345, 497);
        b->show();
        return b;
    }();
    return *box;
}

void BM_OpenDocument(benchmark::State &state)
{
    const QString path = samples().path(state.range(0) * kMegabyte);
    editor::RichTextBox &box = compositionArea();
    for (auto _ : state) {
        const editor::TextFileRead file = editor::readTextFile(path);
        box.setText(file.text);
        QApplication::processEvents(); // let the view lay out and paint, as after Open
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void BM_SaveDocument(benchmark::State &state)
{
    const QString path = samples().path(state.range(0) * kMegabyte);
    editor::RichTextBox &box = compositionArea();
    box.setText(editor::readTextFile(path).text);
    QApplication::processEvents();
    for (auto _ : state) {
        const QString failure =
            editor::saveDocument(box, samples().scratch(), editor::FileFormat::PlainText);
        if (!failure.isEmpty())
            state.SkipWithError(qPrintable(failure));
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

// ----- Floors: the same work with Qt alone -------------------------------------------------

// A bare QTextEdit the size of the composition area.
QTextEdit &floorArea()
{
    static QTextEdit *edit = [] {
        auto *e = new QTextEdit;
        e->setAcceptRichText(false);
        e->resize(345, 497);
        e->show();
        return e;
    }();
    return *edit;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the sample file");
    return file.readAll();
}

// Open's floor: read the file, decode it, setPlainText, and the same event pass that lets
// the view lay out and paint.
void BM_OpenDocumentFloor(benchmark::State &state)
{
    const QString path = samples().path(state.range(0) * kMegabyte);
    QTextEdit &edit = floorArea();
    for (auto _ : state) {
        edit.setPlainText(QString::fromUtf8(fileBytes(path)));
        QApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void saveThroughQSaveFile(benchmark::State &state, const QByteArray &bytes)
{
    QSaveFile file(samples().scratch());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        state.SkipWithError(qPrintable(file.errorString()));
}

// Save's floor: what any editor must do to write its text, by Qt alone: take the text out of
// the widget (toPlainText), encode it (toUtf8) and write it through QSaveFile.
void BM_SaveDocumentFloor(benchmark::State &state)
{
    const QString path = samples().path(state.range(0) * kMegabyte);
    QTextEdit &edit = floorArea();
    edit.setPlainText(QString::fromUtf8(fileBytes(path)));
    QApplication::processEvents();
    for (auto _ : state)
        saveThroughQSaveFile(state, edit.toPlainText().toUtf8());
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

// The file format's own share of Open: bytes to document text.
void BM_DecodeTextFile(benchmark::State &state)
{
    QFile file(samples().path(state.range(0) * kMegabyte));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the sample file");
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(editor::decodeTextFile(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

// Each figure is registered next to its floor, so the two run one after the other.
BENCHMARK(BM_OpenDocument)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenDocumentFloor)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenDocument)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenDocumentFloor)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveDocument)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveDocumentFloor)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveDocument)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveDocumentFloor)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeTextFile)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    bench::fixAllocatorThresholds();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
