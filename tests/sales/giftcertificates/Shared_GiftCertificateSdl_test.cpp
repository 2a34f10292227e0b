// A gift certificate sold as a clerk sells one, on a real X server through the SDL backend over SQLite
// with table gift_certificate on a fresh station root: the screen opens by its name, "New" is clicked,
// the buyer's names, a purchase value of 20 and a redemption value of 25 are typed, then the purchase
// value is retyped as 24 and Enter pressed, all with the real pointer and keyboard (xdotool). The
// redemption value shows 24 before Enter, and what Enter saves is what was on screen. Skipped only when
// Xvfb cannot start.
#include "sales/giftcertificates/Shared_GiftCertificate.h"
#include "tests/sales/SaleDatabaseSdlTest.h"
#include "tests/sales/giftcertificates/GiftCertificateRows.h"
#include "ui/window/juxTimerManager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

class GiftCertificateSdlTest : public SaleDatabaseSdlTest {
  protected:
    void SetUp() override {
        StartScreenTest(&UserRights::CreateGiftCertificates, [](juxDatabase& database) {
            CreateGiftCertificateTable(database);
            AddRow(database, u"identitykeys",
                   {{u"keyname", u"IDENTITYCERTIFICATENO"}, {u"keyvalue", u"1000"}, {u"isActive", u"Y"}});
        });
    }
};

TEST_F(GiftCertificateSdlTest, ThePurchaseValueRetypedReachesTheRedemptionValueBeforeEnterSavesIt) {
    ScreenFrame frame(juxString(u"juxGas"), juxString(u"Main"));
    Shared_GiftCertificate* screen = nullptr;
    bool sent = true;
    std::string stuck;
    std::string shownBeforeEnter;
    std::string shownAfterSave;

    // The walk ends at the step whose check never held, with the screen closed.
    const auto giveUp = [&](const char* step) {
        return [&, step] {
            stuck = step;
            if (screen != nullptr && Active<Shared_GiftCertificate>() == screen) {
                screen->Close();
            }
        };
    };
    const auto clickAndType = [&](juxComponent& field, const char* typed) {
        sent = XdotoolClick(*screen, field) && Xdotool({"type", "--delay", "30", typed}) && sent;
    };
    WhenReady saved([&] { return screen->GetMode() == Shared_GiftCertificate::Mode::Saved; },
                    [&] {
                        shownAfterSave = screen->GetPurchaseValueField().GetText().ToUtf8() + "|" +
                                         screen->GetRedemptionValueField().GetText().ToUtf8();
                        sent = XdotoolClick(*screen, screen->GetCloseButton()) && sent;
                    },
                    giveUp("Enter saves the certificate"));
    // The keys were all sent before this waits: the purchase value reads 24 only after the last of them.
    WhenReady retyped([&] { return screen->GetPurchaseValueField().GetText() == u"24"; },
                      [&] {
                          shownBeforeEnter = screen->GetRedemptionValueField().GetText().ToUtf8();
                          sent = Xdotool({"key", "Return"}) && sent;
                          juxGetTimerManager().AddTimer(&saved, 4, 100);
                      },
                      giveUp("the purchase value is retyped"));
    WhenReady editing([&] { return screen->IsEditing(); },
                      [&] {
                          screen->Repaint();
                          clickAndType(screen->GetBuyerFirstNameField(), "Dee");
                          clickAndType(screen->GetBuyerLastNameField(), "Fox");
                          clickAndType(screen->GetPurchaseValueField(), "20");
                          clickAndType(screen->GetRedemptionValueField(), "25");
                          clickAndType(screen->GetPurchaseValueField(), "24");
                          juxGetTimerManager().AddTimer(&retyped, 3, 100);
                      },
                      giveUp("New starts a certificate"));
    WhenReady opened([&] { return (screen = Active<Shared_GiftCertificate>()) != nullptr; },
                     [&] {
                         screen->Repaint();
                         sent = XdotoolClick(*screen, screen->GetNewButton()) && sent;
                         juxGetTimerManager().AddTimer(&editing, 2, 100);
                     },
                     giveUp("the screen opens"));
    bool found = false;
    frame.onOpened = [&] {
        juxGetTimerManager().AddTimer(&opened, 1, 100);
        juxOpenScreen(u"Shared_GiftCertificate", &frame, {}, &found);
        frame.Close();
    };
    ASSERT_EQ(frame.Run(), 1);
    for (juxTimerHandler* step :
         std::initializer_list<juxTimerHandler*>{&opened, &editing, &retyped, &saved}) {
        juxGetTimerManager().KillTimers(step);
    }

    EXPECT_TRUE(found);
    EXPECT_TRUE(sent) << "xdotool is not installed or failed";
    EXPECT_EQ(stuck, "") << "the walk never got past this step";
    EXPECT_EQ(shownBeforeEnter, "24") << "the redemption value on screen when Enter was pressed";
    EXPECT_EQ(shownAfterSave, "24|24");
    EXPECT_EQ(ReadRows(*m_env.Get(), u"gift_certificate",
                       {u"identitycertno", u"purchasevalue", u"redemptionvalue", u"buyerfirstname",
                        u"buyerlastname", u"redeemerfirstname", u"redeemerlastname"}),
              std::vector<std::string>{"1001|24|24|Dee|Fox|Dee|Fox"});
}

} // namespace
