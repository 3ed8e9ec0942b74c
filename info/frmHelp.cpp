#include "info/frmHelp.h"

#include "platform/FormGeometry.h"
#include "platform/Look.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace info {

namespace {

constexpr int kHelpWidthTwips = 5085;
constexpr int kHelpHeightTwips = 6180;

} // namespace

frmHelp::frmHelp(const platform::Screen &screen)
    : QWidget(nullptr, Qt::Window)
    , m_screen(screen)
{
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Help Screen"));
    setWindowIcon(QIcon(QStringLiteral(":/art/vesperline.svg")));
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(windowPalette);
    QFont windowDefault(QStringLiteral("MS Sans Serif"));
    windowDefault.setPointSizeF(8.25);
    setFont(windowDefault);
    resize(platform::twipsToPixels(kHelpWidthTwips), platform::twipsToPixels(kHelpHeightTwips));
    buildControls();
    Form_Load();
}

void frmHelp::buildControls()
{
    // The controls keep their places and sizes when the window is resized: no layout.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(platform::sharpPicture(QStringLiteral(":/art/golden-cross.svg"),
                                             Image1->devicePixelRatioF()));
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setLineWidth(1);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setGeometry(platform::rectFromTwips(120, 240, 1230, 1590));
    Image1->setAccessibleName(QStringLiteral("Golden cross"));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(platform::rectFromTwips(120, 2040, 4815, 4095));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setAccessibleName(QStringLiteral("Help text"));
    Text1->setPlainText(storedHelpText());
    Text1->moveCursor(QTextCursor::Start);
    Text1->verticalScrollBar()->setValue(0);
    // The only control that takes the focus, so it has it when the window opens.
    Text1->setFocus();
}

void frmHelp::Form_Load()
{
    platform::FormGeometry(*this, m_screen).centreOnScreenOnceFramed();
}

QString frmHelp::storedHelpText()
{
    QFile file(QStringLiteral(":/help/help.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void frmHelp::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT unloaded(this);
}

} // namespace info
