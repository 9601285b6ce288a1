/*
 * Converts between the host's call records and the library's own types. settings copies a
 * ZrUserCall into UserAdminSettings and decodes each text from Windows-1250. fill writes a picked
 * person back into a ZrUserPick and keeps its texts in slots named after the export.
 */
#include "UserCall.h"

#include "frame/ExportTexts.h"
#include "text/Win1250.h"

#include <string>

using tv::text::fromWin1250;

namespace tv::zrforms {

UserAdminSettings UserCall::settings(const ZrUserCall& call)
{
    UserAdminSettings s;
    s.caption = fromWin1250(call.caption);
    for (std::size_t k = 0; k < s.permissionNames.size(); ++k)
        s.permissionNames[k] = fromWin1250(call.permissionNames[k]);
    for (std::size_t j = 0; j < s.levelLists.size(); ++j)
        s.levelLists[j] = fromWin1250(call.levelLists[j]);
    s.permissionInfo = fromWin1250(call.permissionInfo);
    // Only the low byte is kept, so the value always lands in 0..255; for example, 0x1FF gives
    // 255. The department type below works the same way.
    s.permissionCount = int(std::uint8_t(call.permissionCount & 0xFF));
    s.departmentType = int(std::uint8_t(call.departmentType & 0xFF));
    s.showAdminButtons = call.showAdminButtons != 0;
    return s;
}

void UserCall::fill(ZrUserPick* result, const char* exportName, const PersonRow& picked)
{
    if (!result)
        return;
    // An id of 0 means nothing was picked. In that case id 0 is still written, but all three texts
    // are stored empty.
    const bool any = picked.id != 0;
    const std::string name(exportName);
    result->id = picked.id;
    // Slot names are the export name plus a suffix; for example, exportName "Pick" gives the slot
    // "Pick.surname".
    result->surname = ExportTexts::store((name + ".surname").c_str(), any ? picked.surname : QString());
    result->firstName = ExportTexts::store((name + ".firstName").c_str(), any ? picked.firstName : QString());
    result->details = ExportTexts::store((name + ".details").c_str(), any ? picked.details() : QString());
}

} // namespace tv::zrforms
