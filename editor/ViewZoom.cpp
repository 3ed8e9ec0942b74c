#include "editor/ViewZoom.h"

#include "editor/AccessibleTextView.h"
#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextDocument>
#include <QTextEdit>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace editor {

// A paint device that only answers questions about its resolution: the document layout
// measures fonts and lengths against it. It is never painted on.
class ZoomDevice final : public QPaintDevice
{
public:
    explicit ZoomDevice(const QPaintDevice &screen)
        : m_screen(screen)
    { }

    void setScale(double scale) { m_scale = scale; }

    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return int(std::lround(m_screen.logicalDpiX() * m_scale));
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return int(std::lround(m_screen.logicalDpiY() * m_scale));
        case PdmDevicePixelRatio:
            return int(std::lround(m_screen.devicePixelRatioF()));
        case PdmDevicePixelRatioScaled:
            return int(std::lround(m_screen.devicePixelRatioF() * devicePixelRatioFScale()));
        case PdmWidth:
            return m_screen.width();
        case PdmHeight:
            return m_screen.height();
        case PdmWidthMM:
            return m_screen.widthMM();
        case PdmHeightMM:
            return m_screen.heightMM();
        case PdmNumColors:
            return m_screen.colorCount();
        case PdmDepth:
            return m_screen.depth();
        }
        return 0;
    }

private:
    const QPaintDevice &m_screen;
    double m_scale = 1.0;
};

ViewZoom::ViewZoom(QTextEdit &view)
    : QObject(&view)
    , m_view(view)
{
    setObjectName(QStringLiteral("viewZoom"));
    // A zoomed view reports where its characters are shown, not where they would be unzoomed.
    AccessibleTextView::install();
    m_view.viewport()->installEventFilter(this);
}

ViewZoom::~ViewZoom()
{
    // The view may be half destroyed already (this zoom is one of its children), so only the
    // document is asked, and only while it lives.
    if (m_zoomedDocument && m_zoomedDocument->documentLayout()->paintDevice() == m_device.get())
        m_zoomedDocument->documentLayout()->setPaintDevice(nullptr);
}

ViewZoom *ViewZoom::of(const QTextEdit &view)
{
    return view.findChild<ViewZoom *>(QStringLiteral("viewZoom"), Qt::FindDirectChildrenOnly);
}

void ViewZoom::setPercent(int percent)
{
    percent = std::clamp(percent, kMinimum, kMaximum);
    if (percent == m_percent)
        return;
    m_percent = percent;
    apply();
    Q_EMIT zoomed(m_percent);
}

void ViewZoom::apply()
{
    QTextDocument &document = *m_view.document();
    if (m_percent == kNormal) {
        document.documentLayout()->setPaintDevice(nullptr);
    } else {
        if (!m_device)
            m_device = std::make_unique<ZoomDevice>(m_view);
        m_device->setScale(m_percent / double(kNormal));
        document.documentLayout()->setPaintDevice(m_device.get());
        m_zoomedDocument = &document;
    }
    // Lay the whole document out again at the new resolution; its content is untouched.
    document.markContentsDirty(0, document.characterCount());
    m_view.viewport()->update();
}

bool ViewZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int steps = wheel->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
            if (steps != 0)
                setPercent(m_percent + steps * kStep);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace editor
