/*
 * Shows the sizes of the databases in use through the bound host. Each connection gives its name
 * and size, databaseInfoHtml turns them into HTML with the number formatter, and ShowHtml passes
 * that to the host's information window.
 */
#include "TZR_Info.h"

#include "db/FbConnection.h"

using namespace Qt::StringLiterals;

namespace tv::sql {

namespace {

DatabaseSizeEntry entryOf(db::FbConnection& connection)
{
    return {connection.databaseName(), connection.info().sizeInBytes()};
}

} // namespace

int TZR_Info::ShowHtml(bool cancel, int sizeCode, const QString& caption, const QString& html, int width,
                       int height)
{
    // Without a host nothing is shown and the answer is 0.
    return m_host ? m_host->showHtml(cancel, sizeCode, caption, html, width, height) : 0;
}

QString TZR_Info::ShowDatabaseInfo(db::FbConnection& mainDb, db::FbConnection* photoDb,
                                   db::FbConnection* fileDb)
{
    std::optional<DatabaseSizeEntry> photo;
    std::optional<DatabaseSizeEntry> file;
    if (photoDb)
        photo = entryOf(*photoDb);
    if (fileDb)
        file = entryOf(*fileDb);
    const QString html = databaseInfoHtml(entryOf(mainDb), photo, file, m_format);
    // The window's answer is not used, and the HTML is returned even when no host showed it.
    ShowHtml(false, 2, u"Informacje o bazach danych"_s, html, 0, 0);
    return html;
}

} // namespace tv::sql
