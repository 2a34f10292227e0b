// The one test of the program's guarded commands and screens: a user is logged in and holds a right. The
// rights are the application object's copy of the current user's (g_theApp().GetUserRights()); the
// logged-in flag is set by the main window at login and cleared at logout, which leaves the rights in
// the application object as they were. Until a login nobody is logged in and every right is refused.
#pragma once

#include "core/UserRights.h"

// 1 at login, 0 at logout.
void juxSetUserLoggedIn(int loggedIn);
int juxIsUserLoggedIn();

// True when a user is logged in and the flag (such as &UserRights::SetupRoles) of the current rights is
// set.
bool juxCurrentUserHoldsRight(int UserRights::*right);
