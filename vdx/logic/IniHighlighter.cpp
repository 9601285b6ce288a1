/*
 * Colours one line of INI text at a time: leading blanks are skipped, then the first visible
 * character decides whether the line is a comment, a section header or a key line. On a key line
 * only the first "=" and the numbers after it are marked. The three formats are built once in the
 * constructor and reused for every block.
 */
#include "logic/IniHighlighter.h"

namespace tv::vdx {

IniHighlighter::IniHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
{
    m_section.setForeground(sectionColour());
    m_symbol.setForeground(symbolColour());
    m_comment.setForeground(QColor(0x80, 0x80, 0x80));
    m_comment.setFontItalic(true);
}

QColor IniHighlighter::sectionColour()
{
    return QColor(0x80, 0x00, 0x00); // clMaroon
}

QColor IniHighlighter::symbolColour()
{
    return QColor(0xFF, 0x00, 0x00); // clRed
}

void IniHighlighter::highlightBlock(const QString& text)
{
    qsizetype start = 0;
    // Blank and whitespace-only lines get no format; start ends at the first visible character.
    while (start < text.size() && text[start].isSpace())
        ++start;
    if (start >= text.size())
        return;
    const QChar first = text[start];
    if (first == u';' || first == u'#') {
        setFormat(int(start), int(text.size() - start), m_comment);
        return;
    }
    if (first == u'[') {
        // An unclosed header such as "[Main" is coloured to the end of the line; with a "]" the
        // bracket itself is included, since end is one past it.
        const qsizetype close = text.indexOf(u']', start);
        const qsizetype end = close < 0 ? text.size() : close + 1;
        setFormat(int(start), int(end - start), m_section);
        return;
    }
    // Only the first "=" counts: in "a=b=2" the second "=" is value text, not a symbol.
    const qsizetype equals = text.indexOf(u'=', start);
    if (equals < 0)
        return;
    setFormat(int(equals), 1, m_symbol);
    highlightValue(text, equals + 1);
}

void IniHighlighter::highlightValue(const QString& text, qsizetype from)
{
    // Numbers stand alone: the digits of "abc12" are part of a word.
    qsizetype i = from;
    while (i < text.size()) {
        // In "x=12.5 ab3" the run "12.5" turns red, while "ab3" is consumed whole by the word
        // branch, so its digit stays plain. Dots are taken greedily, so "1.2.3" is one red run.
        if (text[i].isDigit() && (i == from || !text[i - 1].isLetter())) {
            qsizetype end = i;
            while (end < text.size() && (text[end].isDigit() || text[end] == u'.'))
                ++end;
            setFormat(int(i), int(end - i), m_symbol);
            i = end;
        } else if (text[i].isLetter() || text[i] == u'_') {
            while (i < text.size() && (text[i].isLetterOrNumber() || text[i] == u'_'))
                ++i;
        } else {
            ++i;
        }
    }
}

} // namespace tv::vdx
