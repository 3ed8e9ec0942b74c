#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace platform {
class Screen;
}

namespace info {

// The Help screen: a picture and the fixed help text in a scrollable box, modeless and
// without an owner. Deletes itself when closed; the next showing is a fresh window.
class frmHelp : public QWidget
{
    Q_OBJECT

public:
    explicit frmHelp(const platform::Screen &screen);

    QLabel *Image1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;

    void Form_Load();

    // The help text as stored, lines separated by "\n".
    static QString storedHelpText();

Q_SIGNALS:
    // The window is being unloaded (closed); it is deleted right after.
    void unloaded(QWidget *window);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();

    const platform::Screen &m_screen;
};

} // namespace info
