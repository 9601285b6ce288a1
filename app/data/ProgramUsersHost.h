#pragma once

#include "users/UsersHost.h"

#include <cstdint>

namespace tv::config {
class TZRConfig;
} // namespace tv::config

namespace tv::app {

// The program's side of the users service: the dialog library's password
// and alarm boxes, the forms library's user windows and keyboard. The user
// windows work on the configuration's main connection.
class ProgramUsersHost final : public users::UsersHost
{
public:
    explicit ProgramUsersHost(const config::TZRConfig& config) : m_config(config) {}

    QString askPassword() override;
    QString keyboardInput(const QString& prompt) override;
    void showAlarm(const QString& text) override;
    void showAutoLoginAlert() override;
    users::UserPick showUserAdmin(const users::TZR_Users& users, bool showAdminButtons) override;
    users::UserPick pickUser(const QString& title) override;
    void autoLoginSettings(bool autoLoginOn) override;

private:
    std::int32_t mainDbHandle() const;

    const config::TZRConfig& m_config;
};

} // namespace tv::app
