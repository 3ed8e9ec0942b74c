#include "app/frmSermonDetails.h"

#include "platform/Dialogs.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace app {

frmSermonDetails::frmSermonDetails(QWidget *owner, platform::Dialogs &dialogs,
                                   library::SermonRecord record, QString fileTitle,
                                   QString fileMainText, QList<library::PreachedSermon> others)
    : QDialog(owner)
    , m_dialogs(dialogs)
    , m_record(std::move(record))
    , m_fileTitle(std::move(fileTitle))
    , m_fileMainText(std::move(fileMainText))
    , m_others(std::move(others))
{
    setObjectName(QStringLiteral("frmSermonDetails"));
    setWindowTitle(QStringLiteral("Sermon Details"));
    resize(560, 480);

    auto field = [this](const char *name, const QString &text) {
        auto *edit = new QLineEdit(text, this);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    txtTitle = field("txtTitle", m_record.title.isEmpty() ? m_fileTitle : m_record.title);
    txtSeries = field("txtSeries", m_record.series);
    txtMainText =
        field("txtMainText", m_record.mainText.isEmpty() ? m_fileMainText : m_record.mainText);
    txtMainText->setPlaceholderText(QStringLiteral("A passage: Romans 8:28"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Title:"), txtTitle);
    form->addRow(QStringLiteral("&Series:"), txtSeries);
    form->addRow(QStringLiteral("&Main text:"), txtMainText);

    auto *preachedLabel = new QLabel(QStringLiteral("&Preached"), this);
    lstPreached = new QTableWidget(0, 3, this);
    lstPreached->setObjectName(QStringLiteral("lstPreached"));
    lstPreached->setHorizontalHeaderLabels(
        { QStringLiteral("Date"), QStringLiteral("Place"), QStringLiteral("Note") });
    lstPreached->horizontalHeader()->setStretchLastSection(true);
    lstPreached->verticalHeader()->hide();
    lstPreached->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstPreached->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preachedLabel->setBuddy(lstPreached);

    dtpDate = new QDateEdit(QDate::currentDate(), this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setAccessibleName(QStringLiteral("Date preached"));
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("d MMM yyyy"));
    txtPlace = field("txtPlace", QString());
    txtPlace->setAccessibleName(QStringLiteral("Place"));
    txtPlace->setPlaceholderText(QStringLiteral("Place"));
    txtNote = field("txtNote", QString());
    txtNote->setAccessibleName(QStringLiteral("Note"));
    txtNote->setPlaceholderText(QStringLiteral("Note"));
    cmdAdd = new QPushButton(QStringLiteral("&Add"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdRemove = new QPushButton(QStringLiteral("&Remove"), this);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    auto *occasionRow = new QHBoxLayout;
    occasionRow->addWidget(dtpDate);
    occasionRow->addWidget(txtPlace, 2);
    occasionRow->addWidget(txtNote, 2);
    occasionRow->addWidget(cmdAdd);
    occasionRow->addWidget(cmdRemove);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(preachedLabel);
    layout->addWidget(lstPreached, 1);
    layout->addLayout(occasionRow);
    layout->addWidget(buttons);

    connect(cmdAdd, &QPushButton::clicked, this, &frmSermonDetails::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmSermonDetails::cmdRemove_Click);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showOccasions();
}

void frmSermonDetails::cmdAdd_Click()
{
    const library::Occasion occasion { dtpDate->date(), txtPlace->text().simplified(),
                                       txtNote->text().trimmed() };
    if (occasion.place.isEmpty()) {
        txtPlace->setFocus();
        return;
    }
    // This sermon's own occasions count too: the congregation heard it.
    QList<library::PreachedSermon> sermons = m_others;
    sermons.append(
        { txtTitle->text().trimmed(), txtMainText->text().trimmed(), m_record.preached });
    if (const auto hearing =
            library::earlierHearing(sermons, txtMainText->text(), occasion.place, occasion.date)) {
        const int answer =
            m_dialogs.messageBox(library::earlierHearingText(*hearing)
                                     + QStringLiteral("\rAdd this occasion all the same?"),
                                 platform::vbYesNo + platform::vbQuestion, windowTitle());
        if (answer != platform::vbYes)
            return;
    }
    m_record.preached.append(occasion);
    std::stable_sort(
        m_record.preached.begin(), m_record.preached.end(),
        [](const library::Occasion &a, const library::Occasion &b) { return a.date < b.date; });
    showOccasions();
    txtPlace->clear();
    txtNote->clear();
}

void frmSermonDetails::cmdRemove_Click()
{
    const int row = lstPreached->currentRow();
    if (row < 0 || row >= m_record.preached.size())
        return;
    m_record.preached.removeAt(row);
    showOccasions();
}

void frmSermonDetails::showOccasions()
{
    lstPreached->setRowCount(int(m_record.preached.size()));
    const QLocale english(QLocale::English);
    for (int row = 0; row < m_record.preached.size(); ++row) {
        const library::Occasion &occasion = m_record.preached.at(row);
        lstPreached->setItem(
            row, 0,
            new QTableWidgetItem(english.toString(occasion.date, QStringLiteral("d MMM yyyy"))));
        lstPreached->setItem(row, 1, new QTableWidgetItem(occasion.place));
        lstPreached->setItem(row, 2, new QTableWidgetItem(occasion.note));
    }
    lstPreached->resizeColumnToContents(0);
    cmdRemove->setEnabled(!m_record.preached.isEmpty());
}

library::SermonRecord frmSermonDetails::record() const
{
    library::SermonRecord record = m_record;
    const QString title = txtTitle->text().trimmed();
    const QString mainText = txtMainText->text().trimmed();
    record.title = title == m_fileTitle ? QString() : title;
    record.series = txtSeries->text().trimmed();
    record.mainText = mainText == m_fileMainText ? QString() : mainText;
    return record;
}

} // namespace app
