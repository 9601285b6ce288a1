#pragma once

#include <QString>

namespace tv::sql {

// The window side of the information texts: the forms library's HTML
// information window (QDLLHtmlLabel). The program supplies the real host,
// tests a recording one.
class InfoHost
{
public:
    virtual ~InfoHost() = default;

    // 1 for OK.
    virtual int showHtml(bool cancel, int sizeCode, const QString& caption, const QString& html, int width,
                         int height) = 0;
};

} // namespace tv::sql
