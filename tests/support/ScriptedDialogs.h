#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>

namespace testing {

// A Dialogs seam that plays a script: each prompt the program shows must be the next one
// expected, and each expected prompt must be shown. A surprise prompt or an answer left
// unused is recorded as a failure (see failures()); the test checks verify() at its end.
class ScriptedDialogs final : public platform::Dialogs
{
public:
    struct MessageBox
    {
        QString text;
        int style;
        QString title;
        int answer;
    };
    struct OpenDialog
    {
        QString fileName; // empty = Cancel
    };
    struct SaveDialog
    {
        QString fileName; // empty = Cancel
        int filterIndex = 0; // the file type chosen; 0 = the one preselected
    };
    struct FontDialog
    {
        std::optional<platform::FontChoice> choice; // nullopt = Cancel
    };
    struct PageSetupDialog
    {
        std::optional<printing::PrintLayout> choice; // nullopt = Cancel
    };
    struct NumberDialog
    {
        QString prompt;
        int value; // the number offered
        std::optional<int> answer; // nullopt = Cancel
    };
    struct FolderDialog
    {
        QString folder; // empty = Cancel
    };
    using Step = std::variant<MessageBox, OpenDialog, SaveDialog, FontDialog, PageSetupDialog,
                              NumberDialog, FolderDialog>;

    void expect(Step step) { m_script.append(std::move(step)); }
    void expectMessage(const QString &text, int style, const QString &title, int answer)
    {
        expect(MessageBox { text, style, title, answer });
    }
    void expectOpen(const QString &fileName) { expect(OpenDialog { fileName }); }
    void expectSave(const QString &fileName, int filterIndex = 0)
    {
        expect(SaveDialog { fileName, filterIndex });
    }
    void expectFont(std::optional<platform::FontChoice> choice) { expect(FontDialog { choice }); }
    void expectFolder(const QString &folder) { expect(FolderDialog { folder }); }
    void expectNumber(const QString &prompt, int value, std::optional<int> answer)
    {
        expect(NumberDialog { prompt, value, answer });
    }

    // Runs before a step's answer is returned, e.g. to look at the windows while it is up.
    std::function<void()> whileShown;

    int messageBox(const QString &text, int style, const QString &title) override;
    QString showOpen(const QString &filter, int filterIndex) override;
    QString showSave(const QString &filter, int filterIndex) override;
    QString showSaveChoosingType(const QString &filter, int &filterIndex) override;
    QString chooseFolder(const QString &title, const QString &folder) override;
    std::optional<platform::FontChoice> showFont(int flags) override;
    std::optional<printing::PrintLayout>
    showPageSetup(const printing::PrintLayout &current) override;
    std::optional<int> inputNumber(const QString &prompt, const QString &title, int value,
                                   int minimum, int maximum) override;

    // What the program showed, in order, as readable lines.
    const QStringList &shown() const { return m_shown; }
    QStringList failures() const;
    // True when every expected prompt was shown and nothing else was.
    bool verify() const { return failures().isEmpty(); }

    QString lastFilter;
    int lastFilterIndex = -1;
    int lastFontFlags = -1;
    std::optional<printing::PrintLayout> lastPageSetup; // the layout the dialog started from

private:
    template<typename T> std::optional<T> next(const QString &what);

    QList<Step> m_script;
    QStringList m_shown;
    QStringList m_failures;
};

} // namespace testing
