#include "editor/RtfReader.h"

#include "editor/ParagraphStyles.h"

#include <QColor>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace editor {

namespace {

// Deeper nesting than this is damage or an attack, never a document: the groups beyond it
// share the deepest state instead of taking memory each.
constexpr int kMaxDepth = 1024;

enum class Destination : quint8 { Text, Skip, FontTable, ColourTable, StyleSheet };

enum class Word : quint8 {
    Unknown,
    // destinations
    FontTable,
    ColourTable,
    StyleSheet,
    SkipGroup,
    UnicodeText, // \ud: the Unicode form of a \upr group
    ListText, // the number of a list item, for readers that do not know lists
    // document
    AnsiCodePage,
    Ansi,
    Mac,
    Pc,
    Pca,
    DefaultFont,
    // font table
    FontCharset,
    FontCodePage,
    // characters
    Plain,
    Font,
    FontSize,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    Colour,
    Highlight,
    Caps,
    SmallCaps,
    Super,
    Sub,
    NoSuperSub,
    UnicodeSkip,
    Unicode,
    Binary,
    // colour table
    Red,
    Green,
    Blue,
    // paragraphs
    ParagraphDefault,
    Style,
    OtherStyle, // a character, section or table style of the style sheet
    OutlineLevel,
    Left,
    Right,
    Centre,
    Justify,
    Paragraph,
    Line,
    Tab,
    Cell,
    Row,
    // single characters
    Character,
};

struct Keyword
{
    Word word;
    char16_t character = 0; // for Word::Character
};

const std::unordered_map<std::string_view, Keyword> &keywords()
{
    static const std::unordered_map<std::string_view, Keyword> table = [] {
        std::unordered_map<std::string_view, Keyword> k;
        k["fonttbl"] = { Word::FontTable };
        k["colortbl"] = { Word::ColourTable };
        k["stylesheet"] = { Word::StyleSheet };
        // Destinations whose text is not part of the document's body.
        for (const char *name :
             { "info",         "pict",       "header",   "headerl",    "headerr",
               "headerf",      "footer",     "footerl",  "footerr",    "footerf",
               "footnote",     "fldinst",    "filetbl",  "listtable",  "listoverridetable",
               "revtbl",       "rsidtbl",    "xe",       "tc",         "txe",
               "template",     "nonshppict", "shpinst",  "annotation", "atnid",
               "atnauthor",    "pn",         "upr",      "themedata",  "colorschememapping",
               "latentstyles", "datastore",  "xmlnstbl", "generator",  "userprops",
               "docvar",       "private",    "ftnsep",   "ftnsepc",    "ftncn",
               "aftnsep",      "aftnsepc",   "aftncn",   "objdata",    "pgdsctbl",
               "mmathPr",      "fchars",     "lchars",   "author",     "operator",
               "title",        "subject",    "keywords", "comment",    "doccomm",
               "company" })
            k[name] = { Word::SkipGroup };
        k["ud"] = { Word::UnicodeText };
        k["listtext"] = { Word::ListText };
        k["ansicpg"] = { Word::AnsiCodePage };
        k["ansi"] = { Word::Ansi };
        k["mac"] = { Word::Mac };
        k["pc"] = { Word::Pc };
        k["pca"] = { Word::Pca };
        k["deff"] = { Word::DefaultFont };
        k["fcharset"] = { Word::FontCharset };
        k["cpg"] = { Word::FontCodePage };
        k["plain"] = { Word::Plain };
        k["f"] = { Word::Font };
        k["fs"] = { Word::FontSize };
        k["b"] = { Word::Bold };
        k["i"] = { Word::Italic };
        for (const char *name : { "ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                                  "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd",
                                  "ulthldash", "ululdbwave", "ulw", "ulwave" })
            k[name] = { Word::Underline };
        k["ulnone"] = { Word::UnderlineNone };
        k["strike"] = { Word::Strike };
        k["striked"] = { Word::Strike };
        k["v"] = { Word::Hidden };
        k["cf"] = { Word::Colour };
        k["highlight"] = { Word::Highlight };
        k["cb"] = { Word::Highlight };
        k["chcbpat"] = { Word::Highlight };
        k["caps"] = { Word::Caps };
        k["scaps"] = { Word::SmallCaps };
        k["super"] = { Word::Super };
        k["sub"] = { Word::Sub };
        k["nosupersub"] = { Word::NoSuperSub };
        k["uc"] = { Word::UnicodeSkip };
        k["u"] = { Word::Unicode };
        k["bin"] = { Word::Binary };
        k["red"] = { Word::Red };
        k["green"] = { Word::Green };
        k["blue"] = { Word::Blue };
        k["pard"] = { Word::ParagraphDefault };
        k["s"] = { Word::Style };
        for (const char *name : { "cs", "ds", "ts" })
            k[name] = { Word::OtherStyle };
        k["outlinelevel"] = { Word::OutlineLevel };
        k["ql"] = { Word::Left };
        k["qr"] = { Word::Right };
        k["qc"] = { Word::Centre };
        k["qj"] = { Word::Justify };
        for (const char *name : { "par", "sect", "page", "column" })
            k[name] = { Word::Paragraph };
        k["line"] = { Word::Line };
        k["tab"] = { Word::Tab };
        k["cell"] = { Word::Cell };
        k["nestcell"] = { Word::Cell };
        k["row"] = { Word::Row };
        k["nestrow"] = { Word::Row };
        const std::pair<const char *, char16_t> characters[] = {
            { "emdash", 0x2014 },  { "endash", 0x2013 },    { "lquote", 0x2018 },
            { "rquote", 0x2019 },  { "ldblquote", 0x201C }, { "rdblquote", 0x201D },
            { "bullet", 0x2022 },  { "emspace", 0x2003 },   { "enspace", 0x2002 },
            { "qmspace", 0x2005 }, { "zwj", 0x200D },       { "zwnj", 0x200C },
            { "ltrmark", 0x200E }, { "rtlmark", 0x200F },
        };
        for (const auto &[name, character] : characters)
            k[name] = { Word::Character, character };
        return k;
    }();
    return table;
}

// The code page of a font's character set (\fcharsetN); 0 where the document's own applies.
int codePageOfCharset(int charset)
{
    switch (charset) {
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    default:
        return 0;
    }
}

QByteArray codecName(int codePage)
{
    switch (codePage) {
    case 10000:
        return "x-mac-roman";
    case 65001:
        return "UTF-8";
    default:
        return "cp" + QByteArray::number(codePage);
    }
}

struct CharState
{
    int font = -1;
    int halfPoints = 24;
    int colour = 0;
    int background = 0;
    qint8 vertical = 0; // -1 subscript, 1 superscript
    bool bold = false, italic = false, underline = false, strike = false, hidden = false;
    bool caps = false, smallCaps = false;
    bool operator==(const CharState &) const = default;
};

// What a paragraph is: its alignment, its style's number in the style sheet and the outline
// level given on the paragraph itself (-1: none; RTF counts levels from 0, 9 is body text).
struct ParagraphState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int style = 0;
    int outlineLevel = -1;
};

// A paragraph style of the file's style sheet, by its number.
struct StyleEntry
{
    QString name;
    int outlineLevel = -1;
};

struct GroupState
{
    CharState chars;
    ParagraphState paragraph;
    int unicodeSkip = 1;
    Destination destination = Destination::Text;
};

struct FontEntry
{
    QString family;
    int codePage = 0;
};

class Reader
{
public:
    Reader(QByteArrayView in, QTextDocument &document)
        : m_in(in)
        , m_cursor(&document)
    {
        m_groups.reserve(64);
    }

    RtfRead read()
    {
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos];
            if (m_groups.empty() && c != '{') {
                // Nothing counts before the document's own group opens.
                ++m_pos;
                continue;
            }
            switch (c) {
            case '{':
                ++m_pos;
                openGroup();
                break;
            case '}':
                ++m_pos;
                if (closeGroup())
                    return finish();
                break;
            case '\\':
                ++m_pos;
                control();
                break;
            case '\r':
            case '\n':
                ++m_pos;
                break;
            default:
                text();
                break;
            }
        }
        if (m_warning.isEmpty())
            m_warning = QStringLiteral("The file ends before its rich text is complete; the "
                                       "text up to that point has been read.");
        return finish();
    }

private:
    GroupState &state() { return m_groups.back(); }

    void openGroup()
    {
        flushBytes();
        m_skip = 0;
        m_ignorable = false;
        if (m_groups.empty()) {
            m_groups.push_back(GroupState());
            m_pos = skipHeader();
            return;
        }
        if (int(m_groups.size()) >= kMaxDepth) {
            ++m_overflow;
            m_warning = QStringLiteral("The file nests its groups too deeply; some formatting "
                                       "may be wrong.");
            return;
        }
        m_groups.push_back(state());
        if (state().destination == Destination::StyleSheet)
            m_styleEntry = {}; // each style of the sheet is a group of its own
    }

    // After the document's opening brace: the file must say it is rich text.
    qsizetype skipHeader()
    {
        if (!m_in.sliced(m_pos).startsWith(QByteArrayView("\\rtf")))
            m_notRtf = true;
        return m_pos;
    }

    // Returns true when the document's own group has closed.
    bool closeGroup()
    {
        flushBytes();
        m_skip = 0;
        m_ignorable = false;
        if (m_overflow > 0) {
            --m_overflow;
            return false;
        }
        if (m_groups.empty())
            return true;
        const GroupState closing = m_groups.back();
        if (closing.destination == Destination::FontTable)
            commitFont();
        if (m_groups.size() == 1) {
            if (!m_paragraphHasContent)
                m_lastParagraph = closing.paragraph;
            return true;
        }
        m_groups.pop_back();
        if (closing.destination == Destination::ColourTable
            && state().destination != Destination::ColourTable)
            m_colourParts = {};
        return false;
    }

    void control()
    {
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (!isLetter(c)) {
            ++m_pos;
            symbol(c);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]))
            ++m_pos;
        const std::string_view name(m_in.data() + start, size_t(m_pos - start));
        bool hasParameter = false;
        qint64 value = 0;
        bool negative = false;
        if (m_pos + 1 < m_in.size() && m_in[m_pos] == '-' && isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
            hasParameter = true;
            if (value < std::numeric_limits<int>::max())
                value = value * 10 + (m_in[m_pos] - '0');
            ++m_pos;
        }
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        value = std::min<qint64>(value, std::numeric_limits<int>::max());
        const int parameter = int(negative ? -value : value);
        word(name, hasParameter, parameter);
    }

    void word(std::string_view name, bool hasParameter, int parameter)
    {
        flushBytes();
        const auto found = keywords().find(name);
        const Keyword keyword =
            found == keywords().end() ? Keyword { Word::Unknown } : found->second;
        if (keyword.word == Word::Binary) {
            skipBinary(hasParameter ? parameter : 0);
            return;
        }
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        GroupState &s = state();
        if (m_ignorable) {
            m_ignorable = false;
            if (keyword.word != Word::UnicodeText && keyword.word != Word::FontTable
                && keyword.word != Word::ColourTable && keyword.word != Word::StyleSheet) {
                s.destination = Destination::Skip;
                return;
            }
        }
        const bool on = !hasParameter || parameter != 0;
        CharState &chars = s.chars;
        switch (keyword.word) {
        case Word::Unknown:
        case Word::Binary:
            break;
        case Word::FontTable:
            s.destination = Destination::FontTable;
            break;
        case Word::ColourTable:
            s.destination = Destination::ColourTable;
            m_colourParts = {};
            break;
        case Word::StyleSheet:
            s.destination = Destination::StyleSheet;
            m_styleEntry = {};
            break;
        case Word::SkipGroup:
            s.destination = Destination::Skip;
            break;
        case Word::UnicodeText:
            s.destination = Destination::Text;
            break;
        case Word::ListText:
            // Kept for a list's numbers; a heading's number (word processors number headings
            // as a list, often with nothing but a tab) is not part of the heading's text.
            if (blockFormat(s.paragraph).headingLevel() > 0)
                s.destination = Destination::Skip;
            break;
        case Word::AnsiCodePage:
            if (hasParameter && parameter > 0)
                m_codePage = parameter;
            break;
        case Word::Ansi:
            m_codePage = 1252;
            break;
        case Word::Mac:
            m_codePage = 10000;
            break;
        case Word::Pc:
            m_codePage = 437;
            break;
        case Word::Pca:
            m_codePage = 850;
            break;
        case Word::DefaultFont:
            m_defaultFont = parameter;
            chars.font = parameter;
            break;
        case Word::FontCharset:
            if (s.destination == Destination::FontTable)
                m_fontCodePage = codePageOfCharset(parameter);
            break;
        case Word::FontCodePage:
            if (s.destination == Destination::FontTable && parameter > 0)
                m_fontCodePage = parameter;
            break;
        case Word::Plain:
            chars = CharState();
            chars.font = m_defaultFont;
            break;
        case Word::Font:
            if (s.destination == Destination::FontTable) {
                commitFont();
                m_fontNumber = parameter;
            } else {
                chars.font = parameter;
            }
            break;
        case Word::FontSize:
            chars.halfPoints = hasParameter && parameter > 0 ? std::min(parameter, 3276) : 24;
            break;
        case Word::Bold:
            chars.bold = on;
            break;
        case Word::Italic:
            chars.italic = on;
            break;
        case Word::Underline:
            chars.underline = on;
            break;
        case Word::UnderlineNone:
            chars.underline = false;
            break;
        case Word::Strike:
            chars.strike = on;
            break;
        case Word::Hidden:
            chars.hidden = on;
            break;
        case Word::Colour:
            chars.colour = std::max(parameter, 0);
            break;
        case Word::Highlight:
            chars.background = std::max(parameter, 0);
            break;
        case Word::Caps:
            chars.caps = on;
            break;
        case Word::SmallCaps:
            chars.smallCaps = on;
            break;
        case Word::Super:
            chars.vertical = on ? 1 : 0;
            break;
        case Word::Sub:
            chars.vertical = on ? -1 : 0;
            break;
        case Word::NoSuperSub:
            chars.vertical = 0;
            break;
        case Word::UnicodeSkip:
            // More than a handful of fallback bytes per character is damage, not a code page.
            s.unicodeSkip = std::clamp(parameter, 0, 16);
            break;
        case Word::Unicode: {
            // A signed 16-bit UTF-16 unit; anything else is damage and gives no character.
            if (parameter >= -32768 && parameter <= 65535) {
                const char16_t unit = char16_t(parameter < 0 ? parameter + 65536 : parameter);
                if (!isControl(unit))
                    emitText(QStringView(&unit, 1));
            }
            m_skip = s.unicodeSkip;
            break;
        }
        case Word::Red:
            m_colourParts.red = std::clamp(parameter, 0, 255);
            m_colourParts.given = true;
            break;
        case Word::Green:
            m_colourParts.green = std::clamp(parameter, 0, 255);
            m_colourParts.given = true;
            break;
        case Word::Blue:
            m_colourParts.blue = std::clamp(parameter, 0, 255);
            m_colourParts.given = true;
            break;
        case Word::ParagraphDefault:
            s.paragraph = ParagraphState();
            m_parIsLast = false;
            break;
        case Word::Style:
            if (s.destination == Destination::StyleSheet)
                m_styleEntry.number = std::max(parameter, 0);
            else
                s.paragraph.style = parameter;
            break;
        case Word::OtherStyle:
            if (s.destination == Destination::StyleSheet)
                m_styleEntry.number = -1;
            break;
        case Word::OutlineLevel:
            if (s.destination == Destination::StyleSheet)
                m_styleEntry.outlineLevel = parameter;
            else
                s.paragraph.outlineLevel = parameter;
            break;
        case Word::Left:
            s.paragraph.alignment = Qt::AlignLeft;
            break;
        case Word::Right:
            s.paragraph.alignment = Qt::AlignRight | Qt::AlignAbsolute;
            break;
        case Word::Centre:
            s.paragraph.alignment = Qt::AlignHCenter;
            break;
        case Word::Justify:
            s.paragraph.alignment = Qt::AlignJustify;
            break;
        case Word::Paragraph:
            endParagraph();
            break;
        case Word::Line:
            emitCharacter(QChar::LineSeparator);
            break;
        case Word::Tab:
            emitCharacter(u'\t');
            break;
        case Word::Cell:
            if (s.destination == Destination::Text)
                ++m_pendingTabs;
            break;
        case Word::Row:
            if (s.destination == Destination::Text) {
                // Every cell but the last is followed by a tab, empty cells too.
                m_pendingTabs = std::max(m_pendingTabs - 1, 0);
                emitText({});
                m_pendingTabs = 0;
                endParagraph();
            }
            break;
        case Word::Character:
            emitCharacter(keyword.character);
            break;
        }
    }

    void symbol(char c)
    {
        if (c == '\'') {
            hexByte();
            return;
        }
        flushBytes();
        if (c == '\r' || c == '\n') { // a backslash before a line end is a paragraph mark
            if (m_skip > 0)
                --m_skip;
            else
                endParagraph();
            return;
        }
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}':
            if (state().destination == Destination::FontTable)
                m_fontName += QLatin1Char(c);
            else
                emitCharacter(char16_t(c));
            break;
        case '~':
            emitCharacter(0x00A0);
            break;
        case '-':
            emitCharacter(0x00AD);
            break;
        case '_':
            emitCharacter(0x2011);
            break;
        case '*':
            m_ignorable = true;
            break;
        default:
            break;
        }
    }

    void hexByte()
    {
        int value = 0;
        for (int i = 0; i < 2; ++i) {
            if (m_pos >= m_in.size())
                return;
            const int digit = hexDigit(m_in[m_pos]);
            if (digit < 0)
                return; // not an escape after all: the character is read as text
            value = value * 16 + digit;
            ++m_pos;
        }
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        textByte(char(value));
    }

    void skipBinary(int count)
    {
        const qsizetype left = m_in.size() - m_pos;
        if (count > left) {
            m_warning = QStringLiteral("The file ends inside binary data; the text before it "
                                       "has been read.");
            m_pos = m_in.size();
            return;
        }
        m_pos += std::max(count, 0);
    }

    // Plain bytes up to the next brace, backslash or line end.
    void text()
    {
        const Destination destination = state().destination;
        if (destination == Destination::Skip) {
            while (m_pos < m_in.size() && !isSpecial(m_in[m_pos]))
                ++m_pos;
            return;
        }
        if (m_skip > 0) {
            --m_skip;
            ++m_pos;
            return;
        }
        if (destination == Destination::Text && !state().chars.hidden && m_bytes.isEmpty()) {
            // The common case: a run of ASCII text, added in one piece.
            const qsizetype start = m_pos;
            while (m_pos < m_in.size() && isPlainAscii(m_in[m_pos]))
                ++m_pos;
            if (m_pos > start) {
                emitText(QString::fromLatin1(m_in.sliced(start, m_pos - start)));
                return;
            }
        }
        textByte(m_in[m_pos++]);
    }

    void textByte(char byte)
    {
        GroupState &s = state();
        switch (s.destination) {
        case Destination::Skip:
            return;
        case Destination::ColourTable:
            if (byte == ';') {
                m_colours.push_back(m_colourParts.given ? QColor(
                                        m_colourParts.red, m_colourParts.green, m_colourParts.blue)
                                                        : QColor());
                m_colourParts = {};
            }
            return;
        case Destination::FontTable:
            if (byte == ';')
                commitFont();
            else
                m_fontBytes += byte;
            return;
        case Destination::StyleSheet:
            if (byte == ';')
                commitStyle();
            else
                m_styleEntry.nameBytes += byte;
            return;
        case Destination::Text:
            break;
        }
        if (byte == '\t') {
            emitCharacter(u'\t');
            return;
        }
        if (uchar(byte) < 0x20)
            return;
        if (m_bytes.isEmpty())
            m_bytesCodePage = codePageOfFont(s.chars.font);
        m_bytes += byte;
    }

    int codePageOfFont(int font) const
    {
        const auto found = m_fonts.constFind(font);
        if (found != m_fonts.constEnd() && found->codePage != 0)
            return found->codePage;
        return m_codePage;
    }

    QString decode(const QByteArray &bytes, int codePage)
    {
        auto found = m_decoders.find(codePage);
        if (found == m_decoders.end())
            found =
                m_decoders
                    .emplace(codePage,
                             std::make_unique<QStringDecoder>(codecName(codePage).constData(),
                                                              QStringConverter::Flag::Stateless))
                    .first;
        QStringDecoder &decoder = *found->second;
        if (!decoder.isValid())
            return QString::fromLatin1(bytes); // an unknown code page: keep the bytes' letters
        return decoder.decode(bytes);
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        const QByteArray bytes = std::exchange(m_bytes, {});
        QString text = decode(bytes, m_bytesCodePage);
        text.removeIf([](QChar c) { return isControl(c.unicode()); });
        emitText(text);
    }

    void commitFont()
    {
        flushBytes();
        if (!m_fontBytes.isEmpty()) {
            m_fontName += decode(m_fontBytes, m_codePage);
            m_fontBytes.clear();
        }
        const QString family = m_fontName.trimmed();
        if (!family.isEmpty() && m_fontNumber >= 0)
            m_fonts.insert(m_fontNumber, FontEntry { family, m_fontCodePage });
        m_fontName.clear();
        m_fontCodePage = 0;
    }

    void commitStyle()
    {
        if (m_styleEntry.number >= 0 && !m_styleEntry.nameBytes.isEmpty())
            m_styles.insert(m_styleEntry.number,
                            StyleEntry { decode(m_styleEntry.nameBytes, m_codePage).trimmed(),
                                         m_styleEntry.outlineLevel });
        m_styleEntry = {};
    }

    // The paragraph format of what the file says a paragraph is. A heading is known by the
    // outline level on the paragraph, or else by its style's: the level, or a style named
    // "heading N" (older writers give no levels). Other styles are ours when their names are.
    QTextBlockFormat blockFormat(const ParagraphState &paragraph) const
    {
        QTextBlockFormat format;
        format.setAlignment(paragraph.alignment);
        const auto style = m_styles.constFind(paragraph.style);
        const bool styled = style != m_styles.constEnd();
        int outline = paragraph.outlineLevel;
        if (outline < 0 && styled)
            outline = style->outlineLevel;
        int level = outline >= 0 && outline < 6 ? outline + 1 : 0;
        if (level == 0 && styled && outline < 0)
            level = headingLevelOfStyleName(style->name);
        if (level > 0) {
            format.setHeadingLevel(level);
        } else if (styled) {
            if (const ParagraphStyle *own = paragraphStyleNamed(style->name);
                own != nullptr && own->headingLevel == 0)
                setParagraphStyle(format, *own);
        }
        return format;
    }

    void emitCharacter(char16_t c)
    {
        flushBytes();
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        emitText(QStringView(&c, 1));
    }

    void emitText(QStringView text)
    {
        const GroupState &s = state();
        if (s.destination != Destination::Text || s.chars.hidden
            || (text.isEmpty() && m_pendingTabs == 0))
            return;
        if (!m_runOpen || !(s.chars == m_runChars)) {
            flushRun();
            m_runChars = s.chars;
            m_runOpen = true;
        }
        for (; m_pendingTabs > 0; --m_pendingTabs)
            m_run += u'\t';
        m_run += text;
        m_lastParagraph = s.paragraph;
        m_paragraphHasContent = true;
        m_parIsLast = false;
    }

    void flushRun()
    {
        if (!m_run.isEmpty())
            m_cursor.insertText(m_run, charFormat(m_runChars));
        m_run.clear();
        m_runOpen = false;
    }

    QTextCharFormat charFormat(const CharState &chars) const
    {
        QTextCharFormat format;
        const auto font = m_fonts.constFind(chars.font);
        if (font != m_fonts.constEnd())
            format.setFontFamilies({ font->family });
        format.setFontPointSize(chars.halfPoints / 2.0);
        if (chars.bold)
            format.setFontWeight(QFont::Bold);
        if (chars.italic)
            format.setFontItalic(true);
        if (chars.underline)
            format.setFontUnderline(true);
        if (chars.strike)
            format.setFontStrikeOut(true);
        if (chars.caps)
            format.setFontCapitalization(QFont::AllUppercase);
        else if (chars.smallCaps)
            format.setFontCapitalization(QFont::SmallCaps);
        if (chars.vertical != 0)
            format.setVerticalAlignment(chars.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                           : QTextCharFormat::AlignSubScript);
        // Writers put the automatic colour first, as an empty entry, which leaves \cf0 with
        // no colour of its own.
        if (const QColor colour = tableColour(chars.colour); colour.isValid())
            format.setForeground(colour);
        if (const QColor colour = tableColour(chars.background); colour.isValid())
            format.setBackground(colour);
        return format;
    }

    QColor tableColour(int index) const
    {
        return index >= 0 && size_t(index) < m_colours.size() ? m_colours[size_t(index)] : QColor();
    }

    void endParagraph()
    {
        if (state().destination != Destination::Text)
            return;
        flushRun();
        m_pendingTabs = 0;
        m_cursor.setBlockFormat(blockFormat(state().paragraph));
        m_cursor.insertBlock();
        m_paragraphHasContent = false;
        m_parIsLast = true;
    }

    RtfRead finish()
    {
        flushBytes();
        flushRun();
        if (m_parIsLast) {
            // Many writers end their last paragraph with a paragraph mark too; it opens no
            // paragraph of its own.
            m_cursor.deletePreviousChar();
        } else {
            m_cursor.setBlockFormat(blockFormat(m_lastParagraph));
        }
        m_cursor.endEditBlock();
        return { m_warning.isEmpty(), m_warning };
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static int hexDigit(char c)
    {
        if (isDigit(c))
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
    static bool isSpecial(char c) { return c == '{' || c == '}' || c == '\\'; }
    // Characters that are damage, never text: control characters other than the tab, and the
    // ones a text document keeps for its own objects and frames. A document cannot keep them
    // through a save, so a sermon read with them would not read back the same.
    static bool isControl(char16_t c)
    {
        return (c < 0x20 && c != u'\t') || c == QChar::ObjectReplacementCharacter || c == 0xfdd0
            || c == 0xfdd1;
    }

    static bool isPlainAscii(char c)
    {
        return uchar(c) >= 0x20 && uchar(c) < 0x80 && !isSpecial(c);
    }

public:
    bool notRtf() const { return m_notRtf; }
    void begin() { m_cursor.beginEditBlock(); }

private:
    QByteArrayView m_in;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    std::vector<GroupState> m_groups;
    int m_overflow = 0;
    int m_skip = 0; // fallback characters of the last \uN still to be skipped
    bool m_ignorable = false; // the last symbol was \*
    bool m_notRtf = false;
    QString m_warning;

    int m_codePage = 1252;
    int m_defaultFont = -1;
    QByteArray m_bytes; // 8-bit text not yet decoded, in m_bytesCodePage
    int m_bytesCodePage = 1252;
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;

    QHash<int, FontEntry> m_fonts;
    int m_fontNumber = -1;
    int m_fontCodePage = 0;
    QByteArray m_fontBytes;
    QString m_fontName;

    struct ColourParts
    {
        int red = 0, green = 0, blue = 0;
        bool given = false;
    } m_colourParts;
    std::vector<QColor> m_colours;

    QHash<int, StyleEntry> m_styles;
    struct StyleSheetEntry
    {
        int number = 0; // a style without \s is style 0; -1 is not a paragraph style
        int outlineLevel = -1;
        QByteArray nameBytes;
    } m_styleEntry;

    QString m_run;
    CharState m_runChars;
    bool m_runOpen = false;
    int m_pendingTabs = 0;
    ParagraphState m_lastParagraph;
    bool m_paragraphHasContent = false;
    bool m_parIsLast = false; // a paragraph mark with nothing after it but formatting
};

qsizetype rtfStart(QByteArrayView bytes)
{
    qsizetype at = bytes.startsWith(QByteArrayView("\xEF\xBB\xBF")) ? 3 : 0;
    while (at < bytes.size()
           && (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\r' || bytes[at] == '\n'))
        ++at;
    return at;
}

} // namespace

bool isRtf(QByteArrayView bytes)
{
    return bytes.sliced(rtfStart(bytes)).startsWith(QByteArrayView("{\\rtf"));
}

RtfRead readRtf(QByteArrayView rtf, QTextDocument &document)
{
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    Reader reader(rtf.sliced(rtfStart(rtf)), document);
    reader.begin();
    RtfRead result = reader.read();
    if (reader.notRtf())
        result = { false,
                   QStringLiteral("The file is not rich text; what could be read is "
                                  "shown.") };
    document.setUndoRedoEnabled(undo);
    return result;
}

} // namespace editor
