#pragma once

// What the peak-memory helpers share: the wait for a large document's layout and the
// process's peak resident memory as the kernel counts it.

#include <QApplication>
#include <QFile>
#include <QTextEdit>

#include <cstdio>

namespace bench {

// Lays the whole text out (Qt lays a large document out only as far as the view has been;
// the caret at the end takes it all the way), then lets the view paint.
inline void settleLayout(QTextEdit &view)
{
    view.moveCursor(QTextCursor::End);
    view.ensureCursorVisible();
    QApplication::processEvents();
    view.moveCursor(QTextCursor::Start);
    view.ensureCursorVisible();
    QApplication::processEvents();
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
