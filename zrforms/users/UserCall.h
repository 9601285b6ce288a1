#pragma once

#include "PersonRow.h"
#include "UserAdminSettings.h"
#include "zrforms.h"

namespace tv::zrforms {

// The records of the user exports, read and filled on the library's side.
class UserCall final
{
public:
    UserCall() = delete;

    static UserAdminSettings settings(const ZrUserCall& call);
    // Fills the result with the pick's texts, kept in the export's slots.
    static void fill(ZrUserPick* result, const char* exportName, const PersonRow& picked);
};

} // namespace tv::zrforms
