#pragma once

#include "TempDir.h"

#include <QProcess>
#include <QString>

namespace tv::test {

// A Firebird server of the test's own on a free loopback port: its own
// configuration, security database, lock folder and data folder, so a test
// may kill it under open connections without disturbing the shared server
// or anybody else's tests. Runs /usr/sbin/firebird directly as the current
// user; nothing outside its temporary folder is touched.
class PrivateFbServer final
{
    Q_DISABLE_COPY_MOVE(PrivateFbServer)

public:
    // Prepares the folder and the security database; does not start.
    PrivateFbServer();
    ~PrivateFbServer(); // kills the server when running

    // False (with error()) when the server programs are missing or the
    // security database could not be made; tests skip then.
    bool isPrepared() const { return m_prepared; }
    const QString& error() const { return m_error; }

    // Starts the server and waits until its port takes connections.
    bool start();
    // SIGKILL, as a crash or a pulled plug: open attachments get no goodbye.
    void kill();
    // SIGSTOP, as a hung server or a network that drops packets: the port
    // still takes connections, nothing answers. resume() sends SIGCONT.
    void pause();
    void resume();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    int port() const { return m_port; }
    // "127.0.0.1/<port>:<data folder>" + fileName, as a connection name.
    QString databaseName(const QString& fileName) const;
    // Prefix of an installation in the data folder ("127.0.0.1/<port>:<folder>/").
    QString prefix() const;
    static QString user() { return QStringLiteral("SYSDBA"); }
    const QString& password() const { return m_password; }

private:
    bool prepare();
    bool runIsql(const QByteArray& script);

    TempDir m_dir;
    QProcess m_process;
    int m_port = 0;
    QString m_password;
    bool m_prepared = false;
    QString m_error;
};

} // namespace tv::test
