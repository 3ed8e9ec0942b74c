#pragma once

#include "printing/PrintLayout.h"

#include <QDate>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace printing {

// The line at the head of each page: the sermon's title on the left, the date on the right.
struct PageHeading
{
    QString title;
    QDate date;
};

// The sermon's title: the document's title when it has one, else its first non-empty line.
QString sermonTitle(const QTextDocument &document);

// The size most of the text is written in, in points: the body text.
double bodyPoints(const QTextDocument &document);

// Applies the layout's text size and line spacing to `document` (a copy, as paintPages makes):
// every size is scaled so the body text, the size most characters have, takes the pulpit size.
void applyLayout(QTextDocument &document, const PrintLayout &layout);

// Lays a copy of `document` out on the pages of `device` with `layout` (pulpit size, line
// spacing, margins, header and page numbers) and paints every page. The device's page size
// is kept; its margins become the layout's. Returns the number of pages painted, or -1 when
// the device cannot be painted on.
int paintPages(const QTextDocument &document, const PrintLayout &layout, const PageHeading &heading,
               QPagedPaintDevice &device);

// How many pages paintPages would paint on `device`, without painting.
int countPages(const QTextDocument &document, const PrintLayout &layout, QPagedPaintDevice &device);

} // namespace printing
