#pragma once

#include "EmbeddedDb.h"
#include "db/FbError.h"
#include "schema/SchemaInstaller.h"

#include <gtest/gtest.h>
#include <memory>

namespace tv::test {

// A fresh main database (dialect 3) with the program's structure.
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
    }

    std::unique_ptr<EmbeddedDb> m_db;
};

} // namespace tv::test
