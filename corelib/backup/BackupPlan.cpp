/*
 * Turns the configuration into the list of databases to back up, and reads or writes the station's
 * [kopia] settings. The main database is always listed; the photo and file databases only when the
 * configuration uses them.
 */
#include "BackupPlan.h"

#include "BackupFiles.h"
#include "config/TZRConfig.h"
#include "db/FbConnection.h"
#include "ini/IniFile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace tv::backup {

namespace {
const QString kSection = u"kopia"_s;
} // namespace

BackupPlan BackupPlan::of(const config::TZRConfig& config)
{
    BackupPlan plan;
    const QString prefix = config.ServerMode ? config.ServerPath : config.LocalDbFolder;
    // A database attached at the time is backed up under the name it was attached with; otherwise
    // the server path or local folder is joined directly with the file name. The last field, e.g.
    // "tvk5" from "tvk5.fdb", is the database part BackupSet puts in file names.
    const auto add = [&](const db::FbConnection* connection, const QString& fileName, const QString& title) {
        QString name = connection ? connection->databaseName() : QString();
        if (name.isEmpty())
            name = prefix + fileName;
        plan.sources.append({title, name, QFileInfo(fileName).completeBaseName()});
    };
    add(config.MainDb, u"tvk5.fdb"_s, u"bazy głównej"_s);
    if (config.UsePhotoDb)
        add(config.PhotoDb, u"fotobase.fdb"_s, u"bazy grafik"_s);
    if (config.UseFileDb)
        add(config.FileDb, u"bazaplikow.fdb"_s, u"bazy plików"_s);
    plan.user = config.DatabaseUser;
    plan.password = config.DatabasePassword;
    // The embedded engine checks no password, but its service manager wants a name.
    if (plan.user.isEmpty() && !config.ServerMode)
        plan.user = BackupFiles::kLocalUser;
    return plan;
}

QString BackupSettings::folder() const
{
    return m_station.readString(kSection, u"folder"_s);
}

bool BackupSettings::setFolder(const QString& folder)
{
    return m_station.writeString(kSection, u"folder"_s, folder);
}

bool BackupSettings::automatic() const
{
    return m_station.readBool(kSection, u"automatic"_s, false);
}

bool BackupSettings::setAutomatic(bool on)
{
    return m_station.writeBool(kSection, u"automatic"_s, on);
}

int BackupSettings::keep() const
{
    // A stored keep of 0 or less reads as 1, so prune never removes every automatic set.
    return qMax(1, m_station.readInteger(kSection, u"keep"_s, kDefaultKeep));
}

bool BackupSettings::setKeep(int sets)
{
    // Clamped the same way, so the file never holds a value below 1.
    return m_station.writeInteger(kSection, u"keep"_s, qMax(1, sets));
}

} // namespace tv::backup
