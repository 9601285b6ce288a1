/*
 * Keeps one Windows-1250 buffer per export name in a function-local static map, so each returned
 * pointer stays valid until that export stores again.
 */
#include "frame/ExportTexts.h"

#include "text/Win1250.h"

#include <QByteArray>
#include <map>
#include <string>

namespace tv::zrforms {

namespace {
std::map<std::string, QByteArray>& slots()
{
    static std::map<std::string, QByteArray> texts;
    return texts;
}
} // namespace

const char* ExportTexts::store(const char* exportName, const QString& text)
{
    QByteArray& slot = slots()[exportName];
    slot = text::toWin1250Lossy(text);
    return slot.constData();
}

} // namespace tv::zrforms
