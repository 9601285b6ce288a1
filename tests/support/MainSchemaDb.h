#pragma once

#include "EmbeddedDb.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "schema/SchemaInstaller.h"

#include <gtest/gtest.h>
#include <memory>

namespace tv::test {

// A fresh main database (dialect 3) with the program's structure, and the
// general-purpose query the program works through (MainQuery): a query and
// its transaction on the fixture's attachment.
class MainSchemaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db = std::make_unique<EmbeddedDb>(3, QStringLiteral("tvk5.fdb"));
        if (!m_db->isReady())
            GTEST_SKIP() << "embedded engine not usable: " << m_db->error().toStdString();
        try {
            schema::SchemaInstaller(m_db->connection()).install(schema::DatabaseKind::Main);
        } catch (const db::FbError& e) {
            FAIL() << e.message().toStdString();
        }
        m_transaction = std::make_unique<db::FbTransaction>(m_db->connection());
        m_query = std::make_unique<db::FbQuery>(m_db->connection(), *m_transaction);
    }

    // A second attachment, opened on first use: it sees only committed work.
    db::FbConnection& other()
    {
        if (!m_other)
            m_other = m_db->openConnection();
        return *m_other;
    }

    // Declared in this order so that the query goes first and the database last.
    std::unique_ptr<EmbeddedDb> m_db;
    std::unique_ptr<db::FbConnection> m_other;
    std::unique_ptr<db::FbTransaction> m_transaction;
    std::unique_ptr<db::FbQuery> m_query;
};

} // namespace tv::test
