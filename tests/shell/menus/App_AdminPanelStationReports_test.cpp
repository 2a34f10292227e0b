// The reports menu's fuel reconciliation entries with the station's own dialogs registered, as the
// program registers them: each entry opens its report over the panel, titled and sized as the report
// is, and nothing else is reached.
#include "station/juxStationRegistration.h"
#include "station/reports/App_AveragePricePerPumpReport.h"
#include "station/reports/App_FuelDipReport.h"
#include "station/reports/App_MonthlyFuelReconReport.h"
#include "station/reports/App_MultiGradeFuelReconReport.h"
#include "station/reports/App_StoreSalesByItemReport.h"
#include "tests/shell/menus/AdminPanelFixture.h"

namespace {

TEST_F(AdminPanelTest, TheFuelReconciliationEntriesOpenTheStationsReports) {
    juxRegisterStationEntries();
    LogIn(AllBut(&UserRights::ViewReports));
    struct Entry {
        const char16_t* text;
        const char16_t* title;
        bool (*isReport)(juxDialog*);
        // The box the report shows as it opens, if any.
        const char16_t* box = nullptr;
    };
    const Entry entries[] = {
        {u"Fuel Dip Report", u"Fuel Dip Report",
         [](juxDialog* dialog) { return dynamic_cast<App_FuelDipReport*>(dialog) != nullptr; }},
        {u"Multi-Grade Fuel Recon Report", u"Multi-Grade Fuel Recon Report",
         [](juxDialog* dialog) { return dynamic_cast<App_MultiGradeFuelReconReport*>(dialog) != nullptr; }},
        {u"Fuel Recon By Grade Report", u"Single-Grade Monthly Recon Report",
         [](juxDialog* dialog) { return dynamic_cast<App_MonthlyFuelReconReport*>(dialog) != nullptr; }},
        // Filled for today as it opens: the panel's database has no pumps.
        {u"Pump/Grade Average Price Report", u"Daily Price Average By Pump and Grade Report",
         [](juxDialog* dialog) { return dynamic_cast<App_AveragePricePerPumpReport*>(dialog) != nullptr; },
         u"There are no fuel pumps currently setup in the system"},
        {u"Store Sales By Item and Category Report", u"Store Sales",
         [](juxDialog* dialog) { return dynamic_cast<App_StoreSalesByItemReport*>(dialog) != nullptr; }},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(juxString(entry.text).ToUtf8());
        bool opened = false;
        Press(u"Reports", {entry.text}, {}, {}, [&] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            ASSERT_NE(dialog, nullptr);
            opened = entry.isReport(dialog);
            platform::HeadlessPlatform::WindowInfo info;
            ASSERT_TRUE(P().GetWindowInfo(dialog->GetHandle(), info));
            EXPECT_EQ(info.title, entry.title);
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 1024);
            // The height the report asks for (768 or 738), held to 730 as every window is.
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 730);
            P().RequestClose(dialog->GetHandle());
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(reached.empty());
        if (entry.box == nullptr) {
            EXPECT_TRUE(Boxes().empty());
        } else {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].text, juxString(entry.box));
            Boxes().clear();
        }
    }
}

} // namespace
