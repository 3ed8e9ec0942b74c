#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

namespace widgets {

// The kit's push button: a caption in a chosen font and colours on a solid, picture or
// gradient background, that can light up while the pointer passes over it. It raises
// clicked() (no arguments) for a mouse press-and-release and for Space or Enter.
class RainButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum BackFillStyle : int {
        bfSolid = 0,
        bfPicture = 1,
        bfVertGradient = 2,
        bfHorzGradient = 3,
    };

    explicit RainButton(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &color);
    BackFillStyle backFill() const { return m_backFill; }
    void setBackFill(BackFillStyle style);
    QColor backGradient() const { return m_backGradient; }
    void setBackGradient(const QColor &color);
    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    bool mouseTrack() const { return m_mouseTrack; }
    void setMouseTrack(bool on);
    bool isHot() const { return m_hot; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillBackground(QPainter &painter, const QRectF &face) const;

    QColor m_backColor { 0xC0, 0xC0, 0xC0 };
    QColor m_foreColor { Qt::black };
    QColor m_backGradient { Qt::white };
    BackFillStyle m_backFill = bfSolid;
    QPixmap m_picture;
    bool m_mouseTrack = false;
    bool m_hot = false;
};

} // namespace widgets
