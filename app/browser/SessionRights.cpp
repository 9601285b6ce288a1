/*
 * Turns a permission test into SessionRights. Permission 1 or 2 grants edit mode, all four
 * categories and level 2 at once. Otherwise the categories come from 3–6 and the level comes from
 * 7, then 8, so 8 wins.
 */
#include "SessionRights.h"

namespace tv::app {

SessionRights SessionRights::fromPermissions(const std::function<bool(int)>& has)
{
    SessionRights rights;
    rights.administration = has(1);
    rights.editMode = has(1) || has(2);
    if (rights.editMode) {
        rights.technology = rights.production = rights.maintenance = rights.other = true;
        rights.accessLevel = 2;
        return rights;
    }
    rights.technology = has(3);
    rights.production = has(4);
    rights.maintenance = has(5);
    rights.other = has(6);
    if (has(7))
        rights.accessLevel = 1;
    if (has(8))
        rights.accessLevel = 2;
    return rights;
}

} // namespace tv::app
