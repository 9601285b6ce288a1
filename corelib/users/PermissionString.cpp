/*
 * Converts between the DKEY text and the permission flags and level digits, one position per
 * value. decode accepts short or malformed text, reading whatever is missing as not granted or
 * level 0. encode always writes all 35 characters.
 */
#include "PermissionString.h"

using namespace Qt::StringLiterals;

namespace tv::users {

PermissionString PermissionString::decode(const QString& text)
{
    PermissionString result;
    if (text.isEmpty())
        return result;
    // A short text gets "x0000" right after its end. For example, six "." characters become 11
    // characters: permission 7 reads "x" (not granted), and the level positions 31 to 34 lie past
    // the end, so they read 0.
    const QString padded = text.size() < kPermissionCount + 1 ? text + u"x0000"_s : text;
    for (int i = 0; i < kPermissionCount && i < padded.size(); ++i)
        result.permissions[std::size_t(i)] = padded.at(i) == u'.';
    for (int j = 0; j < kLevelCount; ++j) {
        const int at = kPermissionCount + 1 + j;
        const QChar c = at < padded.size() ? padded.at(at) : QChar();
        // Any character other than a digit reads as level 0.
        result.levels[std::size_t(j)] = c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
    }
    return result;
}

PermissionString PermissionString::all()
{
    PermissionString result;
    result.permissions.fill(true);
    return result;
}

QString PermissionString::encode() const
{
    QString text;
    text.reserve(kPermissionCount + 1 + kLevelCount);
    for (const bool granted : permissions)
        text += granted ? u'.' : u',';
    text += u'x';
    for (const int level : levels)
        text += QChar(u'0' + qBound(0, level, 9));
    return text;
}

} // namespace tv::users
