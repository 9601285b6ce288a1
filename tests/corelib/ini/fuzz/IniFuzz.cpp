#include "ini/IniDocument.h"
#include "ini/IniFile.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

// Any bytes as an INI file: decoding, parsing, lookups, an edit and the
// rewritten text parsed again must neither crash nor lose the edit; a value
// made of the same bytes (blanks and quotes at its ends included) reads back
// as it was written.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = tv::ini::IniFile::decode(bytes);
    tv::ini::IniDocument doc = tv::ini::IniDocument::parse(text);
    for (const QString& section : doc.sections()) {
        for (const QString& key : doc.keys(section))
            (void)doc.value(section, key);
    }
    if (doc.setValue(u"sql"_s, u"baza"_s, u"x:/y/"_s)) {
        const auto again = tv::ini::IniDocument::parse(doc.toText());
        if (again.value(u"SQL"_s, u"BAZA"_s) != u"x:/y/"_s)
            __builtin_trap();
    }
    QString value = text.left(200);
    value.remove(u'\r').remove(u'\n');
    if (doc.setValue(u" set "_s, u"g1"_s, value)) {
        const auto again = tv::ini::IniDocument::parse(doc.toText());
        if (again.value(u"SET"_s, u"g1 "_s) != value)
            __builtin_trap();
    }
    return 0;
}
