#pragma once

#include <QString>
#include <array>

namespace tv::zrforms {

// What the host hands the administration window in its call record; kept
// for the window and its sub-windows while it is open.
struct UserAdminSettings
{
    QString caption;
    std::array<QString, 30> permissionNames{};
    std::array<QString, 4> levelLists{};
    QString permissionInfo;
    int permissionCount = 0;
    int departmentType = 0;
    bool showAdminButtons = false;
};

} // namespace tv::zrforms
