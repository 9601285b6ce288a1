/*
 * Shows an HTML text in the forms library's message window and returns the library's result
 * unchanged. The size code is narrowed to one byte.
 */
#include "ProgramInfoHost.h"

#include "text/Win1250.h"
#include "zrforms.h"

namespace tv::app {

int ProgramInfoHost::showHtml(bool cancel, int sizeCode, const QString& caption, const QString& html,
                              int width, int height)
{
    // The converted temporaries live until the end of the full expression, so their pointers stay
    // valid for the whole call.
    return QDLLHtmlLabel(cancel ? 1 : 0, uint8_t(sizeCode), text::toWin1250Lossy(caption).constData(),
                         text::toWin1250Lossy(html).constData(), width, height);
}

} // namespace tv::app
