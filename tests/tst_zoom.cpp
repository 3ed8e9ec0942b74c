#include "Fakes.h"
#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "editor/ViewZoom.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using testing::textView;
using testing::topicList;

namespace {

// How tall the view lays out its first paragraph: what a zoom changes.
qreal firstLineHeight(const editor::RichTextBox &view)
{
    const QTextDocument &document = *view.document();
    return document.documentLayout()->blockBoundingRect(document.firstBlock()).height();
}

int zoomOf(const editor::RichTextBox &view)
{
    return editor::ViewZoom::of(view)->percent();
}

QByteArray savedBytes(const editor::RichTextBox &view, const QString &path)
{
    if (!view.saveFile(path, 0).isEmpty())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Ctrl+=, Ctrl++, Ctrl+- and Ctrl+0 (main keys and keypad) zoom the focused text view; the
// document's formats and saved bytes stay the same; each view's zoom is remembered.
class TestZoom : public testing::MainWindowTest
{
    Q_OBJECT

private:
    void press(QWidget *view, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QApplication::setActiveWindow(m_main);
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        QTest::keyClick(view, key, modifiers);
    }

private Q_SLOTS:
    void init() { openMainWindow(800, 600); }
    void cleanup() { closeMainWindow(); }

    void keys_data()
    {
        QTest::addColumn<int>("startPercent");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("percent");
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers pad = Qt::ControlModifier | Qt::KeypadModifier;
        QTest::newRow("Ctrl+=") << 100 << int(Qt::Key_Equal) << ctrl << 110;
        QTest::newRow("Ctrl++") << 100 << int(Qt::Key_Plus) << ctrl << 110;
        QTest::newRow("Ctrl+Shift+=")
            << 100 << int(Qt::Key_Equal) << (ctrl | Qt::ShiftModifier) << 110;
        QTest::newRow("keypad +") << 100 << int(Qt::Key_Plus) << pad << 110;
        QTest::newRow("Ctrl+-") << 100 << int(Qt::Key_Minus) << ctrl << 90;
        QTest::newRow("keypad -") << 100 << int(Qt::Key_Minus) << pad << 90;
        QTest::newRow("Ctrl+0") << 150 << int(Qt::Key_0) << ctrl << 100;
        QTest::newRow("keypad 0") << 70 << int(Qt::Key_0) << pad << 100;
        QTest::newRow("largest") << 400 << int(Qt::Key_Equal) << ctrl << 400;
        QTest::newRow("smallest") << 50 << int(Qt::Key_Minus) << ctrl << 50;
    }

    void keys()
    {
        QFETCH(int, startPercent);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, percent);

        editor::RichTextBox *sermon = textView(m_main, "RichTextBox1");
        sermon->setText(QStringLiteral("Grace and peace\r\nto you"));
        sermon->selectAll();
        sermon->setSelBold(true);
        sermon->setSelFontSize(14);
        m_main->document().setChanged(false);
        QTemporaryDir dir;
        const QByteArray before = savedBytes(*sermon, dir.filePath(QStringLiteral("a.rtf")));
        const QString html = sermon->toHtml();
        QVERIFY(!before.isEmpty());

        editor::ViewZoom::of(*sermon)->setPercent(startPercent);
        const qreal startHeight = firstLineHeight(*sermon);
        press(sermon, Qt::Key(key), modifiers);

        QCOMPARE(zoomOf(*sermon), percent);
        if (percent > startPercent)
            QVERIFY(firstLineHeight(*sermon) > startHeight);
        else if (percent < startPercent)
            QVERIFY(firstLineHeight(*sermon) < startHeight);
        else
            QCOMPARE(firstLineHeight(*sermon), startHeight);
        // Only how it is shown: the formats, the saved bytes and the edit flag are unchanged.
        QCOMPARE(sermon->toHtml(), html);
        QCOMPARE(savedBytes(*sermon, dir.filePath(QStringLiteral("b.rtf"))), before);
        QVERIFY(!m_main->document().isChanged());
        QCOMPARE(zoomOf(*textView(m_main, "RichTextBox2")), 100);
    }

    // The focused view is the one zoomed; a zoomed reference view stays zoomed when it shows
    // another topic, and a restarted program shows each view at its zoom.
    void eachViewKeepsItsZoom()
    {
        editor::RichTextBox *dictionary = textView(m_main, "RichTextBox5");
        const qreal normal = firstLineHeight(*dictionary);
        press(dictionary, Qt::Key_Equal, Qt::ControlModifier);
        press(dictionary, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(zoomOf(*dictionary), 120);
        QCOMPARE(zoomOf(*textView(m_main, "RichTextBox1")), 100);
        topicList(m_main, "lstJoke")->setCurrentRow(1);
        QVERIFY(firstLineHeight(*dictionary) > normal);

        press(textView(m_main, "RichTextBox2"), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(zoomOf(*textView(m_main, "RichTextBox2")), 90);

        m_windows.reset();
        m_windows = std::make_unique<app::Windows>(m_desktop->services);
        m_main = &m_windows->main();
        QCOMPARE(zoomOf(*textView(m_main, "RichTextBox5")), 120);
        QCOMPARE(zoomOf(*textView(m_main, "RichTextBox2")), 90);
        QCOMPARE(zoomOf(*textView(m_main, "RichTextBox1")), 100);
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
