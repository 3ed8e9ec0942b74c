#pragma once

#include "platform/Dialogs.h"

#include <QStringList>

class QWidget;

namespace platform {

// Dialogs on Qt's QMessageBox, QFileDialog and QFontDialog, parented to the active window.
class QtDialogs final : public Dialogs
{
public:
    int messageBox(const QString &text, int style, const QString &title) override;
    QString showOpen(const QString &filter, int filterIndex) override;
    QString showSave(const QString &filter, int filterIndex) override;
    QString showSaveChoosingType(const QString &filter, int &filterIndex) override;
    QString chooseFolder(const QString &title, const QString &folder) override;
    std::optional<FontChoice> showFont(int flags) override;
    std::optional<printing::PrintLayout>
    showPageSetup(const printing::PrintLayout &current) override;
    std::optional<int> inputNumber(const QString &prompt, const QString &title, int value,
                                   int minimum, int maximum) override;
};

// "Text files (*.txt )|*.txt|All Files (*.*)| *.*" becomes Qt's name filters
// ("Text files (*.txt ) (*.txt)", ...). Blanks around a pattern are not part of it.
QStringList nameFiltersFromVbFilter(const QString &filter);

// A message box text with each bare CR turned into a line break Qt understands.
QString messageTextForDisplay(const QString &text);

} // namespace platform
