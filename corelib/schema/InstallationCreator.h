#pragma once

#include "InstallationReport.h"

#include <QString>

namespace tv::schema {

// Creates the three databases of an installation at a prefix: a local
// folder (embedded engine, created when missing) or a server prefix such
// as "localhost:/srv/tervana/".
class InstallationCreator final
{
public:
    enum class Existing
    {
        Refuse, // any local file already there: nothing is created
        Keep    // create only the missing ones (the program's first start)
    };

    InstallationCreator(QString prefix, QString user, QString password);

    InstallationReport create(Existing existing = Existing::Refuse) const;

private:
    QString m_prefix;
    QString m_user;
    QString m_password;
};

} // namespace tv::schema
