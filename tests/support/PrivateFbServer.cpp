/*
 * Builds and runs a throwaway Firebird server under a temporary folder. The constructor runs
 * prepare(): it finds the installed programs, picks a free loopback port, links or copies the
 * distribution's files, writes the configuration and creates a security database with a random
 * SYSDBA password through isql. start() then launches the server with the same environment and
 * polls the port until it connects. kill(), pause() and resume() act on the running process
 * through signals.
 */
#include "PrivateFbServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUuid>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace tv::test {

namespace {

// Where the distribution keeps the server's plugins, character sets and messages.
QString firebirdHome()
{
    const QString candidates[] = {u"/usr/lib/x86_64-linux-gnu/firebird/3.0"_s,
                                  u"/usr/lib/aarch64-linux-gnu/firebird/3.0"_s, u"/usr/lib/firebird/3.0"_s,
                                  u"/opt/firebird"_s};
    for (const QString& dir : candidates) {
        // A folder qualifies only if it has both the plugins folder and the message file.
        if (QFileInfo::exists(dir + u"/plugins"_s) && QFileInfo::exists(dir + u"/firebird.msg"_s))
            return dir;
    }
    return {};
}

QString serverProgram()
{
    for (const QString& path : {u"/usr/sbin/firebird"_s, u"/opt/firebird/bin/firebird"_s}) {
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return {};
}

QString isqlProgram()
{
    // The isql-fb name is searched on PATH; the /opt path is only a fallback.
    QString path = QStandardPaths::findExecutable(u"isql-fb"_s);
    if (path.isEmpty() && QFileInfo(u"/opt/firebird/bin/isql"_s).isExecutable())
        path = u"/opt/firebird/bin/isql"_s;
    return path;
}

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A successful connect means something is listening; the socket is closed either way.
bool accepts(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const sockaddr_in address = loopback(port);
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// A port nobody listens on now, below the kernel's range for outgoing
// connections, so none of those takes it while the server is down.
int freePort()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        // bounded(12000) excludes its upper limit, so ports range from 20000 to 31999.
        const int port = 20000 + int(QRandomGenerator::global()->bounded(12000));
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return 0;
        const sockaddr_in address = loopback(port);
        const bool free = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        // Binding proves the address is free now, and the connect check rules out a listener. The
        // socket is closed at once, so nothing holds the port until the server takes it.
        if (free && !accepts(port))
            return port;
    }
    return 0;
}

QProcessEnvironment serverEnvironment(const QString& root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // FIREBIRD points the engine at the private root. Dropping ISC_USER and ISC_PASSWORD keeps the
    // caller's credentials out of isql and the server.
    env.insert(u"FIREBIRD"_s, root);
    env.insert(u"FIREBIRD_LOCK"_s, root + u"lock/"_s);
    env.insert(u"FIREBIRD_TMP"_s, root + u"tmp/"_s);
    env.remove(u"ISC_USER"_s);
    env.remove(u"ISC_PASSWORD"_s);
    return env;
}

} // namespace

PrivateFbServer::PrivateFbServer()
{
    // start() refuses to run unless this succeeded.
    m_prepared = prepare();
}

PrivateFbServer::~PrivateFbServer()
{
    kill();
}

bool PrivateFbServer::prepare()
{
    const QString home = firebirdHome();
    if (home.isEmpty() || serverProgram().isEmpty() || isqlProgram().isEmpty()) {
        m_error = u"Firebird server programs not installed (firebird3.0-server, firebird3.0-utils)"_s;
        return false;
    }
    m_port = freePort();
    if (m_port == 0) {
        m_error = u"no free loopback port"_s;
        return false;
    }
    // Paths below are joined without a separator, so the folder path must end in a slash.
    const QString root = m_dir.path();
    for (const QString& sub : {u"lock"_s, u"tmp"_s, u"data"_s, u"intl"_s}) {
        if (!QDir().mkpath(root + sub)) {
            m_error = u"cannot create "_s + root + sub;
            return false;
        }
    }
    // The root of a private installation: the distribution's code, our configuration.
    for (const QString& name : {u"plugins"_s, u"firebird.msg"_s, u"UDF"_s}) {
        if (QFileInfo::exists(home + u'/' + name))
            QFile::link(home + u'/' + name, root + name);
    }
    // The character set module must be a real file under the root: the engine
    // resolves a linked one to its target and then no longer finds it by name.
    for (const QString& name : {u"intl/libfbintl.so"_s, u"intl/fbintl.conf"_s}) {
        if (!QFile::copy(home + u'/' + name, root + name)) {
            m_error = u"cannot copy "_s + home + u'/' + name;
            return false;
        }
    }
    const QString security = root + u"security3.fdb"_s;
    const QByteArray conf = "RemoteServicePort = " + QByteArray::number(m_port) +
                            "\nRemoteBindAddress = 127.0.0.1\nServerMode = Super\nAuthServer = Srp\n"
                            "UdfAccess = None\nSecurityDatabase = " +
                            QFile::encodeName(security) + "\n";
    const QByteArray plugins =
        "Plugin = UDR {\n\tModule = $(dir_plugins)/udr_engine\n\tConfig = UDR_config\n}\n"
        "Config = UDR_config {\n\tpath = $(dir_plugins)/udr\n}\n";
    for (const auto& [name, content] :
         {std::pair{u"firebird.conf"_s, conf}, std::pair{u"plugins.conf"_s, plugins},
          std::pair{u"databases.conf"_s, QByteArray()}}) {
        QFile file(root + name);
        // A short write counts as a failure, as does a failed open.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            m_error = u"cannot write "_s + file.fileName();
            return false;
        }
    }

    // A fresh security database with only SYSDBA, made in-process by isql.
    m_password = QUuid::createUuid().toString(QUuid::Id128).left(20);
    // isql creates the security database as SYSDBA, then gives SYSDBA the random password under
    // the Srp plugin.
    return runIsql("create database '" + QFile::encodeName(security) +
                   "' user SYSDBA;\n"
                   "create user SYSDBA password '" +
                   m_password.toLatin1() + "' using plugin Srp;\ncommit;\n");
}

bool PrivateFbServer::runIsql(const QByteArray& script)
{
    QProcess isql;
    isql.setProcessEnvironment(serverEnvironment(m_dir.path()));
    // Merging the channels lets the error message include what isql wrote to standard error.
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(isqlProgram(), {u"-q"_s});
    isql.write(script);
    isql.closeWriteChannel();
    // Waits up to 60 seconds. A time-out, a crash or a non-zero exit code all fail, and the
    // process is killed and reaped before its output is read.
    if (!isql.waitForFinished(60000) || isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0) {
        isql.kill();
        isql.waitForFinished();
        m_error =
            u"isql could not prepare the security database: "_s + QString::fromLocal8Bit(isql.readAll());
        return false;
    }
    return true;
}

bool PrivateFbServer::start()
{
    if (!m_prepared)
        return false;
    if (isRunning())
        return true;
    m_process.setProcessEnvironment(serverEnvironment(m_dir.path()));
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setWorkingDirectory(m_dir.path());
    // A test that dies takes its server along instead of leaving it listening.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(serverProgram(), {});
    if (!m_process.waitForStarted(10000)) {
        m_error = u"the server did not start: "_s + m_process.errorString();
        return false;
    }
    // A generous bound for a loaded machine; the usual wait is a fraction of a second.
    const QDeadlineTimer deadline(30000);
    while (!accepts(m_port)) {
        // Waiting 100 ms for the process to finish doubles as the poll interval and catches a
        // server that exits during start-up.
        if (m_process.waitForFinished(100)) {
            m_error = u"the server ended at start: "_s + QString::fromLocal8Bit(m_process.readAll());
            return false;
        }
        if (deadline.hasExpired()) {
            m_error = u"the server's port "_s + QString::number(m_port) + u" never opened"_s;
            // After the deadline the server is killed, so a failed start leaves no process behind.
            kill();
            return false;
        }
    }
    return true;
}

void PrivateFbServer::kill()
{
    if (!isRunning())
        return;
    m_process.kill();
    // Waiting for the process to end lets isRunning() report false afterwards.
    m_process.waitForFinished(30000);
}

void PrivateFbServer::pause()
{
    if (isRunning())
        ::kill(pid_t(m_process.processId()), SIGSTOP);
}

void PrivateFbServer::resume()
{
    if (isRunning())
        ::kill(pid_t(m_process.processId()), SIGCONT);
}

QString PrivateFbServer::databaseName(const QString& fileName) const
{
    return prefix() + fileName;
}

QString PrivateFbServer::prefix() const
{
    return u"127.0.0.1/"_s + QString::number(m_port) + u':' + m_dir.path() + u"data/"_s;
}

} // namespace tv::test
