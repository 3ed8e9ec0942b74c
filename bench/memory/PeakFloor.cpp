// The floor of the peak-memory figure: the same file read, decoded and shown in a bare
// QTextEdit of the composition area's size, laid out in full.
//
//     bench-peak-floor <sermon file>

#include "PeakMemory.h"
#include "StableAllocator.h"

int main(int argc, char **argv)
{
    bench::fixAllocatorThresholds();
    QApplication app(argc, argv);
    if (argc != 2)
        qFatal("usage: bench-peak-floor <sermon file>");
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the sermon");
    QTextEdit edit;
    edit.setAcceptRichText(false);
    edit.resize(345, 497);
    edit.show();
    edit.setPlainText(QString::fromUtf8(file.readAll()));
    file.close();
    bench::settleLayout(edit);
    return bench::reportPeakMemory();
}
