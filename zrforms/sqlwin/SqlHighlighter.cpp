/*
 * Colours SQL one text block at a time: each rule's pattern runs over the block, and every match
 * gets that rule's format. The rules run in a fixed order, and later ones overwrite earlier
 * formats on the same characters, so strings and comments win over keywords and numbers inside
 * them. No block state is kept, so a string or comment never carries over to the next line.
 */
#include "sqlwin/SqlHighlighter.h"

#include <QColor>
#include <QTextCharFormat>

namespace tv::zrforms {

using namespace Qt::StringLiterals;

namespace {
QTextCharFormat charFormat(const QColor& colour, bool bold = false, bool italic = false)
{
    QTextCharFormat f;
    f.setForeground(colour);
    if (bold)
        f.setFontWeight(QFont::Bold);
    f.setFontItalic(italic);
    return f;
}
} // namespace

// Built once on first use and shared by every highlighter.
const QStringList& SqlHighlighter::keywords()
{
    static const QStringList words = {
        u"ADD"_s,      u"ALL"_s,       u"ALTER"_s, u"AND"_s,      u"ANY"_s,   u"AS"_s,         u"ASC"_s,
        u"AVG"_s,      u"BETWEEN"_s,   u"BY"_s,    u"CASE"_s,     u"CAST"_s,  u"COUNT"_s,      u"CREATE"_s,
        u"CROSS"_s,    u"DELETE"_s,    u"DESC"_s,  u"DISTINCT"_s, u"DROP"_s,  u"ELSE"_s,       u"END"_s,
        u"EXISTS"_s,   u"FIRST"_s,     u"FROM"_s,  u"FULL"_s,     u"GROUP"_s, u"HAVING"_s,     u"IN"_s,
        u"INNER"_s,    u"INSERT"_s,    u"INTO"_s,  u"IS"_s,       u"JOIN"_s,  u"LEFT"_s,       u"LIKE"_s,
        u"MAX"_s,      u"MIN"_s,       u"NOT"_s,   u"NULL"_s,     u"ON"_s,    u"OR"_s,         u"ORDER"_s,
        u"OUTER"_s,    u"RIGHT"_s,     u"ROWS"_s,  u"SELECT"_s,   u"SET"_s,   u"SKIP"_s,       u"SOME"_s,
        u"STARTING"_s, u"SUM"_s,       u"TABLE"_s, u"THEN"_s,     u"UNION"_s, u"UPDATE"_s,     u"UPPER"_s,
        u"VALUES"_s,   u"VIEW"_s,      u"WHEN"_s,  u"WHERE"_s,    u"WITH"_s,  u"CONTAINING"_s, u"COALESCE"_s,
        u"EXTRACT"_s,  u"SUBSTRING"_s, u"TRIM"_s};
    return words;
}

SqlHighlighter::SqlHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document),
      m_keyword(u"\\b("_s + keywords().join(u'|') + u")\\b"_s, QRegularExpression::CaseInsensitiveOption)
{
}

void SqlHighlighter::highlightBlock(const QString& text)
{
    // The word boundary at the start keeps digits inside names such as t1 uncoloured, while 1.5
    // matches as a whole.
    static const QRegularExpression number(u"\\b[0-9]+(\\.[0-9]+)?\\b"_s);
    // Colours bound names such as :day, the form LogStatement's parameters take.
    static const QRegularExpression parameter(u":[A-Za-z_][A-Za-z0-9_]*"_s);
    // The closing quote is optional, so an unclosed string is coloured to the end of the line.
    static const QRegularExpression quoted(u"'[^']*'?"_s);
    static const QRegularExpression lineComment(u"--[^\\n]*"_s);
    const struct
    {
        const QRegularExpression& pattern;
        QTextCharFormat format;
    } rules[] = {{m_keyword, charFormat(Qt::darkBlue, true)},
                 {number, charFormat(Qt::darkMagenta)},
                 {parameter, charFormat(Qt::darkCyan, true)},
                 {quoted, charFormat(Qt::darkRed)},
                 {lineComment, charFormat(Qt::darkGreen, false, true)}};
    for (const auto& rule : rules) {
        auto it = rule.pattern.globalMatch(text);
        while (it.hasNext()) {
            const auto match = it.next();
            setFormat(int(match.capturedStart()), int(match.capturedLength()), rule.format);
        }
    }
}

} // namespace tv::zrforms
