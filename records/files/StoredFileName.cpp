/*
 * Reduces a stored file name to its last path part and refuses parts that are empty, "." or "..",
 * contain control characters, or are longer than kMaxBytes in UTF-8. Each refusal can leave a user
 * message in the optional why.
 */
#include "StoredFileName.h"

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {

bool hasControlCharacter(const QString& name)
{
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // Refuses C0 codes below 0x20, DEL and the C1 range 0x80 to 0x9F.
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            return true;
    }
    return false;
}

std::optional<QString> refuse(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return std::nullopt;
}

} // namespace

std::optional<QString> StoredFileName::baseName(const QString& stored, QString* why)
{
    // lastIndexOf gives -1 when the separator is absent, so cut + 1 is 0 and the whole text stays;
    // "C:\docs\a.txt" gives "a.txt".
    const qsizetype cut = qMax(stored.lastIndexOf(u'/'), stored.lastIndexOf(u'\\'));
    const QString name = stored.mid(cut + 1);
    if (name.isEmpty() || name == u"."_s || name == u".."_s)
        return refuse(why, u"Zapisana nazwa pliku \""_s + stored + u"\" nie wskazuje pliku."_s);
    if (hasControlCharacter(name))
        return refuse(why, u"Zapisana nazwa pliku zawiera znaki sterujące; pliku nie zapisano."_s);
    // Counted in UTF-8 bytes, so 128 two-byte letters make 256 bytes and are refused.
    if (name.toUtf8().size() > kMaxBytes)
        return refuse(
            why, u"Zapisana nazwa pliku jest dłuższa niż %1 bajtów; pliku nie zapisano."_s.arg(kMaxBytes));
    // On success *why is emptied so no older message is left behind.
    if (why)
        why->clear();
    return name;
}

} // namespace tv::records
