/*
 * Tests TZR_Users::Login through RecordingUsersHost: the password dialog, the on-screen keyboard,
 * and automatic login from the remembered-password file in both the sealed layout and the older
 * one. A last test covers the user picker and admin dialogs. Each test checks m_host.calls to see
 * which windows were asked for, and in what order.
 */
#include "UsersFixture.h"
#include "text/Win1250.h"
#include "users/RememberedPassword.h"
#include "users/SecretBox.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The exact alarm text the host records on a wrong password, trailing space included.
const QString kWrong = u"alarm:Hasło nieprawidłowe ! "_s;

class LoginFlow : public tv::test::UsersTest
{
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        // Stops when the base setup skipped or failed, so no rows are added to a missing database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // One person whose password is "Dobre", stored as a hash, with nine dots granting
        // permissions 1 to 9.
        m_id = addPerson(u"Kowalski"_s, u"Jan"_s, hashOf(u"Dobre"_s));
        addRights(m_id, u"........."_s);
    }

    // Seals the password with the service's own secret key file, so Login can open it; ASSERT
    // works here because the helper returns void.
    void remember(const QString& password)
    {
        QString error;
        ASSERT_TRUE(tv::users::RememberedPassword::write(m_users->RememberedPasswordFile(), password,
                                                         tv::users::SecretBox(m_users->secretKeyFile()),
                                                         &error))
            << error.toStdString();
    }

    int m_id = 0;
};

TEST_F(LoginFlow, RememberedPasswordFileIsInTheUserFolder)
{
    EXPECT_EQ(m_users->RememberedPasswordFile(), m_files.path() + u"tervana.psg"_s);
}

TEST_F(LoginFlow, PasswordDialogAnswerLogsIn)
{
    // The lowercase "dobre" matches the hash of "Dobre".
    m_host.passwordAnswer = u"dobre"_s;
    EXPECT_TRUE(m_users->Login());
    EXPECT_EQ(m_users->UserId, m_id);
    EXPECT_EQ(m_host.calls, QStringList{u"askPassword"_s});
}

TEST_F(LoginFlow, WrongPasswordShowsTheAlarm)
{
    m_host.passwordAnswer = u"złe"_s;
    EXPECT_FALSE(m_users->Login());
    EXPECT_FALSE(m_users->LoggedIn);
    EXPECT_EQ(m_host.calls, (QStringList{u"askPassword"_s, kWrong}));
}

TEST_F(LoginFlow, CancelledDialogFailsWithoutMessage)
{
    // An empty answer counts as a cancelled dialog: no alarm follows the askPassword call.
    m_host.passwordAnswer.clear();
    EXPECT_FALSE(m_users->Login());
    EXPECT_EQ(m_host.calls, QStringList{u"askPassword"_s});
}

TEST_F(LoginFlow, OnScreenKeyboardAsksWithItsPrompt)
{
    m_users->UseKeyboard = true;
    m_host.keyboardAnswer = u"DOBRE"_s;
    EXPECT_TRUE(m_users->Login());
    // With UseKeyboard set, only keyboardInput is asked, with the prompt "Podaj Hasło", and
    // askPassword is never called.
    EXPECT_EQ(m_host.calls, QStringList{u"keyboard:Podaj Hasło"_s});
}

TEST_F(LoginFlow, AutomaticLoginUsesTheRememberedPassword)
{
    remember(u"dobre"_s);
    m_users->AutoLogin = true;
    EXPECT_TRUE(m_users->Login());
    EXPECT_EQ(m_users->UserId, m_id);
    // Automatic login with a correct remembered password opens no window at all.
    EXPECT_TRUE(m_host.calls.isEmpty()) << m_host.calls.join(u'|').toStdString();
}

TEST_F(LoginFlow, AutomaticLoginReadsTheOlderFile)
{
    // Builds the older layout by hand: kOldLayoutSize bytes, byte 1 the length and the bytes from
    // offset 2 the bitwise complement of the Windows-1250 text, so 'D' (0x44) is stored as 0xBB.
    QByteArray bytes(tv::users::RememberedPassword::kOldLayoutSize, '\0');
    const QByteArray text = *tv::text::toWin1250(u"DOBRE"_s);
    bytes[1] = char(text.size());
    for (int i = 0; i < text.size(); ++i)
        bytes[2 + i] = char(~quint8(text.at(i)));
    m_files.writeFile(u"tervana.psg"_s, bytes);
    m_users->AutoLogin = true;
    EXPECT_TRUE(m_users->Login());
    EXPECT_EQ(m_users->UserId, m_id);
}

TEST_F(LoginFlow, AutomaticLoginWithoutFileFailsSilently)
{
    m_users->AutoLogin = true;
    EXPECT_FALSE(m_users->Login());
    EXPECT_TRUE(m_host.calls.isEmpty());
}

// A remembered password that no longer matches shows the wrong-password alarm and then the
// automatic-login alert.
TEST_F(LoginFlow, WrongRememberedPasswordShowsAlarmAndAutoLoginAlert)
{
    remember(u"stare hasło"_s);
    m_users->AutoLogin = true;
    EXPECT_FALSE(m_users->Login());
    EXPECT_EQ(m_host.calls, (QStringList{kWrong, u"autoLoginAlert"_s}));
}

TEST_F(LoginFlow, PickedUserTextsAreKept)
{
    // The pick answers id 7 with a 300-character surname, so the test can check how long texts are
    // kept.
    m_host.pickAnswer = {7, QString(300, u'N'), u"Anna"_s, u"Narzędziownia"_s};
    // Nobody logged in: picking only.
    EXPECT_EQ(m_users->ShowUserAdmin(true), 7);
    // With nobody logged in the first call was recorded as "userAdmin:0"; once logged in with
    // permission 1 the admin buttons are requested, as "userAdmin:1".
    m_users->LoggedIn = true;
    m_users->Permissions[0] = true;
    EXPECT_EQ(m_users->ShowUserAdmin(true), 7);
    EXPECT_EQ(m_users->PickedSurname, QString(300, u'N'));
    // PickedSurname keeps all 300 characters, while PickedName is expected as the first 255 of
    // them, a space and the first name.
    EXPECT_EQ(m_users->PickedName, QString(255, u'N') + u" Anna"_s);
    EXPECT_EQ(m_users->PickedDetails, u"Narzędziownia"_s);

    m_host.pickAnswer = {0, u"Inny"_s, u"X"_s, u"Y"_s};
    // A pick that answers id 0 leaves the previous picked texts unchanged.
    EXPECT_EQ(m_users->PickUser(u"Wybierz"_s), 0);
    EXPECT_EQ(m_users->PickedSurname, QString(300, u'N'));
    m_users->AutoLogin = true;
    // AutoLoginSettings hands the current AutoLogin flag to the host, recorded as
    // "autoLoginSettings:1".
    m_users->AutoLoginSettings();
    EXPECT_EQ(m_host.calls, (QStringList{u"userAdmin:0"_s, u"userAdmin:1"_s, u"pickUser:Wybierz"_s,
                                         u"autoLoginSettings:1"_s}));
}

} // namespace
