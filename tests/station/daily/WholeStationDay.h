// One whole station day entered as a new user would enter it: from the dashboard on the headless
// backend, each daily screen opened by its list's "Modify" or its button and filled through its own
// controls with the rows of the station day fixture (tests/station/StationDayFixture.h), then the
// short/over read and the day's regular fuel cost saved in the profit dialog and read again. The
// customer payment goes into payments directly: its screen belongs to the payments module.
//
// The database must start from the fixture's set-up alone (StationRows::SetUpOnly); the caller installs
// the standard dialogs, logs an employee in and turns the on-screen keyboard off, as the daily screens'
// tests do.
#pragma once

#include "core/juxMessageBox.h"
#include "db/sql/juxIdentityKeys.h"
#include "station/daily/App_AssetsDialog.h"
#include "station/daily/App_FuelPurchases.h"
#include "station/daily/App_FuelSalesDialog.h"
#include "station/daily/App_MiscellaneousDialogs_AccountCharges_Dialog.h"
#include "station/daily/App_MiscellaneousDialogs_Adjustments_Dialog.h"
#include "station/daily/App_MiscellaneousDialogs_Payouts_Dialog.h"
#include "station/daily/App_ProfitsPoolMargin.h"
#include "station/daily/App_ShortOverReport.h"
#include "station/daily/App_StorePurchases.h"
#include "station/daily/App_StoreSales.h"
#include "tests/station/DashboardLists.h"
#include "tests/station/StationDayFixture.h"
#include "tests/station/daily/DashboardDriver.h"
#include "tests/station/daily/ShortOverView.h"
#include "tests/station/daily/StoreEntryFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the day leaves on show.
struct StationDayFigures {
    // The seven lists before anything was entered, and after the last screen closed.
    std::vector<DashboardListView> start;
    std::vector<DashboardListView> lists;
    ShortOverView shortOver;
    // The regular grade's "cost|volume|sales|profit|margin" when the profit dialog is opened again
    // after its cost was saved.
    std::string regularProfit;
    // Every message box of the day as "title: text".
    std::vector<std::string> boxes;
};

// The regular grade's figures in the open profit dialog.
inline std::string RegularProfitRow(App_ProfitsPoolMargin& dialog) {
    std::string row;
    for (const auto field :
         {App_ProfitsPoolMargin::Cost, App_ProfitsPoolMargin::Volume, App_ProfitsPoolMargin::Sales,
          App_ProfitsPoolMargin::Profit, App_ProfitsPoolMargin::Margin}) {
        row += (row.empty() ? "" : "|") + dialog.GetField(0, field).GetText().ToUtf8();
    }
    return row;
}

// In the open paid-outs dialog: the vendor picked through "...", the description and the amount typed,
// and the paid-out added.
inline void EnterPaidout(DialogSteps& d, const juxString& vendor, const std::u16string& description,
                         const std::u16string& amount) {
    d.Step([&d, vendor, description, amount] {
        auto* host = FindOpenDialog<App_MiscellaneousDialogs_Payouts_Dialog>(d.P());
        ASSERT_NE(host, nullptr);
        App_MiscellaneousDialogs_Payouts& panel = host->GetPanel();
        d.ClickLookup(panel.GetVendorField(), DialogSteps::LookupButton::Lookup);
        d.AnswerSearch(u"identitysupplierno", vendor);
        d.TypeOver(panel.GetDescriptionField(), description);
        d.TypeOver(panel.GetAmountField(), amount);
        d.ClickCaption(u"^ Add Payment");
    });
}

// What is typed for a price adjustment.
struct TypedAdjustment {
    std::u16string soldUnits;
    std::u16string unitsPerPackage;
    std::u16string unitPrice;
    std::u16string packagePrice;
};

// In the open price adjustments dialog: the product picked through "...", the four figures typed, and
// the adjustment added.
inline void EnterAdjustment(DialogSteps& d, const juxString& item, const TypedAdjustment& typed) {
    d.Step([&d, item, typed] {
        auto* host = FindOpenDialog<App_MiscellaneousDialogs_Adjustments_Dialog>(d.P());
        ASSERT_NE(host, nullptr);
        App_MiscellaneousDialogs_Adjustments& panel = host->GetPanel();
        d.ClickLookup(panel.GetItemField(), DialogSteps::LookupButton::Lookup);
        d.AnswerSearch(u"identityitemno", item);
        d.TypeOver(panel.GetSoldUnitsField(), typed.soldUnits);
        d.TypeOver(panel.GetUnitsPerPackageField(), typed.unitsPerPackage);
        d.TypeOver(panel.GetUnitPriceField(), typed.unitPrice);
        d.TypeOver(panel.GetPackagePriceField(), typed.packagePrice);
        d.ClickCaption(u"^ Add");
    });
}

// Plays the day on scope's backend over day's database; the dashboard is built on the clock's day.
inline StationDayFigures EnterStationDay(WindowPlatformScope& scope, StationDay& day) {
    // The counters of a new database, from which the delivery and the store purchase draw their invoice
    // numbers (5001 and 5002, as in the fixture).
    day.AddRow(kIdentityKeysTable, {{u"keyname", App_FuelPurchases::kCounter}, {u"keyvalue", u"5000"}});
    day.AddRow(kIdentityKeysTable, {{u"keyname", App_StorePurchases::kCounter}, {u"keyvalue", u"5001"}});
    App_GasStationMain dashboard;
    DashboardDriver d(scope.Platform(), dashboard);
    platform::HeadlessPlatform& p = scope.Platform();
    StationDayFigures figures;
    d.Run([&] {
        d.Step([&] { figures.start = ViewOf(dashboard); });

        // The fuel sales of both pumps and the day's stick readings.
        d.PressModify(dashboard.GetFuelSalesList());
        d.Step([&] {
            auto* screen = FindOpenDialog<App_FuelSalesDialog>(p);
            ASSERT_NE(screen, nullptr);
            juxTable& grid = screen->GetGrid();
            d.TypeIntoCell(grid, 0, u"regularGallonsSold", u"300.7");
            d.TypeIntoCell(grid, 0, u"regularDollarsSold", u"1052.45");
            d.TypeIntoCell(grid, 1, u"regularGallonsSold", u"250.4");
            d.TypeIntoCell(grid, 1, u"regularDollarsSold", u"876.40");
            d.TypeOver(screen->GetStickField(0), u"5445");
            d.TypeOver(screen->GetStickField(2), u"0");
            d.ClickCaption(u"Save");
        });

        // The delivery: a new invoice of regular, saved with its vendor picked.
        d.PressModify(dashboard.GetFuelPurchasesList());
        d.Step([&] {
            auto* screen = FindOpenDialog<App_FuelPurchases>(p);
            ASSERT_NE(screen, nullptr);
            d.ClickCaption(u"New Invoice");
            d.TypeOver(screen->GetGrossField(0), u"2010");
            d.TypeOver(screen->GetNetField(0), u"2000");
            d.TypeOver(screen->GetCostField(0), u"2.85");
            d.TypeOver(screen->GetVendorInvoiceField(), u"IC-77");
            d.ClickCaption(u"Save");
            d.AnswerSearch(u"identitysupplierno", u"7");
            d.ClickCaption(u"Close");
        });

        // The store sales: a department's amount and a product's quantity and price.
        d.PressModify(dashboard.GetStoreSalesList());
        d.Step([&] {
            auto* screen = FindOpenDialog<App_StoreSales>(p);
            ASSERT_NE(screen, nullptr);
            TypeStoreLine(p, *screen, screen->GetGrid(), true, u"10", {u"40"});
            TypeStoreLine(p, *screen, screen->GetGrid(), false, u"101", {u"3", u"1.50"});
            d.ClickCaption(u"Save");
        });

        // The store purchase invoice of the ice vendor: a department's amount and a product's quantity
        // and price.
        d.PressModify(dashboard.GetStorePurchasesList());
        d.Step([&] {
            auto* screen = FindOpenDialog<App_StorePurchases>(p);
            ASSERT_NE(screen, nullptr);
            d.ClickCaption(u"New Invoice");
            d.TypeOver(screen->GetVendorInvoiceField(), u"V-5002");
            d.Step([&p, screen] {
                TypeStoreLine(p, *screen, screen->GetGrid(), true, u"10", {u"30.00"});
                TypeStoreLine(p, *screen, screen->GetGrid(), false, u"101", {u"10", u"0.90"});
            });
            d.ClickCaption(u"Save");
            d.AnswerSearch(u"suppliername", u"Ice Co");
        });

        // The paid-out to the ice vendor, and the price adjustment of the soda sold by the unit.
        d.PressModify(dashboard.GetPaidoutsList());
        EnterPaidout(d, u"7", u"Ice", u"25.00");
        d.ClickCaption(u"Close");
        d.PressModify(dashboard.GetPriceAdjustmentsList());
        EnterAdjustment(d, u"102", {u"7", u"3", u"2.00", u"5.00"});
        d.ClickCaption(u"Close");

        // The money counted, per asset type.
        d.PressModify(dashboard.GetAssetsList());
        d.Step([&] {
            auto* screen = FindOpenDialog<App_AssetsDialog>(p);
            ASSERT_NE(screen, nullptr);
            d.TypeIntoCell(screen->GetGrid(), 0, u"amount", u"1500");
            d.TypeIntoCell(screen->GetGrid(), 1, u"amount", u"545.50");
            d.ClickCaption(u"Save");
        });

        // The customer's charge, confirmed; then the payment.
        d.Press(dashboard.GetCustomerActivityButton());
        d.Step([&] {
            auto* host = FindOpenDialog<App_MiscellaneousDialogs_AccountCharges_Dialog>(p);
            ASSERT_NE(host, nullptr);
            App_MiscellaneousDialogs_AccountCharges& panel = host->GetPanel();
            scope.SetQuestionAnswer(kAnswerYes);
            d.ClickLookup(panel.GetCustomerField(), DialogSteps::LookupButton::Lookup);
            d.AnswerSearch(u"identitycustomerno", u"55");
            d.TypeOver(panel.GetAmountField(), u"60.00");
            d.ClickCaption(u"^ Add Charge");
            d.ClickCaption(u"Close");
        });
        d.Step([&] { day.AddDayRow(u"payments", {{u"identitycustomerno", u"55"}, {u"amount", u"100.00"}}); });

        // The short/over of the day.
        d.Press(dashboard.GetShortOverButton());
        d.Step([&] {
            auto* report = FindOpenDialog<App_ShortOverReport>(p);
            ASSERT_NE(report, nullptr);
            figures.shortOver = ViewOf(report->GetPanel());
            d.ClickCaption(u"Close");
        });

        // The regular cost saved, and the dialog opened again.
        d.Press(dashboard.GetProfitButton());
        d.Step([&] {
            auto* dialog = FindOpenDialog<App_ProfitsPoolMargin>(p);
            ASSERT_NE(dialog, nullptr);
            d.TypeOver(dialog->GetField(0, App_ProfitsPoolMargin::Cost), u"2.85");
            d.ClickCaption(u"Save");
        });
        d.Press(dashboard.GetProfitButton());
        d.Step([&] {
            auto* dialog = FindOpenDialog<App_ProfitsPoolMargin>(p);
            ASSERT_NE(dialog, nullptr);
            figures.regularProfit = RegularProfitRow(*dialog);
            d.ClickCaption(u"Cancel");
        });
        d.Step([&] { EXPECT_EQ(FindOpenDialog<juxDialog>(p), nullptr) << "every screen closed"; });
    });
    figures.lists = ViewOf(dashboard);
    figures.boxes = scope.BoxLines();
    return figures;
}
