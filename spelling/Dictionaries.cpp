#include "spelling/Dictionaries.h"

#include <nuspell/finder.hxx>

#include <QFileInfo>

#include <algorithm>

namespace spelling {

QList<DictionaryFile> englishDictionaries(const QStringList &folders)
{
    std::vector<std::filesystem::path> dirs;
    for (const QString &folder : folders)
        dirs.emplace_back(folder.toStdString());
    std::vector<std::filesystem::path> found;
    nuspell::search_dirs_for_dicts(dirs, found);

    QList<DictionaryFile> result;
    for (const std::filesystem::path &path : found) {
        const QString affPath = QString::fromStdString(path.string());
        const QString language = QFileInfo(affPath).completeBaseName();
        const bool english = language == QLatin1String("en")
            || language.startsWith(QLatin1String("en_"))
            || language.startsWith(QLatin1String("en-"));
        const bool known =
            std::any_of(result.cbegin(), result.cend(),
                        [&](const DictionaryFile &d) { return d.language == language; });
        if (english && !known)
            result.append({ language, affPath });
    }
    std::stable_sort(
        result.begin(), result.end(),
        [](const DictionaryFile &a, const DictionaryFile &b) { return a.language < b.language; });
    return result;
}

QStringList dictionaryFolders()
{
    std::vector<std::filesystem::path> dirs;
    nuspell::append_default_dir_paths(dirs);
    QStringList result;
    for (const std::filesystem::path &dir : dirs)
        result.append(QString::fromStdString(dir.string()));
    return result;
}

QString chooseLanguage(const QList<DictionaryFile> &installed, const QString &preferred,
                       const QString &localeName)
{
    const auto has = [&installed](const QString &language) {
        return !language.isEmpty()
            && std::any_of(installed.cbegin(), installed.cend(),
                           [&](const DictionaryFile &d) { return d.language == language; });
    };
    for (const QString &candidate : { preferred, localeName, QStringLiteral("en_US") })
        if (has(candidate))
            return candidate;
    return installed.isEmpty() ? QString() : installed.first().language;
}

} // namespace spelling
