// The shell's setup screens are registered under the names the dispatcher and the other modules open.
#include "shell/setup/juxShellSetupRegistration.h"

#include "core/juxRegisteredServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ShellSetupRegistrationTest, TheSetupScreensAreRegisteredByName) {
    juxClearRegisteredEntries();
    juxRegisterShellSetupEntries();
    EXPECT_EQ(
        juxRegisteredScreenNames(),
        (std::vector<juxString>{u"Shared_CompanyProfileDialog", u"Shared_ConnectionDialog",
                                u"Shared_EmailSetup", u"Shared_PrinterSetup", u"Shared_SMSCarriersSetup",
                                u"Shared_StatesSetup", u"Shared_SystemSetup", u"Shared_TaxSetup"}));
    juxClearRegisteredEntries();
}

} // namespace
