#include "editor/RtfPlainText.h"

#include "editor/TextFileFormat.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace editor {

namespace {

// Destinations whose content is not text of the body.
bool isSkippedDestination(std::string_view word)
{
    static constexpr std::string_view skipped[] = {
        "fonttbl",
        "colortbl",
        "stylesheet",
        "info",
        "pict",
        "object",
        "header",
        "footer",
        "headerl",
        "headerr",
        "headerf",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "listtable",
        "listoverridetable",
        "rsidtbl",
        "generator",
        "xmlnstbl",
        "themedata",
        "colorschememapping",
        "datastore",
        "latentstyles",
        "filetbl",
        "revtbl",
        "fldinst",
    };
    for (std::string_view name : skipped)
        if (word == name)
            return true;
    return false;
}

struct GroupState
{
    bool skip = false;
    int unicodeSkip = 1; // \ucN: characters standing in for each \uN
};

class Reader
{
public:
    explicit Reader(QByteArrayView rtf)
        : m_rtf(rtf)
    { }

    QString run()
    {
        std::vector<GroupState> groups { GroupState {} };
        qsizetype i = 0;
        int pendingSkip = 0; // fallback characters still to drop after a \uN
        while (i < m_rtf.size()) {
            const char c = m_rtf[i];
            if (c == '{') {
                flushBytes();
                groups.push_back(groups.back());
                ++i;
            } else if (c == '}') {
                flushBytes();
                if (groups.size() > 1)
                    groups.pop_back();
                pendingSkip = 0;
                ++i;
            } else if (c == '\\') {
                i = controlAt(i + 1, groups, pendingSkip);
            } else if (c == '\r' || c == '\n') {
                ++i;
            } else {
                if (pendingSkip > 0)
                    --pendingSkip;
                else if (!groups.back().skip)
                    m_bytes.append(c);
                ++i;
            }
        }
        flushBytes();
        return m_text;
    }

private:
    // Reads the control after a backslash at `i`; returns where reading goes on.
    qsizetype controlAt(qsizetype i, std::vector<GroupState> &groups, int &pendingSkip)
    {
        if (i >= m_rtf.size())
            return i;
        GroupState &group = groups.back();
        const char c = m_rtf[i];
        if (c == '\'') {
            // \'hh: one byte of the code page.
            const QByteArray hex =
                m_rtf.sliced(i + 1, std::min<qsizetype>(2, m_rtf.size() - i - 1)).toByteArray();
            bool ok = false;
            const int value = hex.toInt(&ok, 16);
            if (pendingSkip > 0)
                --pendingSkip;
            else if (ok && !group.skip)
                m_bytes.append(char(value));
            return i + 3;
        }
        if (c == '*') {
            group.skip = true;
            return i + 1;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            // A control symbol: \\, \{, \}, \~ (no-break space), \- and \_ (hyphens).
            if (!group.skip) {
                if (c == '\\' || c == '{' || c == '}')
                    m_bytes.append(c);
                else if (c == '~')
                    appendText(QChar(0x00A0));
                else if (c == '_')
                    appendText(QChar(0x2011));
                else if (c == '\n' || c == '\r')
                    appendText(QLatin1Char('\n'));
            }
            return i + 1;
        }
        const qsizetype start = i;
        while (i < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf[i])))
            ++i;
        const std::string_view word(m_rtf.data() + start, std::size_t(i - start));
        bool hasNumber = false;
        long long number = 0;
        bool negative = false;
        if (i < m_rtf.size() && m_rtf[i] == '-') {
            negative = true;
            ++i;
        }
        while (i < m_rtf.size() && std::isdigit(static_cast<unsigned char>(m_rtf[i]))) {
            hasNumber = true;
            if (number < 1'000'000'000)
                number = number * 10 + (m_rtf[i] - '0');
            ++i;
        }
        if (negative)
            number = -number;
        if (i < m_rtf.size() && m_rtf[i] == ' ')
            ++i;

        if (word == "bin") {
            // Raw bytes follow; never text.
            return i + (hasNumber && number > 0 ? qsizetype(number) : 0);
        }
        if (isSkippedDestination(word)) {
            group.skip = true;
        } else if (word == "ansicpg" && hasNumber) {
            flushBytes();
            m_codePage = int(number);
        } else if (word == "uc" && hasNumber) {
            group.unicodeSkip = int(std::max(0LL, number));
        } else if (word == "u" && hasNumber) {
            if (!group.skip)
                appendText(QChar(char16_t(number < 0 ? number + 65536 : number)));
            pendingSkip = group.unicodeSkip;
        } else if (!group.skip) {
            if (word == "par" || word == "line" || word == "sect" || word == "row"
                || word == "page")
                appendText(QLatin1Char('\n'));
            else if (word == "tab" || word == "cell")
                appendText(QLatin1Char('\t'));
            else if (word == "emdash")
                appendText(QChar(0x2014));
            else if (word == "endash")
                appendText(QChar(0x2013));
            else if (word == "lquote")
                appendText(QChar(0x2018));
            else if (word == "rquote")
                appendText(QChar(0x2019));
            else if (word == "ldblquote")
                appendText(QChar(0x201C));
            else if (word == "rdblquote")
                appendText(QChar(0x201D));
        }
        return i;
    }

    void appendText(QChar character)
    {
        flushBytes();
        m_text.append(character);
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        // Other code pages are read as Windows-1252 unless Qt knows them: for indexing, the
        // letters of Western text are what matter.
        QStringDecoder decoder;
        if (m_codePage != 1252)
            decoder = QStringDecoder(("windows-" + QByteArray::number(m_codePage)).constData());
        m_text.append(decoder.isValid() ? decoder.decode(m_bytes) : decodeWindows1252(m_bytes));
        m_bytes.clear();
    }

    QByteArrayView m_rtf;
    QByteArray m_bytes; // code-page bytes not yet decoded
    QString m_text;
    int m_codePage = 1252;
};

} // namespace

QString rtfPlainText(QByteArrayView rtf)
{
    return Reader(rtf).run();
}

} // namespace editor
