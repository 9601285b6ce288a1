#pragma once

#include "schema/InstallationReport.h"

#include <QStringList>
#include <QTextStream>

namespace tv::tools {

// The command line of tvdbtool: "create" or "check", the place of the
// databases (--dir FOLDER for the embedded engine, --server PREFIX for a
// server), the login user (--user, default $TERVANA_FB_USER or SYSDBA) and
// the password from $TERVANA_FB_PASSWORD or, with --password-stdin, from
// the first line of standard input (never from the command line).
class DbToolCommand final
{
public:
    enum ExitCode
    {
        Ok = 0,
        Failed = 1,
        Usage = 2
    };

    DbToolCommand(QTextStream& out, QTextStream& err);

    int run(const QStringList& arguments);

private:
    void createFirstAdministrator(const QString& mainName, const QString& user, const QString& password,
                                  schema::InstallationReport& report);

    QTextStream& m_out;
    QTextStream& m_err;
};

} // namespace tv::tools
