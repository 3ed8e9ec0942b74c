#include "info/KeyValue.h"

#include <algorithm>
#include <array>

namespace info {

namespace {

// Closes an open key when the read is over, however it ends.
class KeyCloser
{
public:
    KeyCloser(Registry &registry, HKEY key)
        : m_registry(registry)
        , m_key(key)
    { }
    ~KeyCloser() { m_registry.RegCloseKey(m_key); }
    KeyCloser(const KeyCloser &) = delete;
    KeyCloser &operator=(const KeyCloser &) = delete;

private:
    Registry &m_registry;
    HKEY m_key;
};

QString dwordText(const std::array<std::uint8_t, kKeyValueBufferSize> &buffer)
{
    QString text = QStringLiteral("&h");
    for (int i = 3; i >= 0; --i)
        text += QStringLiteral("%1").arg(buffer[i], 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

} // namespace

bool getKeyValue(Registry &registry, HKEY keyRoot, const QString &keyName, const QString &valueName,
                 QString &keyVal)
{
    HKEY key = 0;
    if (registry.RegOpenKeyExA(keyRoot, keyName.toUtf8().constData(), 0, kKeyValueAccess, &key)
        != ERROR_SUCCESS) {
        keyVal.clear();
        return false;
    }
    const KeyCloser closer(registry, key);

    std::array<std::uint8_t, kKeyValueBufferSize> buffer {};
    std::uint32_t size = kKeyValueBufferSize;
    std::uint32_t type = REG_NONE;
    if (registry.RegQueryValueExA(key, valueName.toUtf8().constData(), nullptr, &type,
                                  buffer.data(), &size)
        != ERROR_SUCCESS) {
        keyVal.clear();
        return false;
    }

    switch (type) {
    case REG_SZ: {
        // The whole buffer is searched, not just the bytes the value filled: it started
        // out all NUL, so a text stored without its terminator still ends.
        const auto end = std::find(buffer.cbegin(), buffer.cend(), std::uint8_t(0));
        if (end == buffer.cend())
            throw UnterminatedTextError();
        keyVal =
            QString::fromUtf8(reinterpret_cast<const char *>(buffer.data()), end - buffer.cbegin());
        break;
    }
    case REG_DWORD:
        keyVal = dwordText(buffer);
        break;
    default:
        break;
    }
    return true;
}

} // namespace info
