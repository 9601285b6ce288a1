/*
 * Checks names that get pasted into SQL: an ASCII letter first, then only ASCII letters, digits,
 * "_" or "$", from 1 to 31 characters. isValid answers the question, and require throws
 * db::FbError carrying refusalMessage. MysysSql's guarded also records that same message.
 */
#include "SqlIdentifier.h"

#include "db/FbError.h"

using namespace Qt::StringLiterals;

namespace tv::sql {

namespace {

bool isAsciiLetter(QChar c)
{
    // Explicit ranges rather than QChar::isLetter, so accented letters are refused.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

bool SqlIdentifier::isValid(const QString& name)
{
    // Example: "1ABC" fails on its first character, while "KVER$2" passes.
    if (name.isEmpty() || name.size() > kMaxLength || !isAsciiLetter(name[0]))
        return false;
    for (const QChar c : name) {
        if (!isAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'_' && c != u'$')
            return false;
    }
    return true;
}

const QString& SqlIdentifier::require(const QString& name)
{
    if (!isValid(name))
        throw db::FbError(refusalMessage(name));
    return name;
}

QString SqlIdentifier::refusalMessage(const QString& name)
{
    return u"Niedozwolona nazwa obiektu bazy danych: \""_s + name + u'"';
}

} // namespace tv::sql
