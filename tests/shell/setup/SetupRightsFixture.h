// The fixture of the shell's setup screens' tests: the security dialogs' fixture, and a user logged in
// with the rights a test lists; the tear-down logs out and drops the rights.
#pragma once

#include "core/UserRights.h"
#include "core/juxApplication.h"
#include "core/juxRightsGate.h"
#include "tests/shell/security/SecurityDialogFixture.h"

#include <initializer_list>

class SetupRightsTest : public SecurityDialogTest {
  protected:
    void TearDown() override {
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        SecurityDialogTest::TearDown();
    }

    // A user logged in who holds exactly the rights listed.
    static void LogIn(std::initializer_list<int UserRights::*> rights) {
        UserRights held;
        for (int UserRights::*right : rights) {
            held.*right = 1;
        }
        g_theApp().SetUserRights(held);
        juxSetUserLoggedIn(1);
    }
};
