#include "app/DesignControls.h"

#include "app/DesignColors.h"
#include "editor/RichTextBox.h"
#include "platform/Twips.h"
#include "widgets/RainButton.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>

namespace app::design {

namespace {

// An item of a sorted topic list: ordered alphabetically without regard to letter case.
class CaseBlindItem : public QListWidgetItem
{
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem &other) const override
    {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

} // namespace

QFont font(const QString &family, double points)
{
    QFont result(family);
    result.setPointSizeF(points);
    return result;
}

void place(QWidget *widget, const char *name, int left, int top, int width, int height,
           int tabIndex)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(platform::rectFromTwips(left, top, width, height));
    widget->setProperty("tabIndex", tabIndex);
}

void paint(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption, QRect twips,
                     int tabIndex)
{
    auto *frame = new QGroupBox(caption, parent);
    place(frame, name, twips.x(), twips.y(), twips.width(), twips.height(), tabIndex);
    QFont captionFont = font(QStringLiteral("MS Sans Serif"), 8.25);
    // The substitute face runs a little wider than the design's; keep long captions inside.
    captionFont.setLetterSpacing(QFont::PercentageSpacing, 97);
    frame->setFont(captionFont);
    // Styles differ in the role they draw a caption with; all of them get the yellow.
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        paint(frame, role, colors::yellow());
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

QListWidget *makeTopicList(QWidget *parent, const char *name, QRect twips, int tabIndex,
                           const QStringList &items, const QColor &background,
                           const QString &accessibleName, bool sorted)
{
    auto *list = new QListWidget(parent);
    place(list, name, twips.x(), twips.y(), twips.width(), twips.height(), tabIndex);
    list->setFont(font(QStringLiteral("Arial"), 8.25));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::Box);
    list->setFrameShadow(QFrame::Plain);
    list->setLineWidth(1);
    list->setContentsMargins(0, 0, 0, 0);
    paint(list, QPalette::Base, background);
    for (const QString &item : items)
        list->addItem(new CaseBlindItem(item));
    if (sorted) {
        list->setSortingEnabled(true);
        list->sortItems(Qt::AscendingOrder);
    }
    // One item fills the whole box, so the list shows exactly one topic at a time.
    const int itemHeight = list->height() - 2 * list->frameWidth();
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(QSize(0, itemHeight));
    list->setAccessibleName(accessibleName);
    return list;
}

QLineEdit *makeSearchBox(QWidget *parent, const char *name, QRect twips, int tabIndex,
                         const QString &accessibleName)
{
    auto *box = new QLineEdit(QStringLiteral(" "), parent);
    place(box, name, twips.x(), twips.y(), twips.width(), twips.height(), tabIndex);
    paint(box, QPalette::Base, colors::lightGreen());
    box->setAccessibleName(accessibleName);
    return box;
}

widgets::RainButton *makeRainButton(QWidget *parent, const char *name, QRect twips, int tabIndex,
                                    const QString &caption, const QColor &back, double points,
                                    const QString &toolTip)
{
    auto *button = new widgets::RainButton(parent);
    place(button, name, twips.x(), twips.y(), twips.width(), twips.height(), tabIndex);
    button->setCaption(caption);
    button->setBackColor(back);
    button->setFont(font(QStringLiteral("Arial"), points));
    button->setMouseTrack(true);
    button->setToolTip(toolTip);
    button->setAccessibleDescription(toolTip);
    return button;
}

editor::RichTextBox *makeView(QWidget *parent, const char *name, QRect twips, int tabIndex,
                              const QString &accessibleName, bool readOnly)
{
    auto *view = new editor::RichTextBox(parent);
    place(view, name, twips.x(), twips.y(), twips.width(), twips.height(), tabIndex);
    paint(view, QPalette::Base, Qt::white);
    // The frame's outline and the viewport cover the whole rectangle, so Qt need not paint the
    // panel under the view first each time it repaints (a search step, a page down).
    view->setAttribute(Qt::WA_OpaquePaintEvent);
    view->setDefaultTextFont(QStringLiteral("Arial"), 8.5);
    view->setAccessibleName(accessibleName);
    view->setReadOnly(readOnly);
    if (readOnly)
        view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return view;
}

QAbstractButton *pictureButton(QAbstractButton *button, const QString &picture,
                               const QString &toolTip)
{
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
}

SearchRow makeSearchRow(QWidget *parent, const SearchRowDesign &row)
{
    SearchRow made;
    made.box =
        makeSearchBox(parent, row.boxName, row.boxTwips, row.boxTabIndex, row.boxAccessibleName);
    made.find = makeRainButton(parent, row.findName, row.findTwips, row.findTabIndex,
                               QStringLiteral("Find"), colors::lightBlue(), row.buttonPoints,
                               row.findToolTip);
    made.findNext = makeRainButton(parent, row.findNextName, row.findNextTwips,
                                   row.findNextTabIndex, QStringLiteral("Fnd/Nxt"),
                                   colors::midBlue(), row.buttonPoints, row.findNextToolTip);
    return made;
}

} // namespace app::design
