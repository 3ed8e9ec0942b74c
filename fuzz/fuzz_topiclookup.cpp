// A topic key reaches the lookup as the user's list item; whatever its bytes, the lookup must
// find its record or fall back to the first, and never fault. The database is a small one made
// once per run.
#include "reference/DataControl.h"
#include "reference/DatabaseWriter.h"
#include "reference/Sources.h"
#include "reference/TopicLookup.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

reference::DataControl *openedControl()
{
    static QTemporaryDir folder;
    static reference::DataControl control;
    static const bool opened = [] {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("joke.mdb"));
        reference::DatabaseWriter writer(reference::sources::joke(), path);
        for (const auto &[subject, text] :
             { std::pair { "WordUsage A-B", "first" }, std::pair { "BibleDict ALPHA", "alpha" },
               std::pair { "TopicalTextBook", "index" },
               std::pair { "Expository Sermon Sample ", "trailing" } })
            if (!writer.add(QString::fromLatin1(subject), QString::fromLatin1(text)))
                std::abort();
        if (!writer.commit())
            std::abort();
        return reference::openSource(control, reference::sources::joke(), path).isEmpty();
    }();
    if (!opened)
        std::abort();
    return &control;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    reference::DataControl &control = *openedControl();
    const QString key = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!reference::lookUpTopic(control, reference::sources::joke(), key).isEmpty())
        std::abort();
    const QString shown = control.Recordset()->field(reference::sources::joke().dataField);
    // Any key shows a record: its own, or the lowest subject ("BibleDict ALPHA").
    if (shown.isEmpty())
        std::abort();
    return 0;
}
