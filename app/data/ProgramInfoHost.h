#pragma once

#include "sql/InfoHost.h"

namespace tv::app {

// The information texts in the forms library's HTML message window.
class ProgramInfoHost final : public sql::InfoHost
{
public:
    int showHtml(bool cancel, int sizeCode, const QString& caption, const QString& html, int width,
                 int height) override;
};

} // namespace tv::app
