#pragma once

#include <QString>
#include <QStringList>

namespace tv::app {

// A single-station program starting where no main database exists yet
// creates the three local databases and the first administrator.
class FirstStart final
{
public:
    struct Outcome
    {
        bool created = false;  // databases were created now
        bool ok = true;        // false: creation failed (lines say why)
        QString adminPassword; // shown once, stored nowhere
        QStringList lines;
    };

    // folder ends with "/"; nothing happens when its main database exists.
    static Outcome prepareLocal(const QString& folder, const QString& user, const QString& password);

    // The embedded engine's lock files go to a folder of this user unless
    // FIREBIRD_LOCK says otherwise: the engine's default folder belongs to
    // the server's account, where an ordinary user cannot open a database.
    static void prepareEmbeddedEngine();

    // What the user reads once: the administrator's name and password, where
    // the databases are, and where backups are switched on.
    static QString passwordNotice(const QString& adminPassword, const QString& folder);
};

} // namespace tv::app
