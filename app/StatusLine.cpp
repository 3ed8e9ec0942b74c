#include "app/StatusLine.h"

#include "app/DesignColors.h"
#include "editor/DocumentCounter.h"

#include <QLabel>
#include <QStatusBar>
#include <QTextEdit>

#include <algorithm>

namespace app {

StatusLine::StatusLine(QTextEdit &composition, QStatusBar &bar, int wordsPerMinute)
    : QObject(&bar)
    , m_composition(composition)
    , m_counter(new editor::DocumentCounter(*composition.document(), this))
    , m_label(new QLabel(&bar))
    , m_rate(std::clamp(wordsPerMinute, kSlowestRate, kFastestRate))
{
    m_label->setObjectName(QStringLiteral("lblStatus"));
    // No accessible name: the label's own text (the counts) is what a screen reader reads.
    m_label->setAccessibleDescription(QStringLiteral("Length of the sermon"));
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long line is cut off rather than holding the window wide.
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar.addWidget(m_label, 1);
    bar.setSizeGripEnabled(false);
    bar.setAutoFillBackground(true);
    QPalette palette = bar.palette();
    palette.setColor(QPalette::Window, colors::activeBorder());
    palette.setColor(QPalette::WindowText, colors::yellow());
    bar.setPalette(palette);
    m_label->setPalette(palette);

    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMilliseconds);
    connect(&m_pause, &QTimer::timeout, this, &StatusLine::refresh);
    auto later = [this] {
        m_pause.start();
    };
    connect(m_counter, &editor::DocumentCounter::changed, this, later);
    connect(&composition, &QTextEdit::selectionChanged, this, later);
    refresh();
}

void StatusLine::setWordsPerMinute(int wordsPerMinute)
{
    m_rate = std::clamp(wordsPerMinute, kSlowestRate, kFastestRate);
    refresh();
}

QString StatusLine::text() const
{
    return m_label->text();
}

void StatusLine::refresh()
{
    m_pause.stop();
    const QTextCursor cursor = m_composition.textCursor();
    std::optional<editor::TextCounts> selection;
    if (cursor.hasSelection())
        selection = m_counter->countsOf(cursor);
    m_label->setText(editor::lengthSummary(m_counter->counts(), selection, m_rate));
}

} // namespace app
