// Zoom of the five text views: Ctrl+= (or Ctrl++), Ctrl+- and Ctrl+0, from the main keys or
// the keypad, act on the view that has the focus; each view's zoom is remembered.

#include "app/ReferencePanel.h"
#include "app/SettingsGroups.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "editor/ViewZoom.h"
#include "platform/AppInfo.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

#include <QAction>

#include <utility>

namespace app {

namespace {

QAction *zoomAction(QWidget &window, const char *name, const QString &text,
                    const QList<QKeySequence> &shortcuts)
{
    auto *action = new QAction(text, &window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(shortcuts);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

} // namespace

void frmMain::buildZoomCommands()
{
    platform::SettingsStore &settings = m_windows.services().settings;
    const QString app = platform::AppInfo::title();
    QList<std::pair<editor::RichTextBox *, QString>> views {
        { RichTextBox1, QStringLiteral("RichTextBox1Zoom") }
    };
    for (ReferencePanel *panel : m_panels)
        views.append({ panel->view(), panel->zoomKey() });
    for (const auto &zoomed : views) {
        // Not a structured binding: clang 14 cannot capture one in the lambda below.
        const QString key = zoomed.second;
        auto *zoom = new editor::ViewZoom(*zoomed.first);
        bool ok = false;
        const int stored = settings.readSetting(app, kLayoutSection, key, QString()).toInt(&ok);
        if (ok)
            zoom->setPercent(stored);
        connect(zoom, &editor::ViewZoom::zoomed, this, [&settings, app, key](int percent) {
            settings.saveSetting(app, kLayoutSection, key, QString::number(percent));
        });
    }

    const Qt::KeyboardModifiers keypad = Qt::ControlModifier | Qt::KeypadModifier;
    auto *zoomIn =
        zoomAction(*this, "actZoomIn", QStringLiteral("Zoom In"),
                   { QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal),
                     QKeySequence(QKeyCombination(keypad, Qt::Key_Plus)) });
    auto *zoomOut = zoomAction(*this, "actZoomOut", QStringLiteral("Zoom Out"),
                               { QKeySequence(Qt::CTRL | Qt::Key_Minus),
                                 QKeySequence(QKeyCombination(keypad, Qt::Key_Minus)) });
    auto *zoomReset = zoomAction(
        *this, "actZoomReset", QStringLiteral("Normal Size"),
        { QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(QKeyCombination(keypad, Qt::Key_0)) });
    connect(zoomIn, &QAction::triggered, this, [this] { zoomFocusedView(+1); });
    connect(zoomOut, &QAction::triggered, this, [this] { zoomFocusedView(-1); });
    connect(zoomReset, &QAction::triggered, this, [this] { zoomFocusedView(0); });
}

void frmMain::zoomFocusedView(int direction)
{
    // The focus may sit on a view's viewport or the view itself.
    for (QWidget *widget = focusWidget(); widget; widget = widget->parentWidget()) {
        auto *view = qobject_cast<editor::RichTextBox *>(widget);
        editor::ViewZoom *zoom = view ? editor::ViewZoom::of(*view) : nullptr;
        if (!zoom)
            continue;
        if (direction > 0)
            zoom->zoomIn();
        else if (direction < 0)
            zoom->zoomOut();
        else
            zoom->reset();
        return;
    }
}

} // namespace app
