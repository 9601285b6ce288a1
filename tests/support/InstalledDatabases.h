#pragma once

#include "TempDir.h"
#include "db/FbConnection.h"
#include "schema/DatabaseDef.h"

#include <QString>
#include <memory>

namespace tv::test {

// The three databases of an installation, created by the schema creator in
// a private temporary folder on the embedded engine.
class InstalledDatabases final
{
    Q_DISABLE_COPY_MOVE(InstalledDatabases)

public:
    InstalledDatabases();

    bool isReady() const { return m_ready; }
    const QString& error() const { return m_error; }

    QString prefix() const { return m_dir.path(); }
    QString path(schema::DatabaseKind kind) const;
    std::unique_ptr<db::FbConnection> open(schema::DatabaseKind kind) const;

    static QString user();
    static QString password();

private:
    TempDir m_dir;
    bool m_ready = false;
    QString m_error;
};

} // namespace tv::test
