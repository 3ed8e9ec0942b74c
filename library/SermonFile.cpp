#include "library/SermonFile.h"

#include "editor/RtfPlainText.h"
#include "editor/TextCounts.h"
#include "editor/TextFileFormat.h"
#include "library/LibraryHistory.h"

namespace library {

namespace {

bool startsAsRtf(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    while (!bytes.isEmpty()
           && (bytes.front() == ' ' || bytes.front() == '\t' || bytes.front() == '\r'
               || bytes.front() == '\n'))
        bytes = bytes.sliced(1);
    return bytes.startsWith("{\\rtf");
}

QString firstLine(const QString &text)
{
    constexpr qsizetype kLongestTitle = 120;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != QLatin1Char('\n')
               && text.at(end) != QLatin1Char('\r'))
            ++end;
        const QString line = text.mid(start, end - start).simplified();
        if (!line.isEmpty())
            return line.left(kLongestTitle);
        start = end + 1;
    }
    return {};
}

} // namespace

bool isSermonFileName(const QString &name)
{
    return name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive);
}

SermonContent sermonContent(const QByteArray &bytes)
{
    SermonContent content;
    content.hash = contentHash(bytes);
    if (startsAsRtf(bytes)) {
        content.text = editor::rtfPlainText(bytes);
    } else if (editor::isTextFile(bytes)) {
        content.text = editor::decodeTextFile(bytes);
    } else {
        content.failure = QStringLiteral("It is not a text or rich text file.");
        return content;
    }
    content.title = firstLine(content.text);
    content.words = editor::countText(content.text).words;
    const QList<CitedPassage> cited = citedPassages(content.text);
    for (const CitedPassage &passage : cited)
        content.passages.append(passage.range);
    if (!cited.isEmpty())
        content.mainText = scripture::formatReference(cited.constFirst().reference);
    return content;
}

SermonContent readSermon(const QString &path)
{
    const editor::FileBytes file = editor::readFileBytes(path);
    if (!file.ok()) {
        SermonContent content;
        content.failure = file.failure;
        return content;
    }
    return sermonContent(file.bytes);
}

} // namespace library
