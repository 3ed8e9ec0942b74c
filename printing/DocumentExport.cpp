#include "printing/DocumentExport.h"

#include "printing/OpenDocumentHeadings.h"

#include <QBuffer>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace printing {

QString exportPdf(const QTextDocument &document, const PrintLayout &layout,
                  const PageHeading &heading, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setTitle(heading.title);
        writer.setCreator(QStringLiteral("Vesperline"));
        writer.setPageSize(QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                                         ? QPageSize::Letter
                                         : QPageSize::A4));
        if (paintPages(document, layout, heading, writer) < 0) {
            file.cancelWriting();
            return QStringLiteral("The pages could not be drawn.");
        }
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString exportOpenDocument(const QTextDocument &document, const QString &path)
{
    // The writer closes the device it is given, which a QSaveFile must not be: the file is
    // made in memory first.
    QBuffer buffer;
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&document))
        return QStringLiteral("The OpenDocument file could not be made.");
    // Qt writes headings as plain paragraphs: they are made headings again. A file whose
    // paragraphs cannot be matched to the document's is written as Qt made it.
    QList<int> levels;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        levels << block.blockFormat().headingLevel();
    const QByteArray data = packageWithHeadings(buffer.data(), levels).value_or(buffer.data());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace printing
