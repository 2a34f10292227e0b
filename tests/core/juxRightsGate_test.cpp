// The rights gate: every right is refused while nobody is logged in, whatever the application object
// holds; once logged in the current rights decide; logout keeps the rights but closes the gate again.
#include "core/juxRightsGate.h"

#include "core/UserRightsColumns.h"
#include "core/juxApplication.h"

#include <gtest/gtest.h>

namespace {

TEST(RightsGateTest, ARightCountsOnlyWhileAUserIsLoggedIn) {
    UserRights everything;
    for (const UserRightsColumn& column : kUserRightsColumns) {
        everything.*column.flag = 1;
    }
    UserRights onlyRoles;
    onlyRoles.SetupRoles = 1;
    g_theApp().SetUserRights(everything);
    ASSERT_EQ(juxIsUserLoggedIn(), 0);
    for (const UserRightsColumn& column : kUserRightsColumns) {
        EXPECT_FALSE(juxCurrentUserHoldsRight(column.flag)) << juxString(column.column).ToUtf8();
    }

    g_theApp().SetUserRights(onlyRoles);
    juxSetUserLoggedIn(1);
    for (const UserRightsColumn& column : kUserRightsColumns) {
        EXPECT_EQ(juxCurrentUserHoldsRight(column.flag), column.flag == &UserRights::SetupRoles)
            << juxString(column.column).ToUtf8();
    }

    juxSetUserLoggedIn(0);
    EXPECT_FALSE(juxCurrentUserHoldsRight(&UserRights::SetupRoles));
    EXPECT_EQ(g_theApp().GetUserRights().SetupRoles, 1)
        << "logout leaves the rights in the application object";
    g_theApp().SetUserRights(UserRights());
}

} // namespace
