#pragma once

#include "printing/PrintLayout.h"

#include <QRgb>
#include <QString>

#include <optional>

namespace platform {

// Style values and answers of a message box. A style is the sum of a button set and an icon.
enum MsgStyle : int {
    vbOKOnly = 0,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbQuestion = 32,
    vbInformation = 64,
};
enum MsgAnswer : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// What the font dialog hands back when the user presses OK.
struct FontChoice
{
    QString name;
    float size = 0;
    QRgb color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
};

// The one choke point for every prompt the program shows. The program uses the Qt
// implementation; tests use a scripted fake that knows which prompts to expect.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // Shows a modal message box and returns the answer code. A bare CR in the text is a
    // line break. An empty title means the program's title. A question that the user
    // dismisses (Esc, the close button) answers vbCancel, also when it offers only Yes and No:
    // callers take that as "do nothing".
    virtual int messageBox(const QString &text, int style, const QString &title) = 0;

    // File dialogs take the filter in its "description|pattern|..." form and the one-based
    // index of the filter to preselect. They return the chosen path, or an empty string on
    // Cancel.
    virtual QString showOpen(const QString &filter, int filterIndex) = 0;
    virtual QString showSave(const QString &filter, int filterIndex) = 0;
    // The Save dialog that also says which file type the user chose: `filterIndex` goes in as
    // the one to preselect and comes back as the one chosen. A seam that cannot tell leaves it.
    virtual QString showSaveChoosingType(const QString &filter, int &filterIndex)
    {
        return showSave(filter, filterIndex);
    }

    // Asks for a folder, starting in `folder`; an empty string on Cancel.
    virtual QString chooseFolder(const QString &title, const QString &folder)
    {
        Q_UNUSED(title);
        Q_UNUSED(folder);
        return {};
    }

    // The font dialog; nullopt on Cancel. `flags` says which parts (effects, colour) to offer.
    virtual std::optional<FontChoice> showFont(int flags) = 0;

    // The Page Setup dialog, starting from `current`; nullopt on Cancel.
    virtual std::optional<printing::PrintLayout> showPageSetup(const printing::PrintLayout &current)
    {
        Q_UNUSED(current);
        return std::nullopt;
    }
    // Asks for a whole number from `minimum` to `maximum`, offering `value`; nullopt on Cancel.
    virtual std::optional<int> inputNumber(const QString &prompt, const QString &title, int value,
                                           int minimum, int maximum) = 0;
};

} // namespace platform
