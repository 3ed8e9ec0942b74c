#pragma once

// The controls of the designed windows as the design draws them: placed in twips at fixed
// positions with their design names, fonts and colours.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace editor {
class RichTextBox;
}
namespace widgets {
class RainButton;
}

namespace app::design {

QFont font(const QString &family, double points);
// Names `widget`, puts it at its designed place and records its tab index.
void place(QWidget *widget, const char *name, int left, int top, int width, int height,
           int tabIndex);
void paint(QWidget *widget, QPalette::ColorRole role, const QColor &color);

// A panel's frame with its yellow caption; it never takes the focus.
QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption, QRect twips,
                     int tabIndex);
// A topic list that shows exactly one topic at a time; a sorted list ignores letter case.
QListWidget *makeTopicList(QWidget *parent, const char *name, QRect twips, int tabIndex,
                           const QStringList &items, const QColor &background,
                           const QString &accessibleName, bool sorted = false);
QLineEdit *makeSearchBox(QWidget *parent, const char *name, QRect twips, int tabIndex,
                         const QString &accessibleName);
widgets::RainButton *makeRainButton(QWidget *parent, const char *name, QRect twips, int tabIndex,
                                    const QString &caption, const QColor &back, double points,
                                    const QString &toolTip);
editor::RichTextBox *makeView(QWidget *parent, const char *name, QRect twips, int tabIndex,
                              const QString &accessibleName, bool readOnly);
// A button that shows a picture; its tool tip is its accessible name.
QAbstractButton *pictureButton(QAbstractButton *button, const QString &picture,
                               const QString &toolTip);

// A search box with its Find and Fnd/Nxt buttons.
struct SearchRowDesign
{
    const char *boxName;
    QRect boxTwips;
    int boxTabIndex;
    QString boxAccessibleName;
    const char *findName;
    QRect findTwips;
    int findTabIndex;
    QString findToolTip;
    const char *findNextName;
    QRect findNextTwips;
    int findNextTabIndex;
    QString findNextToolTip;
    double buttonPoints;
};

struct SearchRow
{
    QLineEdit *box = nullptr;
    widgets::RainButton *find = nullptr;
    widgets::RainButton *findNext = nullptr;
};

SearchRow makeSearchRow(QWidget *parent, const SearchRowDesign &row);

} // namespace app::design
