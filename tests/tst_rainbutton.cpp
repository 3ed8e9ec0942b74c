#include "widgets/RainButton.h"

#include <QSignalSpy>
#include <QTest>

using widgets::RainButton;

class TestRainButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clicks_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("space") << "space";
        QTest::newRow("return") << "return";
        QTest::newRow("enter") << "enter";
    }

    void clicks()
    {
        QFETCH(QString, how);
        RainButton button;
        button.setCaption(QStringLiteral("ENTER"));
        button.resize(120, 40);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        button.setFocus();
        QSignalSpy clicked(&button, &RainButton::clicked);
        if (how == QLatin1String("mouse"))
            QTest::mouseClick(&button, Qt::LeftButton);
        else if (how == QLatin1String("space"))
            QTest::keyClick(&button, Qt::Key_Space);
        else if (how == QLatin1String("return"))
            QTest::keyClick(&button, Qt::Key_Return);
        else
            QTest::keyClick(&button, Qt::Key_Enter);
        QTRY_COMPARE(clicked.count(), 1);
    }

    void noClickWhenReleasedOutsideOrDisabled()
    {
        RainButton button;
        button.resize(120, 40);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy clicked(&button, &RainButton::clicked);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(500, 500));
        button.setEnabled(false);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 0);
    }

    void mouseTrackingLightsTheButtonOnlyWhenOn()
    {
        RainButton button;
        button.resize(120, 40);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&button, &enter);
        QVERIFY(!button.isHot());
        button.setMouseTrack(true);
        QCoreApplication::sendEvent(&button, &enter);
        QVERIFY(button.isHot());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &leave);
        QVERIFY(!button.isHot());
    }

    void paintsEveryFillAtHighPixelRatio()
    {
        // Each fill paints its own colours into the face; a picture fill without a picture
        // falls back to the solid colour.
        for (auto fill : { RainButton::bfSolid, RainButton::bfPicture, RainButton::bfVertGradient,
                           RainButton::bfHorzGradient }) {
            RainButton button;
            button.resize(100, 40);
            button.setBackColor(QColor(255, 0, 0));
            button.setBackGradient(QColor(0, 0, 255));
            button.setBackFill(fill);
            QImage image(200, 80, QImage::Format_ARGB32);
            image.setDevicePixelRatio(2.0);
            image.fill(Qt::transparent);
            button.render(&image);
            const QColor topLeft = image.pixelColor(14, 12);
            const QColor bottomLeft = image.pixelColor(14, 68);
            const QColor topRight = image.pixelColor(186, 12);
            QVERIFY2(topLeft.red() > 150, qPrintable(QString::number(fill)));
            if (fill == RainButton::bfVertGradient)
                QVERIFY(bottomLeft.blue() > 150 && bottomLeft.red() < 100);
            else if (fill == RainButton::bfHorzGradient)
                QVERIFY(topRight.blue() > 150 && topRight.red() < 100);
            else
                QVERIFY(bottomLeft.red() > 150 && topRight.red() > 150);
        }
    }
};

QTEST_MAIN(TestRainButton)
#include "tst_rainbutton.moc"
