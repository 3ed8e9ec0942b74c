#pragma once

#include "info/RegistryHive.h"

#include <QHash>
#include <QString>

#include <cstdint>

namespace info {

// A small read-only registry with the calling conventions of the Windows one: predefined
// root handles, key handles that must be closed, typed values copied into a caller's
// buffer, and Windows return codes. Everything is read from one hive file (see
// RegistryHive.h) each time a key is opened, so a key shows the file as it was then.
// Only HKEY_LOCAL_MACHINE has content. The hive cannot be written, so a request for any
// write right is refused with ERROR_ACCESS_DENIED.
using HKEY = std::uint32_t;

inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;

// Access rights.
inline constexpr std::uint32_t KEY_QUERY_VALUE = 0x0001;
inline constexpr std::uint32_t KEY_SET_VALUE = 0x0002;
inline constexpr std::uint32_t KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr std::uint32_t KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr std::uint32_t KEY_NOTIFY = 0x0010;
inline constexpr std::uint32_t KEY_CREATE_LINK = 0x0020;
inline constexpr std::uint32_t DELETE_ACCESS = 0x00010000;
inline constexpr std::uint32_t READ_CONTROL = 0x00020000;
inline constexpr std::uint32_t WRITE_DAC = 0x00040000;
inline constexpr std::uint32_t WRITE_OWNER = 0x00080000;
inline constexpr std::uint32_t KEY_READ =
    READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;

// Return codes.
inline constexpr long ERROR_SUCCESS = 0;
inline constexpr long ERROR_FILE_NOT_FOUND = 2;
inline constexpr long ERROR_ACCESS_DENIED = 5;
inline constexpr long ERROR_INVALID_HANDLE = 6;
inline constexpr long ERROR_INVALID_PARAMETER = 87;
inline constexpr long ERROR_MORE_DATA = 234;

// The file name of the hive in the program's data folder.
inline constexpr char kHiveFileName[] = "registry.ini";
QString hivePathIn(const QString &dataFolder);

class Registry
{
public:
    explicit Registry(QString hivePath);

    // Opens `subKey` (a backslash-separated path, letter case ignored) under `key`, which
    // is HKEY_LOCAL_MACHINE or a handle this registry gave out. An empty path opens `key`
    // itself anew. `options` must be 0.
    long RegOpenKeyExA(HKEY key, const char *subKey, std::uint32_t options,
                       std::uint32_t samDesired, HKEY *result);

    // Copies the value `valueName` into `data`, which holds `*dataSize` bytes; on return
    // `*dataSize` is the size of the value. A value larger than the buffer gives
    // ERROR_MORE_DATA and leaves the buffer untouched. `reserved` must be null; `type`,
    // `data` and `dataSize` may be null when not wanted.
    long RegQueryValueExA(HKEY key, const char *valueName, std::uint32_t *reserved,
                          std::uint32_t *type, std::uint8_t *data, std::uint32_t *dataSize);

    long RegCloseKey(HKEY key);

    int openKeyCount() const { return int(m_openKeys.size()); }

private:
    struct OpenKey
    {
        QString path;
        RegistryKey values;
    };

    QString m_hivePath;
    QHash<HKEY, OpenKey> m_openKeys;
    HKEY m_nextHandle = 0x100;
};

} // namespace info
