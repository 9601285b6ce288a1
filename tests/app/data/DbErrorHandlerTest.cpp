/*
 * Checks DbErrorHandler::report, which sends each message to the sink. When Connected is on and
 * the main connection was lost with a network error, it reconnects and appends a note saying
 * whether that worked. With Connected off, or for other errors, the text is shown unchanged and
 * the connection stays down.
 */
#include "data/DbErrorHandler.h"

#include "EmbeddedDb.h"
#include "config/TZRConfig.h"
#include "db/FbConnection.h"
#include "db/FbError.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::DbErrorHandler;

namespace {

constexpr long kNetworkError = 335544721; // isc_network_error

class ErrorHandler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TV_REQUIRE_DB(m_db);
        m_connection = m_db.openConnection();
        m_config.MainDb = m_connection.get();
        // The sink collects each shown message, so the tests can count them and read their text.
        m_handler.setSink([this](const QString& text) { m_shown.append(text); });
    }

    tv::db::FbError lost() const
    {
        // A lost-connection error carrying the network error code in its status list.
        return tv::db::FbError(u"Error writing data to the connection."_s, -902, {kNetworkError});
    }

    tv::test::EmbeddedDb m_db;
    std::unique_ptr<tv::db::FbConnection> m_connection;
    tv::config::TZRConfig m_config;
    DbErrorHandler m_handler{m_config};
    QStringList m_shown;
};

TEST_F(ErrorHandler, LostServerConnectionIsRestoredAndTheFailureStillShown)
{
    m_config.Connected = true;
    // markLost marks the link as dropped while the database file stays in place, so the reconnect
    // can succeed.
    m_connection->markLost();
    m_handler.report(lost());
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_TRUE(m_shown[0].startsWith(u"Error writing data to the connection."_s));
    EXPECT_TRUE(m_shown[0].endsWith(DbErrorHandler::restoredNote()));
    EXPECT_TRUE(m_connection->isConnected());
    EXPECT_TRUE(m_connection->ping());
}

TEST_F(ErrorHandler, ConnectionThatCannotBeRestoredIsReportedNotSwallowed)
{
    m_config.Connected = true;
    m_connection->markLost();
    // Detaching and moving the database file away makes the reconnect fail. The file is moved back
    // at the end.
    m_db.connection().detach();
    ASSERT_TRUE(QFile::rename(m_db.databasePath(), m_db.databasePath() + u".away"_s));
    m_handler.report(lost());
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_TRUE(m_shown[0].startsWith(u"Error writing data to the connection."_s));
    EXPECT_TRUE(m_shown[0].endsWith(DbErrorHandler::notRestoredNote()));
    EXPECT_FALSE(m_connection->isConnected());
    QFile::rename(m_db.databasePath() + u".away"_s, m_db.databasePath());
}

TEST_F(ErrorHandler, SingleStationAndOtherErrorsAreShownAsTheyAre)
{
    m_connection->markLost();
    m_handler.report(lost()); // Connected is off: single station
    m_config.Connected = true;
    // A key violation is not a connection error, so even with Connected on it is shown as is.
    m_handler.report(tv::db::FbError(u"violation of PRIMARY or UNIQUE KEY"_s, -803, {335544665}));
    EXPECT_EQ(m_shown, (QStringList{u"Error writing data to the connection."_s,
                                    u"violation of PRIMARY or UNIQUE KEY"_s}));
    EXPECT_FALSE(m_connection->isConnected()) << "no reconnection outside server mode";
}

} // namespace
