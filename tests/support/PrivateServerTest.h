#pragma once

#include "PrivateFbServer.h"
#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <gtest/gtest.h>
#include <memory>

namespace tv::test {

// A private server of the test's own, running, with one database holding
// table T (ID, NAME) with the row (1, 'żółty') and generator G. The test may
// kill or stop the server; the shared server is never touched.
class PrivateServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_server = std::make_unique<PrivateFbServer>();
        if (!m_server->isPrepared())
            GTEST_SKIP() << "no private Firebird server: " << m_server->error().toStdString();
        ASSERT_TRUE(m_server->start()) << m_server->error().toStdString();
        m_name = m_server->databaseName(QStringLiteral("private.fdb"));
        db::FbConnection creator;
        creator.create(m_name, m_server->user(), m_server->password(), 3);
        db::FbTransaction tr(creator);
        db::FbQuery q(creator, tr);
        q.runFresh(QStringLiteral("create table t (id integer not null primary key, name varchar(30))"));
        q.runFresh(QStringLiteral("create generator g"));
        q.runFresh(QStringLiteral("insert into t values (1, 'żółty')"));
    }

    void TearDown() override
    {
        if (m_server)
            m_server->resume();
        m_server.reset();
    }

    std::unique_ptr<PrivateFbServer> m_server;
    QString m_name;
};

} // namespace tv::test
