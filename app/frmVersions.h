#pragma once

#include "recovery/SermonVersions.h"

#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTextDocument;
class QTextEdit;

namespace app {

// Versions: the sermon's current text and each kept version of its file (date and time,
// words), newest first. Compare shows the chosen version beside the current text with the
// words removed and added marked; Restore asks for the chosen version to be put back into the
// composition area. A child window of the main window, which owns it.
class frmVersions : public QWidget
{
    Q_OBJECT

public:
    frmVersions(QWidget *owner, const QTextDocument &current);

    QListWidget *lstVersions = nullptr;
    QPushButton *cmdCompare = nullptr;
    QPushButton *cmdRestore = nullptr;
    QTextEdit *txtVersion = nullptr;
    QTextEdit *txtCurrent = nullptr;

    // Lists the current text and `versions` (newest first); the newest version is chosen.
    void showVersions(const QList<recovery::SermonVersion> &versions);

    void cmdCompare_Click();
    void cmdRestore_Click();

    // The version chosen in the list; nullptr while the current text is chosen.
    const recovery::SermonVersion *chosenVersion() const;

Q_SIGNALS:
    void restoreVersion(const QString &path);

private:
    void updateButtons();

    const QTextDocument &m_current;
    QList<recovery::SermonVersion> m_versions;
};

} // namespace app
