#include "editor/AccessibleTextView.h"
#include "editor/RichTextBox.h"
#include "editor/ViewZoom.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <memory>
#include <vector>

namespace {

const QString kText = QStringLiteral(
    "In the beginning God created the heaven and the earth.\r\n"
    "And the earth was without form, and void; and darkness was upon the face of the deep. "
    "And the Spirit of God moved upon the face of the waters.\r\n"
    "\r\n"
    "And God said, Let there be light: and there was light.");

// One of the "text before, at or after an offset" questions.
using Query = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *,
                                                    int *) const;

QAccessibleInterface *accessibleOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QAccessibleTextInterface *textOf(QWidget *widget)
{
    QAccessibleInterface *accessible = accessibleOf(widget);
    return accessible ? accessible->textInterface() : nullptr;
}

// A rectangle in the view's viewport, so that two views side by side compare.
QRect inViewport(const QTextEdit &view, const QRect &global)
{
    return global.translated(-view.viewport()->mapToGlobal(QPoint(0, 0)));
}

// The states a screen reader announces for a text view.
QString heardState(QAccessibleInterface *accessible)
{
    const QAccessible::State state = accessible->state();
    QStringList heard;
    const std::pair<bool, const char *> flags[] = {
        { state.readOnly, "read-only" },   { state.editable, "editable" },
        { state.multiLine, "multi-line" }, { state.selectableText, "selectable" },
        { state.focusable, "focusable" },  { state.focused, "focused" },
        { state.invisible, "invisible" },  { state.disabled, "disabled" },
    };
    for (const auto &[on, name] : flags) {
        if (on)
            heard << QLatin1String(name);
    }
    return heard.join(u' ');
}

QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

// What a screen reader and a magnifier learn from a text view: what Qt's own interface for a
// text edit says, except that characters and the caret are where a zoomed view shows them.
class TestTextViewAccessibility : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_window;
    editor::RichTextBox *m_view = nullptr;
    // A plain text edit with the same text beside it: what Qt's own interface says.
    QTextEdit *m_qt = nullptr;

    void select(QTextEdit *view, int anchor, int position)
    {
        QTextCursor cursor = view->textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
    }

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_view = new editor::RichTextBox(m_window.get());
        m_qt = new QTextEdit(m_window.get());
        m_view->setGeometry(0, 0, 300, 220);
        m_qt->setGeometry(320, 0, 300, 220);
        m_view->setText(kText);
        m_qt->setPlainText(m_view->toPlainText());
        for (QTextEdit *view : { static_cast<QTextEdit *>(m_view), m_qt }) {
            view->setAccessibleName(QStringLiteral("Scripture"));
            view->setAccessibleDescription(QStringLiteral("The chapter chosen"));
        }
        m_window->resize(640, 240);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(dynamic_cast<editor::AccessibleTextView *>(accessibleOf(m_view)));
        QVERIFY(!dynamic_cast<editor::AccessibleTextView *>(accessibleOf(m_qt)));
    }
    void cleanup() { m_window.reset(); }

    void heardAsQtsOwnInterfaceSaysAtNormalSize_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("editable") << false;
        QTest::newRow("read-only") << true;
    }

    // Name, role, states, text, caret, selection and the text around an offset are what Qt's
    // interface says; a character's rectangle is where Qt's puts it, to a pixel.
    void heardAsQtsOwnInterfaceSaysAtNormalSize()
    {
        QFETCH(bool, readOnly);
        m_view->setReadOnly(readOnly);
        m_qt->setReadOnly(readOnly);
        select(m_view, 20, 9);
        select(m_qt, 20, 9);

        QAccessibleInterface *ours = accessibleOf(m_view);
        QAccessibleInterface *qts = accessibleOf(m_qt);
        QCOMPARE(ours->role(), qts->role());
        for (QAccessible::Text t :
             { QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help })
            QCOMPARE(ours->text(t), qts->text(t));
        m_qt->setFocus();
        QTRY_VERIFY(m_qt->hasFocus());
        const QString qtState = heardState(qts);
        m_view->setFocus();
        QTRY_VERIFY(m_view->hasFocus());
        QCOMPARE(heardState(ours), qtState);
        QCOMPARE(ours->childCount(), qts->childCount());
        QCOMPARE(ours->rect().size(), qts->rect().size());
        // A view that takes no typing takes no edits from outside either.
        QCOMPARE(ours->editableTextInterface() != nullptr, !readOnly);

        QAccessibleTextInterface *ourText = ours->textInterface();
        QAccessibleTextInterface *qtText = qts->textInterface();
        const int count = qtText->characterCount();
        QCOMPARE(ourText->characterCount(), count);
        QCOMPARE(ourText->text(0, count), qtText->text(0, count));
        QCOMPARE(ourText->cursorPosition(), 9);
        QCOMPARE(ourText->selectionCount(), 1);
        int start = -1;
        int end = -1;
        ourText->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(9, 20));

        const QAccessible::TextBoundaryType boundaries[] = {
            QAccessible::CharBoundary,      QAccessible::WordBoundary,
            QAccessible::SentenceBoundary,  QAccessible::LineBoundary,
            QAccessible::ParagraphBoundary,
        };
        for (const int offset : { 0, 3, 17, 60, 70, 150, 170, count - 3 }) {
            for (const QAccessible::TextBoundaryType boundary : boundaries) {
                const QString where =
                    QStringLiteral("offset %1, boundary %2").arg(offset).arg(int(boundary));
                int atStart = -1;
                int atEnd = -1;
                qtText->textAtOffset(offset, boundary, &atStart, &atEnd);
                const auto sameAsQt = [&](Query query) {
                    int qtStart = -1;
                    int qtEnd = -1;
                    int ourStart = -1;
                    int ourEnd = -1;
                    const QString qtPiece = (qtText->*query)(offset, boundary, &qtStart, &qtEnd);
                    const QString ourPiece =
                        (ourText->*query)(offset, boundary, &ourStart, &ourEnd);
                    return ourPiece == qtPiece && ourStart == qtStart && ourEnd == qtEnd;
                };
                QVERIFY2(sameAsQt(&QAccessibleTextInterface::textAtOffset), qPrintable(where));
                // Before the first piece and after the last, Qt's interface gives that piece
                // again; ours nothing (below).
                if (atStart > 0)
                    QVERIFY2(sameAsQt(&QAccessibleTextInterface::textBeforeOffset),
                             qPrintable(where));
                if (atEnd < count)
                    QVERIFY2(sameAsQt(&QAccessibleTextInterface::textAfterOffset),
                             qPrintable(where));
            }
            const QRect ourRect = inViewport(*m_view, ourText->characterRect(offset));
            const QRect qtRect = inViewport(*m_qt, qtText->characterRect(offset));
            const QString rects = describe(ourRect) + QStringLiteral(" against Qt's ")
                + describe(qtRect) + QStringLiteral(" at %1").arg(offset);
            QVERIFY2(std::abs(ourRect.left() - qtRect.left()) <= 1
                         && std::abs(ourRect.right() - qtRect.right()) <= 1
                         && std::abs(ourRect.top() - qtRect.top()) <= 1
                         && std::abs(ourRect.bottom() - qtRect.bottom()) <= 1,
                     qPrintable(rects));
        }
        QCOMPARE(ourText->textBeforeOffset(1, QAccessible::ParagraphBoundary, &start, &end),
                 QString());
        QCOMPARE(std::pair(start, end), std::pair(0, 0));
        QCOMPARE(ourText->textAfterOffset(count - 2, QAccessible::ParagraphBoundary, &start, &end),
                 QString());
        QCOMPARE(std::pair(start, end), std::pair(count, count));
    }

    // Zoomed, each character is reported as large as it is shown and where it is shown: its
    // middle is that character, and the caret's rectangle is where the view draws the caret.
    void zoomedCharactersAreReportedAsShown()
    {
        auto *zoom = new editor::ViewZoom(*m_view);
        QAccessibleTextInterface *text = textOf(m_view);
        const int offsets[] = { 0, 3, 17, 60, 130 };
        std::vector<QRect> normal;
        for (const int offset : offsets)
            normal.push_back(text->characterRect(offset));
        // "beginning": a word measures its width better than a narrow letter's rounded pixels.
        const auto wordWidth = [text] {
            return text->characterRect(15).right() - text->characterRect(7).left();
        };
        const int normalWord = wordWidth();

        zoom->setPercent(120);
        const double wider = double(wordWidth()) / normalWord;
        QVERIFY2(wider > 1.1 && wider < 1.4, qPrintable(QString::number(wider)));
        for (std::size_t i = 0; i < std::size(offsets); ++i) {
            const int offset = offsets[i];
            const QRect zoomed = text->characterRect(offset);
            const QString sizes = describe(normal[i]) + QStringLiteral(" then ") + describe(zoomed)
                + QStringLiteral(" at %1").arg(offset);
            const double taller = double(zoomed.height()) / normal[i].height();
            QVERIFY2(taller > 1.1 && taller < 1.4, qPrintable(sizes));
            QVERIFY2(text->offsetAtPoint(zoomed.center()) == offset, qPrintable(sizes));

            select(m_view, offset, offset);
            const QRect caret = text->characterRect(text->cursorPosition());
            const QRect drawn(m_view->viewport()->mapToGlobal(m_view->cursorRect().topLeft()),
                              m_view->cursorRect().size());
            const QString caretAt =
                describe(caret) + QStringLiteral(" drawn at ") + describe(drawn);
            QVERIFY2(std::abs(caret.left() - drawn.left()) <= 1, qPrintable(caretAt));
            QVERIFY2(caret.top() >= drawn.top() - 1 && caret.bottom() <= drawn.bottom() + 1,
                     qPrintable(caretAt));
        }
        // Any text view with a zoom is heard through the same interface.
        QTextEdit plain(m_window.get());
        new editor::ViewZoom(plain);
        QVERIFY(dynamic_cast<editor::AccessibleTextView *>(accessibleOf(&plain)));
        // Off the text, there is no character.
        QCOMPARE(text->offsetAtPoint(m_view->viewport()->mapToGlobal(QPoint(280, 210))), -1);
    }

    // Scrolled, the rectangles move with the text; asked to show a stretch of text, the view
    // scrolls just so far that it is shown.
    void scrolledViewsReportWhatIsShown()
    {
        auto *zoom = new editor::ViewZoom(*m_view);
        zoom->setPercent(200);
        QAccessibleTextInterface *text = textOf(m_view);
        const int last = text->characterCount() - 1;
        const QRect viewport(m_view->viewport()->mapToGlobal(QPoint(0, 0)),
                             m_view->viewport()->size());
        QVERIFY(!viewport.contains(text->characterRect(last)));

        text->scrollToSubstring(last - 5, last);
        QVERIFY(m_view->verticalScrollBar()->value() > 0);
        const QRect shown = text->characterRect(last);
        QVERIFY2(viewport.contains(shown), qPrintable(describe(shown)));
        QCOMPARE(text->offsetAtPoint(shown.center()), last);
        // Already in sight, nothing moves.
        const int scrolled = m_view->verticalScrollBar()->value();
        text->scrollToSubstring(last - 1, last);
        QCOMPARE(m_view->verticalScrollBar()->value(), scrolled);
    }

    // Edits from an assistive tool are plain text, one Undo each, and only where typing is taken.
    void editsFromOutside()
    {
        QAccessibleInterface *accessible = accessibleOf(m_view);
        QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
        QVERIFY(editable);
        editable->replaceText(0, 2, QStringLiteral("At"));
        QVERIFY(m_view->toPlainText().startsWith(QStringLiteral("At the beginning")));
        editable->insertText(0, QStringLiteral("Amen. "));
        editable->deleteText(0, 6);
        QVERIFY(m_view->toPlainText().startsWith(QStringLiteral("At the beginning")));
        m_view->undo();
        m_view->undo();
        m_view->undo();
        QCOMPARE(m_view->text(), kText);

        accessible->setText(QAccessible::Value, QStringLiteral("<b>Selah</b>"));
        QCOMPARE(m_view->text(), QStringLiteral("<b>Selah</b>"));

        m_view->setReadOnly(true);
        accessible->setText(QAccessible::Value, QStringLiteral("Amen"));
        QCOMPARE(m_view->text(), QStringLiteral("<b>Selah</b>"));
        QVERIFY(!accessible->editableTextInterface());
    }

    // The character formats a screen reader can announce, over the run that has them.
    void attributesOfARun()
    {
        select(m_view, 17, 20); // "God"
        m_view->setSelBold(true);
        m_view->setSelFontSize(14);
        QAccessibleTextInterface *text = textOf(m_view);
        int start = -1;
        int end = -1;
        const QString bold = text->attributes(18, &start, &end);
        QVERIFY2(bold.contains(QStringLiteral("font-weight:bold;"))
                     && bold.contains(QStringLiteral("font-size:14pt;")),
                 qPrintable(bold));
        QCOMPARE(std::pair(start, end), std::pair(17, 20));
        select(m_view, 18, 18);
        QCOMPARE(text->attributes(-2, &start, &end), bold);

        const QString plain = text->attributes(3, &start, &end);
        QVERIFY2(plain.contains(QStringLiteral("font-weight:normal;")), qPrintable(plain));
        QCOMPARE(std::pair(start, end), std::pair(0, 17));
    }
};

QTEST_MAIN(TestTextViewAccessibility)
#include "tst_textviewaccessibility.moc"
