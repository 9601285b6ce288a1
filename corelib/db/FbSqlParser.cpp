/*
 * Rewrites statement text for the client API. It scans one character at a time and copies string
 * literals, quoted names and comments unchanged. Each ":name" becomes "?" and its uppercased name
 * is recorded, while a literal "?" records an empty name. holdsProcedureLanguage is a separate
 * check that lets the caller skip this parse for statements whose ":name" belongs to the server.
 */
#include "FbSqlParser.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace tv::db {

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Index just past a quoted run starting at i (quote doubled inside).
qsizetype skipQuoted(const QString& sql, qsizetype i, QChar quote)
{
    // A doubled quote is an escaped quote: in 'it''s' the scan stops past the final quote. An
    // unterminated run ends at the end of the text.
    for (++i; i < sql.size(); ++i) {
        if (sql[i] != quote)
            continue;
        if (i + 1 < sql.size() && sql[i + 1] == quote) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return sql.size();
}

} // namespace

FbParsedSql parseNamedParams(const QString& sql)
{
    FbParsedSql result;
    result.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        qsizetype end = i + 1;
        if (c == u'\'' || c == u'"') {
            end = skipQuoted(sql, i, c);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            // A line comment runs up to the newline, which the next step copies. Without a newline
            // it runs to the end.
            end = sql.indexOf(u'\n', i);
            end = end < 0 ? n : end;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            end = sql.indexOf(u"*/"_s, i + 2);
            end = end < 0 ? n : end + 2;
        } else if (c == u'?') {
            // An empty entry keeps names at one per marker, so position i of names matches the
            // i-th "?".
            result.names << QString();
        } else if (c == u':' && i + 1 < n && isNameStart(sql[i + 1])) {
            end = i + 2;
            while (end < n && isNamePart(sql[end]))
                ++end;
            result.names << sql.mid(i + 1, end - i - 1).toUpper();
            result.sql += u'?';
            i = end;
            continue;
        }
        result.sql += QStringView(sql).mid(i, end - i);
        i = end;
    }
    return result;
}

bool holdsProcedureLanguage(const QString& sql)
{
    // Anchored after leading whitespace, and \b keeps a word such as "CREATED" from matching.
    static const QRegularExpression pattern(u"^\\s*(CREATE|ALTER|RECREATE|EXECUTE\\s+BLOCK)\\b"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(sql).hasMatch();
}

} // namespace tv::db
