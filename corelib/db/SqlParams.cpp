/*
 * Copies a statement character by character into out.sql, turning each :name into a ? and
 * recording the names in order. Quoted runs and comments are copied whole, so a colon or question
 * mark inside them is not taken as a marker. Example: "where a = :id and b = ?" gives "where a = ?
 * and b = ?" with the names "ID" and "".
 */
#include "SqlParams.h"

namespace tv::db {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Index just past the quoted run that starts at i with quote.
qsizetype skipQuoted(const QString& sql, qsizetype i, QChar quote)
{
    // An unterminated quote runs to the end of the text.
    for (++i; i < sql.size(); ++i) {
        if (sql[i] == quote) {
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                ++i; // doubled quote inside the run
                continue;
            }
            return i + 1;
        }
    }
    return sql.size();
}

} // namespace

ParsedSql parseSqlParams(const QString& sql)
{
    ParsedSql out;
    out.sql.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        qsizetype end = i + 1;
        if (c == u'\'' || c == u'"') {
            end = skipQuoted(sql, i, c);
        } else if (c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
            // The comment is copied up to its newline; the newline itself is copied on the next
            // pass.
            end = sql.indexOf(u'\n', i);
            end = end < 0 ? sql.size() : end;
        } else if (c == u'/' && i + 1 < sql.size() && sql[i + 1] == u'*') {
            end = sql.indexOf(u"*/", i + 2);
            end = end < 0 ? sql.size() : end + 2;
        } else if (c == u'?') {
            out.names.append(QString());
        } else if (c == u':' && i + 1 < sql.size() && isNameChar(sql[i + 1])) {
            end = i + 1;
            while (end < sql.size() && isNameChar(sql[end]))
                ++end;
            // Names are upper-cased, so :id and :ID refer to the same parameter.
            out.names.append(sql.mid(i + 1, end - i - 1).toUpper());
            out.sql.append(u'?');
            i = end;
            continue;
        }
        out.sql.append(QStringView(sql).mid(i, end - i));
        i = end;
    }
    return out;
}

} // namespace tv::db
