#include "logic/RtfReader.h"

#include "text/Win1250.h"

#include <QColor>
#include <QFile>
#include <QList>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cctype>
#include <optional>

namespace tv::vdx {
namespace {

enum class Destination
{
    Text,
    ColorTable,
    Skip
};

struct GroupState
{
    QTextCharFormat format;
    Qt::Alignment alignment = Qt::AlignLeft;
    int unicodeSkip = 1;
    Destination destination = Destination::Text;
};

bool isSkippedDestination(const QByteArray& word)
{
    static const QByteArray skipped[] = {
        "fonttbl",
        "stylesheet",
        "info",
        "pict",
        "object",
        "fldinst",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "listtable",
        "listoverridetable",
        "rsidtbl",
        "generator",
        "filetbl",
        "revtbl",
        "themedata",
        "colorschememapping",
        "latentstyles",
        "datastore",
        "xmlnstbl",
        "mmathPr",
        "pgdsctbl",
        "bkmkstart",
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
        m_stack.append(GroupState{});
        while (m_pos < m_data.size()) {
            const char c = m_data[m_pos++];
            if (c == '{') {
                flush();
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
            } else if (c == '\\') {
                controlWord();
            } else if (c != '\r' && c != '\n' && c != '\0') {
                textByte(c);
            }
        }
        flush();
        return true;
    }

private:
    GroupState& state() { return m_stack.last(); }

    void textByte(char c)
    {
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        if (state().destination == Destination::ColorTable) {
            if (c == ';') {
                m_colours.append(m_colourSet ? std::optional(m_colour) : std::nullopt);
                m_colour = QColor(0, 0, 0);
                m_colourSet = false;
            }
            return;
        }
        if (state().destination == Destination::Text)
            m_bytes.append(c);
    }

    void appendText(const QString& text)
    {
        if (state().destination != Destination::Text)
            return;
        decodeBytes();
        m_text += text;
    }

    void decodeBytes()
    {
        if (!m_bytes.isEmpty()) {
            m_text += text::fromWin1250(m_bytes);
            m_bytes.clear();
        }
    }

    void flush()
    {
        decodeBytes();
        if (m_text.isEmpty())
            return;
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
            if (digits < 10)
                value = value * 10 + (m_data[m_pos] - '0');
            ++digits;
            ++m_pos;
        }
        if (digits > 0)
            param = int(std::clamp<qint64>(negative ? -value : value, -2147483647, 2147483647));
        if (m_pos < m_data.size() && m_data[m_pos] == ' ')
            ++m_pos;
        apply(word, param);
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\'': {
            if (m_pos + 2 > m_data.size()) {
                m_pos = m_data.size();
                return;
            }
            bool ok = false;
            const int v = m_data.mid(m_pos, 2).toInt(&ok, 16);
            m_pos += 2;
            if (ok)
                textByte(char(v));
            return;
        }
        case '\\':
        case '{':
        case '}':
            textByte(c);
            return;
        case '~':
            appendText(QString(QChar(0x00A0)));
            return;
        case '_':
            appendText(QString(QChar(0x2011)));
            return;
        case '*':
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
        const bool on = !p || *p != 0;
        if (isSkippedDestination(w)) {
            state().destination = Destination::Skip;
        } else if (w == "colortbl") {
            state().destination = Destination::ColorTable;
        } else if (state().destination == Destination::ColorTable) {
            const int v = qBound(0, p.value_or(0), 255);
            if (w == "red")
                m_colour.setRed(v), m_colourSet = true;
            else if (w == "green")
                m_colour.setGreen(v), m_colourSet = true;
            else if (w == "blue")
                m_colour.setBlue(v), m_colourSet = true;
        } else if (state().destination == Destination::Skip) {
            return;
        } else if (w == "u" && p) {
            appendText(QString(QChar(char16_t(*p < 0 ? *p + 65536 : *p))));
            m_skipChars = state().unicodeSkip;
        } else if (w == "uc") {
            state().unicodeSkip = qBound(0, p.value_or(1), 8);
        } else if (w == "par" || w == "sect" || w == "page" || w == "row") {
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
            format([v = *p](QTextCharFormat& f) { f.setFontPointSize(qMin(v, 3200) / 2.0); });
        } else if (w == "cf" && p) {
            const int i = *p;
            const std::optional<QColor> colour = i >= 0 && i < m_colours.size() ? m_colours[i] : std::nullopt;
            format([colour](QTextCharFormat& f) {
                if (colour)
                    f.setForeground(*colour);
                else
                    f.clearForeground();
            });
        } else if (w == "plain") {
            format([](QTextCharFormat& f) { f = QTextCharFormat(); });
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

    const QByteArray& m_data;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    QList<GroupState> m_stack;
    QList<std::optional<QColor>> m_colours;
    QColor m_colour{0, 0, 0};
    bool m_colourSet = false;
    int m_skipChars = 0;
    QByteArray m_bytes;
    QString m_text;
};

} // namespace

bool RtfReader::looksLikeRtf(const QByteArray& data)
{
    return data.startsWith("{\\rtf");
}

bool RtfReader::read(const QByteArray& data, QTextDocument* doc, QString* error)
{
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray data = file.readAll();
    if (looksLikeRtf(data))
        return RtfReader().read(data, doc, error);
    doc->setPlainText(text::fromWin1250(data));
    return true;
}

} // namespace tv::vdx
