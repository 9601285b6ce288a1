#pragma once

#include "DatabaseInfoText.h"
#include "InfoHost.h"

#include <QString>
#include <utility>

namespace tv::db {
class FbConnection;
}

namespace tv::sql {

// Information texts. The window itself belongs to the forms library
// (QDLLHtmlLabel); the host shows it.
class TZR_Info final
{
public:
    TZR_Info() = default;

    // Not owned; null: nothing is shown.
    void setHost(InfoHost* host) { m_host = host; }
    void setNumberFormatter(NumberPatternFormatter format) { m_format = std::move(format); }

    // Passes everything to the HTML information window; 0 when none is bound.
    int ShowHtml(bool cancel, int sizeCode, const QString& caption, const QString& html, int width,
                 int height);

    // Shows the names and sizes of the databases in use (photo and file may
    // be null when not used) and answers the text it showed.
    QString ShowDatabaseInfo(db::FbConnection& mainDb, db::FbConnection* photoDb, db::FbConnection* fileDb);

private:
    InfoHost* m_host = nullptr;
    NumberPatternFormatter m_format = formatNumberPattern;
};

} // namespace tv::sql
