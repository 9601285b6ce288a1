/*
 * Parses RTF bytes into a QTextDocument in one pass. Parser keeps a stack of GroupState copies, so
 * each "{" inherits and each "}" restores format, alignment, font and destination. apply handles
 * control words, changing that state, filling the font and colour tables or adding text. Bytes and
 * \'xx escapes gather in m_bytes under a single code page and are decoded by CodePageDecoder into
 * m_text. flush writes m_text through the cursor before any format, group or paragraph change, so
 * each run keeps the format it was typed under.
 */
#include "logic/RtfReader.h"

#include "text/Win1250.h"
#include "util/LimitedRead.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iconv.h>
#include <optional>

namespace tv::vdx {
namespace {

// Where the current group's text goes: Text is shown, ColorTable and FontTable feed the tables,
// and Skip drops everything until the group closes.
enum class Destination
{
    Text,
    ColorTable,
    FontTable,
    Skip
};

// Everything a group can change; a copy is pushed at "{", so changes made inside a group vanish at
// its "}".
struct GroupState
{
    QTextCharFormat format;
    Qt::Alignment alignment = Qt::AlignLeft;
    int unicodeSkip = 1;
    int font = -1; // -1: the document's default font
    Destination destination = Destination::Text;
};

// The code page the installations' Windows uses when a document names none.
constexpr int kFallbackCodePage = 1250;
// What the Polish Windows of the installations uses for the OEM character set.
constexpr int kOemCodePage = 852;

// Windows code page of a font character set (\fcharset); 0 when the
// character set leaves it to the document.
int codePageOfCharset(int charset)
{
    // For example, \fcharset238 gives 1250 and \fcharset255 the OEM page. An unlisted charset
    // gives 0, and currentCodePage then falls back to the document's code page.
    switch (charset) {
    case 0:
        return 1252;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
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
    case 255:
        return kOemCodePage;
    default:
        return 0;
    }
}

// Decodes the bytes of \'xx escapes in a Windows code page through the C
// library's converters (Qt has none for most of them). A code page it
// cannot convert reads as the fallback one; a byte it cannot convert shows
// as U+FFFD.
class CodePageDecoder final
{
public:
    CodePageDecoder() = default;
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;
    ~CodePageDecoder()
    {
        // Failed opens are cached as invalid() too, so only real handles are closed.
        for (const iconv_t cd : std::as_const(m_open)) {
            if (cd != invalid())
                iconv_close(cd);
        }
    }

    QString decode(int codePage, const QByteArray& bytes)
    {
        // Code page 1250, and any page without a converter, is decoded by text::fromWin1250.
        if (codePage == kFallbackCodePage)
            return text::fromWin1250(bytes);
        const iconv_t cd = converter(codePage);
        if (cd == invalid())
            return text::fromWin1250(bytes);
        // Resets the converter's shift state, because one cached handle is reused across calls.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        QByteArray utf8;
        char* in = const_cast<char*>(bytes.constData());
        size_t inLeft = size_t(bytes.size());
        char buffer[512];
        while (inLeft > 0) {
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            // Converts as much as fits into the 512-byte buffer; E2BIG only means the buffer
            // filled, so the loop drains it and goes on.
            const size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
            utf8.append(buffer, out - buffer);
            // On a byte that cannot be converted, one U+FFFD is added, that byte is skipped and
            // the state reset, so a single bad byte never stops the rest of the text.
            if (done == size_t(-1) && errno != E2BIG) {
                utf8.append("\xEF\xBF\xBD");
                ++in;
                --inLeft;
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return QString::fromUtf8(utf8);
    }

private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

    static QByteArray converterName(int codePage)
    {
        switch (codePage) {
        case 10000:
            return "MACINTOSH";
        case 10029:
            return "MAC-CENTRALEUROPE";
        case 20866:
            return "KOI8-R";
        case 65001:
            return "UTF-8";
        default:
            // ISO pages map by offset, so 28592 becomes "ISO-8859-2"; any other number is tried as
            // "CP" plus the number, e.g. "CP852".
            if (codePage >= 28591 && codePage <= 28599)
                return "ISO-8859-" + QByteArray::number(codePage - 28590);
            return "CP" + QByteArray::number(codePage);
        }
    }

    iconv_t converter(int codePage)
    {
        const auto found = m_open.constFind(codePage);
        if (found != m_open.constEnd())
            return *found;
        // Code pages of 0 and below never reach iconv. The result is cached whether it is valid or
        // not, so a name that fails is tried only once.
        const iconv_t cd =
            codePage > 0 ? iconv_open("UTF-8", converterName(codePage).constData()) : invalid();
        m_open.insert(codePage, cd);
        return cd;
    }

    QHash<int, iconv_t> m_open;
};

struct FontInfo
{
    int charset = -1;
    int codePage = 0; // \cpg, before the character set
};

// Destinations whose text must not reach the document. apply marks their group Skip, and nested
// groups inherit that, so every word and byte inside is dropped.
bool isSkippedDestination(const QByteArray& word)
{
    static const QByteArray skipped[] = {
        "stylesheet",   "info",
        "pict",         "object",
        "fldinst",      "header",
        "headerl",      "headerr",
        "headerf",      "footer",
        "footerl",      "footerr",
        "footerf",      "footnote",
        "listtable",    "listoverridetable",
        "rsidtbl",      "generator",
        "filetbl",      "revtbl",
        "themedata",    "colorschememapping",
        "latentstyles", "datastore",
        "xmlnstbl",     "mmathPr",
        "pgdsctbl",     "bkmkstart",
        "bkmkend",
    };
    for (const QByteArray& s : skipped) {
        if (word == s)
            return true;
    }
    return false;
}

class Parser final
{
public:
    Parser(const QByteArray& data, QTextDocument* doc) : m_data(data), m_cursor(doc) {}

    bool run(QString* error)
    {
        // One edit block: a view lays the document out once at the end, not
        // after every run of text (which made large documents quadratic).
        m_cursor.beginEditBlock();
        const bool read = parse(error);
        m_cursor.endEditBlock();
        return read;
    }

private:
    bool parse(QString* error)
    {
        // The bottom entry is the document's own state; it is never popped, so state() always has
        // a group.
        m_stack.append(GroupState{});
        while (m_pos < m_data.size()) {
            const char c = m_data[m_pos++];
            if (c == '{') {
                // Text before a brace is written with the format it was typed under, before the
                // new group can change it.
                flush();
                // The stack starts with one base entry, so at most MaxDepth - 1 groups can be
                // open. The next "{" ends the parse with an error and leaves what was already
                // written in doc.
                if (m_stack.size() >= RtfReader::MaxDepth) {
                    if (error)
                        *error = QStringLiteral("Plik RTF jest zagnieżdżony zbyt głęboko.");
                    return false;
                }
                m_stack.append(m_stack.last());
            } else if (c == '}') {
                flush();
                if (m_stack.size() > 1)
                    m_stack.removeLast();
                // The document ends with its own group; what follows is not shown.
                if (m_stack.size() == 1)
                    break;
            } else if (c == '\\') {
                controlWord();
            } else if (c != '\r' && c != '\n' && c != '\0') {
                textByte(c);
            }
        }
        flush();
        return true;
    }

    GroupState& state() { return m_stack.last(); }

    void textByte(char c)
    {
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        if (state().destination == Destination::ColorTable) {
            // Each ";" closes one colour-table entry. An entry with no \red, \green or \blue is
            // stored as nullopt, and \cf then clears the colour for it.
            if (c == ';') {
                m_colours.append(m_colourSet ? std::optional(m_colour) : std::nullopt);
                m_colour = QColor(0, 0, 0);
                m_colourSet = false;
            }
            return;
        }
        if (state().destination != Destination::Text)
            return;
        const int codePage = currentCodePage();
        // A change of code page first decodes the bytes gathered so far in their old page, so
        // m_bytes holds one page's bytes.
        if (!m_bytes.isEmpty() && codePage != m_bytesCodePage)
            decodeBytes();
        m_bytesCodePage = codePage;
        m_bytes.append(c);
    }

    // The current font's code page, else the document's, else the fallback.
    int currentCodePage() const
    {
        // A group without \f uses \deff. A font found in the table prefers its \cpg, then its
        // \fcharset: \f1 with \fcharset204 reads as 1251.
        const int font = m_stack.last().font >= 0 ? m_stack.last().font : m_defaultFont;
        const auto found = m_fonts.constFind(font);
        if (found != m_fonts.constEnd()) {
            if (found->codePage > 0)
                return found->codePage;
            if (const int fromCharset = codePageOfCharset(found->charset))
                return fromCharset;
        }
        return m_documentCodePage > 0 ? m_documentCodePage : kFallbackCodePage;
    }

    void appendText(const QString& text)
    {
        if (state().destination != Destination::Text)
            return;
        // Pending escape bytes are decoded first so they stay ahead of this text.
        decodeBytes();
        m_text += text;
    }

    void decodeBytes()
    {
        if (!m_bytes.isEmpty()) {
            m_text += m_decoder.decode(m_bytesCodePage, m_bytes);
            m_bytes.clear();
        }
    }

    void flush()
    {
        decodeBytes();
        if (m_text.isEmpty())
            return;
        // Alignment is merged into the cursor's current block on every flush, so a paragraph shows
        // the last alignment set before it ends.
        QTextBlockFormat block;
        block.setAlignment(m_stack.last().alignment);
        m_cursor.mergeBlockFormat(block);
        m_cursor.insertText(m_text, m_stack.last().format);
        m_text.clear();
    }

    void paragraph()
    {
        flush();
        QTextBlockFormat block;
        block.setAlignment(state().alignment);
        m_cursor.mergeBlockFormat(block);
        m_cursor.insertBlock(QTextBlockFormat(), state().format);
    }

    // Changes a character property from here on.
    template <typename F> void format(F change)
    {
        flush();
        // Only the current group's format changes, so closing the group undoes it.
        change(state().format);
    }

    void controlWord()
    {
        if (m_pos >= m_data.size())
            return;
        const char c = m_data[m_pos];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        QByteArray word;
        // Control words are cut at 32 letters; letters after that are read as text.
        while (m_pos < m_data.size() && std::isalpha(static_cast<unsigned char>(m_data[m_pos])) &&
               word.size() < 32)
            word.append(m_data[m_pos++]);
        std::optional<int> param;
        bool negative = false;
        if (m_pos < m_data.size() && m_data[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        qint64 value = 0;
        int digits = 0;
        while (m_pos < m_data.size() && std::isdigit(static_cast<unsigned char>(m_data[m_pos]))) {
            // Only the first ten digits count, so value stays within qint64, and the clamp then
            // fits it into int: \fs99999999999 yields 2147483647.
            if (digits < 10)
                value = value * 10 + (m_data[m_pos] - '0');
            ++digits;
            ++m_pos;
        }
        if (digits > 0)
            param = int(std::clamp<qint64>(negative ? -value : value, -2147483647, 2147483647));
        // One blank after a control word is its delimiter and not text.
        if (m_pos < m_data.size() && m_data[m_pos] == ' ')
            ++m_pos;
        apply(word, param);
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\'': {
            // A truncated \' escape at the end of the data ends the parse.
            if (m_pos + 2 > m_data.size()) {
                m_pos = m_data.size();
                return;
            }
            bool ok = false;
            // Two hex digits give one byte in the current code page, so \'b9 adds the byte 185; if
            // they are not hex, both are consumed and nothing is added.
            const int v = m_data.mid(m_pos, 2).toInt(&ok, 16);
            m_pos += 2;
            if (ok)
                textByte(char(v));
            return;
        }
        case '\\':
        case '{':
        case '}':
            // Escaped "\", "{" and "}" are literal text bytes.
            textByte(c);
            return;
        case '~':
            appendText(QString(QChar(0x00A0)));
            return;
        case '_':
            appendText(QString(QChar(0x2011)));
            return;
        case '*':
            // \* skips its whole group, whether or not the word after it is known.
            state().destination = Destination::Skip;
            return;
        case '\r':
        case '\n':
            paragraph();
            return;
        case '\t':
            appendText(QStringLiteral("\t"));
            return;
        default:
            return;
        }
    }

    void apply(const QByteArray& w, std::optional<int> p)
    {
        // A word with no parameter or a non-zero one switches on: \b and \b1 set bold, and \b0
        // clears it.
        const bool on = !p || *p != 0;
        // Inside a skipped group nothing counts, not even destination words.
        if (state().destination == Destination::Skip) {
            return;
        } else if (isSkippedDestination(w)) {
            state().destination = Destination::Skip;
        } else if (w == "colortbl") {
            state().destination = Destination::ColorTable;
        } else if (w == "fonttbl") {
            state().destination = Destination::FontTable;
        } else if (state().destination == Destination::FontTable) {
            // \f inside the font table names the entry that the following \fcharset and \cpg fill;
            // those before any \f are ignored.
            if (w == "f" && p)
                m_fontBeingRead = *p;
            else if (w == "fcharset" && p && m_fontBeingRead)
                m_fonts[*m_fontBeingRead].charset = *p;
            else if (w == "cpg" && p && m_fontBeingRead)
                m_fonts[*m_fontBeingRead].codePage = *p;
        } else if (state().destination == Destination::ColorTable) {
            // Colour components are clamped to 0–255, and a word without a number counts as 0.
            const int v = qBound(0, p.value_or(0), 255);
            if (w == "red")
                m_colour.setRed(v), m_colourSet = true;
            else if (w == "green")
                m_colour.setGreen(v), m_colourSet = true;
            else if (w == "blue")
                m_colour.setBlue(v), m_colourSet = true;
        } else if (w == "ansicpg" && p) {
            m_documentCodePage = *p;
        } else if (w == "mac" || w == "pc" || w == "pca") {
            m_documentCodePage = w == "mac" ? 10000 : w == "pc" ? 437 : 850;
        } else if (w == "deff" && p) {
            m_defaultFont = *p;
        } else if (w == "f" && p) {
            state().font = *p;
        } else if (w == "u" && p) {
            appendText(QString(QChar(char16_t(*p < 0 ? *p + 65536 : *p))));
            m_skipChars = state().unicodeSkip;
        } else if (w == "uc") {
            state().unicodeSkip = qBound(0, p.value_or(1), 8);
        } else if (w == "par" || w == "sect" || w == "page" || w == "row") {
            // Section, page and table-row ends all become a plain paragraph break.
            paragraph();
        } else if (w == "line") {
            appendText(QString(QChar(QChar::LineSeparator)));
        } else if (w == "tab" || w == "cell") {
            appendText(QStringLiteral("\t"));
        } else if (w == "b") {
            format([on](QTextCharFormat& f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
        } else if (w == "i") {
            format([on](QTextCharFormat& f) { f.setFontItalic(on); });
        } else if (w == "ul") {
            format([on](QTextCharFormat& f) { f.setFontUnderline(on); });
        } else if (w == "ulnone") {
            format([](QTextCharFormat& f) { f.setFontUnderline(false); });
        } else if (w == "strike") {
            format([on](QTextCharFormat& f) { f.setFontStrikeOut(on); });
        } else if (w == "fs" && p && *p > 0) {
            // \fs is in half points, capped at 3200: \fs24 gives 12 pt, and \fs10000 gives 1600
            // pt.
            format([v = *p](QTextCharFormat& f) { f.setFontPointSize(qMin(v, 3200) / 2.0); });
        } else if (w == "cf" && p) {
            const int i = *p;
            // An index outside the colour table, or an entry stored as nullopt, clears the colour
            // back to the default.
            const std::optional<QColor> colour = i >= 0 && i < m_colours.size() ? m_colours[i] : std::nullopt;
            format([colour](QTextCharFormat& f) {
                if (colour)
                    f.setForeground(*colour);
                else
                    f.clearForeground();
            });
        } else if (w == "plain") {
            // \plain also drops the group's \f, so the code page falls back to the \deff font's.
            format([](QTextCharFormat& f) { f = QTextCharFormat(); });
            state().font = -1;
        } else if (w == "pard") {
            state().alignment = Qt::AlignLeft;
        } else if (w == "ql" || w == "qr" || w == "qc" || w == "qj") {
            flush();
            state().alignment = w == "qr"   ? Qt::AlignRight
                                : w == "qc" ? Qt::AlignHCenter
                                : w == "qj" ? Qt::AlignJustify
                                            : Qt::AlignLeft;
        } else if (w == "emdash") {
            appendText(QString(QChar(0x2014)));
        } else if (w == "endash") {
            appendText(QString(QChar(0x2013)));
        } else if (w == "bullet") {
            appendText(QString(QChar(0x2022)));
        } else if (w == "lquote" || w == "rquote") {
            appendText(QString(QChar(w == "lquote" ? 0x2018 : 0x2019)));
        } else if (w == "ldblquote" || w == "rdblquote") {
            appendText(QString(QChar(w == "ldblquote" ? 0x201C : 0x201D)));
        }
    }

    // A reference, so the data must outlive the Parser, as it does in read.
    const QByteArray& m_data;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    QList<GroupState> m_stack;
    QList<std::optional<QColor>> m_colours;
    QColor m_colour{0, 0, 0};
    bool m_colourSet = false;
    int m_skipChars = 0;
    QHash<int, FontInfo> m_fonts;
    // The font-table entry being filled; empty until the first \f in the table.
    std::optional<int> m_fontBeingRead;
    int m_defaultFont = -1;
    int m_documentCodePage = 0;
    CodePageDecoder m_decoder;
    QByteArray m_bytes; // escapes not yet decoded, all in one code page
    int m_bytesCodePage = kFallbackCodePage;
    QString m_text;
};

} // namespace

bool RtfReader::looksLikeRtf(const QByteArray& data)
{
    // Only the opening "{\rtf" is checked, not what follows it.
    return data.startsWith("{\\rtf");
}

bool RtfReader::read(const QByteArray& data, QTextDocument* doc, QString* error)
{
    // doc is cleared before the check, so refused data leaves it empty.
    doc->clear();
    if (!looksLikeRtf(data)) {
        if (error)
            *error = QStringLiteral("To nie jest plik RTF.");
        return false;
    }
    Parser parser(data, doc);
    return parser.run(error);
}

bool RtfReader::loadFile(const QString& path, QTextDocument* doc, QString* error)
{
    QByteArray data;
    // Anything but a full read, a file over MaxFileSize included, returns false; any message comes
    // from readLimited.
    if (util::readLimited(path, MaxFileSize, data, error) != util::LimitedRead::Read)
        return false;
    if (looksLikeRtf(data))
        return RtfReader().read(data, doc, error);
    // Data not starting with "{\rtf" is shown as Windows-1250 plain text instead of being refused.
    doc->setPlainText(text::fromWin1250(data));
    return true;
}

} // namespace tv::vdx
