// The panel's ways to the sales module's screens with the module's entries registered, as the program
// registers them: the Products and Services popup's "Product Options Setup" opens the real option setup
// over the panel for a user who holds SetupProducts, and nothing else is reached.
#include "sales/juxSalesRegistration.h"
#include "sales/options/Shared_OptionSetup.h"
#include "tests/shell/menus/AdminPanelFixture.h"

namespace {

TEST_F(AdminPanelTest, ProductOptionsSetupOpensTheOptionSetup) {
    juxRegisterSalesEntries();
    LogIn(Only(&UserRights::SetupProducts));
    bool opened = false;
    std::u16string title;
    Press(u"Products and Services", {u"Product Options Setup"}, {}, {}, [&] {
        juxDialog* dialog = FindOpenDialog<juxDialog>(P());
        ASSERT_NE(dialog, nullptr);
        opened = dynamic_cast<Shared_OptionSetup*>(dialog) != nullptr;
        platform::HeadlessPlatform::WindowInfo info;
        ASSERT_TRUE(P().GetWindowInfo(dialog->GetHandle(), info));
        title = info.title;
        P().RequestClose(dialog->GetHandle());
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(title, u"Option Setup");
    EXPECT_TRUE(reached.empty());
    EXPECT_TRUE(Boxes().empty()) << "neither a refusal nor the \"not part of this build\" box";
}

} // namespace
