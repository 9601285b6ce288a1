/*
 * Gives each test a fresh dialect-1 file database with the program's structure, a query and
 * transaction on it, and a TVostekPlus whose configuration names them and a temporary folder
 * inside the fixture's folder. The fake opener and folder picker are members, so they are
 * installed for the whole test. TearDown releases in reverse order of dependence. storeFile writes
 * a PLIKI row directly and returns the id the row got.
 */
#pragma once

#include "EmbeddedDb.h"
#include "FakeDocumentOpener.h"
#include "FakeFolderPicker.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "schema/SchemaInstaller.h"
#include "services/TVostekPlus.h"

#include <gtest/gtest.h>
#include <memory>

namespace tv::test {

// A fresh file database (dialect 1) with the program's structure, a services
// object whose configuration names it and a temporary folder under the
// test's own folder, and the desktop's opener and folder chooser replaced.
class FileDbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_fileDb = std::make_unique<EmbeddedDb>(1, QStringLiteral("bazaplikow.fdb"));
        if (!m_fileDb->isReady())
            GTEST_SKIP() << "embedded engine not usable: " << m_fileDb->error().toStdString();
        try {
            schema::SchemaInstaller(m_fileDb->connection()).install(schema::DatabaseKind::File);
        } catch (const db::FbError& e) {
            // A schema failure is fatal, so the test body does not run against a half-built
            // structure.
            FAIL() << e.message().toStdString();
        }
        m_fileTransaction = std::make_unique<db::FbTransaction>(m_fileDb->connection());
        m_fileQuery = std::make_unique<db::FbQuery>(m_fileDb->connection(), *m_fileTransaction);
        m_services = std::make_unique<TVostekPlus>();
        auto& config = m_services->Config;
        config.FileDb = &m_fileDb->connection();
        config.FileQuery = m_fileQuery.get();
        config.TempFolder = m_fileDb->dir().filePath(QStringLiteral("quorix_temporary/"));
        // Permissions and log kinds are set after the configuration names the database.
        m_services->Users.SetProgramPermissions();
        m_services->Log.SetProgramKinds();
    }

    void TearDown() override
    {
        // The services go first because their configuration holds raw pointers to the query and
        // the connection.
        m_services.reset();
        m_fileQuery.reset();
        m_fileTransaction.reset();
        // The database goes last, after every object that uses its attachment.
        m_fileDb.reset();
    }

    // Stores a row of PLIKI directly; content null stores no blob.
    int storeFile(int idp, const QString& nazwa, const QString& orgName, int alevel,
                  const std::optional<QByteArray>& content = QByteArray("zawartość"))
    {
        m_fileQuery->runFresh(
            QStringLiteral("insert into pliki (idp, nazwa, orgfilename, rozmiar, alevel, px) "
                           "values (:idp, :n, :o, :r, :a, :px)"),
            [&](db::FbQuery& q) {
                q.param(QStringLiteral("idp")).setValue(idp);
                q.param(QStringLiteral("n")).setValue(nazwa);
                q.param(QStringLiteral("o")).setValue(orgName);
                // The size is the blob's length, or 0 when no blob is stored.
                q.param(QStringLiteral("r")).setValue(content ? content->size() : 0);
                q.param(QStringLiteral("a")).setValue(alevel);
                if (content)
                    q.param(QStringLiteral("px")).setValue(*content);
                else
                    q.param(QStringLiteral("px")).setNull();
            });
        // The largest id is taken as the new row's id.
        m_fileQuery->beginFresh(QStringLiteral("select max(id) from pliki"));
        m_fileQuery->exec();
        const int id = m_fileQuery->field(0).toInt();
        // The commit ends the transaction the select ran in, so other attachments see the row.
        m_fileTransaction->commit();
        return id;
    }

    std::unique_ptr<EmbeddedDb> m_fileDb;
    std::unique_ptr<db::FbTransaction> m_fileTransaction;
    std::unique_ptr<db::FbQuery> m_fileQuery;
    std::unique_ptr<TVostekPlus> m_services;
    FakeDocumentOpener m_opener;
    // Declared last, the fakes are uninstalled before anything else is destroyed.
    FakeFolderPicker m_folders;
};

} // namespace tv::test
