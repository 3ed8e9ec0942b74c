#include "app/PrintLayoutSettings.h"

#include "platform/AppInfo.h"
#include "platform/SettingsStore.h"

namespace app {

namespace {

const QString kPrintSection = QStringLiteral("Print");

int readInt(const platform::SettingsStore &settings, const QString &key, int fallback, int low,
            int high)
{
    bool ok = false;
    const int value =
        settings
            .readSetting(platform::AppInfo::title(), kPrintSection, key, QString::number(fallback))
            .toInt(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

} // namespace

printing::PrintLayout loadPrintLayout(const platform::SettingsStore &settings)
{
    using printing::PrintLayout;
    PrintLayout layout;
    layout.pulpitPoints =
        readInt(settings, QStringLiteral("PulpitPoints"), 0, 0, PrintLayout::kLargestPulpitPoints);
    if (layout.pulpitPoints > 0 && layout.pulpitPoints < PrintLayout::kSmallestPulpitPoints)
        layout.pulpitPoints = 0;
    layout.spacing =
        PrintLayout::Spacing(readInt(settings, QStringLiteral("LineSpacing"), 0, 0, 2));
    layout.marginMillimetres = readInt(settings, QStringLiteral("MarginMillimetres"),
                                       int(layout.marginMillimetres), 5, 50);
    layout.pageNumbers = readInt(settings, QStringLiteral("PageNumbers"), 1, 0, 1) == 1;
    layout.header = readInt(settings, QStringLiteral("Header"), 1, 0, 1) == 1;
    return layout;
}

void savePrintLayout(platform::SettingsStore &settings, const printing::PrintLayout &layout)
{
    const QString app = platform::AppInfo::title();
    settings.saveSetting(app, kPrintSection, QStringLiteral("PulpitPoints"),
                         QString::number(layout.pulpitPoints));
    settings.saveSetting(app, kPrintSection, QStringLiteral("LineSpacing"),
                         QString::number(int(layout.spacing)));
    settings.saveSetting(app, kPrintSection, QStringLiteral("MarginMillimetres"),
                         QString::number(qRound(layout.marginMillimetres)));
    settings.saveSetting(app, kPrintSection, QStringLiteral("PageNumbers"),
                         layout.pageNumbers ? QStringLiteral("1") : QStringLiteral("0"));
    settings.saveSetting(app, kPrintSection, QStringLiteral("Header"),
                         layout.header ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace app
