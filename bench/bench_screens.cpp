// The reference side of the main window and the screens the Help menu opens, each beside its
// floor (the same work by Qt and SQLite alone, same sizes, same fonts):
// - a page down in the largest reference record (the dictionary's), painted;
// - the first topic switch of a freshly started main window, with the database's pages
//   evicted from the page cache first, on both sides;
// - the Help screen and the About box opening, shown and painted.

#include "BenchDesktop.h"
#include "BenchMainWindow.h"
#include "ReferenceFloor.h"
#include "StableAllocator.h"

#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "info/frmAbout.h"
#include "info/frmHelp.h"
#include "platform/Fonts.h"
#include "reference/Sources.h"
#include "tests/support/WindowControls.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <memory>

using testing::textView;
using testing::topicList;

namespace {

void openAtDesignSize(app::frmMain &window)
{
    window.setWindowState(Qt::WindowNoState);
}

// One main window over the real databases.
bench::SharedMainWindow g_main(openAtDesignSize);

bench::BenchMainWindow &mainWindow()
{
    return g_main.get();
}

// A bare QTextEdit the size and look of a reference view.
std::unique_ptr<QTextEdit> floorView(const editor::RichTextBox &like)
{
    auto view = std::make_unique<QTextEdit>();
    view->setAcceptRichText(false);
    view->setReadOnly(like.isReadOnly());
    view->setTextInteractionFlags(like.textInteractionFlags());
    // A QTextEdit hands its widget font to its document whenever the font is resolved again
    // (as when it is shown), so the text's font is set as the widget's.
    view->setFont(like.document()->defaultFont());
    view->setPalette(like.palette());
    view->resize(like.size());
    view->show();
    QApplication::processEvents();
    return view;
}

QListWidgetItem *listed(QListWidget *list, const QString &key)
{
    const QList<QListWidgetItem *> found = list->findItems(key, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("\"%s\" is not listed", qPrintable(key));
    return found.first();
}

// The records keep CR LF line ends; a bare QTextEdit's setPlainText would make two
// paragraphs of each, where the program's views make one.
QString oneBreakPerLine(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// ----- Page down in the largest reference record ------------------------------------------

// The scroll bar's page step, painted; from the end it starts again at the top.
void pageDown(QTextEdit &view)
{
    QScrollBar *bar = view.verticalScrollBar();
    if (bar->value() >= bar->maximum()) {
        bar->setValue(0);
        QApplication::processEvents();
    }
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QApplication::processEvents();
}

void pageDownProgram(benchmark::State &state)
{
    app::frmMain &window = mainWindow().window;
    const QString key = bench::RawLookup(reference::sources::joke()).largestKey();
    QListWidget *list = topicList(window, "lstJoke");
    editor::RichTextBox *view = textView(window, "RichTextBox5");
    list->setCurrentItem(listed(list, key));
    QApplication::processEvents();
    for (auto _ : state)
        pageDown(*view);
    state.SetLabel(qPrintable(
        QStringLiteral("\"%1\", %2 pages")
            .arg(key)
            .arg(view->verticalScrollBar()->maximum() / view->verticalScrollBar()->pageStep())));
}

void pageDownFloor(benchmark::State &state)
{
    app::frmMain &window = mainWindow().window;
    bench::RawLookup lookup(reference::sources::joke());
    const std::unique_ptr<QTextEdit> view = floorView(*textView(window, "RichTextBox5"));
    view->setPlainText(oneBreakPerLine(lookup.text(lookup.largestKey().toUtf8())));
    QApplication::processEvents();
    for (auto _ : state)
        pageDown(*view);
    state.SetLabel(qPrintable(
        QStringLiteral("%1 pages")
            .arg(view->verticalScrollBar()->maximum() / view->verticalScrollBar()->pageStep())));
}

// ----- The first topic switch with a cold page cache --------------------------------------

// Takes the file's pages out of the kernel's page cache (only this file's: the machine is
// shared) and returns how many of them were still resident afterwards.
long evictFromPageCache(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        qFatal("cannot open %s", qPrintable(path));
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    long resident = 0;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size > 0) {
        void *map = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) {
            const long page = ::sysconf(_SC_PAGESIZE);
            std::vector<unsigned char> pages(size_t((size + page - 1) / page));
            if (::mincore(map, size_t(size), pages.data()) == 0)
                for (unsigned char p : pages)
                    resident += p & 1;
            ::munmap(map, size_t(size));
        }
    }
    ::close(fd);
    return resident;
}

void evictAllSources(long &resident)
{
    resident = 0;
    using Definition = const reference::SourceDefinition &(*)();
    for (Definition source : { reference::sources::bible, reference::sources::joke,
                               reference::sources::quote, reference::sources::sermon })
        resident += evictFromPageCache(bench::databasePath(source()));
}

// Each run starts the main window afresh (not timed), evicts the databases, then chooses the
// largest Bible record as a click does and paints the view.
void coldSwitchProgram(benchmark::State &state)
{
    g_main.reset(); // the shared window would be a warm one
    const QString key = bench::RawLookup(reference::sources::bible()).largestKey();
    long resident = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<bench::BenchMainWindow>();
        openAtDesignSize(fresh->window);
        QApplication::processEvents();
        QListWidget *list = topicList(fresh->window, "lstBible");
        editor::RichTextBox *view = textView(fresh->window, "RichTextBox2");
        QListWidgetItem *item = listed(list, key);
        evictAllSources(resident);
        state.ResumeTiming();
        list->setCurrentItem(item);
        view->repaint();
        state.PauseTiming();
        fresh.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(qPrintable(QStringLiteral("\"%1\", %2 database pages resident after eviction")
                                  .arg(key)
                                  .arg(resident)));
}

// The floor's first read: a fresh connection with its query prepared (not timed), the
// databases evicted, then the point query, setPlainText on a fresh view and its paint.
void coldSwitchFloor(benchmark::State &state)
{
    const editor::RichTextBox &like = *textView(mainWindow().window, "RichTextBox2");
    const QByteArray key = bench::RawLookup(reference::sources::bible()).largestKey().toUtf8();
    long resident = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto lookup = std::make_unique<bench::RawLookup>(reference::sources::bible());
        std::unique_ptr<QTextEdit> view = floorView(like);
        evictAllSources(resident);
        state.ResumeTiming();
        view->setPlainText(oneBreakPerLine(lookup->text(key)));
        view->repaint();
        state.PauseTiming();
        view.reset();
        lookup.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// ----- The Help screen --------------------------------------------------------------------

void helpProgram(benchmark::State &state)
{
    app::frmMain &window = mainWindow().window;
    app::Windows &windows = mainWindow().windows;
    for (auto _ : state) {
        window.mnuHelpContents_Click();
        QApplication::processEvents(); // laid out, exposed and painted
        state.PauseTiming();
        windows.help().close(); // it deletes itself: the next opening loads it anew
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// The same window by Qt alone: its size, background and font, the same picture drawn from
// the same SVG at the same size, and the same text in a QPlainTextEdit at the same place.
void helpFloor(benchmark::State &state)
{
    app::Windows &windows = mainWindow().windows;
    info::frmHelp &shape = windows.help();
    const QSize size = shape.size();
    const QRect pictureRect = shape.Image1->geometry();
    const QSize pictureSize = shape.Image1->pixmap().deviceIndependentSize().toSize();
    const QRect textRect = shape.Text1->geometry();
    const QPalette palette = shape.palette();
    const QFont font = shape.font();
    shape.close();
    QApplication::processEvents();
    for (auto _ : state) {
        auto *help = new QWidget;
        help->setAttribute(Qt::WA_DeleteOnClose);
        help->setAutoFillBackground(true);
        help->setPalette(palette);
        help->setFont(font);
        help->resize(size);
        auto *picture = new QLabel(help);
        picture->setPixmap(QIcon(QStringLiteral(":/art/golden-cross.svg")).pixmap(pictureSize));
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
        picture->setAlignment(Qt::AlignCenter);
        picture->setGeometry(pictureRect);
        auto *text = new QPlainTextEdit(help);
        text->setGeometry(textRect);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QFile file(QStringLiteral(":/help/help.txt"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("no help text");
        text->setPlainText(QString::fromUtf8(file.readAll()));
        text->setFocus();
        help->show();
        QApplication::processEvents();
        state.PauseTiming();
        help->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// ----- The About box ----------------------------------------------------------------------

// Once the modal box is up: paint it whole, then close it, which ends its exec().
void paintAndCloseTheModalBox()
{
    QTimer::singleShot(0, [] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            qFatal("no modal box is up");
        box->repaint();
        box->close();
    });
}

void aboutProgram(benchmark::State &state)
{
    app::frmMain &window = mainWindow().window;
    for (auto _ : state) {
        paintAndCloseTheModalBox();
        window.mnuHelpAbout_Click();
        QApplication::processEvents(); // the box's deferred deletion
    }
}

// The About box by Qt alone: a dialog of its size that paints the same photograph, the
// same picture from the same SVG, the same texts in the same fonts, colours and places, and
// the same two buttons.
class FloorAbout : public QDialog
{
public:
    struct Label
    {
        QRect geometry;
        QFont font;
        QPalette palette;
        QString text;
        bool wordWrap;
    };
    struct Shape
    {
        QSize size;
        QFont font;
        QRect picture;
        QSize pictureSize;
        std::vector<Label> labels;
        std::vector<std::pair<QString, QRect>> buttons;
    };

    explicit FloorAbout(const Shape &shape, QWidget *owner)
        : QDialog(owner)
        , m_background(QStringLiteral(":/art/sky.png"))
    {
        setFont(shape.font);
        setFixedSize(shape.size);
        auto *picture = new QLabel(this);
        picture->setPixmap(
            QIcon(QStringLiteral(":/art/wooden-cross.svg")).pixmap(shape.pictureSize));
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setGeometry(shape.picture);
        for (const Label &l : shape.labels) {
            auto *label = new QLabel(l.text, this);
            label->setGeometry(l.geometry);
            label->setFont(l.font);
            label->setPalette(l.palette);
            label->setWordWrap(l.wordWrap);
        }
        for (const auto &[caption, geometry] : shape.buttons)
            (new QPushButton(caption, this))->setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
    }

private:
    QPixmap m_background;
};

void aboutFloor(benchmark::State &state)
{
    app::frmMain &window = mainWindow().window;
    FloorAbout::Shape shape;
    {
        info::frmAbout about(mainWindow().desktop.services, &window);
        shape.size = about.size();
        shape.font = about.font();
        shape.picture = about.picIcon->geometry();
        shape.pictureSize = about.picIcon->pixmap().deviceIndependentSize().toSize();
        for (QLabel *l :
             { about.lblTitle, about.lblVersion, about.lblDescription, about.lblDisclaimer })
            shape.labels.push_back(
                { l->geometry(), l->font(), l->palette(), l->text(), l->wordWrap() });
        for (QPushButton *b : { about.cmdOK, about.cmdSysInfo })
            shape.buttons.emplace_back(b->text(), b->geometry());
    }
    for (auto _ : state) {
        paintAndCloseTheModalBox();
        auto *about = new FloorAbout(shape, &window);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->exec();
        QApplication::processEvents();
    }
}

void registerPair(const char *name, void (*programSide)(benchmark::State &),
                  void (*floorSide)(benchmark::State &), int iterations = 0)
{
    for (const auto &[side, figure] :
         { std::pair { ":program", programSide }, { ":floor", floorSide } }) {
        auto *b = benchmark::RegisterBenchmark((QByteArray(name) + side).constData(), figure)
                      ->Unit(benchmark::kMillisecond)
                      ->UseRealTime();
        if (iterations)
            b->Iterations(iterations);
    }
}

} // namespace

int main(int argc, char **argv)
{
    bench::fixAllocatorThresholds();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    registerPair("pagedown/dictionary", pageDownProgram, pageDownFloor);
    // A fresh main window per run costs far more than the switch: a fixed number of runs.
    registerPair("coldswitch/bible", coldSwitchProgram, coldSwitchFloor, 16);
    registerPair("help", helpProgram, helpFloor);
    registerPair("about", aboutProgram, aboutFloor);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_main.reset();
    return 0;
}
