#pragma once

#include "DatabaseDef.h"
#include "InstallationReport.h"

#include <QString>
#include <QStringList>

namespace tv::db {
class FbConnection;
}

namespace tv::schema {

// Checks the three databases at a prefix: file present (local only),
// attachable, dialect, every table, generator, trigger, procedure and index
// of the creation scripts, and version 5 in KVER row 555.
class InstallationChecker final
{
public:
    InstallationChecker(QString prefix, QString user, QString password);

    InstallationReport check() const;

private:
    void checkDatabase(const DatabaseDef& def, InstallationReport& report) const;
    void checkObjects(db::FbConnection& connection, DatabaseKind kind, const QString& name,
                      InstallationReport& report) const;
    void checkVersion(db::FbConnection& connection, const QString& name, InstallationReport& report) const;

    QString m_prefix;
    QString m_user;
    QString m_password;
};

} // namespace tv::schema
