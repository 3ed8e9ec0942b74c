// The main window grows with its window: which control follows which panel, and where the
// user's borders are remembered.

#include "app/GrowingLayout.h"
#include "app/ReferencePanel.h"
#include "app/SettingsGroups.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "platform/AppInfo.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

namespace app {

namespace {

struct ShareKey
{
    const char *key;
    double GrowingLayout::Shares::*share;
};
constexpr ShareKey kShareKeys[] = {
    { "CompositionShare", &GrowingLayout::Shares::composition },
    { "BibleShare", &GrowingLayout::Shares::bible },
    { "MiddleShare", &GrowingLayout::Shares::middle },
    { "SermonShare", &GrowingLayout::Shares::sermon },
};

} // namespace

void frmMain::growWithWindow(QWidget &client, QSize designSize)
{
    m_layout = new GrowingLayout(client, designSize);
    GrowingLayout &layout = *m_layout;
    layout.add(RichTextBox1, GrowingLayout::Panel::Composition, GrowingLayout::Anchor::Grow);

    for (const ReferencePanel *panel : m_panels)
        panel->addTo(layout);
    layout.addBorderHandles();

    // The borders where the user left them last time.
    const platform::SettingsStore &settings = m_windows.services().settings;
    GrowingLayout::Shares shares = layout.shares();
    for (const ShareKey &entry : kShareKeys) {
        bool ok = false;
        const double stored = settings
                                  .readSetting(platform::AppInfo::title(), kLayoutSection,
                                               QLatin1String(entry.key), QString())
                                  .toDouble(&ok);
        if (ok)
            shares.*entry.share = stored;
    }
    layout.setShares(shares);
    connect(m_layout, &GrowingLayout::sharesChangedByUser, this, &frmMain::saveLayoutShares);
}

void frmMain::saveLayoutShares()
{
    platform::SettingsStore &settings = m_windows.services().settings;
    const GrowingLayout::Shares shares = m_layout->shares();
    for (const ShareKey &entry : kShareKeys)
        settings.saveSetting(platform::AppInfo::title(), kLayoutSection, QLatin1String(entry.key),
                             QString::number(shares.*entry.share, 'g', 6));
}

} // namespace app
