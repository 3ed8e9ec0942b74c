#include "printing/PagePrinter.h"

#include "editor/StudyNotes.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace printing {

namespace {

constexpr double kHeadingPoints = 9;

double pointsOf(const QTextCharFormat &format, const QFont &defaultFont)
{
    if (format.fontPointSize() > 0)
        return format.fontPointSize();
    return defaultFont.pointSizeF() > 0 ? defaultFont.pointSizeF() : 12.0;
}

// Every size scaled so the body text takes `points`.
void scaleTo(QTextDocument &document, double points)
{
    const double factor = points / bodyPoints(document);
    const QFont font = document.defaultFont();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat size;
            size.setFontPointSize(pointsOf(fragment.charFormat(), font) * factor);
            cursor.mergeCharFormat(size);
        }
    }
    cursor.endEditBlock();
    QFont scaled = font;
    scaled.setPointSizeF(pointsOf(QTextCharFormat(), font) * factor);
    document.setDefaultFont(scaled);
}

void space(QTextDocument &document, PrintLayout::Spacing spacing)
{
    if (spacing == PrintLayout::Spacing::Single)
        return;
    QTextBlockFormat format;
    format.setLineHeight(spacing == PrintLayout::Spacing::Double ? 200 : 150,
                         QTextBlockFormat::ProportionalHeight);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
}

// The sermon laid out for one device: the body's rectangle and the pages of text.
class Pages
{
public:
    Pages(const QTextDocument &source, const PrintLayout &layout, QPagedPaintDevice &device)
        : m_document(source.clone())
        , m_layout(layout)
    {
        device.setPageMargins(QMarginsF(layout.marginMillimetres, layout.marginMillimetres,
                                        layout.marginMillimetres, layout.marginMillimetres),
                              QPageLayout::Millimeter);
        // Study notes stay in the study: the pages leave them out.
        editor::hideStudyNotes(*m_document);
        applyLayout(*m_document, layout);
        m_document->documentLayout()->setPaintDevice(&device);
        m_document->setDocumentMargin(0);
        m_headingFont.setPointSizeF(kHeadingPoints);
        const double line = QFontMetricsF(m_headingFont, &device).lineSpacing();
        const double gap = line * 1.5;
        QRectF body(0, 0, device.width(), device.height());
        if (layout.header)
            body.setTop(line + gap);
        if (layout.pageNumbers)
            body.setBottom(body.bottom() - line - gap);
        m_body = body;
        m_line = line;
        m_document->setPageSize(body.size());
    }

    int count() const { return m_document->pageCount(); }

    void paint(QPainter &painter, int page, const PageHeading &heading) const
    {
        painter.save();
        painter.translate(m_body.left(), m_body.top() - page * m_body.height());
        painter.setPen(Qt::black);
        // Line by line, each on the page its top falls on: the layout moves a line that would
        // cross the foot of a page to the next one, so no line is cut or printed twice.
        const double top = page * m_body.height(), bottom = top + m_body.height();
        QAbstractTextDocumentLayout *layout = m_document->documentLayout();
        for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
            if (!block.isVisible())
                continue;
            const QRectF area = layout->blockBoundingRect(block);
            if (area.bottom() < top || area.top() >= bottom)
                continue;
            const QTextLayout *lines = block.layout();
            for (int i = 0; i < lines->lineCount(); ++i) {
                const QTextLine line = lines->lineAt(i);
                const double y = area.top() + line.y();
                if (y >= top && y < bottom)
                    line.draw(&painter, area.topLeft());
            }
        }
        painter.restore();

        painter.save();
        painter.setFont(m_headingFont);
        painter.setPen(Qt::black);
        if (m_layout.header) {
            const QRectF line(0, 0, m_body.width(), m_line);
            const QString date = QLocale().toString(heading.date, QLocale::LongFormat);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                             QFontMetricsF(m_headingFont, painter.device())
                                 .elidedText(heading.title, Qt::ElideRight, m_body.width() * 0.65));
            painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, date);
        }
        if (m_layout.pageNumbers) {
            const QRectF line(0, painter.device()->height() - m_line, m_body.width(), m_line);
            painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter,
                             QStringLiteral("Page %1 of %2").arg(page + 1).arg(count()));
        }
        painter.restore();
    }

private:
    std::unique_ptr<QTextDocument> m_document;
    PrintLayout m_layout;
    QFont m_headingFont;
    QRectF m_body;
    double m_line = 0;
};

} // namespace

double bodyPoints(const QTextDocument &document)
{
    QHash<qint64, qsizetype> characters;
    const QFont font = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            characters[qRound64(pointsOf(it.fragment().charFormat(), font) * 100)] +=
                it.fragment().length();
    qint64 body = qRound64(pointsOf(QTextCharFormat(), font) * 100);
    qsizetype most = 0;
    for (auto it = characters.cbegin(); it != characters.cend(); ++it)
        if (it.value() > most || (it.value() == most && it.key() < body)) {
            most = it.value();
            body = it.key();
        }
    return body / 100.0;
}

QString sermonTitle(const QTextDocument &document)
{
    const QString title = document.metaInformation(QTextDocument::DocumentTitle);
    if (!title.trimmed().isEmpty())
        return title.trimmed();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (!block.text().trimmed().isEmpty())
            return block.text().trimmed();
    return {};
}

void applyLayout(QTextDocument &document, const PrintLayout &layout)
{
    if (layout.pulpitPoints > 0)
        scaleTo(document, layout.pulpitPoints);
    space(document, layout.spacing);
}

int paintPages(const QTextDocument &document, const PrintLayout &layout, const PageHeading &heading,
               QPagedPaintDevice &device)
{
    const Pages pages(document, layout, device);
    QPainter painter;
    if (!painter.begin(&device))
        return -1;
    const int count = pages.count();
    for (int page = 0; page < count; ++page) {
        if (page > 0 && !device.newPage())
            return -1;
        pages.paint(painter, page, heading);
    }
    return painter.end() ? count : -1;
}

int countPages(const QTextDocument &document, const PrintLayout &layout, QPagedPaintDevice &device)
{
    return Pages(document, layout, device).count();
}

} // namespace printing
