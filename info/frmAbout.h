#pragma once

#include "info/Registry.h"

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace platform {
struct Services;
}

namespace info {

// The About box: title, version and what the program is for, over a sky, with OK and a
// button that starts the system information tool. Made for one showing by its owner, which
// runs it modally; it unloads (closes) on OK, Enter, Esc or its close control.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    frmAbout(platform::Services &services, QWidget *owner);

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblDisclaimer = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;

    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    void StartSysInfo();
    [[nodiscard]] bool GetKeyValue(HKEY KeyRoot, const QString &KeyName, const QString &SubKeyRef,
                                   QString &KeyVal);

    // "Version major.minor.revision" of this build.
    static QString versionLine();

    // Esc presses OK, which is also the cancel button.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildControls();

    platform::Services &m_services;
    Registry m_registry;
    QPixmap m_background;
};

} // namespace info
