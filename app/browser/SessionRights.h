#pragma once

#include <functional>

namespace tv::app {

// What a login allows in the main window, from the user's permissions
// (1 "Administracja", 2 "Edycja danych", 3-6 categories, 7-8 file levels).
struct SessionRights
{
    bool technology = false;  // T
    bool production = false;  // P
    bool maintenance = false; // U
    bool other = false;       // I
    int accessLevel = 0;
    bool administration = false;
    bool editMode = false; // and the toggle shown

    static SessionRights fromPermissions(const std::function<bool(int)>& hasPermission);
};

} // namespace tv::app
