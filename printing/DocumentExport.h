#pragma once

#include "printing/PagePrinter.h"

#include <QString>

class QTextDocument;

namespace printing {

// Writes the sermon as a PDF file, laid out as it prints, on the locale's paper (Letter
// where the locale measures in inches, else A4). The file is replaced only once the new one
// is complete. Returns an empty string, or why it failed.
[[nodiscard]] QString exportPdf(const QTextDocument &document, const PrintLayout &layout,
                                const PageHeading &heading, const QString &path);

// Writes the sermon as an OpenDocument text file with its formatting, replacing the file
// only once the new one is complete. Returns an empty string, or why it failed.
[[nodiscard]] QString exportOpenDocument(const QTextDocument &document, const QString &path);

} // namespace printing
