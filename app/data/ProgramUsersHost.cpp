#include "ProgramUsersHost.h"

#include "text/Win1250.h"
#include "ui/VdxSet.h"
#include "zrforms.h"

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
    // Password mode: the login is the only caller.
    return text::fromWin1250(QDLLTSKEY(text::toWin1250Lossy(prompt).constData(), 1));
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
