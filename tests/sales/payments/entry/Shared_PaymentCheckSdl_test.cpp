// The check tender as a cashier meets it, on a real X server through the SDL backend: the amount and
// the check number typed into their fields, then Enter with the focus in the check number takes OK, and
// Escape in a field cancels. Input comes from xdotool, through the server; each step waits until the
// dialog is active. Skipped only when Xvfb cannot start.
#include "sales/payments/entry/Shared_PaymentCheck.h"

#include "tests/ui/grids/dialogs/SdlDialogSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PaymentCheckSdlTest = SdlDialogTest;

TEST_F(PaymentCheckSdlTest, EnterInAFieldTakesOkAndEscapeCancels) {
    const struct {
        const char* name;
        const char* key;
        int accepted;
        const char16_t* amount;
        const char16_t* reference;
    } cases[] = {
        {"Enter", "Return", 1, u"45.10", u"R-77"},
        {"Escape", "Escape", 0, u"0", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenFrame frame(juxString(u"Sale"), juxString(u"Invoice 1001"));
        Shared_PaymentCheck dialog;
        dialog.SetBalance(u"100.00");
        bool typed = false;
        bool stillOpen = false;
        // Failing the key, the dialog is cancelled directly so that the test cannot hang.
        WhenReady check([&] { return dialog.IsEnded() != 0; }, [] {},
                        [&] {
                            stillOpen = true;
                            dialog.OnCancel();
                        });
        WhenReady type([&] { return Active<Shared_PaymentCheck>() == &dialog; },
                       [&] {
                           dialog.Repaint();
                           typed = XdotoolClick(dialog, dialog.GetEntryPanel().GetAmountField()) &&
                                   Xdotool({"type", "45.10"}) &&
                                   XdotoolClick(dialog, dialog.GetPanel().GetReferenceField()) &&
                                   Xdotool({"type", "R-77"}) && Xdotool({"key", c.key});
                           juxGetTimerManager().AddTimer(&check, 3, 100);
                       },
                       [] { ADD_FAILURE() << "the check dialog never became active"; });
        frame.onOpened = [&] {
            juxGetTimerManager().AddTimer(&type, 2, 100);
            dialog.Show(&frame);
            frame.Close();
        };
        ASSERT_EQ(frame.Run(), 1);
        EXPECT_TRUE(typed) << "xdotool is not installed (scripts/packages/shell.list)";
        EXPECT_FALSE(stillOpen) << "the key left the dialog open";
        EXPECT_EQ(dialog.IsAccepted(), c.accepted);
        EXPECT_EQ(dialog.GetAmount(), juxString(c.amount));
        EXPECT_EQ(dialog.GetReferenceNumber(), juxString(c.reference));
    }
}

} // namespace
