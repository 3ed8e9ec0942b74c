#include "printing/OpenDocumentHeadings.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zip.h>

#include <algorithm>
#include <memory>

namespace printing {

namespace {

const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kStyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kOfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");

bool isParagraph(const QXmlStreamReader &xml)
{
    return xml.isStartElement() && xml.namespaceUri() == kTextNs && xml.name() == u"p";
}

// The named styles that the headings' own styles derive from, as word processors name
// their built-in ones.
QString headingStyleName(int level)
{
    return QStringLiteral("Heading_20_%1").arg(level);
}

QByteArray headingStyleSheet(int deepest)
{
    QByteArray styles;
    QXmlStreamWriter xml(&styles);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeNamespace(kOfficeNs, QStringLiteral("office"));
    xml.writeNamespace(kStyleNs, QStringLiteral("style"));
    xml.writeStartElement(kOfficeNs, QStringLiteral("document-styles"));
    xml.writeAttribute(kOfficeNs, QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeStartElement(kOfficeNs, QStringLiteral("styles"));
    for (int level = 1; level <= deepest; ++level) {
        xml.writeStartElement(kStyleNs, QStringLiteral("style"));
        xml.writeAttribute(kStyleNs, QStringLiteral("name"), headingStyleName(level));
        xml.writeAttribute(kStyleNs, QStringLiteral("display-name"),
                           QStringLiteral("Heading %1").arg(level));
        xml.writeAttribute(kStyleNs, QStringLiteral("family"), QStringLiteral("paragraph"));
        xml.writeAttribute(kStyleNs, QStringLiteral("default-outline-level"),
                           QString::number(level));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return styles;
}

// libzip's archive and source handles, closed and freed with them.
struct ArchiveDiscard
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct SourceFree
{
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};

std::optional<QByteArray> readEntry(zip_t *archive, const char *name)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    zip_file_t *file = zip_fopen(archive, name, 0);
    if (file == nullptr)
        return std::nullopt;
    QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, data.data(), stat.size);
    zip_fclose(file);
    if (read != zip_int64_t(stat.size))
        return std::nullopt;
    return data;
}

// Puts `data` into the archive under `name`, replacing an entry of that name. The data must
// stay alive until the archive is closed.
bool writeEntry(zip_t *archive, const char *name, const QByteArray &data)
{
    zip_source_t *source =
        zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
    if (source == nullptr)
        return false;
    if (zip_file_add(archive, name, source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> contentWithHeadings(const QByteArray &content, const QList<int> &levels)
{
    // First the paragraphs' styles: the headings' styles come before the text in the file.
    QHash<QString, int> headingStyles; // a heading's paragraph style, and its level
    qsizetype paragraphs = 0;
    {
        QXmlStreamReader xml(content);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!isParagraph(xml))
                continue;
            if (paragraphs >= levels.size())
                return std::nullopt;
            const int level = levels[paragraphs++];
            const QString style =
                xml.attributes().value(kTextNs, QStringLiteral("style-name")).toString();
            if (level > 0 && !style.isEmpty()) {
                // Qt gives each paragraph format its own style, so a style is one level's.
                if (headingStyles.value(style, level) != level)
                    return std::nullopt;
                headingStyles.insert(style, level);
            }
        }
        if (xml.hasError() || paragraphs != levels.size())
            return std::nullopt;
    }

    QByteArray result;
    QXmlStreamReader in(content);
    QXmlStreamWriter out(&result);
    paragraphs = 0;
    while (!in.atEnd()) {
        in.readNext();
        if (isParagraph(in) && levels[paragraphs] > 0) {
            const int level = levels[paragraphs++];
            out.writeStartElement(kTextNs, QStringLiteral("h"));
            out.writeAttributes(in.attributes());
            out.writeAttribute(kTextNs, QStringLiteral("outline-level"), QString::number(level));
            continue;
        }
        if (isParagraph(in))
            ++paragraphs;
        out.writeCurrentToken(in);
        if (in.isStartElement() && in.namespaceUri() == kStyleNs && in.name() == u"style") {
            const int level = headingStyles.value(
                in.attributes().value(kStyleNs, QStringLiteral("name")).toString());
            if (level > 0
                && !in.attributes().hasAttribute(kStyleNs, QStringLiteral("parent-style-name")))
                out.writeAttribute(kStyleNs, QStringLiteral("parent-style-name"),
                                   headingStyleName(level));
        }
    }
    if (in.hasError())
        return std::nullopt;
    return result;
}

std::optional<QByteArray> packageWithHeadings(const QByteArray &package, const QList<int> &levels)
{
    const int deepest = levels.isEmpty() ? 0 : *std::max_element(levels.cbegin(), levels.cend());
    if (deepest == 0)
        return package;
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceFree> source(
        zip_source_buffer_create(package.constData(), zip_uint64_t(package.size()), 0, &error));
    std::unique_ptr<zip_t, ArchiveDiscard> archive(
        source ? zip_open_from_source(source.get(), 0, &error) : nullptr);
    zip_error_fini(&error);
    if (!archive)
        return std::nullopt;
    // The archive owns the source now, and writes it anew when it closes; the source is kept
    // beyond that to read the result.
    zip_source_keep(source.get());

    const std::optional<QByteArray> content = readEntry(archive.get(), "content.xml");
    std::optional<QByteArray> manifest = readEntry(archive.get(), "META-INF/manifest.xml");
    if (!content || !manifest || zip_name_locate(archive.get(), "styles.xml", 0) >= 0)
        return std::nullopt;
    const std::optional<QByteArray> newContent = contentWithHeadings(*content, levels);
    const qsizetype manifestEnd = manifest->lastIndexOf("</manifest:manifest>");
    if (!newContent || manifestEnd < 0)
        return std::nullopt;
    manifest->insert(manifestEnd,
                     " <manifest:file-entry manifest:media-type=\"text/xml\" "
                     "manifest:full-path=\"styles.xml\"/>\n");
    const QByteArray styles = headingStyleSheet(deepest);
    if (!writeEntry(archive.get(), "content.xml", *newContent)
        || !writeEntry(archive.get(), "META-INF/manifest.xml", *manifest)
        || !writeEntry(archive.get(), "styles.xml", styles))
        return std::nullopt;
    if (zip_close(archive.get()) != 0)
        return std::nullopt;
    archive.release(); // closed: nothing left to discard

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_open(source.get()) != 0)
        return std::nullopt;
    std::optional<QByteArray> result;
    if (zip_source_stat(source.get(), &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        if (zip_source_read(source.get(), data.data(), stat.size) == zip_int64_t(stat.size))
            result = std::move(data);
    }
    zip_source_close(source.get());
    return result;
}

} // namespace printing
