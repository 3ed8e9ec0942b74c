#pragma once

// What the peak-memory helpers share: the wait for a large document's layout and the
// process's peak resident memory as the kernel counts it.

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTextEdit>
#include <QThread>

#include <cstdio>

namespace bench {

// Runs the event loop until the view's layout has stopped growing (Qt lays out a large
// document in steps; the peak comes with the whole layout).
inline void settleLayout(QTextEdit &view)
{
    QScrollBar *bar = view.verticalScrollBar();
    int unchanged = 0;
    int last = -1;
    while (unchanged < 3) {
        QApplication::processEvents();
        QThread::msleep(20);
        unchanged = bar->maximum() == last ? unchanged + 1 : 0;
        last = bar->maximum();
    }
}

// Prints VmHWM in kB on stdout, for the benchmark that started this process; 1 on failure.
inline int reportPeakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            std::printf("%s\n", line.mid(6).trimmed().split(' ').first().constData());
            return 0;
        }
    }
    return 1;
}

} // namespace bench
