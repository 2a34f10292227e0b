// The logged-in flag and the rights test.
#include "core/juxRightsGate.h"

#include "core/juxApplication.h"

namespace {

int& g_loggedIn() {
    static int loggedIn = 0;
    return loggedIn;
}

} // namespace

void juxSetUserLoggedIn(int loggedIn) {
    g_loggedIn() = loggedIn != 0 ? 1 : 0;
}

int juxIsUserLoggedIn() {
    return g_loggedIn();
}

// The order of the tests matters: a null member pointer is refused before it is applied, and the
// application object is not touched until somebody is logged in.
bool juxCurrentUserHoldsRight(int UserRights::*right) {
    return g_loggedIn() != 0 && right != nullptr && g_theApp().GetUserRights().*right != 0;
}
