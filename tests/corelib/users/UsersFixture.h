/*
 * Shared fixture for the user tests. RecordingUsersHost records each window request of the users
 * service as a text in calls and answers with preset values. UsersTest builds on MainSchemaTest:
 * it points a TZRConfig at the main database and the temporary folder, creates a TZR_Users with
 * the recording host, and offers helpers. These hash passwords with the database salt, insert
 * committed PERSONEL and UPRAWNIENIA rows through other(), and read back what is stored.
 */
#pragma once

#include "MainSchemaDb.h"
#include "SchemaTestUtil.h"
#include "config/TZRConfig.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "users/PasswordHasher.h"
#include "users/TZR_Users.h"
#include "users/UsersHost.h"

#include <QStringList>
#include <memory>

namespace tv::test {

// Records what the users service asked of the windows and answers with
// prepared values.
class RecordingUsersHost final : public users::UsersHost
{
public:
    // Returned by askPassword; tests clear it to act as a cancelled dialog.
    QString passwordAnswer;
    QString keyboardAnswer;
    // Returned by both showUserAdmin and pickUser.
    users::UserPick pickAnswer;
    // Each entry is a name or "name:argument", such as "keyboard:Podaj Hasło" or "userAdmin:1".
    QStringList calls;

    QString askPassword() override
    {
        calls.append(QStringLiteral("askPassword"));
        return passwordAnswer;
    }
    QString keyboardInput(const QString& prompt) override
    {
        calls.append(QStringLiteral("keyboard:") + prompt);
        return keyboardAnswer;
    }
    void showAlarm(const QString& text) override { calls.append(QStringLiteral("alarm:") + text); }
    void showAutoLoginAlert() override { calls.append(QStringLiteral("autoLoginAlert")); }
    users::UserPick showUserAdmin(const users::TZR_Users&, bool showAdminButtons) override
    {
        // The bool is written as a number, 0 or 1.
        calls.append(QStringLiteral("userAdmin:") + QString::number(showAdminButtons));
        return pickAnswer;
    }
    users::UserPick pickUser(const QString& title) override
    {
        calls.append(QStringLiteral("pickUser:") + title);
        return pickAnswer;
    }
    void autoLoginSettings(bool on) override
    {
        calls.append(QStringLiteral("autoLoginSettings:") + QString::number(on));
    }
};

// A main database with the program's structure, the configuration pointing
// at it, and a users service with a recording host.
class UsersTest : public MainSchemaTest
{
protected:
    void SetUp() override
    {
        MainSchemaTest::SetUp();
        // Stops when the base setup skipped or failed, leaving m_users null.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The tests later change m_config.MainQuery and expect the service to follow, so the
        // configuration is filled before m_users is made from it.
        m_config.MainDb = &m_db->connection();
        m_config.MainQuery = m_query.get();
        // The remembered-password file lands in this folder, named after ExeBaseName, as
        // tervana.psg.
        m_config.UserFolder = m_files.path();
        m_config.ExeBaseName = QStringLiteral("tervana");
        m_users = std::make_unique<users::TZR_Users>(m_config);
        m_users->SetProgramPermissions();
        // The secret key goes inside the temporary folder, so every test starts without a key.
        m_users->setSecretKeyFile(m_files.filePath(QStringLiteral("keys/secret.key")));
        m_users->setHost(&m_host);
    }

    QString hashOf(const QString& password)
    {
        db::FbTransaction transaction(other());
        db::FbQuery query(other(), transaction);
        // Uses the same database salt as the service, so its hashes match what CheckPassword
        // computes; per the login tests, a missing salt is created here.
        return users::PasswordHasher::forDatabase(query).hash(password);
    }

    // Stores pass as given (a hash, or a clear password of an older installation).
    int addPerson(const QString& surname, const QString& firstName, const QVariant& pass, int blocked = 0,
                  const QString& function = {}, const QString& department = {})
    {
        // Inserts in a committed transaction and returns the highest ID, which is the new row when
        // inserts run one at a time.
        execCommitted(
            other(),
            QStringLiteral("insert into PERSONEL (NAZWISKO, IMIE, FUNKCJA, WYDZIAL, PASS, ZABLOKOWANY) "
                           "values (:n, :i, :f, :w, :p, :z)"),
            [&](db::FbQuery& q) {
                q.param(QStringLiteral("n")).setString(surname);
                q.param(QStringLiteral("i")).setString(firstName);
                q.param(QStringLiteral("f")).setString(function);
                q.param(QStringLiteral("w")).setString(department);
                // A null QVariant stores NULL in PASS, as the PASS2 login cases need.
                q.param(QStringLiteral("p")).setValue(pass);
                q.param(QStringLiteral("z")).setInt(blocked);
            });
        return selectValue(other(), QStringLiteral("select max(ID) from PERSONEL")).toInt();
    }

    // Adds the rights row: DKEY is the permission text, and PASS2 is an alternative password hash,
    // NULL by default.
    void addRights(int userId, const QString& dkey, const QVariant& pass2 = {})
    {
        execCommitted(other(),
                      QStringLiteral("insert into UPRAWNIENIA (IDUSERA, DKEY, PASS2) values (:u, :d, :p)"),
                      [&](db::FbQuery& q) {
                          q.param(QStringLiteral("u")).setInt(userId);
                          q.param(QStringLiteral("d")).setString(dkey);
                          q.param(QStringLiteral("p")).setValue(pass2);
                      });
    }

    // Every value of every column of both user tables, as text.
    QStringList userTableTexts()
    {
        QStringList texts;
        for (const char* table : {"PERSONEL", "UPRAWNIENIA"}) {
            for (const auto& row :
                 selectRows(other(), QStringLiteral("select * from ") + QLatin1StringView(table)))
                for (const QVariant& value : row)
                    texts.append(value.toString());
        }
        return texts;
    }

    // True when some column holds the password in any letter case.
    bool heldInClear(const QString& password)
    {
        // Searches every stored text for the password as a substring, ignoring letter case.
        for (const QString& text : userTableTexts())
            if (text.contains(password, Qt::CaseInsensitive))
                return true;
        return false;
    }

    QString storedPass(int id)
    {
        // Reads the PASS column of one person as text.
        return selectValue(other(), QStringLiteral("select PASS from PERSONEL where ID = :id"),
                           [id](db::FbQuery& q) { q.param(QStringLiteral("id")).setInt(id); })
            .toString();
    }

    TempDir m_files;
    config::TZRConfig m_config;
    RecordingUsersHost m_host;
    // Declared last so it is destroyed first, before the host and configuration it was given.
    std::unique_ptr<users::TZR_Users> m_users;
};

} // namespace tv::test
