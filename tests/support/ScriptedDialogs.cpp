#include "ScriptedDialogs.h"

namespace testing {

template<typename T> std::optional<T> ScriptedDialogs::next(const QString &what)
{
    m_shown << what;
    if (whileShown)
        whileShown();
    if (m_script.isEmpty()) {
        m_failures << QStringLiteral("unexpected prompt: %1").arg(what);
        return std::nullopt;
    }
    const Step step = m_script.takeFirst();
    if (!std::holds_alternative<T>(step)) {
        m_failures << QStringLiteral("prompt out of script: %1").arg(what);
        return std::nullopt;
    }
    return std::get<T>(step);
}

int ScriptedDialogs::messageBox(const QString &text, int style, const QString &title)
{
    const QString what =
        QStringLiteral("message [%1] style %2 title [%3]").arg(text).arg(style).arg(title);
    const auto step = next<MessageBox>(what);
    if (!step)
        return platform::vbCancel;
    if (step->text != text || step->style != style || step->title != title)
        m_failures << QStringLiteral("expected message [%1] style %2 title [%3], got %4")
                          .arg(step->text)
                          .arg(step->style)
                          .arg(step->title, what);
    return step->answer;
}

QString ScriptedDialogs::showOpen(const QString &filter, int filterIndex)
{
    lastFilter = filter;
    lastFilterIndex = filterIndex;
    const auto step = next<OpenDialog>(QStringLiteral("open dialog"));
    return step ? step->fileName : QString();
}

QString ScriptedDialogs::showSave(const QString &filter, int filterIndex)
{
    lastFilter = filter;
    lastFilterIndex = filterIndex;
    const auto step = next<SaveDialog>(QStringLiteral("save dialog"));
    return step ? step->fileName : QString();
}

QString ScriptedDialogs::showSaveChoosingType(const QString &filter, int &filterIndex)
{
    lastFilter = filter;
    lastFilterIndex = filterIndex;
    const auto step = next<SaveDialog>(QStringLiteral("save dialog"));
    if (step && step->filterIndex > 0)
        filterIndex = step->filterIndex;
    return step ? step->fileName : QString();
}

QString ScriptedDialogs::chooseFolder(const QString &title, const QString &folder)
{
    const auto step =
        next<FolderDialog>(QStringLiteral("folder dialog [%1] from %2").arg(title, folder));
    return step ? step->folder : QString();
}

std::optional<printing::PrintLayout>
ScriptedDialogs::showPageSetup(const printing::PrintLayout &current)
{
    lastPageSetup = current;
    const auto step = next<PageSetupDialog>(QStringLiteral("page setup dialog"));
    return step ? step->choice : std::nullopt;
}

std::optional<platform::FontChoice> ScriptedDialogs::showFont(int flags)
{
    lastFontFlags = flags;
    const auto step = next<FontDialog>(QStringLiteral("font dialog"));
    return step ? step->choice : std::nullopt;
}

std::optional<int> ScriptedDialogs::inputNumber(const QString &prompt, const QString &title,
                                                int value, int minimum, int maximum)
{
    const QString what = QStringLiteral("number [%1] title [%2] offering %3 in %4..%5")
                             .arg(prompt, title)
                             .arg(value)
                             .arg(minimum)
                             .arg(maximum);
    const auto step = next<NumberDialog>(what);
    if (!step)
        return std::nullopt;
    if (step->prompt != prompt || step->value != value)
        m_failures << QStringLiteral("expected number [%1] offering %2, got %3")
                          .arg(step->prompt)
                          .arg(step->value)
                          .arg(what);
    // A real dialog hands back only numbers inside its range.
    if (step->answer && (*step->answer < minimum || *step->answer > maximum))
        m_failures << QStringLiteral("an answer out of range for %1").arg(what);
    return step->answer;
}

QStringList ScriptedDialogs::failures() const
{
    QStringList all = m_failures;
    for (qsizetype i = 0; i < m_script.size(); ++i)
        all << QStringLiteral("an expected prompt was never shown (step %1 of those left)")
                   .arg(i + 1);
    return all;
}

} // namespace testing
