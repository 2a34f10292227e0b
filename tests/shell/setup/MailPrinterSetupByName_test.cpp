// The e-mail and printer setups open by name, as the dispatcher and the administration panel open them.
#include "MailPrinterSetupFixture.h"
#include "core/juxRegisteredServices.h"
#include "shell/setup/Shared_EmailSetup.h"
#include "shell/setup/Shared_PrinterSetup.h"
#include "shell/setup/juxShellSetupRegistration.h"

#include <gtest/gtest.h>

namespace {

class MailPrinterSetupByNameTest : public MailPrinterSetupTest {
  protected:
    void TearDown() override {
        juxClearRegisteredEntries();
        MailPrinterSetupTest::TearDown();
    }
    // Opens the screen by name over a frame and closes it with its close box; whether it was the dialog
    // of that class.
    template <typename Dialog> bool OpensByName(const juxString& name) {
        TestFrame frame;
        bool opened = false;
        bool found = false;
        P().Then([&] { juxOpenScreen(name, &frame, juxScreenArguments(), &found); });
        P().Then([&] {
            Dialog* dialog = FindOpenDialog<Dialog>(P());
            opened = dialog != nullptr;
            if (dialog != nullptr) {
                P().RequestClose(dialog->GetHandle());
            }
        });
        P().Then([&] { P().RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_TRUE(found);
        return opened;
    }
};

TEST_F(MailPrinterSetupByNameTest, BothSetupsOpenByTheirNames) {
    juxClearRegisteredEntries();
    juxRegisterShellSetupEntries();
    EXPECT_TRUE(OpensByName<Shared_EmailSetup>(u"Shared_EmailSetup"));
    EXPECT_TRUE(OpensByName<Shared_PrinterSetup>(u"Shared_PrinterSetup"));
    EXPECT_TRUE(BoxLines().empty());
}

} // namespace
