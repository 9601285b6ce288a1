#pragma once

#include "EmbeddedDb.h"
#include "ModalDriver.h"
#include "StartFolders.h"
#include "login/MainWindowHost.h"
#include "login/TervanaProgram.h"
#include "services/TVostekPlus.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tv::test {

// Stands where the main window will be: remembers who it was prepared for
// and runs an action while "shown".
class RecordingMainWindow final : public app::MainWindowHost
{
public:
    void prepare(const users::TZR_Users& user) override { preparedFor.append(user.FullName); }
    void exec() override
    {
        ++shown;
        if (whileShown)
            whileShown();
    }

    QStringList preparedFor;
    int shown = 0;
    std::function<void()> whileShown;
};

// The real program started in a temporary world: the first start creates the
// local databases and shows the administrator's password once.
class LoginFixture : public ::testing::Test
{
protected:
    // Before any test's folders move TMPDIR: the lock folder must outlive them.
    static void SetUpTestSuite() { EmbeddedDb::prepareEngine(); }
    void SetUp() override;
    void TearDown() override;

    // Creates everything up to the shown login window; reads the password notice.
    void startProgram();
    // The first activation as the window system would trigger it.
    void activate();

    QString localFolder() const;
    // Adds a user with this password and permission string; returns its id.
    int addUser(const QString& surname, const QString& firstName, const QString& password,
                const QString& dkey);
    // USR and EV of the log's rows of this kind, oldest first.
    QStringList logRows(int kind);

    StartFolders m_world;
    TVostekPlus m_services;
    RecordingMainWindow m_mainWindow;
    std::unique_ptr<app::TervanaProgram> m_program;
    QString m_adminPassword;
    QString m_notice;
    // The notice's window as it stood: size and its controls' places.
    struct NoticeLook
    {
        QSize window;
        QRect label;
        QRect icon;
        QRect button;
        double iconBlue = 0.0;
        double iconRed = 0.0;
        QFont font;
    } m_noticeLook;
    int m_terminated = 0;
};

} // namespace tv::test
