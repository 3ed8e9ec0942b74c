#pragma once

#include "info/Registry.h"

#include <QString>

#include <stdexcept>

namespace info {

// The rights a key is opened with to read one of its values. Reading needs no more:
// asking for write rights as well would turn away every user who may only read the key.
inline constexpr std::uint32_t kKeyValueAccess = KEY_READ;

// The size of the buffer a value is read into; a larger value is not read.
inline constexpr std::uint32_t kKeyValueBufferSize = 1024;

// A text value that fills the whole buffer has no end that can be found.
class UnterminatedTextError : public std::runtime_error
{
public:
    UnterminatedTextError()
        : std::runtime_error("registry text fills the buffer without a terminating NUL")
    { }
};

// Reads the value `valueName` of the key `keyName` under `keyRoot` as text into `keyVal`:
// a text up to its first NUL; a 32-bit number as "&h" and eight upper-case hexadecimal
// digits, most significant first; any other type leaves `keyVal` as it was. True when the
// key and value were read. On failure `keyVal` is empty and the result false, except for a
// text that fills the buffer without a NUL, which throws UnterminatedTextError. The key
// is closed on every road.
[[nodiscard]] bool getKeyValue(Registry &registry, HKEY keyRoot, const QString &keyName,
                               const QString &valueName, QString &keyVal);

} // namespace info
