#pragma once

#include <QString>

namespace tv::schema {

// True for "host:/path" and "host/port:/path" names that a database server
// resolves; false for a plain file path that the embedded engine opens.
bool isServerPath(const QString& name);

// Prefix (a folder ending with "/" or a server prefix) + file name.
QString databaseName(const QString& prefix, const QString& fileName);

// The folder the single-station installation keeps its databases in:
// the application-data folder ($TERVANA_DATA_DIR or the XDG data folder)
// + "quorixsoft/tvk51s/bazy/".
QString defaultLocalDatabaseFolder();

} // namespace tv::schema
