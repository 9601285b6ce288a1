#include "TextResults.h"

#include "text/Win1250.h"

#include <QByteArray>
#include <map>
#include <string>

namespace tv::vdx {

namespace {

// Function-local static: destroyed, and the texts freed, when the library unloads.
std::map<std::string, QByteArray>& slots()
{
    static std::map<std::string, QByteArray> texts;
    return texts;
}

} // namespace

const char* TextResults::store(const char* exportName, const QString& text)
{
    // Inputs refuse what Windows-1250 cannot hold, so the lossy form never loses anything here.
    QByteArray& slot = slots()[exportName];
    slot = tv::text::toWin1250Lossy(text);
    return slot.constData();
}

const char* TextResults::current(const char* exportName)
{
    return slots()[exportName].constData();
}

} // namespace tv::vdx
