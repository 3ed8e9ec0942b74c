#include "Fakes.h"
#include "MainWindowTest.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"

#include "WindowControls.h"
#include "widgets/RainButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

using testing::control;
using testing::textView;
using testing::topicList;

namespace {

struct Control
{
    QWidget *widget;
    QGroupBox *frame; // its panel's frame; null for the composition side
    bool oneLine;
};

} // namespace

// The main window's layout at window sizes from the design size up to a 4K screen, and the
// borders the user moves between its panels.
class TestGrowingLayout : public testing::MainWindowTest
{
    Q_OBJECT

private:
    QWidget *client() const { return m_main->centralWidget(); }

    // Resizes the window so that its client area has `size`.
    void resizeClient(QSize size)
    {
        m_main->setWindowState(Qt::WindowNoState);
        const QSize chrome = m_main->size() - client()->size();
        m_main->resize(size + chrome);
        QTRY_COMPARE(client()->size(), size);
    }

    QList<Control> controls() const
    {
        app::frmMain &w = *m_main;
        return {
            { control<QPushButton>(w, "cmdUpperCase"), nullptr, true },
            { control<QPushButton>(w, "cmdLowerCase"), nullptr, true },
            { control<QToolButton>(w, "optAlign_0"), nullptr, true },
            { control<QToolButton>(w, "optAlign_1"), nullptr, true },
            { control<QToolButton>(w, "optAlign_2"), nullptr, true },
            { control<QLabel>(w, "Label6"), nullptr, true },
            { textView(w, "RichTextBox1"), nullptr, false },
            { topicList(w, "lstBible"), control<QGroupBox>(w, "frmBibleKJ"), true },
            { control<QLineEdit>(w, "txtTextBox1"), control<QGroupBox>(w, "frmBibleKJ"), true },
            { control<widgets::RainButton>(w, "rnbFind1"), control<QGroupBox>(w, "frmBibleKJ"),
              true },
            { control<widgets::RainButton>(w, "rnbFindNext1"), control<QGroupBox>(w, "frmBibleKJ"),
              true },
            { textView(w, "RichTextBox2"), control<QGroupBox>(w, "frmBibleKJ"), false },
            { topicList(w, "lstSermonType"), control<QGroupBox>(w, "frameSermonType"), true },
            { textView(w, "RichTextBox4"), control<QGroupBox>(w, "frameSermonType"), false },
            { topicList(w, "LstQuote"), control<QGroupBox>(w, "frameQuotation"), true },
            { textView(w, "RichTextBox3"), control<QGroupBox>(w, "frameQuotation"), false },
            { topicList(w, "lstJoke"), control<QGroupBox>(w, "frmHumor"), true },
            { control<QLineEdit>(w, "txtTextBox2"), control<QGroupBox>(w, "frmHumor"), true },
            { control<widgets::RainButton>(w, "rnbFind2"), control<QGroupBox>(w, "frmHumor"),
              true },
            { control<widgets::RainButton>(w, "rnbFindNext2"), control<QGroupBox>(w, "frmHumor"),
              true },
            { textView(w, "RichTextBox5"), control<QGroupBox>(w, "frmHumor"), false },
        };
    }

    QRect inClient(QWidget *widget) const
    {
        return QRect(widget->mapTo(client(), QPoint(0, 0)), widget->size());
    }

    QHash<QWidget *, QRect> geometries() const
    {
        QHash<QWidget *, QRect> all;
        for (const Control &c : controls())
            all.insert(c.widget, inClient(c.widget));
        for (QGroupBox *frame : { control<QGroupBox>(m_main, "frmBibleKJ"),
                                  control<QGroupBox>(m_main, "frameSermonType"),
                                  control<QGroupBox>(m_main, "frameQuotation"),
                                  control<QGroupBox>(m_main, "frmHumor") })
            all.insert(frame, inClient(frame));
        return all;
    }

    // Two controls overlap no more than the design has them (the hint label and the
    // composition area, and the middle and lower frames, share a line of pixels there).
    bool noNewOverlap(QWidget *a, QWidget *b, const QHash<QWidget *, QRect> &designed) const
    {
        const QRect now = inClient(a).intersected(inClient(b));
        const QRect before = designed[a].intersected(designed[b]);
        auto thickness = [](QRect r) {
            return r.isEmpty() ? 0 : std::min(r.width(), r.height());
        };
        return thickness(now) <= thickness(before);
    }

private Q_SLOTS:
    void init() { openMainWindow(800, 600); }
    void cleanup() { closeMainWindow(); }

    void growsWithTheWindow()
    {
        const QSize design = client()->size();
        QCOMPARE(design, QSize(792, 554));
        const QHash<QWidget *, QRect> designed = geometries();
        const QList<QGroupBox *> frames { control<QGroupBox>(m_main, "frmBibleKJ"),
                                          control<QGroupBox>(m_main, "frameSermonType"),
                                          control<QGroupBox>(m_main, "frameQuotation"),
                                          control<QGroupBox>(m_main, "frmHumor") };

        for (const QSize size :
             { QSize(1280, 800), QSize(1920, 1080), QSize(3840, 2160), design }) {
            resizeClient(size);
            const QString at = QStringLiteral("%1x%2: ").arg(size.width()).arg(size.height());
            const QList<Control> all = controls();
            for (const Control &c : all) {
                const QRect rect = inClient(c.widget);
                const QString name = at + c.widget->objectName();
                QVERIFY2(QRect(QPoint(0, 0), size).contains(rect), qPrintable(name));
                if (c.frame)
                    QVERIFY2(inClient(c.frame).contains(rect), qPrintable(name));
                if (c.oneLine)
                    QVERIFY2(rect.height() == designed[c.widget].height(), qPrintable(name));
                else if (size != design)
                    QVERIFY2(rect.width() > designed[c.widget].width()
                                 && rect.height() > designed[c.widget].height(),
                             qPrintable(name + QStringLiteral(" does not grow")));
                for (const Control &other : all)
                    if (other.widget != c.widget)
                        QVERIFY2(noNewOverlap(c.widget, other.widget, designed),
                                 qPrintable(name + QStringLiteral(" overlaps ")
                                            + other.widget->objectName()));
            }
            for (QGroupBox *frame : frames)
                for (QGroupBox *other : frames)
                    if (frame != other)
                        QVERIFY2(noNewOverlap(frame, other, designed),
                                 qPrintable(at + frame->objectName()));
        }
        QCOMPARE(geometries(), designed);
    }

    // The border between the composition area and the reference column: it moves only
    // within the extra space, and a restarted program puts it back where the user left it.
    void bordersMoveAndAreRemembered()
    {
        QWidget *border = client()->findChild<QWidget *>(QStringLiteral("columnBorder"));
        QVERIFY(border);
        QVERIFY(!border->accessibleName().isEmpty());
        auto drag = [border](int dx) {
            const QPoint from = border->rect().center();
            QTest::mousePress(border, Qt::LeftButton, {}, from);
            QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(dx, 0)),
                             QPointF(border->mapToGlobal(from + QPoint(dx, 0))), Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(border, &move);
            QTest::mouseRelease(border, Qt::LeftButton, {}, from + QPoint(dx, 0));
        };

        // At the design size there is no room to give.
        const int designWidth = textView(m_main, "RichTextBox1")->width();
        drag(100);
        QCOMPARE(textView(m_main, "RichTextBox1")->width(), designWidth);

        resizeClient(QSize(1920, 1080));
        const int before = textView(m_main, "RichTextBox1")->width();
        drag(200);
        QCOMPARE(textView(m_main, "RichTextBox1")->width(), before + 200);
        drag(100000); // as far as it goes: the reference panels keep their designed width
        QCOMPARE(control<QGroupBox>(m_main, "frmBibleKJ")->width(), 425);
        drag(-300);
        const int chosen = textView(m_main, "RichTextBox1")->width();
        QCOMPARE(control<QGroupBox>(m_main, "frmBibleKJ")->geometry().left()
                     - textView(m_main, "RichTextBox1")->geometry().right(),
                 8);

        // The same settings store, the program started again.
        m_windows.reset();
        m_windows = std::make_unique<app::Windows>(m_desktop->services);
        m_main = &m_windows->main();
        resizeClient(QSize(1920, 1080));
        QCOMPARE(textView(m_main, "RichTextBox1")->width(), chosen);
        resizeClient(QSize(792, 554));
        QCOMPARE(textView(m_main, "RichTextBox1")->width(), designWidth);
    }
};

QTEST_MAIN(TestGrowingLayout)
#include "tst_growinglayout.moc"
