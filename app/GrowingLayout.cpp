#include "app/GrowingLayout.h"

#include "app/BorderHandle.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>

namespace app {

namespace {

enum Border { ColumnBorder, BibleBorder, DictionaryBorder, SermonBorder };

int share(int amount, double fraction)
{
    return static_cast<int>(std::lround(amount * fraction));
}

// The strip between two panels that do not touch: the gap from one's edge to the other's.
// Where the design lets two frames touch, a strip of this height over the upper frame's
// bottom border (below its view) is used.
constexpr int kTouchingBorderStrip = 6;
// The strip between the composition area and the pane beside it.
constexpr int kSideGap = 4;

} // namespace

GrowingLayout::GrowingLayout(QWidget &client, QSize designSize)
    : QObject(&client)
    , m_client(client)
    , m_designSize(designSize)
{
    m_client.installEventFilter(this);
}

GrowingLayout::~GrowingLayout() = default;

void GrowingLayout::add(QWidget *control, Panel panel, Anchor anchor)
{
    const QRect design = control->geometry();
    m_entries.push_back({ control, panel, anchor, design });
    if (anchor == Anchor::Fill || (panel == Panel::Composition && anchor == Anchor::Grow))
        m_designPanels[std::size_t(panel)] = design;
}

void GrowingLayout::addBorderHandles()
{
    const struct
    {
        Qt::Orientation orientation;
        const char *name;
        QString accessibleName;
    } borders[] = {
        { Qt::Vertical, "columnBorder",
          QStringLiteral("Border between the sermon and the reference panels") },
        { Qt::Horizontal, "bibleBorder", QStringLiteral("Border below the Bible panel") },
        { Qt::Horizontal, "dictionaryBorder", QStringLiteral("Border above the dictionary panel") },
        { Qt::Vertical, "sermonBorder",
          QStringLiteral("Border between the sermon types and the quotations") },
    };
    for (int border = 0; border < int(m_handles.size()); ++border) {
        auto *handle = new BorderHandle(borders[border].orientation, borders[border].accessibleName,
                                        &m_client);
        handle->setObjectName(QLatin1String(borders[border].name));
        auto start = std::make_shared<int>(0);
        connect(handle, &BorderHandle::pressed, this,
                [this, border, start] { *start = borderPosition(border); });
        connect(handle, &BorderHandle::dragged, this,
                [this, border, start](int delta) { moveBorder(border, *start, delta); });
        connect(handle, &BorderHandle::released, this, &GrowingLayout::sharesChangedByUser);
        m_handles[std::size_t(border)] = handle;
    }
    layOut(m_client.size());
}

void GrowingLayout::setShares(const Shares &shares)
{
    auto unit = [](double value) {
        return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
    };
    m_shares.composition = unit(shares.composition);
    m_shares.bible = unit(shares.bible);
    m_shares.middle = std::min(unit(shares.middle), 1.0 - m_shares.bible);
    m_shares.sermon = unit(shares.sermon);
    layOut(m_client.size());
}

QSize GrowingLayout::extra(QSize size) const
{
    return QSize(std::max(0, size.width() - m_designSize.width()),
                 std::max(0, size.height() - m_designSize.height()));
}

GrowingLayout::Growth GrowingLayout::growth(Panel panel, QSize size) const
{
    const QSize more = extra(size);
    const int composition = share(more.width(), m_shares.composition);
    const int references = more.width() - composition;
    const int sermon = share(references, m_shares.sermon);
    const int bible = share(more.height(), m_shares.bible);
    const int middleEnd = share(more.height(), m_shares.bible + m_shares.middle);
    switch (panel) {
    case Panel::Composition:
        return { 0, 0, composition, more.height() };
    case Panel::Bible:
        return { composition, 0, references, bible };
    case Panel::Sermon:
        return { composition, bible, sermon, middleEnd - bible };
    case Panel::Quotation:
        return { composition + sermon, bible, references - sermon, middleEnd - bible };
    case Panel::Dictionary:
        return { composition, middleEnd, references, more.height() - middleEnd };
    }
    return {};
}

QRect GrowingLayout::panelRect(Panel panel, QSize size) const
{
    const Growth g = growth(panel, size);
    const QRect design = m_designPanels[std::size_t(panel)];
    return QRect(design.x() + g.shiftX, design.y() + g.shiftY, design.width() + g.growX,
                 design.height() + g.growY);
}

void GrowingLayout::layOut(QSize size)
{
    for (const Entry &entry : m_entries) {
        Growth g = growth(entry.panel, size);
        // A control inside a frame moves with the frame already.
        if (entry.control->parentWidget() != &m_client)
            g.shiftX = g.shiftY = 0;
        QRect rect = entry.design.translated(g.shiftX, g.shiftY);
        switch (entry.anchor) {
        case Anchor::Fill:
        case Anchor::Grow:
            rect.setSize(rect.size() + QSize(g.growX, g.growY));
            break;
        case Anchor::Widen:
            rect.setWidth(rect.width() + g.growX);
            break;
        case Anchor::KeepRight:
            rect.translate(g.growX, 0);
            break;
        }
        if (m_side != nullptr && entry.panel == Panel::Composition && entry.anchor == Anchor::Grow
            && m_side->isVisibleTo(&m_client)) {
            m_sideColumn = rect.width();
            const int sideWidth = share(rect.width(), m_sideShare);
            m_side->setGeometry(rect.x(), rect.y(), sideWidth, rect.height());
            m_sideHandle->setGeometry(rect.x() + sideWidth, rect.y(), kSideGap, rect.height());
            m_sideHandle->show();
            m_sideHandle->raise();
            rect.setLeft(rect.x() + sideWidth + kSideGap);
        } else if (m_sideHandle != nullptr) {
            m_sideHandle->hide();
        }
        entry.control->setGeometry(rect);
    }
    if (!m_handles[0])
        return;
    const QRect composition = panelRect(Panel::Composition, size);
    const QRect bible = panelRect(Panel::Bible, size);
    const QRect sermon = panelRect(Panel::Sermon, size);
    const QRect quotation = panelRect(Panel::Quotation, size);
    const QRect dictionary = panelRect(Panel::Dictionary, size);
    const int columnHeight = std::max(size.height(), m_designSize.height());
    m_handles[ColumnBorder]->setGeometry(composition.right() + 1, 0,
                                         bible.left() - composition.right() - 1, columnHeight);
    m_handles[BibleBorder]->setGeometry(bible.left(), bible.bottom() + 1, bible.width(),
                                        sermon.top() - bible.bottom() - 1);
    const int middleBottom = std::max(sermon.bottom(), dictionary.top());
    m_handles[DictionaryBorder]->setGeometry(bible.left(), middleBottom - kTouchingBorderStrip + 1,
                                             bible.width(), kTouchingBorderStrip);
    m_handles[SermonBorder]->setGeometry(sermon.right() + 1, sermon.top(),
                                         quotation.left() - sermon.right() - 1, sermon.height());
    for (BorderHandle *handle : m_handles)
        handle->raise();
}

void GrowingLayout::setCompositionSide(QWidget *side, double share)
{
    m_side = side;
    m_sideShare = std::isfinite(share) ? std::clamp(share, 0.1, 0.9) : 1.0 / 3;
    if (m_sideHandle == nullptr) {
        m_sideHandle =
            new BorderHandle(Qt::Vertical, QStringLiteral("Border beside the outline"), &m_client);
        m_sideHandle->setObjectName(QStringLiteral("outlineBorder"));
        auto start = std::make_shared<int>(0);
        connect(m_sideHandle, &BorderHandle::pressed, this,
                [this, start] { *start = m_side != nullptr ? m_side->width() : 0; });
        connect(m_sideHandle, &BorderHandle::dragged, this, [this, start](int delta) {
            if (m_sideColumn > 0) {
                m_sideShare = std::clamp((*start + delta) / double(m_sideColumn), 0.1, 0.9);
                layOut(m_client.size());
            }
        });
        connect(m_sideHandle, &BorderHandle::released, this,
                &GrowingLayout::sideShareChangedByUser);
    }
    layOut(m_client.size());
}

int GrowingLayout::borderPosition(int border) const
{
    const QSize size = m_client.size();
    switch (border) {
    case ColumnBorder:
        return growth(Panel::Composition, size).growX;
    case BibleBorder:
        return growth(Panel::Bible, size).growY;
    case DictionaryBorder:
        return growth(Panel::Dictionary, size).shiftY;
    case SermonBorder:
        return growth(Panel::Sermon, size).growX;
    }
    return 0;
}

void GrowingLayout::moveBorder(int border, int startPosition, int delta)
{
    const QSize size = m_client.size();
    const QSize more = extra(size);
    // In the design's own space there is nothing to hand over.
    Shares shares = m_shares;
    const int wanted = startPosition + delta;
    switch (border) {
    case ColumnBorder:
        if (more.width() == 0)
            return;
        shares.composition = std::clamp(wanted, 0, more.width()) / double(more.width());
        break;
    case BibleBorder: {
        if (more.height() == 0)
            return;
        const double middleEnd = m_shares.bible + m_shares.middle;
        shares.bible = std::clamp(wanted / double(more.height()), 0.0, middleEnd);
        shares.middle = middleEnd - shares.bible;
        break;
    }
    case DictionaryBorder:
        if (more.height() == 0)
            return;
        shares.middle =
            std::clamp(wanted / double(more.height()), m_shares.bible, 1.0) - m_shares.bible;
        break;
    case SermonBorder: {
        const int references = more.width() - growth(Panel::Composition, size).growX;
        if (references == 0)
            return;
        shares.sermon = std::clamp(wanted, 0, references) / double(references);
        break;
    }
    }
    setShares(shares);
}

bool GrowingLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_client && event->type() == QEvent::Resize)
        layOut(m_client.size());
    return QObject::eventFilter(watched, event);
}

} // namespace app
