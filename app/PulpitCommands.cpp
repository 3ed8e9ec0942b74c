// Tools > Pulpit View: the sermon full screen for preaching, and back to the composition area
// at the place the preacher reached.

#include "app/PulpitPaging.h"
#include "app/PulpitView.h"
#include "app/SettingsGroups.h"
#include "app/StatusLine.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "platform/AppInfo.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QTextCursor>

#include <algorithm>

namespace app {

namespace {

const QString kPointsKey = QStringLiteral("PulpitPoints");
const QString kOtherScreenKey = QStringLiteral("PulpitOtherScreen");
constexpr int kDefaultPoints = 28;

} // namespace

void frmMain::loadPulpitPreferences()
{
    const QString other = m_windows.services().settings.readSetting(
        platform::AppInfo::title(), kPreferencesSection, kOtherScreenKey, QString());
    mnuToolsPulpitOtherScreen->setChecked(other == QLatin1String("1"));
}

PulpitView *frmMain::pulpitView() const
{
    return m_pulpitView;
}

void frmMain::mnuToolsPulpitView_Click()
{
    if (m_pulpitView) {
        m_pulpitView->close();
        return;
    }
    platform::Services &services = m_windows.services();
    bool known = false;
    const int points =
        services.settings
            .readSetting(platform::AppInfo::title(), kPreferencesSection, kPointsKey, QString())
            .toInt(&known);
    PulpitSettings settings;
    settings.screen = pulpitScreen(services.screen.screenAreas(), frameGeometry().center(),
                                   mnuToolsPulpitOtherScreen->isChecked());
    settings.pointsAt1080 = known ? points : kDefaultPoints;
    settings.wordsPerMinute = m_statusLine->wordsPerMinute();
    settings.targetMinutes = m_targetMinutes;
    m_pulpitView = new PulpitView(*RichTextBox1->document(), settings, *m_pulpitClock, this);
    connect(m_pulpitView, &PulpitView::finished, this, &frmMain::returnFromPulpit);
    connect(m_pulpitView, &PulpitView::textSizeChanged, this, [this](int pointsAt1080) {
        m_windows.services().settings.saveSetting(platform::AppInfo::title(), kPreferencesSection,
                                                  kPointsKey, QString::number(pointsAt1080));
    });
    m_pulpitView->open();
}

void frmMain::mnuToolsPulpitOtherScreen_Click()
{
    m_windows.services().settings.saveSetting(
        platform::AppInfo::title(), kPreferencesSection, kOtherScreenKey,
        mnuToolsPulpitOtherScreen->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmMain::returnFromPulpit(int position)
{
    // Only the caret moves: the sermon, its undo history and its changed flag stay as they are.
    QTextCursor caret(RichTextBox1->document());
    caret.setPosition(std::clamp(position, 0, RichTextBox1->document()->characterCount() - 1));
    RichTextBox1->setTextCursor(caret);
    RichTextBox1->ensureCursorVisible();
    activateWindow();
    RichTextBox1->setFocus(Qt::OtherFocusReason);
}

} // namespace app
