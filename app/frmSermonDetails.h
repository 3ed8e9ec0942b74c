#pragma once

#include "library/LibraryHistory.h"
#include "library/RepreachCheck.h"

#include <QDialog>

class QDateEdit;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace platform {
class Dialogs;
}

namespace app {

// Sermon Details: the title, series and main text of the sermon being written, and the list
// of times it was preached. Adding an occasion where the same place heard an overlapping main
// text in the last three years says so before it is kept. Modal, owned by the main window
// for the time it is shown.
class frmSermonDetails : public QDialog
{
    Q_OBJECT

public:
    // `record` is what the library knows of the sermon; `fileTitle` and `fileMainText` what
    // its file says (its first line, its first reference), shown where nothing was set.
    // `others` are the other sermons of the library, for the re-preach check.
    frmSermonDetails(QWidget *owner, platform::Dialogs &dialogs, library::SermonRecord record,
                     QString fileTitle, QString fileMainText,
                     QList<library::PreachedSermon> others);

    QLineEdit *txtTitle = nullptr;
    QLineEdit *txtSeries = nullptr;
    QLineEdit *txtMainText = nullptr;
    QTableWidget *lstPreached = nullptr;
    QDateEdit *dtpDate = nullptr;
    QLineEdit *txtPlace = nullptr;
    QLineEdit *txtNote = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdRemove = nullptr;
    QDialogButtonBox *buttons = nullptr;

    void cmdAdd_Click();
    void cmdRemove_Click();

    // The details as the dialog holds them; a title or main text left as the file says is
    // kept empty, so that it follows the file.
    library::SermonRecord record() const;

private:
    void showOccasions();

    platform::Dialogs &m_dialogs;
    library::SermonRecord m_record;
    QString m_fileTitle;
    QString m_fileMainText;
    QList<library::PreachedSermon> m_others;
};

} // namespace app
