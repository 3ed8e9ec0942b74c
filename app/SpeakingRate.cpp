// The status line and the speaking rate it reckons with (Tools > Speaking Rate).

#include "app/SettingsGroups.h"
#include "app/StatusLine.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

#include <QStatusBar>

#include <algorithm>

namespace app {

namespace {

const QString kRateKey = QStringLiteral("SpeakingRate");
const QString kTargetKey = QStringLiteral("TargetMinutes");
constexpr int kLongestTarget = 240;

} // namespace

void frmMain::buildStatusLine()
{
    const QString stored = m_windows.services().settings.readSetting(
        platform::AppInfo::title(), kPreferencesSection, kRateKey, QString());
    bool ok = false;
    int rate = stored.toInt(&ok);
    if (!ok)
        rate = StatusLine::kDefaultRate;
    m_statusLine = new StatusLine(*RichTextBox1, *statusBar(), rate);
    const int target =
        m_windows.services()
            .settings
            .readSetting(platform::AppInfo::title(), kPreferencesSection, kTargetKey, QString())
            .toInt();
    m_targetMinutes = std::clamp(target, 0, kLongestTarget);
}

void frmMain::mnuToolsSpeakingRate_Click()
{
    const std::optional<int> rate = m_windows.services().dialogs.inputNumber(
        QStringLiteral("Words a minute when the sermon is preached (%1 to %2):")
            .arg(StatusLine::kSlowestRate)
            .arg(StatusLine::kFastestRate),
        QStringLiteral("Speaking Rate"), m_statusLine->wordsPerMinute(), StatusLine::kSlowestRate,
        StatusLine::kFastestRate);
    if (!rate)
        return;
    m_statusLine->setWordsPerMinute(*rate);
    m_windows.services().settings.saveSetting(platform::AppInfo::title(), kPreferencesSection,
                                              kRateKey,
                                              QString::number(m_statusLine->wordsPerMinute()));
    // The length the sermon should take, which the pulpit view times against.
    const std::optional<int> target = m_windows.services().dialogs.inputNumber(
        QStringLiteral("Target length of the sermon in minutes (0 for none):"),
        QStringLiteral("Speaking Rate"), m_targetMinutes, 0, kLongestTarget);
    if (!target)
        return;
    m_targetMinutes = *target;
    m_windows.services().settings.saveSetting(platform::AppInfo::title(), kPreferencesSection,
                                              kTargetKey, QString::number(m_targetMinutes));
}

} // namespace app
