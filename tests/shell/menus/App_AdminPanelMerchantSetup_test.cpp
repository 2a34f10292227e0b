// The panel's way to the merchant account setup with the sales module's entries registered, as the
// program registers them: the tile "Merchant Account Setup" opens the real dialog for a user who holds
// OtherSetups.
#include "sales/juxSalesRegistration.h"
#include "sales/payments/setup/Shared_MerchantSetupDialog.h"
#include "tests/shell/menus/AdminPanelFixture.h"

namespace {

TEST_F(AdminPanelTest, MerchantAccountSetupOpensTheMerchantSetupDialog) {
    juxRegisterSalesEntries();
    LogIn(Only(&UserRights::OtherSetups));
    bool opened = false;
    std::u16string title;
    Press(u"Merchant Account Setup", {}, {}, {}, [&] {
        juxDialog* dialog = FindOpenDialog<juxDialog>(P());
        ASSERT_NE(dialog, nullptr);
        opened = dynamic_cast<Shared_MerchantSetupDialog*>(dialog) != nullptr;
        platform::HeadlessPlatform::WindowInfo info;
        ASSERT_TRUE(P().GetWindowInfo(dialog->GetHandle(), info));
        title = info.title;
        P().RequestClose(dialog->GetHandle());
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(title, u"Merchant Account Setup");
    EXPECT_TRUE(reached.empty());
    EXPECT_TRUE(Boxes().empty()) << "neither a refusal nor the \"not part of this build\" box";
}

} // namespace
