#pragma once

#include <QWidget>

class QLabel;

namespace widgets {
class RainButton;
}

namespace app {

class Windows;

// The start-up window: the product's name, platform and version, a verse and two pictures,
// and the ENTER button that opens the main window.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit frmSplash(Windows &windows);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Image1 = nullptr;
    widgets::RainButton *RainButton1 = nullptr;

    void Form_Load();
    void RainButton1_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildControls();

    Windows &m_windows;
    QPixmap m_background;
};

} // namespace app
