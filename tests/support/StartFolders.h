#pragma once

#include "TempDir.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tv::test {

// Sets an environment variable for the lifetime of the object.
class ScopedEnv final
{
    Q_DISABLE_COPY_MOVE(ScopedEnv)

public:
    ScopedEnv(const char* name, const QString& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, QFile::encodeName(value));
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// A temporary world for one start: the application-data folder ("data/"),
// the system temporary folder ("tmp/") and a program folder ("prog/") with
// both libraries beside the program "prog/tervana".
struct StartFolders
{
    StartFolders()
    {
        dir.writeFile(QStringLiteral("prog/libvdx.so"), {});
        dir.writeFile(QStringLiteral("prog/libzrforms.so"), {});
        dir.writeFile(QStringLiteral("tmp/.keep"), {});
    }

    QString data() const { return dir.filePath(QStringLiteral("data/")); }
    QString prog() const { return dir.filePath(QStringLiteral("prog/")); }
    QString temp() const { return dir.filePath(QStringLiteral("tmp/")); }
    QString programFile() const { return dir.filePath(QStringLiteral("prog/tervana")); }

    TempDir dir;
    ScopedEnv dataEnv{"TERVANA_DATA_DIR", dir.filePath(QStringLiteral("data"))};
    ScopedEnv tmpEnv{"TMPDIR", dir.filePath(QStringLiteral("tmp"))};
};

} // namespace tv::test
