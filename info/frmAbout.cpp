#include "info/frmAbout.h"

#include "info/KeyValue.h"
#include "info/SysInfoLauncher.h"
#include "platform/AppInfo.h"
#include "platform/FormGeometry.h"
#include "platform/Look.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace info {

namespace {

constexpr int kAboutWidthTwips = 5865;
constexpr int kAboutHeightTwips = 4620;

const QColor kBackColor(128, 255, 128);
const QColor kPink(255, 192, 255);

const char kDescription[] = "The Vesperline software was designed to help Ministers develop "
                            "sermons, teach Sunday School,  or direct bible study by providing a "
                            "massive amount of material that is a simple cut and paste away.   ";

const char kNotice[] = "The Bible text is the Authorized (King James) Version. Vesperline is "
                       "provided as is, without warranty of any kind.";

QFont designFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel *makeLabel(QWidget *parent, const char *name, QRect twips, const QFont &font,
                  const QColor &color)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(
        platform::rectFromTwips(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, QRect twips)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(
        platform::rectFromTwips(twips.x(), twips.y(), twips.width(), twips.height()));
    return button;
}

QPoint pointFromTwips(int x, int y)
{
    return { platform::twipsToPixels(x), platform::twipsToPixels(y) };
}

} // namespace

frmAbout::frmAbout(platform::Services &services, QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_registry(hivePathIn(services.dataFolder))
    , m_background(QStringLiteral(":/art/sky.png"))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Vesperline"));
    setWindowIcon(QIcon(QStringLiteral(":/art/vesperline.svg")));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    setFixedSize(platform::twipsToPixels(kAboutWidthTwips),
                 platform::twipsToPixels(kAboutHeightTwips));
    buildControls();
    Form_Load();
}

void frmAbout::buildControls()
{
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(platform::sharpPicture(QStringLiteral(":/art/wooden-cross.svg"),
                                              picIcon->devicePixelRatioF()));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIcon->setAutoFillBackground(true);
    QPalette iconPalette = picIcon->palette();
    iconPalette.setColor(QPalette::Window, kPink);
    picIcon->setPalette(iconPalette);
    // Sized to its picture: the picture plus the frame on each side.
    const QPoint iconTopLeft = pointFromTwips(240, 240);
    const int frame = 2 * picIcon->frameWidth();
    picIcon->setGeometry(QRect(
        iconTopLeft, picIcon->pixmap().deviceIndependentSize().toSize() + QSize(frame, frame)));
    picIcon->setAccessibleName(QStringLiteral("Wooden cross"));

    lblTitle = makeLabel(this, "lblTitle", { 1410, 240, 3735, 480 },
                         designFont(QStringLiteral("Times New Roman"), 18, true), Qt::white);
    lblVersion = makeLabel(this, "lblVersion", { 1410, 780, 3735, 225 },
                           designFont(QStringLiteral("Times New Roman"), 8.25, false),
                           QColor(128, 255, 255));
    lblDescription = makeLabel(this, "lblDescription", { 1410, 1125, 3735, 1170 }, font(), kPink);
    lblDescription->setText(QString::fromLatin1(kDescription));
    lblDescription->setWordWrap(true);
    lblDisclaimer = makeLabel(this, "lblDisclaimer", { 480, 2625, 3510, 1065 }, font(), kPink);
    lblDisclaimer->setText(QString::fromLatin1(kNotice));
    lblDisclaimer->setWordWrap(true);

    cmdOK = makeButton(this, "cmdOK", QStringLiteral("OK"), { 4245, 2625, 1467, 345 });
    cmdOK->setDefault(true);
    cmdSysInfo = makeButton(this, "cmdSysInfo", QStringLiteral("&System Info..."),
                            { 4260, 3075, 1452, 345 });
    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::Form_Load()
{
    platform::FormGeometry(*this, m_services.screen).centreOnScreenOnceFramed();
    lblVersion->setText(versionLine());
    lblTitle->setText(platform::AppInfo::title());
}

QString frmAbout::versionLine()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(platform::AppInfo::major())
        .arg(platform::AppInfo::minor())
        .arg(platform::AppInfo::revision());
}

void frmAbout::cmdOK_Click()
{
    done(QDialog::Accepted);
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::reject()
{
    cmdOK_Click();
}

void frmAbout::StartSysInfo()
{
    startSysInfo(m_registry, m_services.launcher, m_services.dialogs);
}

bool frmAbout::GetKeyValue(HKEY KeyRoot, const QString &KeyName, const QString &SubKeyRef,
                           QString &KeyVal)
{
    return getKeyValue(m_registry, KeyRoot, KeyName, SubKeyRef, KeyVal);
}

void frmAbout::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackColor);
    // The photograph is drawn unscaled from the top-left corner.
    painter.drawPixmap(0, 0, m_background);

    // The etched separator: a grey hairline with a white line two pixels wide just below.
    const QPoint greyFrom = pointFromTwips(225, 2430), greyTo = pointFromTwips(5657, 2430);
    painter.fillRect(QRect(greyFrom, QSize(greyTo.x() - greyFrom.x() + 1, 1)),
                     QColor(128, 128, 128));
    const QPoint whiteFrom = pointFromTwips(240, 2445), whiteTo = pointFromTwips(5657, 2445);
    painter.fillRect(QRect(whiteFrom, QSize(whiteTo.x() - whiteFrom.x() + 1, 2)), Qt::white);
}

} // namespace info
