/*
 * Formats each text block in one left-to-right pass, where the first rule that matches a character
 * decides its format and how far the scan jumps. Fonts come from memoFont, with the smaller size
 * used for quoted, marked, hashed and symbol runs.
 */
#include "DescriptionHighlighter.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {
const QString kSymbols = u" ,;:.(){}[]=-*/^%<>#"_s;
constexpr int kSmallPoints = 8;
} // namespace

DescriptionHighlighter::DescriptionHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
{
    const QFont small = memoFont(kSmallPoints);
    m_blueBold.setForeground(Qt::blue);
    m_blueBold.setFontWeight(QFont::Bold);
    m_number.setForeground(Qt::red);
    m_number.setFontWeight(QFont::Bold);
    m_quoted.setForeground(Qt::blue);
    m_quoted.setFont(small);
    m_symbol.setForeground(Qt::red);
    m_symbol.setFont(small);
    m_marked.setForeground(Qt::black);
    m_marked.setBackground(Qt::yellow);
    m_marked.setFont(small);
    m_hashed.setFont(small);
    m_hashed.setForeground(QColor(128, 0, 0));
    m_hashed.setFontWeight(QFont::Bold);
}

DescriptionHighlighter* DescriptionHighlighter::attach(QPlainTextEdit* memo)
{
    memo->setFont(memoFont());
    return new DescriptionHighlighter(memo->document());
}

QFont DescriptionHighlighter::memoFont(int points)
{
    QFont font(u"Courier New"_s, points);
    font.setStyleHint(QFont::Monospace);
    return font;
}

bool DescriptionHighlighter::isSymbol(QChar c)
{
    return kSymbols.contains(c);
}

qsizetype DescriptionHighlighter::closing(const QString& text, qsizetype from, QChar mark)
{
    return text.indexOf(mark, from + 1);
}

void DescriptionHighlighter::highlightBlock(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        // A comment takes the rest of the line, so marks after it are not scanned.
        if (c == u'/' && i + 1 < n && text.at(i + 1) == u'/') {
            setFormat(int(i), int(n - i), m_blueBold);
            return;
        }
        if (c == u'{') {
            const qsizetype end = closing(text, i, u'}');
            // An unclosed brace colours to the end of the line: in "a {b", i = 2 and last = n-1 =
            // 3, so 2 characters are formatted.
            const qsizetype last = end < 0 ? n - 1 : end;
            setFormat(int(i), int(last - i + 1), m_blueBold);
            i = last + 1;
            continue;
        }
        if (c == u'"' || c == u'^' || c == u'#') {
            const qsizetype end = closing(text, i, c);
            // Without a closing mark the character falls through: a lone '#' or '^' is then
            // coloured as a symbol, while a lone '"' stays plain.
            if (end > 0) {
                const QTextCharFormat& format = c == u'"' ? m_quoted : c == u'^' ? m_marked : m_hashed;
                setFormat(int(i), int(end - i + 1), format);
                i = end + 1;
                continue;
            }
        }
        if (c.isDigit()) {
            qsizetype end = i;
            // A digit run is formatted whole: in "x 12;" characters 2 and 3 become red bold, and
            // the scan resumes at the ';'.
            while (end < n && text.at(end).isDigit())
                ++end;
            setFormat(int(i), int(end - i), m_number);
            i = end;
            continue;
        }
        if (isSymbol(c))
            setFormat(int(i), 1, m_symbol);
        ++i;
    }
}

} // namespace tv::app
