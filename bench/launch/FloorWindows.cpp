#include "FloorWindows.h"

#include "platform/Twips.h"
#include "reference/Catalogues.h"
#include "reference/Sources.h"
#include "reference/SqlText.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace minimal {

namespace {

QFont face(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel *text(QWidget *window, const QString &words, QRect twips, const QFont &font,
             const QColor &colour, Qt::Alignment alignment, bool wrap = false)
{
    auto *label = new QLabel(words, window);
    label->setGeometry(
        platform::rectFromTwips(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

std::unique_ptr<QLabel> splashPicture()
{
    auto splash = std::make_unique<QLabel>();
    splash->setWindowTitle(QStringLiteral("floor"));
    splash->setWindowIcon(QIcon(QStringLiteral(":/art/vesperline.svg")));
    splash->setPixmap(QPixmap(QStringLiteral(":/art/sky.png")));
    splash->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    splash->resize(447, 331);

    // The splash window's texts in its faces, sizes and colours, at its places.
    const QFont plain = face(QStringLiteral("MS Sans Serif"), 8.25, false);
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    text(splash.get(), QStringLiteral("VESPERLINE"), { 1680, 360, 4815, 495 },
         face(QStringLiteral("Poster"), 18, true), Qt::cyan, topLeft);
    const QFont serif = face(QStringLiteral("Times New Roman"), 12, true);
    text(splash.get(), QStringLiteral("WIN95/98"), { 4800, 3960, 1455, 255 }, serif, Qt::yellow,
         topLeft);
    text(splash.get(), QStringLiteral("VER 1.36"), { 4800, 4320, 1215, 495 }, serif, Qt::yellow,
         topLeft);
    text(splash.get(),
         QStringLiteral("The King James Bible, Bible dictionaries, quotations and sermon samples "
                        "beside your own writing. Press ENTER to begin."),
         { 600, 3360, 3375, 1095 }, plain, Qt::white, topLeft, true);
    QFont verse = plain;
    verse.setLetterSpacing(QFont::PercentageSpacing, 94);
    text(splash.get(),
         QStringLiteral(" There are also many other things which Jesus did, which if they would "
                        "all be written, I suppose that even the world itself wouldn't have room "
                        "for the books that would be written. "),
         { 2280, 840, 3135, 975 }, verse, Qt::yellow, Qt::AlignRight | Qt::AlignTop, true);
    text(splash.get(), QStringLiteral("John 21:25 "), { 3120, 1680, 1215, 255 }, plain, Qt::green,
         Qt::AlignHCenter | Qt::AlignTop);

    auto *cross = new QLabel(splash.get());
    cross->setPixmap(QPixmap(QStringLiteral(":/art/golden-cross.svg")));
    cross->setGeometry(platform::rectFromTwips(360, 480, 1170, 1530));
    cross->setAlignment(topLeft);

    auto *enter = new QPushButton(QStringLiteral("ENTER"), splash.get());
    enter->setFont(face(QStringLiteral("GoudyOldStyTExtBol"), 18, true));
    enter->setGeometry(platform::rectFromTwips(1200, 2520, 1815, 615));
    enter->setFocus();
    return splash;
}

namespace {

// The text of the first row of the source's table, through one prepared query.
QString firstRecord(const QString &dataFolder, const reference::SourceDefinition &source)
{
    const QString fileName = source.databaseName.section(QLatin1Char('\\'), -1);
    const QByteArray path = QDir(dataFolder).filePath(fileName).toUtf8();
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        qFatal("cannot open %s", path.constData());
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1")
                               .arg(reference::quotedIdentifier(source.dataField),
                                    reference::quotedIdentifier(source.recordSource))
                               .toUtf8();
    sqlite3_stmt *query = nullptr;
    QString text;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &query, nullptr) == SQLITE_OK
        && sqlite3_step(query) == SQLITE_ROW)
        text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(query, 0)),
                                 sqlite3_column_bytes(query, 0));
    sqlite3_finalize(query);
    sqlite3_close(db);
    return text;
}

struct Menu
{
    const char *title;
    std::initializer_list<const char *> items;
};

// The program's menus and their items.
const Menu kMenus[] = {
    { "&File",
      { "&New", "&Open...", "&Save", "Save &As...", "&Versions...", "Export as &PDF...",
        "Export as &OpenDocument...", "Page &Setup...", "Print Pre&view...", "&Print...",
        "E&xit" } },
    { "Format",
      { "&All Caps", "&Font", "&Bold", "&underline", "Fin&d", "&Italic", "&Heading 1", "Heading &2",
        "Heading &3", "&Normal Text", "Study &Note" } },
    { "&Edit", { "C&lear All", "Cu&t", "&Copy", "&Paste" } },
    { "&Tools",
      { "Go to &Reference...", "&Search All...", "&Insert into Sermon", "Copy with Re&ference",
        "&Outline", "Check S&pelling...", "Sermon &Library...", "Check &Scripture", "St&udy",
        "Speaking &Rate...", "&Pulpit View", "Pulpit View on the &Other Screen" } },
    { "&Help", { "&Contents", "&About " } },
};

QTextEdit *textView(const QString &text, const QString &family)
{
    auto *view = new QTextEdit;
    view->document()->setDefaultFont(face(family, 8.5, false));
    view->setPlainText(text);
    return view;
}

QListWidget *topicList(QStringList topics)
{
    auto *list = new QListWidget;
    topics.sort(Qt::CaseInsensitive);
    list->addItems(topics);
    list->setCurrentRow(0);
    list->setFixedHeight(list->sizeHintForRow(0) + 2 * list->frameWidth());
    return list;
}

// A captioned frame holding a topic list, an optional search row and a text view.
QGroupBox *panel(const QString &caption, const QStringList &topics, const QString &text,
                 bool searchRow)
{
    auto *frame = new QGroupBox(caption);
    frame->setFont(face(QStringLiteral("Arial"), 8.25, false));
    auto *column = new QVBoxLayout(frame);
    auto *row = new QHBoxLayout;
    row->addWidget(topicList(topics), 1);
    if (searchRow) {
        row->addWidget(new QLineEdit);
        row->addWidget(new QPushButton(QStringLiteral("Find")));
        row->addWidget(new QPushButton(QStringLiteral("Fnd/Nxt")));
    }
    column->addLayout(row);
    column->addWidget(textView(text, QStringLiteral("Arial")), 1);
    return frame;
}

QToolButton *pictureButton(const char *picture)
{
    auto *button = new QToolButton;
    button->setIcon(QIcon(QLatin1String(picture)));
    button->setIconSize(QSize(16, 16));
    return button;
}

} // namespace

std::unique_ptr<QMainWindow> plainMainWindow(const QStringList &texts)
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("floor main"));
    for (const Menu &menu : kMenus) {
        QMenu *shown = window->menuBar()->addMenu(QLatin1String(menu.title));
        for (const char *item : menu.items)
            shown->addAction(QLatin1String(item));
    }

    auto *client = new QWidget;
    client->setAutoFillBackground(true);
    auto *columns = new QHBoxLayout(client);

    auto *sermon = new QVBoxLayout;
    auto *buttons = new QHBoxLayout;
    for (const char *picture :
         { ":/art/upper-case.svg", ":/art/lower-case.svg", ":/art/align-left.svg",
           ":/art/align-center.svg", ":/art/align-right.svg" })
        buttons->addWidget(pictureButton(picture));
    buttons->addStretch();
    sermon->addLayout(buttons);
    sermon->addWidget(new QLabel(QStringLiteral("CTL \"C\" to Copy,  CTL \"V\" to Paste")));
    sermon->addWidget(textView(texts.value(0), QStringLiteral("MS Sans Serif")), 1);
    columns->addLayout(sermon, 5);

    auto *references = new QVBoxLayout;
    references->addWidget(panel(QStringLiteral("King James Bible"),
                                reference::catalogues::bibleTopics(), texts.value(1), true),
                          2);
    auto *middle = new QHBoxLayout;
    middle->addWidget(panel(QStringLiteral("Sermon Type And Samples"),
                            reference::catalogues::sermonTopics(), texts.value(2), false),
                      2);
    middle->addWidget(panel(QStringLiteral("Quotes, Poetry, History"),
                            reference::catalogues::quotationTopics(), texts.value(3), false),
                      3);
    references->addLayout(middle, 2);
    references->addWidget(panel(QStringLiteral("Dictionary, Word Usage, Bible Names"),
                                reference::catalogues::dictionaryTopics(), texts.value(4), true),
                          2);
    columns->addLayout(references, 6);

    window->setCentralWidget(client);
    window->statusBar()->addWidget(new QLabel(QStringLiteral("0 words")));
    return window;
}

std::unique_ptr<QMainWindow> mainWindowOverFirstRecords(const QString &dataFolder)
{
    auto window = plainMainWindow({ QString(), firstRecord(dataFolder, reference::sources::bible()),
                                    firstRecord(dataFolder, reference::sources::sermon()),
                                    firstRecord(dataFolder, reference::sources::quote()),
                                    firstRecord(dataFolder, reference::sources::joke()) });
    // The program's main window at its design size, menu bar and status line included.
    window->resize(792, 600);
    window->show();
    return window;
}

} // namespace minimal
