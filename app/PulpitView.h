#pragma once

#include "app/PulpitPaging.h"
#include "app/PulpitTimes.h"

#include <QDateTime>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <limits>
#include <memory>
#include <vector>

class QLabel;
class QTextDocument;
class QTextEdit;

namespace app {

class Clock;

// What the pulpit view is opened with.
struct PulpitSettings
{
    QRect screen; // the screen it covers, in desktop pixels
    int pointsAt1080 = 28; // the text size on a screen 1080 lines high; scaled to the screen
    int wordsPerMinute = 130;
    int targetMinutes = 0; // 0: no target
};

// The sermon full screen and read only, in large type, for preaching from: the heading of the
// section at the reading line above it, the clock, the time since the view opened and the time
// the rest needs below it. It shows a copy of the sermon with the study notes hidden, so the
// sermon, its undo history and its changed flag are never touched. Paging and the times come
// from PulpitPaging and PulpitTimes; the clock is handed in. Deletes itself when closed.
class PulpitView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSmallestPoints = 12;
    static constexpr int kLargestPoints = 96;
    static constexpr int kPointsStep = 2;

    PulpitView(const QTextDocument &sermon, const PulpitSettings &settings, const Clock &clock,
               QWidget *parent = nullptr);
    ~PulpitView() override;

    // Covers the screen of the settings, with or without a window manager.
    void open();

    // --- Controls ----------------------------------------------------------------------
    QLabel *lblSection = nullptr; // the heading of the section at the reading line
    QTextEdit *txtSermon = nullptr;
    QLabel *lblClock = nullptr;
    QLabel *lblElapsed = nullptr;
    QLabel *lblLeft = nullptr;
    QWidget *blankCover = nullptr; // black over everything while the screen is blanked

    void run(PulpitCommand command);

    // The sermon's character at the start of the first word on the reading line.
    int readingPosition() const;
    // The top of the view in the laid-out sermon, and what paging works with.
    int scrollPosition() const;
    PulpitPage page() const;
    // Updates the section heading and the times now (a timer does it each second).
    void refreshBands();
    PulpitTimes times() const;
    qint64 wordsLeft() const;

    int textPoints() const { return m_points; }
    int pointsAt1080() const { return m_settings.pointsAt1080; }
    bool isBlank() const;
    bool isDarkOnLight() const { return m_darkOnLight; }
    bool isScrolling() const { return m_scrollTimer.isActive(); }
    // Scrolling speed against the speaking rate (1 is the rate itself).
    double scrollSpeed() const { return m_speed; }

Q_SIGNALS:
    // The view closed with `position` (of the sermon) at its reading line.
    void finished(int position);
    // The user made the text larger or smaller; the size as on a screen 1080 lines high.
    void textSizeChanged(int pointsAt1080);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // A fresh copy of the sermon at the current size, notes hidden, in the scheme's colours.
    void prepareDocument();
    void layOutMargins();
    // The text view took a new size: margins and reading line follow it.
    void viewResized();
    void applyColours();
    void scrollTo(int top);
    void keepPositionAtReadingLine(int position);
    void changeTextSize(int step);
    void toggleScrolling();
    void scrollStep();
    // The tops of the headings in document order, down to the first one below `until`.
    std::vector<int> headingTops(int until = std::numeric_limits<int>::max()) const;
    // The font of the body text at the pulpit size: what a line of the sermon measures.
    QFont bodyFont() const;

    std::unique_ptr<QTextDocument> m_snapshot; // the sermon as it was when the view opened
    PulpitSettings m_settings;
    const Clock &m_clock;
    QDateTime m_opened;
    std::unique_ptr<QTextDocument> m_copy;
    std::vector<qint64> m_wordsFrom; // the words of each paragraph and all after it
    QWidget *m_readingMark = nullptr;
    QSize m_marginsFor; // the view's size the margins and the reading line were set for
    QTimer m_bandTimer;
    QTimer m_scrollTimer;
    QDateTime m_lastScrollStep;
    double m_scrollCarry = 0;
    double m_speed = 1.0;
    int m_points = 28;
    bool m_darkOnLight = false;
    bool m_finished = false;
};

} // namespace app
