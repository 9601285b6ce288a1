#pragma once

#include "DbErrorHandler.h"
#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QString>
#include <QStringList>

namespace tv {
class TVostekPlus;
namespace config {
class ConfigHost;
class InstallSettings;
} // namespace config
} // namespace tv

namespace tv::app {

// The main data module: owns the three database connections with their
// transaction and general-purpose query, and configures the services object
// for this program before anything is opened.
class TPDM final
{
    Q_DISABLE_COPY_MOVE(TPDM)

public:
    TPDM(TVostekPlus& services, const config::InstallSettings& install, config::ConfigHost* host);

    // Fills the configuration, the permission names and the event kinds in
    // the designed order, then runs Prepare.
    void DataModuleCreate();

    static constexpr int ProgramDbVersion = 5;

    // When the product table lacks the metric columns, shows the update
    // script for the user to run; true means an update window was shown and
    // the program must end. Throws db::FbError when the column test fails.
    bool StructureUpdate();
    static QStringList structureUpdateScript();

    db::FbConnection pFIBDatabase1;
    db::FbTransaction pFIBTransaction1{pFIBDatabase1};
    db::FbQuery pFIBQueryP1{pFIBDatabase1, pFIBTransaction1};
    db::FbConnection pFIBDatabaseFOTO;
    db::FbTransaction pFIBTransactionFOTO{pFIBDatabaseFOTO};
    db::FbQuery pFIBQueryFOTO{pFIBDatabaseFOTO, pFIBTransactionFOTO};
    db::FbConnection pFIBDatabaseFILE;
    db::FbTransaction pFIBTransactionFILE{pFIBDatabaseFILE};
    db::FbQuery pFIBQueryFILE{pFIBDatabaseFILE, pFIBTransactionFILE};
    DbErrorHandler pFibErrorHandler1;

private:
    TVostekPlus& m_services;
    const config::InstallSettings& m_install;
    config::ConfigHost* m_host = nullptr;
};

} // namespace tv::app
