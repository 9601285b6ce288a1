#pragma once

#include <QString>

namespace tv::users {

class TZR_Users;

// A user picked in one of the forms library's user windows.
struct UserPick
{
    int id = 0; // 0: none picked
    QString surname;
    QString name;
    QString details;
};

// The window side of the users service: the dialog library's boxes, the
// on-screen keyboard and the forms library's user windows. The service stays
// free of widgets; the program supplies the real host, tests a recording one.
class UsersHost
{
public:
    virtual ~UsersHost() = default;

    // The password dialog (colour scheme 2); empty when cancelled.
    virtual QString askPassword() = 0;
    // The on-screen keyboard with a prompt; empty when cancelled.
    virtual QString keyboardInput(const QString& prompt) = 0;
    // The alarm box (colour scheme 2).
    virtual void showAlarm(const QString& text) = 0;
    // The forms library's window telling that the automatic login failed.
    virtual void showAutoLoginAlert() = 0;

    // User administration with or without its editing buttons.
    virtual UserPick showUserAdmin(const TZR_Users& users, bool showAdminButtons) = 0;
    virtual UserPick pickUser(const QString& title) = 0;
    virtual void autoLoginSettings(bool autoLoginOn) = 0;
};

} // namespace tv::users
