#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <array>
#include <vector>

class QWidget;

namespace app {

class BorderHandle;

// The main window's design layout, grown to the window. At the design size (and below it)
// every control keeps its designed place; a larger client area goes to the composition area
// and the reference panels, where the text views take it and the one-line controls keep
// their height (lists widen, search boxes and buttons stay at their panel's right edge).
// Four borders can be moved by the user: composition area | reference column, Bible panel |
// middle row, middle row | dictionary panel, sermon panel | quotation panel. A border moves
// only within the extra space, so no panel ever gets smaller than designed.
// Owned by the main window; lays out whenever the client widget is resized.
class GrowingLayout : public QObject
{
    Q_OBJECT

public:
    enum class Panel { Composition, Bible, Sermon, Quotation, Dictionary };
    // How a control follows its panel.
    enum class Anchor {
        Fill, // the panel's frame: moves and grows with it
        Widen, // one-line control: moves with the panel, grows in width only
        KeepRight, // one-line control: keeps its distance from the panel's right edge
        Grow, // text view: grows in width and height
    };

    // The share of the extra space that each border gives to the panels before it.
    struct Shares
    {
        double composition = 0.5; // of the extra width: composition area (rest: references)
        double bible = 0.36; // of the extra height: the Bible panel
        double middle = 0.33; // of the extra height: the sermon and quotation panels
        double sermon = 0.42; // of the reference column's extra width: the sermon panel
        bool operator==(const Shares &) const = default;
    };

    // `client` is the window's client widget; its size at the design is `designSize`.
    GrowingLayout(QWidget &client, QSize designSize);
    ~GrowingLayout() override;

    // Registers a control at its current (designed) geometry. Controls inside a frame are
    // laid out in the frame's coordinates, so they move with it.
    void add(QWidget *control, Panel panel, Anchor anchor);
    // The four border handles, made once all controls are added.
    void addBorderHandles();

    Shares shares() const { return m_shares; }
    // Sets the shares (each clamped into its range) and lays out again.
    void setShares(const Shares &shares);

    // Lays the controls out for a client area of `size`.
    void layOut(QSize size);

    // A pane beside the composition area, inside its column, at the left: while it is
    // visible the area narrows and the pane takes `share` of the column's width (the user
    // moves the border between them). Null: no pane.
    void setCompositionSide(QWidget *side, double share);
    double compositionSideShare() const { return m_sideShare; }

    // Where each panel lies for a client area of `size`, in client coordinates.
    QRect panelRect(Panel panel, QSize size) const;

Q_SIGNALS:
    // The user has let go of a border after moving it.
    void sharesChangedByUser();
    // The user has let go of the border beside the composition area's side pane.
    void sideShareChangedByUser();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QWidget *control;
        Panel panel;
        Anchor anchor;
        QRect design;
    };
    struct Growth
    {
        int shiftX = 0, shiftY = 0, growX = 0, growY = 0;
    };
    Growth growth(Panel panel, QSize size) const;
    QSize extra(QSize size) const;
    void moveBorder(int border, int startPosition, int delta);
    int borderPosition(int border) const;

    QWidget &m_client;
    QSize m_designSize;
    std::array<QRect, 5> m_designPanels {};
    std::vector<Entry> m_entries;
    std::array<BorderHandle *, 4> m_handles {};
    Shares m_shares;
    QWidget *m_side = nullptr;
    double m_sideShare = 1.0 / 3;
    BorderHandle *m_sideHandle = nullptr;
    int m_sideColumn = 0; // the width the pane and the composition area share
};

} // namespace app
