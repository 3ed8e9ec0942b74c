#include "editor/TextFileFormat.h"

#include "editor/PlainText.h"
#include "editor/WholeFileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace editor {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five codes it leaves undefined
// keep their Latin-1 value, as Windows itself maps them.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = (code >= 0x80 && code < 0xA0) ? kWindows1252High[code - 0x80] : char16_t(code);
    }
    return text;
}

// The UTF-16 encoding that a leading byte-order mark names, if any.
std::optional<QStringConverter::Encoding> utf16ByteOrderMark(QByteArrayView bytes)
{
    if (bytes.startsWith("\xff\xfe"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xfe\xff"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// UTF-16 after its byte-order mark; UTF-8 when the bytes are valid UTF-8 (a leading
// byte-order mark is dropped), otherwise Windows-1252.
QString decodeCharacters(QByteArrayView bytes)
{
    if (const auto utf16 = utf16ByteOrderMark(bytes)) {
        QStringDecoder decoder(*utf16, QStringConverter::Flag::Stateless);
        return decoder.decode(bytes.sliced(2));
    }
    // Stateless, so a sequence cut short at the end of the file counts as an error too.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

// Every line followed by CR LF: a lone CR becomes CR LF, and an unterminated last line gets
// its CR LF.
QString joinLines(const QString &characters)
{
    if (characters.isEmpty())
        return {};
    const qsizetype length = characters.size();
    const QChar *in = characters.constData();
    qsizetype loneCrs = 0;
    for (qsizetype i = 0; i < length; ++i) {
        if (in[i] == u'\r' && (i + 1 == length || in[i + 1] != u'\n'))
            ++loneCrs;
    }
    const bool terminated = in[length - 1] == u'\r'
        || (length >= 2 && in[length - 2] == u'\r' && in[length - 1] == u'\n');
    if (loneCrs == 0 && terminated)
        return characters;

    QString text;
    text.reserve(length + loneCrs + 2);
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < length; ++i) {
        if (in[i] == u'\r' && (i + 1 == length || in[i + 1] != u'\n')) {
            text.append(in + runStart, i + 1 - runStart);
            text.append(u'\n');
            runStart = i + 1;
        }
    }
    text.append(in + runStart, length - runStart);
    if (!terminated)
        text.append(u"\r\n");
    return text;
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    return fromWindows1252(bytes);
}

QString decodeTextFile(QByteArrayView bytes)
{
    return joinLines(decodeCharacters(bytes));
}

bool isTextFile(QByteArrayView bytes)
{
    if (utf16ByteOrderMark(bytes))
        return !decodeCharacters(bytes).contains(QChar::Null);
    return !bytes.contains('\0');
}

QByteArray encodeTextFile(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.append("\r\n");
    return bytes;
}

FileBytes readFileBytes(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return { {}, QStringLiteral("It is a folder, not a file.") };
    if (!info.exists())
        return { {}, QStringLiteral("There is no such file.") };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { {}, file.errorString() };
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return { {}, file.errorString() };
    return { std::move(bytes), {} };
}

TextFileRead readTextFile(const QString &path)
{
    const FileBytes file = readFileBytes(path);
    if (!file.ok())
        return { {}, file.failure };
    if (!isTextFile(file.bytes))
        return { {}, QStringLiteral("It is not a text file.") };
    return { decodeTextFile(file.bytes), {} };
}

QString writeTextFile(const QString &path, const QString &text)
{
    // The text and its CR LF go out as two parts, sparing a copy of a large document.
    return writeWholeFile(path, { text.toUtf8(), "\r\n" });
}

QString writeRawTextFile(const QString &path, QStringView raw)
{
    return writeWholeFile(path, { plainTextUtf8(raw, LineEnd::CrLf), "\r\n" });
}

} // namespace editor
