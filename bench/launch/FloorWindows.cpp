#include "FloorWindows.h"

#include "reference/Sources.h"
#include "reference/SqlText.h"

#include <QDir>
#include <QPixmap>
#include <QTextEdit>

#include <sqlite3.h>

namespace minimal {

std::unique_ptr<QLabel> splashPicture()
{
    auto splash = std::make_unique<QLabel>();
    splash->setWindowTitle(QStringLiteral("floor"));
    splash->setPixmap(QPixmap(QStringLiteral(":/art/sky.png")));
    splash->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    splash->resize(447, 331);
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
