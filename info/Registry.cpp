#include "info/Registry.h"

#include <QDir>

#include <cstring>

namespace info {

namespace {

// Rights that would let the caller change the hive, which is never written.
constexpr std::uint32_t kWriteRights =
    KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | DELETE_ACCESS | WRITE_DAC | WRITE_OWNER;

} // namespace

QString hivePathIn(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QString::fromLatin1(kHiveFileName));
}

Registry::Registry(QString hivePath)
    : m_hivePath(std::move(hivePath))
{ }

long Registry::RegOpenKeyExA(HKEY key, const char *subKey, std::uint32_t options,
                             std::uint32_t samDesired, HKEY *result)
{
    if (!result || options != 0)
        return ERROR_INVALID_PARAMETER;
    *result = 0;

    QString parentPath;
    if (key != HKEY_LOCAL_MACHINE) {
        const auto parent = m_openKeys.constFind(key);
        if (parent == m_openKeys.cend())
            return ERROR_INVALID_HANDLE;
        parentPath = parent->path;
    }
    const QString relative = subKey ? QString::fromUtf8(subKey) : QString();
    const QString path = parentPath.isEmpty() || relative.isEmpty()
        ? parentPath + relative
        : parentPath + QLatin1Char('\\') + relative;

    const auto hive = RegistryHive::read(m_hivePath);
    if (!hive || !hive->hasKey(path))
        return ERROR_FILE_NOT_FOUND;
    if (samDesired & kWriteRights)
        return ERROR_ACCESS_DENIED;

    const HKEY handle = m_nextHandle++;
    m_openKeys.insert(handle, OpenKey { path, hive->key(path) });
    *result = handle;
    return ERROR_SUCCESS;
}

long Registry::RegQueryValueExA(HKEY key, const char *valueName, std::uint32_t *reserved,
                                std::uint32_t *type, std::uint8_t *data, std::uint32_t *dataSize)
{
    if (reserved || (data && !dataSize))
        return ERROR_INVALID_PARAMETER;
    const auto open = m_openKeys.constFind(key);
    if (open == m_openKeys.cend())
        return ERROR_INVALID_HANDLE;
    const QString name =
        RegistryHive::valueName(valueName ? QString::fromUtf8(valueName) : QString());
    const auto value = open->values.constFind(name);
    if (value == open->values.cend())
        return ERROR_FILE_NOT_FOUND;

    if (type)
        *type = value->type;
    const auto size = static_cast<std::uint32_t>(value->data.size());
    long status = ERROR_SUCCESS;
    if (data) {
        if (*dataSize < size)
            status = ERROR_MORE_DATA;
        else if (size > 0)
            std::memcpy(data, value->data.constData(), size);
    }
    if (dataSize)
        *dataSize = size;
    return status;
}

long Registry::RegCloseKey(HKEY key)
{
    return m_openKeys.remove(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

} // namespace info
