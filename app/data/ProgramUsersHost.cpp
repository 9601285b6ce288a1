/*
 * Connects the users service to its windows. Password and alarm boxes come from the dialog
 * library; the user administration, user list, keyboard and auto-login calls go to the forms
 * library. Calls that need the database get the main connection's handle through mainDbHandle,
 * which throws before any window opens when no connection is usable. Texts go to the library in
 * Windows-1250 and come back through pickOf.
 */
#include "ProgramUsersHost.h"

#include "config/TZRConfig.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "text/Win1250.h"
#include "ui/VdxSet.h"
#include "users/TZR_Users.h"
#include "zrforms.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {

users::UserPick pickOf(const ZrUserPick& result)
{
    // The library's texts are copied at once.
    return {result.id, text::fromWin1250(result.surname), text::fromWin1250(result.firstName),
            text::fromWin1250(result.details)};
}

} // namespace

QString ProgramUsersHost::askPassword()
{
    QString password;
    // Dpass writes the typed text through its second argument, and the string starts out empty.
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
    QDLLUSER_ALERT();
}

std::int32_t ProgramUsersHost::mainDbHandle() const
{
    // A missing connection and a closed one both raise the same notConnected error.
    if (!m_config.MainDb || !m_config.MainDb->isConnected())
        throw db::FbError::notConnected();
    return std::int32_t(m_config.MainDb->handle());
}

users::UserPick ProgramUsersHost::showUserAdmin(const users::TZR_Users& users, bool showAdminButtons)
{
    // The texts live until the call returns.
    std::vector<QByteArray> texts;
    // Each converted text is kept in texts and its pointer returned, so every pointer placed in
    // call stays valid until QDLLUSER_F1 returns.
    const auto text = [&texts](const QString& value) {
        texts.push_back(text::toWin1250Lossy(value));
        return texts.back().constData();
    };
    texts.reserve(40);
    ZrUserCall call{};
    call.caption = text(u"Users"_s);
    // One text is added per permission name and per level list, in the users object's order.
    for (std::size_t k = 0; k < users.PermissionNames.size(); ++k)
        call.permissionNames[k] = text(users.PermissionNames[k]);
    for (std::size_t j = 0; j < users.LevelLists.size(); ++j)
        call.levelLists[j] = text(users.LevelLists[j]);
    call.permissionInfo = text(users.PermissionInfo);
    call.permissionCount = users.PermissionCount;
    call.departmentType = users.DepartmentDictType;
    call.showAdminButtons = showAdminButtons ? 1 : 0;
    ZrUserPick result{};
    // mainDbHandle can throw here, after the texts are built but before the window opens.
    QDLLUSER_F1(&result, mainDbHandle(), call);
    return pickOf(result);
}

users::UserPick ProgramUsersHost::pickUser(const QString& title)
{
    ZrUserPick result{};
    QDLLUSER_LIST(&result, mainDbHandle(), text::toWin1250Lossy(title).constData(), 0);
    return pickOf(result);
}

void ProgramUsersHost::autoLoginSettings(bool autoLoginOn)
{
    QDLLUSER_AUTOLSET(autoLoginOn ? 1 : 0);
}

} // namespace tv::app
