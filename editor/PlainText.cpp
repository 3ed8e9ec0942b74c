#include "editor/PlainText.h"

#include <cstdint>
#include <cstring>

namespace editor {

namespace {

constexpr char16_t kBeginningOfFrame = 0xFDD0;
constexpr char16_t kEndOfFrame = 0xFDD1;

// Whether all four UTF-16 units in `word` are below 0x80.
bool allAscii(std::uint64_t word)
{
    return (word & 0xFF80FF80FF80FF80ULL) == 0;
}

} // namespace

QString plainText(QStringView raw, LineEnd lineEnd)
{
    const bool crLf = lineEnd == LineEnd::CrLf;
    qsizetype breaks = 0;
    for (const QChar ch : raw)
        breaks += ch == QChar::ParagraphSeparator;
    // One pass, one allocation: documents of many megabytes come through here on every Save.
    QString text(raw.size() + (crLf ? breaks : 0), Qt::Uninitialized);
    QChar *out = text.data();
    for (const QChar ch : raw) {
        switch (ch.unicode()) {
        case QChar::ParagraphSeparator:
            if (crLf)
                *out++ = u'\r';
            *out++ = u'\n';
            break;
        case kBeginningOfFrame:
        case kEndOfFrame:
            break;
        default:
            *out++ = ch;
            break;
        }
    }
    text.truncate(out - text.constData());
    return text;
}

QByteArray plainTextUtf8(QStringView raw, LineEnd lineEnd)
{
    const bool crLf = lineEnd == LineEnd::CrLf;
    // At most three bytes for each UTF-16 unit: a paragraph end (three bytes in UTF-8) becomes
    // two at most, a pair of surrogates four. Pages that are never written are never touched.
    QByteArray bytes(raw.size() * 3, Qt::Uninitialized);
    auto *const begin = reinterpret_cast<unsigned char *>(bytes.data());
    unsigned char *out = begin;
    const char16_t *in = raw.utf16();
    const char16_t *const end = in + raw.size();
    // A high surrogate waits for the next unit that is text: frame markers are left out
    // before encoding, so a pair around one still joins.
    char16_t high = 0;
    while (in != end) {
        if (high == 0) {
            // Most of a sermon is ASCII: four units at a time while they are.
            while (end - in >= 4) {
                std::uint64_t word;
                std::memcpy(&word, in, sizeof word);
                if (!allAscii(word))
                    break;
                out[0] = static_cast<unsigned char>(in[0]);
                out[1] = static_cast<unsigned char>(in[1]);
                out[2] = static_cast<unsigned char>(in[2]);
                out[3] = static_cast<unsigned char>(in[3]);
                out += 4;
                in += 4;
            }
            if (in == end)
                break;
        }
        const char16_t unit = *in++;
        if (unit == kBeginningOfFrame || unit == kEndOfFrame)
            continue;
        if (high != 0) {
            if (QChar::isLowSurrogate(unit)) {
                const char32_t code = QChar::surrogateToUcs4(high, unit);
                *out++ = static_cast<unsigned char>(0xF0 | (code >> 18));
                *out++ = static_cast<unsigned char>(0x80 | ((code >> 12) & 0x3F));
                *out++ = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
                *out++ = static_cast<unsigned char>(0x80 | (code & 0x3F));
                high = 0;
                continue;
            }
            *out++ = '?';
            high = 0;
        }
        if (unit < 0x80) {
            *out++ = static_cast<unsigned char>(unit);
        } else if (unit < 0x800) {
            *out++ = static_cast<unsigned char>(0xC0 | (unit >> 6));
            *out++ = static_cast<unsigned char>(0x80 | (unit & 0x3F));
        } else if (unit == QChar::ParagraphSeparator) {
            if (crLf)
                *out++ = '\r';
            *out++ = '\n';
        } else if (QChar::isHighSurrogate(unit)) {
            high = unit;
        } else if (QChar::isLowSurrogate(unit)) {
            *out++ = '?';
        } else {
            *out++ = static_cast<unsigned char>(0xE0 | (unit >> 12));
            *out++ = static_cast<unsigned char>(0x80 | ((unit >> 6) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (unit & 0x3F));
        }
    }
    if (high != 0)
        *out++ = '?';
    bytes.truncate(out - begin);
    return bytes;
}

} // namespace editor
