#include "ProgramUsersHost.h"

#include "ui/VdxSet.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace tv::app {

QString ProgramUsersHost::askPassword()
{
    QString password;
    ui::VdxSet::Dpass(2, password);
    return password;
}

QString ProgramUsersHost::keyboardInput(const QString& prompt)
{
    qWarning().noquote() << prompt << u"- the on-screen keyboard is not available"_s;
    return {};
}

void ProgramUsersHost::showAlarm(const QString& text)
{
    ui::VdxSet::Dalarm2(text, 2);
}

void ProgramUsersHost::showAutoLoginAlert()
{
    qWarning().noquote() << u"Automatic login failed"_s;
}

users::UserPick ProgramUsersHost::showUserAdmin(const users::TZR_Users&, bool)
{
    return {};
}

users::UserPick ProgramUsersHost::pickUser(const QString&)
{
    return {};
}

void ProgramUsersHost::autoLoginSettings(bool) {}

} // namespace tv::app
