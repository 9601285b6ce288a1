#pragma once

#include "DatabaseInfoText.h"

#include <QString>
#include <functional>
#include <utility>

namespace tv::db {
class FbConnection;
}

namespace tv::sql {

// Information texts. The window itself belongs to the forms library
// (QDLLHtmlLabel); its binding is handed in as the show function.
class TZR_Info final
{
public:
    // (cancel flag, size code, caption, HTML text, width, height) -> 1 for OK.
    using ShowHtmlFunction = std::function<int(bool cancel, int sizeCode, const QString& caption,
                                               const QString& html, int width, int height)>;

    TZR_Info() = default;

    void setShowHtml(ShowHtmlFunction show) { m_showHtml = std::move(show); }
    void setNumberFormatter(NumberPatternFormatter format) { m_format = std::move(format); }

    // Passes everything to the HTML information window; 0 when none is bound.
    int ShowHtml(bool cancel, int sizeCode, const QString& caption, const QString& html, int width,
                 int height);

    // Shows the names and sizes of the databases in use (photo and file may
    // be null when not used) and answers the text it showed.
    QString ShowDatabaseInfo(db::FbConnection& mainDb, db::FbConnection* photoDb, db::FbConnection* fileDb);

private:
    ShowHtmlFunction m_showHtml;
    NumberPatternFormatter m_format = formatNumberPattern;
};

} // namespace tv::sql
