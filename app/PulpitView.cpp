#include "app/PulpitView.h"

#include "app/PulpitClock.h"
#include "editor/StudyNotes.h"
#include "editor/TextCounts.h"
#include "printing/PagePrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr int kBandMilliseconds = 1000;
constexpr int kScrollMilliseconds = 40;
constexpr double kSpeedStep = 1.1;
constexpr double kDesignLines = 1080;
// The bands' text against the sermon's: large enough to read at a glance, small enough to
// stay out of the way.
constexpr double kBandShare = 0.6;

struct Scheme
{
    QColor page, text, band, bandText, nearTarget, pastTarget;
};

const Scheme &schemeFor(bool darkText)
{
    static const Scheme lightOnDark { QColor(0x0c, 0x0c, 0x0c), QColor(0xee, 0xea, 0xe0),
                                      QColor(0x1f, 0x1f, 0x1f), QColor(0xc8, 0xc4, 0xba),
                                      QColor(0xff, 0xb3, 0x00), QColor(0xff, 0x45, 0x3a) };
    static const Scheme darkOnLight { QColor(0xff, 0xff, 0xff), QColor(0x10, 0x10, 0x10),
                                      QColor(0xe6, 0xe6, 0xe6), QColor(0x30, 0x30, 0x30),
                                      QColor(0xa8, 0x5c, 0x00), QColor(0xc0, 0x00, 0x00) };
    return darkText ? darkOnLight : lightOnDark;
}

QLabel *bandLabel(QWidget *parent, const char *name, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The words of each paragraph and of all that follow it, study notes counting none; one more
// entry, 0, past the last paragraph.
std::vector<qint64> wordsFromEachParagraph(const QTextDocument &document)
{
    std::vector<qint64> words(std::size_t(document.blockCount()) + 1, 0);
    for (QTextBlock block = document.lastBlock(); block.isValid(); block = block.previous()) {
        const auto index = std::size_t(block.blockNumber());
        words[index] = words[index + 1]
            + (editor::isStudyNote(block) ? 0 : editor::countText(block.text()).words);
    }
    return words;
}

} // namespace

PulpitView::PulpitView(const QTextDocument &sermon, const PulpitSettings &settings,
                       const Clock &clock, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_snapshot(sermon.clone())
    , m_settings(settings)
    , m_clock(clock)
    , m_opened(clock.now())
{
    setObjectName(QStringLiteral("frmPulpit"));
    setWindowTitle(QStringLiteral("Pulpit View"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_snapshot->setUndoRedoEnabled(false);
    m_wordsFrom = wordsFromEachParagraph(*m_snapshot);
    m_settings.pointsAt1080 = std::clamp(m_settings.pointsAt1080, kSmallestPoints, kLargestPoints);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    lblSection = bandLabel(this, "lblSection", Qt::AlignHCenter);
    lblSection->setAutoFillBackground(true);
    column->addWidget(lblSection);

    txtSermon = new QTextEdit(this);
    txtSermon->setObjectName(QStringLiteral("txtSermon"));
    txtSermon->setAccessibleName(QStringLiteral("Sermon"));
    txtSermon->setReadOnly(true);
    txtSermon->setFrameShape(QFrame::NoFrame);
    txtSermon->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtSermon->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtSermon->setTextInteractionFlags(Qt::NoTextInteraction);
    txtSermon->setFocusPolicy(Qt::StrongFocus);
    txtSermon->installEventFilter(this);
    txtSermon->viewport()->installEventFilter(this);
    column->addWidget(txtSermon, 1);

    auto *foot = new QWidget(this);
    foot->setObjectName(QStringLiteral("bandTimes"));
    foot->setAutoFillBackground(true);
    auto *times = new QHBoxLayout(foot);
    lblClock = bandLabel(foot, "lblClock", Qt::AlignLeft);
    lblElapsed = bandLabel(foot, "lblElapsed", Qt::AlignHCenter);
    lblLeft = bandLabel(foot, "lblLeft", Qt::AlignRight);
    times->addWidget(lblClock, 1);
    times->addWidget(lblElapsed, 1);
    times->addWidget(lblLeft, 1);
    column->addWidget(foot);

    // A short bar in the left margin marks the reading line without crossing the text.
    // A child of the view, not of its viewport, whose children move as the text scrolls.
    m_readingMark = new QWidget(txtSermon);
    m_readingMark->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_readingMark->setAutoFillBackground(true);

    blankCover = new QWidget(this);
    blankCover->setObjectName(QStringLiteral("blankCover"));
    blankCover->setAutoFillBackground(true);
    QPalette black = blankCover->palette();
    black.setColor(QPalette::Window, Qt::black);
    blankCover->setPalette(black);
    blankCover->hide();

    prepareDocument();
    applyColours();
    setGeometry(m_settings.screen);

    m_bandTimer.setInterval(kBandMilliseconds);
    connect(&m_bandTimer, &QTimer::timeout, this, &PulpitView::refreshBands);
    m_bandTimer.start();
    m_scrollTimer.setInterval(kScrollMilliseconds);
    connect(&m_scrollTimer, &QTimer::timeout, this, &PulpitView::scrollStep);
    connect(txtSermon->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PulpitView::refreshBands);
    refreshBands();
}

PulpitView::~PulpitView() = default;

void PulpitView::open()
{
    // The geometry is set as well as the full-screen state: without a window manager the
    // state alone leaves the window where it was made.
    setGeometry(m_settings.screen);
    showFullScreen();
    raise();
    activateWindow();
    txtSermon->setFocus(Qt::ActiveWindowFocusReason);
}

void PulpitView::prepareDocument()
{
    const int screenLines = m_settings.screen.height() > 0 ? m_settings.screen.height() : 1080;
    m_points = std::max(1, int(std::lround(m_settings.pointsAt1080 * screenLines / kDesignLines)));

    auto copy = std::unique_ptr<QTextDocument>(m_snapshot->clone());
    copy->setUndoRedoEnabled(false);
    editor::hideStudyNotes(*copy);
    // Every size scaled so the body text takes the pulpit size; the sermon's own colours give
    // way to the scheme's, so no word is dark on the dark page.
    const double factor = m_points / printing::bodyPoints(*copy);
    const QFont base = copy->defaultFont();
    const double basePoints = base.pointSizeF() > 0 ? base.pointSizeF() : 12.0;
    // The runs are collected before any is changed: a changed run may merge with its
    // neighbour, which ends a block's iterator.
    struct Run
    {
        int position, length;
        QTextCharFormat format;
    };
    std::vector<Run> runs;
    std::vector<int> shaded;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.push_back(
                { it.fragment().position(), it.fragment().length(), it.fragment().charFormat() });
        if (block.blockFormat().hasProperty(QTextFormat::BackgroundBrush))
            shaded.push_back(block.position());
    }
    QTextCursor cursor(copy.get());
    for (Run &run : runs) {
        const double points =
            run.format.fontPointSize() > 0 ? run.format.fontPointSize() : basePoints;
        run.format.setFontPointSize(points * factor);
        run.format.clearForeground();
        run.format.clearBackground();
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
    for (int position : shaded) {
        cursor.setPosition(position);
        QTextBlockFormat format = cursor.blockFormat();
        format.clearBackground();
        cursor.setBlockFormat(format);
    }
    QFont scaled = base;
    scaled.setPointSizeF(basePoints * factor);
    copy->setDefaultFont(scaled);

    // The bands take their size from the text's before the view is sized: a band growing later
    // would shrink the view and lay the whole sermon out a second time.
    QFont bandFont = font();
    bandFont.setPointSizeF(m_points * kBandShare);
    lblSection->setFont(bandFont);
    for (QLabel *label : { lblClock, lblElapsed, lblLeft })
        label->setFont(bandFont);

    QTextDocument *previous = m_copy.release();
    m_copy = std::move(copy);
    txtSermon->setDocument(m_copy.get());
    delete previous;
    // Before the window has its size the first resize sets the margins.
    if (!m_marginsFor.isEmpty())
        layOutMargins();
}

void PulpitView::layOutMargins()
{
    const QSize view = txtSermon->viewport()->size();
    m_marginsFor = view;
    const int side = std::max(24, view.width() / 8);
    const int reading = view.height() / 3;
    QTextFrameFormat margins = m_copy->rootFrame()->frameFormat();
    margins.setLeftMargin(side);
    margins.setRightMargin(side);
    // The first line can come down to the reading line and the last one up to it.
    margins.setTopMargin(reading);
    margins.setBottomMargin(view.height() - reading);
    m_copy->rootFrame()->setFrameFormat(margins);
    const int line = QFontMetrics(bodyFont()).height();
    m_readingMark->setGeometry(side / 4, reading + line / 2 - 3, side / 2, 6);
    m_readingMark->raise();
}

void PulpitView::applyColours()
{
    const Scheme &scheme = schemeFor(m_darkOnLight);
    QPalette page = txtSermon->palette();
    page.setColor(QPalette::Base, scheme.page);
    page.setColor(QPalette::Text, scheme.text);
    txtSermon->setPalette(page);
    QPalette mark = m_readingMark->palette();
    mark.setColor(QPalette::Window, scheme.nearTarget);
    m_readingMark->setPalette(mark);
    for (QWidget *band : { static_cast<QWidget *>(lblSection), lblClock->parentWidget() }) {
        QPalette palette = band->palette();
        palette.setColor(QPalette::Window, scheme.band);
        palette.setColor(QPalette::WindowText, scheme.bandText);
        band->setPalette(palette);
    }
    for (QLabel *label : { lblSection, lblClock, lblLeft }) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, scheme.bandText);
        label->setPalette(palette);
    }
    refreshBands();
}

QFont PulpitView::bodyFont() const
{
    QFont body = m_copy->defaultFont();
    body.setPointSizeF(m_points);
    return body;
}

std::vector<int> PulpitView::headingTops(int until) const
{
    std::vector<int> tops;
    QAbstractTextDocumentLayout *layout = m_copy->documentLayout();
    for (QTextBlock block = m_copy->begin(); block.isValid(); block = block.next())
        if (block.isVisible() && block.blockFormat().headingLevel() > 0) {
            tops.push_back(int(layout->blockBoundingRect(block).top()));
            if (tops.back() > until)
                break;
        }
    return tops;
}

PulpitPage PulpitView::page() const
{
    PulpitPage page;
    page.viewHeight = txtSermon->viewport()->height();
    page.lineHeight = QFontMetrics(bodyFont()).lineSpacing();
    page.maximum = txtSermon->verticalScrollBar()->maximum();
    page.readingLine = page.viewHeight / 3;
    page.headingTops = headingTops();
    return page;
}

int PulpitView::scrollPosition() const
{
    return txtSermon->verticalScrollBar()->value();
}

void PulpitView::scrollTo(int top)
{
    txtSermon->verticalScrollBar()->setValue(top);
}

int PulpitView::readingPosition() const
{
    const double y = scrollPosition() + txtSermon->viewport()->height() / 3
        + QFontMetrics(bodyFont()).height() / 2.0;
    const double x = m_copy->rootFrame()->frameFormat().leftMargin() + 1;
    QAbstractTextDocumentLayout *layout = m_copy->documentLayout();
    int position = layout->hitTest(QPointF(x, y), Qt::FuzzyHit);
    if (position < 0)
        return 0;
    // From the start of the line that the reading line crosses, to its first word.
    const QTextBlock block = m_copy->findBlock(position);
    if (const QTextLayout *lines = block.layout(); lines && lines->lineCount() > 0) {
        const QTextLine line = lines->lineForTextPosition(position - block.position());
        if (line.isValid())
            position = block.position() + line.textStart();
    }
    const QString text = block.text();
    int offset = position - block.position();
    while (offset < text.size() && text.at(offset).isSpace())
        ++offset;
    return block.position() + offset;
}

qint64 PulpitView::wordsLeft() const
{
    const int position = readingPosition();
    const QTextBlock block = m_snapshot->findBlock(position);
    if (!block.isValid())
        return 0;
    const auto index = std::size_t(block.blockNumber());
    const qint64 here = editor::isStudyNote(block)
        ? 0
        : editor::countText(QStringView(block.text()).mid(position - block.position())).words;
    return here + m_wordsFrom[index + 1];
}

PulpitTimes PulpitView::times() const
{
    return pulpitTimes(m_opened, m_clock.now(), wordsLeft(), m_settings.wordsPerMinute,
                       m_settings.targetMinutes);
}

void PulpitView::refreshBands()
{
    // Nothing once closed: the layout may still report a size while the window waits to go.
    // Nothing before the view has its size either: the heading places would lay out the whole
    // sermon at a width it is never shown at.
    if (!m_copy || m_finished || m_marginsFor.isEmpty())
        return;
    // Only the headings down to the reading line: the text below it is laid out in the
    // background, not all at once when the view opens.
    PulpitPage now;
    now.readingLine = txtSermon->viewport()->height() / 3;
    now.headingTops = headingTops(scrollPosition() + now.readingLine);
    const int section = sectionAt(scrollPosition(), now);
    QString heading;
    if (section >= 0) {
        int seen = -1;
        for (QTextBlock block = m_copy->begin(); block.isValid(); block = block.next())
            if (block.isVisible() && block.blockFormat().headingLevel() > 0 && ++seen == section) {
                heading = block.text();
                break;
            }
    }
    lblSection->setText(heading);
    const PulpitTimes shown = times();
    lblClock->setText(shown.clock);
    lblElapsed->setText(shown.elapsed);
    lblLeft->setText(shown.left);
    const Scheme &scheme = schemeFor(m_darkOnLight);
    QPalette palette = lblElapsed->palette();
    palette.setColor(QPalette::WindowText,
                     shown.pace == Pace::PastTarget       ? scheme.pastTarget
                         : shown.pace == Pace::NearTarget ? scheme.nearTarget
                                                          : scheme.bandText);
    lblElapsed->setPalette(palette);
}

bool PulpitView::isBlank() const
{
    return blankCover->isVisible();
}

void PulpitView::run(PulpitCommand command)
{
    switch (command) {
    case PulpitCommand::PageForward:
    case PulpitCommand::PageBack:
    case PulpitCommand::NextHeading:
    case PulpitCommand::PreviousHeading:
    case PulpitCommand::Start:
    case PulpitCommand::End:
        scrollTo(scrollAfter(command, scrollPosition(), page()));
        break;
    case PulpitCommand::Blank:
        blankCover->setGeometry(rect());
        blankCover->setVisible(!blankCover->isVisible());
        blankCover->raise();
        break;
    case PulpitCommand::Scroll:
        toggleScrolling();
        break;
    case PulpitCommand::ScrollFaster:
        m_speed *= kSpeedStep;
        break;
    case PulpitCommand::ScrollSlower:
        m_speed /= kSpeedStep;
        break;
    case PulpitCommand::SwitchColours:
        m_darkOnLight = !m_darkOnLight;
        applyColours();
        break;
    case PulpitCommand::LargerText:
        changeTextSize(kPointsStep);
        break;
    case PulpitCommand::SmallerText:
        changeTextSize(-kPointsStep);
        break;
    case PulpitCommand::Close:
        close();
        break;
    }
}

void PulpitView::changeTextSize(int step)
{
    const int points = std::clamp(m_settings.pointsAt1080 + step, kSmallestPoints, kLargestPoints);
    if (points == m_settings.pointsAt1080)
        return;
    const int position = readingPosition();
    m_settings.pointsAt1080 = points;
    prepareDocument();
    keepPositionAtReadingLine(position);
    Q_EMIT textSizeChanged(points);
}

void PulpitView::keepPositionAtReadingLine(int position)
{
    QTextCursor cursor(m_copy.get());
    cursor.setPosition(std::clamp(position, 0, m_copy->characterCount() - 1));
    const QTextBlock block = cursor.block();
    const QRectF area = m_copy->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    const int top = int(area.top() + (line.isValid() ? line.y() : 0));
    scrollTo(top - txtSermon->viewport()->height() / 3);
}

void PulpitView::toggleScrolling()
{
    if (m_scrollTimer.isActive()) {
        m_scrollTimer.stop();
        return;
    }
    m_scrollCarry = 0;
    m_lastScrollStep = m_clock.now();
    m_scrollTimer.start();
}

void PulpitView::scrollStep()
{
    // The text moves as fast as the sermon is spoken: the laid-out height of its words over
    // their count gives the pixels of one word.
    const QDateTime now = m_clock.now();
    const double seconds = m_lastScrollStep.msecsTo(now) / 1000.0;
    m_lastScrollStep = now;
    const qint64 words = std::max<qint64>(1, m_wordsFrom.front());
    const double height =
        m_copy->documentLayout()->documentSize().height() - txtSermon->viewport()->height();
    const double pixelsPerWord = std::max(0.0, height) / double(words);
    m_scrollCarry += seconds * m_settings.wordsPerMinute / 60.0 * pixelsPerWord * m_speed;
    const int whole = int(m_scrollCarry);
    m_scrollCarry -= whole;
    if (whole > 0)
        scrollTo(scrollPosition() + whole);
    if (scrollPosition() >= txtSermon->verticalScrollBar()->maximum())
        m_scrollTimer.stop();
}

bool PulpitView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtSermon->viewport() && event->type() == QEvent::Resize)
        viewResized();
    if (watched == txtSermon
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        const auto command = pulpitCommandFor(key->key(), key->modifiers());
        if (command) {
            // Taken here, before the text view pages by its own rules or a shortcut fires.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                run(*command);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PulpitView::keyPressEvent(QKeyEvent *event)
{
    if (const auto command = pulpitCommandFor(event->key(), event->modifiers()))
        run(*command);
    else
        QWidget::keyPressEvent(event);
}

void PulpitView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    blankCover->setGeometry(rect());
}

void PulpitView::viewResized()
{
    if (!m_copy || txtSermon->viewport()->size() == m_marginsFor)
        return;
    // The place being read stays at the reading line; before the first real size there is
    // no such place yet.
    const int position = m_marginsFor.isEmpty() ? 0 : readingPosition();
    layOutMargins();
    keepPositionAtReadingLine(position);
    refreshBands();
}

void PulpitView::closeEvent(QCloseEvent *event)
{
    m_scrollTimer.stop();
    m_bandTimer.stop();
    if (!m_finished) {
        m_finished = true;
        Q_EMIT finished(readingPosition());
    }
    QWidget::closeEvent(event);
}

} // namespace app
