// The product rows fixture (tests/sales/pricing/ProductRowsFixture.h) with a user logged in through the
// rights gate, holding SetupProducts unless a test takes it away; the option screens check that right
// when they open.
#pragma once

#include "core/UserRights.h"
#include "core/juxRightsGate.h"
#include "tests/sales/pricing/ProductRowsFixture.h"

class OptionRightsTest : public ProductRowsTest {
  protected:
    void SetUp() override {
        ProductRowsTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        LogIn(true);
    }
    void TearDown() override {
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        ProductRowsTest::TearDown();
    }

    static void LogIn(bool setupProducts) {
        UserRights rights;
        rights.SetupProducts = setupProducts ? 1 : 0;
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }
};
