#pragma once

namespace tv::users {
class TZR_Users;
} // namespace tv::users

namespace tv::app {

// Where the login window hands over after a successful login: the main
// window prepares itself from the logged-in user (wejscie) and is then shown
// modally; exec() returns when the user logs out or closes it.
class MainWindowHost
{
public:
    virtual ~MainWindowHost() = default;

    virtual void prepare(const users::TZR_Users& user) = 0;
    virtual void exec() = 0;
};

} // namespace tv::app
