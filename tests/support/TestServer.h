#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace tv::test {

// The shared test server as tools/fbserver.sh describes it in the
// environment: address, a folder on it for test databases, and a login.
struct TestServer
{
    QString address;
    QString folder; // ends with "/"
    QString user;
    QString password;

    // Nothing when the environment names no server (the test then skips).
    static std::optional<TestServer> fromEnvironment()
    {
        TestServer server{qEnvironmentVariable("TERVANA_FB_SERVER"), qEnvironmentVariable("TERVANA_FB_DIR"),
                          qEnvironmentVariable("TERVANA_FB_USER"),
                          qEnvironmentVariable("TERVANA_FB_PASSWORD")};
        if (server.address.isEmpty() || server.folder.isEmpty() || server.user.isEmpty())
            return std::nullopt;
        if (!server.folder.endsWith(u'/'))
            server.folder += u'/';
        return server;
    }

    // A database name on the server no other test uses: "host:/folder/<stem>-<uuid>.fdb".
    QString uniqueDatabase(const QString& stem) const
    {
        return address + u':' + folder + stem + u'-' + QUuid::createUuid().toString(QUuid::Id128) + u".fdb";
    }
};

} // namespace tv::test
