/*
 * Splits a script in one pass over its characters. Quoted text and comments are jumped over whole,
 * and each occurrence of the current terminator ends a statement. Each statement loses its leading
 * comments and whitespace. SET TERM switches the terminator and is dropped, as are COMMIT and SET
 * SQL DIALECT. Text after the last terminator becomes a final statement under the same rules.
 */
#include "SqlScript.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace tv::schema {

namespace {

// i is at the opening quote; a doubled quote stands for one quote inside. In 'it''s' the pair is
// skipped and the result is just past the last quote. An unclosed literal runs to the end of the
// text.
qsizetype skipQuoted(const QString& text, qsizetype i)
{
    const QChar quote = text[i];
    for (++i; i < text.size(); ++i) {
        if (text[i] == quote) {
            if (i + 1 < text.size() && text[i + 1] == quote) {
                ++i;
                continue;
            }
            return i + 1;
        }
    }
    return text.size();
}

// Index just past a comment starting at i, or i when none starts there.
qsizetype skipComment(const QString& text, qsizetype i)
{
    // mid clamps at the end, so at the last character two is one character long and matches
    // neither form.
    const QStringView two = QStringView(text).mid(i, 2);
    if (two == u"--") {
        // A line comment ends after its newline; one on the last line runs to the end of the text.
        const qsizetype end = text.indexOf(u'\n', i);
        return end < 0 ? text.size() : end + 1;
    }
    if (two == u"/*") {
        const qsizetype end = text.indexOf(u"*/", i + 2);
        return end < 0 ? text.size() : end + 2;
    }
    return i;
}

QString stripLeadingComments(const QString& statement)
{
    qsizetype i = 0;
    while (i < statement.size()) {
        if (statement[i].isSpace()) {
            ++i;
            continue;
        }
        const qsizetype next = skipComment(statement, i);
        // Stops at the first character that is neither blank nor the start of a comment.
        if (next == i)
            break;
        i = next;
    }
    return statement.mid(i).trimmed();
}

bool isClientCommand(const QString& statement)
{
    static const QRegularExpression re(u"^(COMMIT(\\s+WORK)?|SET\\s+SQL\\s+DIALECT\\s+\\d+)$"_s,
                                       QRegularExpression::CaseInsensitiveOption);
    // simplified collapses whitespace, so "SET  SQL\nDIALECT 3" and "commit work" match; any other
    // word after them does not.
    return re.match(statement.simplified()).hasMatch();
}

} // namespace

QStringList SqlScript::split(const QString& script)
{
    static const QRegularExpression setTerm(u"^SET\\s+TERM\\s+(\\S+)"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    QString terminator = u";"_s;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < script.size()) {
        const QChar c = script[i];
        if (c == u'\'' || c == u'"') {
            i = skipQuoted(script, i);
            continue;
        }
        if (const qsizetype next = skipComment(script, i); next != i) {
            i = next;
            continue;
        }
        // The terminator may be several characters long, so the whole string is compared at i.
        if (!QStringView(script).mid(i).startsWith(terminator)) {
            ++i;
            continue;
        }
        const QString statement = stripLeadingComments(script.mid(start, i - start));
        i += terminator.size();
        start = i;
        if (statement.isEmpty())
            continue;
        // Example: under ";" the text "SET TERM ^ ;" yields "SET TERM ^". The terminator becomes
        // "^", and a procedure body's inner semicolons stay in one statement until the next "^".
        if (const auto m = setTerm.match(statement); m.hasMatch()) {
            terminator = m.captured(1);
            continue;
        }
        if (!isClientCommand(statement))
            out.append(statement);
    }
    const QString rest = stripLeadingComments(script.mid(start));
    if (!rest.isEmpty() && !isClientCommand(rest) && !setTerm.match(rest).hasMatch())
        out.append(rest);
    return out;
}

} // namespace tv::schema
