#include "info/RegistryHive.h"

#include <QFile>

namespace info {

namespace {

std::optional<QByteArray> hexBytes(const QByteArray &list)
{
    QByteArray bytes;
    if (list.trimmed().isEmpty())
        return bytes;
    for (const QByteArray &item : list.split(',')) {
        const QByteArray digits = item.trimmed();
        bool ok = false;
        const uint byte = digits.toUInt(&ok, 16);
        if (!ok || digits.size() > 2)
            return std::nullopt;
        bytes.append(char(byte));
    }
    return bytes;
}

std::optional<RegistryValue> text(std::uint32_t type, const QByteArray &payload)
{
    QByteArray data = payload;
    data.append('\0');
    return RegistryValue { type, data };
}

std::optional<RegistryValue> dword(const QByteArray &payload)
{
    const QByteArray digits = payload.trimmed();
    bool ok = false;
    const uint number = digits.toUInt(&ok, 16);
    if (!ok || digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    QByteArray data(4, '\0');
    for (int i = 0; i < 4; ++i)
        data[i] = char((number >> (8 * i)) & 0xFF);
    return RegistryValue { REG_DWORD, data };
}

std::optional<RegistryValue> bytesOfType(const QByteArray &tag, const QByteArray &payload)
{
    std::uint32_t type = REG_BINARY;
    if (tag != "hex") {
        if (!tag.startsWith("hex(") || !tag.endsWith(')'))
            return std::nullopt;
        bool ok = false;
        type = tag.mid(4, tag.size() - 5).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
    }
    const auto data = hexBytes(payload);
    if (!data)
        return std::nullopt;
    return RegistryValue { type, *data };
}

// "tag:payload", the tag telling how the payload is written and what type it has.
std::optional<RegistryValue> parseValue(const QByteArray &written)
{
    const qsizetype colon = written.indexOf(':');
    if (colon < 0)
        return std::nullopt;
    const QByteArray tag = written.left(colon).trimmed().toLower();
    const QByteArray payload = written.mid(colon + 1);
    if (tag == "sz")
        return text(REG_SZ, payload);
    if (tag == "expand_sz")
        return text(REG_EXPAND_SZ, payload);
    if (tag == "dword")
        return dword(payload);
    return bytesOfType(tag, payload);
}

} // namespace

std::optional<RegistryHive> RegistryHive::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.readAll());
}

RegistryHive RegistryHive::parse(const QByteArray &text)
{
    RegistryHive hive;
    std::optional<QString> section;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#'))
            continue;
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            section = normalised(QString::fromUtf8(trimmed.mid(1, trimmed.size() - 2)));
            hive.m_keys[*section];
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!section || equals <= 0)
            continue;
        const QString name = QString::fromUtf8(line.left(equals).trimmed());
        if (const auto value = parseValue(line.mid(equals + 1)))
            hive.m_keys[*section].insert(valueName(name), *value);
    }
    return hive;
}

bool RegistryHive::hasKey(const QString &path) const
{
    const QString wanted = normalised(path);
    if (wanted.isEmpty() || m_keys.contains(wanted))
        return true;
    const QString ancestor = wanted + QLatin1Char('\\');
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        if (it.key().startsWith(ancestor))
            return true;
    }
    return false;
}

QString RegistryHive::normalised(const QString &path)
{
    QString result = path.toCaseFolded();
    while (result.endsWith(QLatin1Char('\\')))
        result.chop(1);
    return result;
}

} // namespace info
