/*
 * Decides whether a database name goes to a server and builds database names from a prefix.
 */
#include "DatabasePaths.h"

#include "config/AppFolders.h"

using namespace Qt::StringLiterals;

namespace tv::schema {

bool isServerPath(const QString& name)
{
    const qsizetype colon = name.indexOf(u':');
    if (colon <= 0)
        return false;
    // A host never contains "/" before its colon except as "host/port".
    const QString host = name.left(colon);
    const qsizetype slash = host.indexOf(u'/');
    // "srv/3050:/db/x.fdb" gives host "srv/3050" with port 3050, so true; "./a/b:c" has "a/b"
    // after its slash, which is no number, so false.
    return slash < 0 || (slash > 0 && host.mid(slash + 1).toInt() > 0 && !host.startsWith(u'/'));
}

QString databaseName(const QString& prefix, const QString& fileName)
{
    return prefix + fileName;
}

QString defaultLocalDatabaseFolder()
{
    return config::AppFolders::applicationData() + u"quorixsoft/tvk51s/bazy/"_s;
}

} // namespace tv::schema
