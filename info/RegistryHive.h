#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>

namespace info {

// Value types.
inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

struct RegistryValue
{
    std::uint32_t type = REG_NONE;
    QByteArray data; // exactly the bytes stored, a text's terminating NUL included
};

// The values of one key, by name with letter case ignored.
using RegistryKey = QHash<QString, RegistryValue>;

// The content of a hive file: keys under HKEY_LOCAL_MACHINE, by path with letter case
// ignored. The file is UTF-8 text in INI form:
//
//   ; a comment
//   [SOFTWARE\Maker\Tool]
//   Path = sz:/usr/bin/tool          text, stored with a terminating NUL
//   Home = expand_sz:%HOME%/tool     expandable text, likewise
//   Count = dword:00000105           32-bit number, hexadecimal, stored little-endian
//   Blob = hex:01,02,ff              bytes of type REG_BINARY
//   Raw = hex(1):41,00,42            bytes of any type (here a text with an embedded NUL)
//
// Text runs to the end of the line as written. Lines that follow none of these forms are
// skipped, and a later value of the same name replaces an earlier one.
class RegistryHive
{
public:
    // Reads the file; nullopt when it cannot be read.
    [[nodiscard]] static std::optional<RegistryHive> read(const QString &path);
    static RegistryHive parse(const QByteArray &text);

    // True for a key that has a section of its own or lies on the path to one.
    bool hasKey(const QString &path) const;
    RegistryKey key(const QString &path) const { return m_keys.value(normalised(path)); }

    static QString normalised(const QString &path);
    static QString valueName(const QString &name) { return name.toCaseFolded(); }

private:
    QHash<QString, RegistryKey> m_keys;
};

} // namespace info
