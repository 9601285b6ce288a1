#pragma once

#include "users/UsersHost.h"

namespace tv::app {

// The program's side of the users service: the dialog library's password
// and alarm boxes. The forms library's user windows and on-screen keyboard
// are not there yet; until they are, those calls pick nobody and give no text.
class ProgramUsersHost final : public users::UsersHost
{
public:
    ProgramUsersHost() = default;

    QString askPassword() override;
    QString keyboardInput(const QString& prompt) override;
    void showAlarm(const QString& text) override;
    void showAutoLoginAlert() override;
    users::UserPick showUserAdmin(const users::TZR_Users& users, bool showAdminButtons) override;
    users::UserPick pickUser(const QString& title) override;
    void autoLoginSettings(bool autoLoginOn) override;
};

} // namespace tv::app
