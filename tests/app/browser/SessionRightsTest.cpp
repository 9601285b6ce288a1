/*
 * Checks SessionRights::fromPermissions, which derives area flags, an access level, administration
 * and edit mode from a predicate saying whether permission number n is granted. The check is
 * table-driven: each case lists the granted numbers and the expected results.
 */
#include "browser/SessionRights.h"

#include <gtest/gtest.h>
#include <set>

using tv::app::SessionRights;

namespace {
// Wraps a set as the predicate that fromPermissions expects; numbers missing from the set count as
// not granted.
SessionRights rightsOf(std::set<int> permissions)
{
    return SessionRights::fromPermissions([&](int n) { return permissions.count(n) > 0; });
}

struct RightsCase
{
    std::set<int> permissions;
    bool t, p, u, i;
    int level;
    bool admin, edit;
};
} // namespace

TEST(SessionRights, FromPermissions)
{
    // In this table, 1 grants everything including administration, 2 everything but
    // administration, and 9 nothing. Levels do not simply follow the highest number: {8} gives 2
    // while {4, 6, 7} gives 1.
    const RightsCase cases[] = {
        {{}, false, false, false, false, 0, false, false},
        {{1}, true, true, true, true, 2, true, true},
        {{2}, true, true, true, true, 2, false, true},
        {{3, 5}, true, false, true, false, 0, false, false},
        {{4, 6, 7}, false, true, false, true, 1, false, false},
        {{7, 8}, false, false, false, false, 2, false, false},
        {{8}, false, false, false, false, 2, false, false},
        {{9}, false, false, false, false, 0, false, false},
    };
    for (const RightsCase& c : cases) {
        const SessionRights r = rightsOf(c.permissions);
        // The printed set is attached to every failure so that it names its case.
        const auto what = ::testing::PrintToString(c.permissions);
        EXPECT_EQ(r.technology, c.t) << what;
        EXPECT_EQ(r.production, c.p) << what;
        EXPECT_EQ(r.maintenance, c.u) << what;
        EXPECT_EQ(r.other, c.i) << what;
        EXPECT_EQ(r.accessLevel, c.level) << what;
        EXPECT_EQ(r.administration, c.admin) << what;
        EXPECT_EQ(r.editMode, c.edit) << what;
    }
}
