#include "ini/IniDocument.h"
#include "ini/IniFile.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

// Any bytes as an INI file: decoding, parsing, lookups, an edit and the
// rewritten text parsed again must neither crash nor lose the edit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    tv::ini::IniDocument doc = tv::ini::IniDocument::parse(tv::ini::IniFile::decode(bytes));
    for (const QString& section : doc.sections()) {
        for (const QString& key : doc.keys(section))
            (void)doc.value(section, key);
    }
    if (doc.setValue(u"sql"_s, u"baza"_s, u"x:/y/"_s)) {
        const auto again = tv::ini::IniDocument::parse(doc.toText());
        if (again.value(u"SQL"_s, u"BAZA"_s) != u"x:/y/"_s)
            __builtin_trap();
    }
    return 0;
}
