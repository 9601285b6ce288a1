/*
 * Tests FirstAdministrator::createIfNone and the database tool against a fresh main schema: on an
 * empty personnel table one administrator is added and a one-time random password is returned, and
 * on a filled table nothing is added and an empty string comes back. A further test runs the built
 * tvdbtool twice on one folder and logs in with the password it printed. The fixture's m_users
 * service checks each outcome by logging in.
 */
#include "users/FirstAdministrator.h"

#include "UsersFixture.h"
#include "schema/DatabaseDef.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::users::FirstAdministrator;

namespace {

class FirstAdmin : public tv::test::UsersTest
{
};

TEST_F(FirstAdmin, NewDatabaseGetsAnAdministratorWithEveryPermission)
{
    // The returned password must not appear, in any letter case, in any column of PERSONEL or
    // UPRAWNIENIA.
    const QString password = FirstAdministrator::createIfNone(other());
    ASSERT_EQ(password.size(), FirstAdministrator::kPasswordLength);
    EXPECT_FALSE(heldInClear(password));

    // Logging in with the lowercased password proves the check ignores letter case.
    ASSERT_TRUE(m_users->CheckPassword(password.toLower()));
    EXPECT_EQ(m_users->Surname, u"Administrator"_s);
    // All thirty permissions granted with all four levels zero is what PermissionString::all()
    // encodes as thirty dots and "x0000".
    for (int n = 1; n <= 30; ++n)
        EXPECT_TRUE(m_users->HasPermission(n)) << n;
    EXPECT_EQ(m_users->Levels, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(FirstAdmin, NothingHappensWhenPersonnelExists)
{
    const QString first = FirstAdministrator::createIfNone(other());
    ASSERT_FALSE(first.isEmpty());
    // The second call finds the administrator already there and returns an empty string; the
    // counts confirm exactly one row in each table.
    EXPECT_TRUE(FirstAdministrator::createIfNone(other()).isEmpty());
    EXPECT_EQ(tv::test::selectValue(other(), u"select count(*) from PERSONEL"_s).toInt(), 1);
    EXPECT_EQ(tv::test::selectValue(other(), u"select count(*) from UPRAWNIENIA"_s).toInt(), 1);
}

TEST(FirstAdministratorPassword, IsRandomFromTheUnambiguousAlphabet)
{
    const QString a = FirstAdministrator::randomPassword();
    const QString b = FirstAdministrator::randomPassword();
    // The alphabet has 24 letters and 8 digits, so 32 symbols; two 16-symbol draws are equal with
    // probability 2^-80.
    EXPECT_NE(a, b);
    static const QRegularExpression allowed(u"^[A-HJ-NP-Z2-9]{16}$"_s);
    EXPECT_TRUE(allowed.match(a).hasMatch()) << a.toStdString();
    EXPECT_TRUE(allowed.match(b).hasMatch()) << b.toStdString();
}

// The database tool prints the password once; it logs in and is stored nowhere in the clear.
TEST_F(FirstAdmin, DatabaseToolPrintsThePasswordOnce)
{
    const QString tool = QStringLiteral(TVDBTOOL_PATH);
    // The test is skipped, not failed, when the tool was not built.
    if (!QFileInfo::exists(tool))
        GTEST_SKIP() << "tvdbtool not built at " << tool.toStdString();
    const QString folder = m_files.path() + u"bazy/"_s;
    // The environment sends the tool to the fixture's temporary folder with the embedded database
    // credentials, and merged channels capture stdout and stderr together; the wait allows 180000
    // ms, that is three minutes.
    auto runTool = [&](const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"TERVANA_DATA_DIR"_s, m_files.path());
        env.insert(u"TERVANA_FB_USER"_s, tv::test::EmbeddedDb::user());
        env.insert(u"TERVANA_FB_PASSWORD"_s, tv::test::EmbeddedDb::password());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(180000));
        return QString::fromUtf8(process.readAll());
    };
    const QString out = runTool({u"create"_s, u"--dir"_s, folder});
    // Captures the password from the tool's output line after "Hasło: ".
    static const QRegularExpression line(u"Hasło: ([A-Z0-9]+)"_s);
    const auto match = line.match(out);
    ASSERT_TRUE(match.hasMatch()) << out.toStdString();
    const QString password = match.captured(1);

    // A second run with --keep-existing on the same folder must not print a password again.
    const QString again = runTool({u"create"_s, u"--dir"_s, folder, u"--keep-existing"_s});
    EXPECT_FALSE(again.contains(u"Hasło:"_s)) << again.toStdString();

    // Opens the main database file the tool created in that folder and points the service's
    // MainQuery at a query on it for the login checks.
    tv::db::FbConnection main;
    main.attach(folder + tv::schema::databaseDef(tv::schema::DatabaseKind::Main).fileName,
                tv::test::EmbeddedDb::user(), tv::test::EmbeddedDb::password());
    tv::db::FbTransaction transaction(main);
    tv::db::FbQuery query(main, transaction);
    m_config.MainQuery = &query;
    EXPECT_TRUE(m_users->CheckPassword(password));
    EXPECT_TRUE(m_users->HasPermission(1));
    for (const auto& row : tv::test::selectRows(main, u"select * from PERSONEL"_s))
        for (const QVariant& value : row)
            EXPECT_FALSE(value.toString().contains(password)) << value.toString().toStdString();
    // Restores the fixture's query, because the local query goes out of scope when the test ends.
    m_config.MainQuery = m_query.get();
}

} // namespace
