#include "spelling/WordList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace spelling {

namespace {

bool isCleanWord(const QString &line)
{
    return std::none_of(line.cbegin(), line.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter;
    });
}

} // namespace

WordListRead readWordList(const QString &path)
{
    WordListRead result;
    QFile file(path);
    if (!file.exists())
        return result;
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = QStringLiteral("The word list %1 cannot be read: %2")
                             .arg(QDir::toNativeSeparators(path), file.errorString());
        return result;
    }
    int damagedLines = 0;
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString word = QString(decoder(line)).trimmed();
        if (word.isEmpty())
            continue;
        if (decoder.hasError() || !isCleanWord(word)) {
            ++damagedLines;
            continue;
        }
        result.words.append(word);
    }
    if (damagedLines > 0)
        result.problem = QStringLiteral("The word list %1 is damaged: %2 of its lines cannot be "
                                        "read and are left out.")
                             .arg(QDir::toNativeSeparators(path))
                             .arg(damagedLines);
    return result;
}

QString writeWordList(const QString &path, const QStringList &words, bool keepDamaged)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("The folder %1 cannot be made.")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    const QString damagedCopy = path + QStringLiteral(".damaged");
    if (keepDamaged && info.exists() && !QFile::exists(damagedCopy)
        && !QFile::copy(path, damagedCopy))
        return QStringLiteral("The damaged word list %1 cannot be set aside.")
            .arg(QDir::toNativeSeparators(path));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("The word list %1 cannot be written: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    for (const QString &word : words) {
        file.write(word.toUtf8());
        file.write("\n");
    }
    if (!file.commit())
        return QStringLiteral("The word list %1 cannot be written: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}

} // namespace spelling
