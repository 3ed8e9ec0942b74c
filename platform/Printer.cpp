#include "platform/Printer.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace platform {

QString QtPrinter::print(const QTextDocument &document)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return QStringLiteral("There is no printer set up on this computer, so nothing was "
                              "printed. Add a printer in the system settings and try again.");
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return QStringLiteral("The printer \"%1\" cannot be used right now, so nothing was "
                              "printed.")
            .arg(info.printerName());
    document.print(&printer);
    return {};
}

} // namespace platform
