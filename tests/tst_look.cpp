#include "Fakes.h"
#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "platform/Look.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

using testing::control;

namespace {

// Pixels of the design's caption yellow in the top strip of a frame, where its caption is.
int yellowCaptionPixels(QWidget *frame)
{
    const QImage image = frame->grab().toImage();
    int yellow = 0;
    for (int y = 0; y < std::min(image.height(), 16); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            yellow += c.red() > 200 && c.green() > 200 && c.blue() < 90;
        }
    return yellow;
}

} // namespace

// The design's colours on any desktop, pictures sharp at two device pixels to the pixel.
class TestLook : public testing::MainWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { platform::applyDesignLook(); }
    void init() { openMainWindow(800, 600); }
    void cleanup() { closeMainWindow(); }

    void theStyleIsFixed() { QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion")); }

    // The captions stay yellow whichever palette role a style draws them with.
    void frameCaptionsAreYellow_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("Fusion") << QStringLiteral("Fusion");
        QTest::newRow("Windows") << QStringLiteral("Windows");
    }

    void frameCaptionsAreYellow()
    {
        QFETCH(QString, style);
        QApplication::setStyle(style);
        for (QGroupBox *frame : { control<QGroupBox>(m_main, "frmBibleKJ"),
                                  control<QGroupBox>(m_main, "frameSermonType"),
                                  control<QGroupBox>(m_main, "frameQuotation"),
                                  control<QGroupBox>(m_main, "frmHumor") })
            QVERIFY2(yellowCaptionPixels(frame) > 20, qPrintable(frame->objectName()));
        platform::applyDesignLook();
    }

    void picturesAreDrawnForTheScreensPixelRatio()
    {
        const QList<QAbstractButton *> buttons { control<QPushButton>(m_main, "cmdUpperCase"),
                                                 control<QPushButton>(m_main, "cmdLowerCase"),
                                                 control<QToolButton>(m_main, "optAlign_0"),
                                                 control<QToolButton>(m_main, "optAlign_1"),
                                                 control<QToolButton>(m_main, "optAlign_2") };
        for (QAbstractButton *button : buttons)
            QCOMPARE(button->icon().pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
        for (const char *art : { ":/art/golden-cross.svg", ":/art/wooden-cross.svg" }) {
            const QString path = QLatin1String(art);
            const QPixmap sharp = platform::sharpPicture(path, 2.0);
            QCOMPARE(sharp.size(), QImageReader(path).size() * 2);
            QCOMPARE(sharp.deviceIndependentSize().toSize(), QImageReader(path).size());
        }
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
