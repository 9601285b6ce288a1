#pragma once

#include "DatabaseBackup.h"

#include <QList>
#include <QString>

namespace tv::config {
class TZRConfig;
}
namespace tv::ini {
class IniFile;
}

namespace tv::backup {

// What the program backs up: its databases as it attaches them (local files,
// or names on the server, whose service manager then does the work) and the
// login for their service manager.
struct BackupPlan
{
    QList<BackupSource> sources;
    QString user;
    QString password;

    static BackupPlan of(const config::TZRConfig& config);
};

// The station's backup settings, section [kopia] of its settings file:
// folder, automatic (0/1, off unless set), keep (newest automatic sets kept).
class BackupSettings final
{
public:
    static constexpr int kDefaultKeep = 14;

    explicit BackupSettings(ini::IniFile& station) : m_station(station) {}

    QString folder() const;
    bool setFolder(const QString& folder);
    bool automatic() const;
    bool setAutomatic(bool on);
    int keep() const; // at least 1
    bool setKeep(int sets);

private:
    ini::IniFile& m_station;
};

} // namespace tv::backup
