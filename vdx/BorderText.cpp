/*
 * Turns Windows-1250 text from the library border into a QString through the shared text helper.
 */
#include "BorderText.h"

#include "text/Win1250.h"

namespace tv::vdx {

QString hostText(const char* text)
{
    return tv::text::fromWin1250(text);
}

} // namespace tv::vdx
