#include "FloorWindows.h"

#include "platform/Twips.h"
#include "reference/Sources.h"
#include "reference/SqlText.h"

#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>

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

QTextEdit *textView(QWidget *window, QRect geometry, const QString &text)
{
    auto *view = new QTextEdit(window);
    view->setGeometry(geometry);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.5);
    view->document()->setDefaultFont(font);
    view->setPlainText(text);
    return view;
}

} // namespace

std::unique_ptr<QWidget> fiveTextViews(const QString &dataFolder)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("floor main"));
    // The program's main window and view rectangles, in pixels (its menu bar is 23 high).
    window->resize(792, 577);
    const int top = 23;
    textView(window.get(), { 8, top + 48, 345, 497 }, QString());
    textView(window.get(), { 368, top + 48, 409, 145 },
             firstRecord(dataFolder, reference::sources::bible()));
    textView(window.get(), { 368, top + 248, 161, 129 },
             firstRecord(dataFolder, reference::sources::sermon()));
    textView(window.get(), { 552, top + 248, 225, 129 },
             firstRecord(dataFolder, reference::sources::quote()));
    textView(window.get(), { 368, top + 424, 409, 113 },
             firstRecord(dataFolder, reference::sources::joke()));
    window->show();
    return window;
}

} // namespace minimal
