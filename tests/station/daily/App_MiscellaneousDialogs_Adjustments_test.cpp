// The sales adjustments panel in its "Price Adjustments" dialog over the station day, driven by its
// controls: the package count and adjustment shown on leaving a changed field, adding with its checks,
// choosing the item through "+" and "...", deleting after the confirmation, and the dashboard's list
// showing the figure the panel showed.
#include "station/daily/App_MiscellaneousDialogs_Adjustments_Dialog.h"

#include "station/daily/App_GasStationMain.h"
#include "tests/station/DashboardLists.h"
#include "tests/station/daily/DailyDialogFixture.h"

#include <string>
#include <vector>

namespace {

// An expected box is one string, the caption and the text joined by ": ", because BoxLines() is
// compared with these strings whole.
const std::string kNoItem = "Please select an item: An item must be selected first!";
const std::string kNoQuantity = "Please enter a quantity: Please enter the number of sold units!";
const std::string kConfirm = "Confirm deletion: Delete selected item?";
// The fixture's adjustment of the day, as sdate|identityemployeeno|identityitemno|soldunits|unitprice|
// unitsperpackage|packageprice.
const std::string kFixtureAdjustment = "20240305||102|7|2.00|3|5.00";

// Each test checks two things apart from each other: what the panel shows, read from its fields,
// and what reached the table, read through StoredAdjustments(). The suite takes the database
// backend as its parameter, so a test must hold on each of them.
class AdjustmentsTest : public DailyDialogTest {
  protected:
    std::vector<std::string> StoredAdjustments() {
        // The column order here must stay that of kFixtureAdjustment, since rows are compared as
        // joined text. A column stored empty leaves nothing between its bars, as in
        // "20240305|12|102|3|||".
        return Rows(App_MiscellaneousDialogs_Adjustments::kTable,
                    {u"sdate", u"identityemployeeno", u"identityitemno", u"soldunits", u"unitprice",
                     u"unitsperpackage", u"packageprice"});
    }
    // The four entry fields typed over in the order sold units, units per package, price per unit,
    // price per package (null: left alone), then the last one left for the sold units field.
    void Enter(App_MiscellaneousDialogs_Adjustments& panel, const char16_t* sold, const char16_t* perPackage,
               const char16_t* unitPrice, const char16_t* packagePrice) {
        // The array fixes the typing order. Moving from one entry to the next already leaves a
        // changed field, so the panel may compute on half-entered figures before the last one is
        // in.
        const std::pair<juxTextField*, const char16_t*> entries[] = {
            {&panel.GetSoldUnitsField(), sold},
            {&panel.GetUnitsPerPackageField(), perPackage},
            {&panel.GetUnitPriceField(), unitPrice},
            {&panel.GetPackagePriceField(), packagePrice},
        };
        for (const auto& [field, text] : entries) {
            // Null and empty differ: null skips the field and keeps its text, while u"" types over
            // it and leaves it empty.
            if (text != nullptr) {
                TypeOver(*field, text);
            }
        }
        // Figures are computed on leaving a field, so the field typed in last needs this click
        // elsewhere. If only the sold units were typed, there is no other field to leave.
        Step([this, &panel] { ClickArea(panel.GetSoldUnitsField().GetBounds()); });
    }
    // The package count and the adjustment as shown, "count|adjustment".
    static std::string Shown(App_MiscellaneousDialogs_Adjustments& panel) {
        // Two empty fields give "|", which is how a panel that has computed nothing yet reads.
        return panel.GetPackageCountField().GetText().ToUtf8() + "|" +
               panel.GetAdjustmentField().GetText().ToUtf8();
    }
};

// The count is the whole packages in the sold units, and the adjustment is that count times the
// package price less the price of its single units. For 10 sold, 5 per package, 1.50 and 6.00 that
// is 2 x (6.00 - 7.50) = -3.00; with 11 sold the odd unit adds nothing.
TEST_P(AdjustmentsTest, LeavingAChangedFieldShowsThePackageCountAndTheAdjustment) {
    struct Case {
        const char16_t* sold;
        const char16_t* perPackage;
        const char16_t* unitPrice;
        const char16_t* packagePrice;
        // Empty: what the case before showed.
        std::string shown;
    };
    // The order of the cases matters. The fifth keeps 7 sold, so leaving that field with the old 3
    // per package still gives 2|-2.00. By the time 8 and 6 are typed, the units per package are
    // already 0 and then empty, so no step in between can change the figures.
    const Case cases[] = {
        {u"10", u"5", u"1.50", u"6.00", "2|-3.00"}, {u"11", u"5", u"1.50", u"6.00", "2|-3.00"},
        {u"4", u"5", u"1.50", u"6.00", "0|0.00"},   {u"7", u"3", u"2.00", u"5.00", "2|-2.00"},
        {u"7", u"0", nullptr, nullptr, ""},         {u"8", u"", nullptr, nullptr, ""},
        {u"6", u"-2", nullptr, nullptr, ""},
    };
    App_MiscellaneousDialogs_Adjustments_Dialog host;
    App_MiscellaneousDialogs_Adjustments& panel = host.GetPanel();
    host.SetDate(kStationDay);
    std::vector<std::string> seen;
    RunHost(host, [&] {
        // Both result fields are disabled, so their text can come only from the panel's own
        // computing.
        Step([&] {
            EXPECT_EQ(panel.GetPackageCountField().IsEnabled(), 0);
            EXPECT_EQ(panel.GetAdjustmentField().IsEnabled(), 0);
        });
        for (const Case& entry : cases) {
            Enter(panel, entry.sold, entry.perPackage, entry.unitPrice, entry.packagePrice);
            Step([&] { seen.push_back(Shown(panel)); });
        }
        // Setting a field from the program computes nothing.
        Step([&] { panel.GetUnitsPerPackageField().SetText(u"1"); });
        // The click leaves the sold units field, whose text has not changed since it was last
        // left. Had the panel computed with 1 unit per package, it would show 6 packages and 6 x
        // (5.00 - 2.00) = 18.00.
        Step([&] { ClickArea(panel.GetUnitPriceField().GetBounds()); });
        Step([&] { seen.push_back(Shown(panel)); });
    });
    std::vector<std::string> expected;
    for (const Case& entry : cases) {
        // An empty entry repeats the expectation before it, so the first case must state its own
        // figures: back() on an empty vector is undefined.
        expected.push_back(entry.shown.empty() ? expected.back() : entry.shown);
    }
    // One more entry stands for the reading after the units per package were set by the program.
    expected.push_back(expected.back());
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(StoredAdjustments(), std::vector<std::string>{kFixtureAdjustment}) << "nothing is stored";
}

TEST_P(AdjustmentsTest, AddingNeedsAnItemAndSoldUnitsAndStoresWhatWasTyped) {
    // This is the price the pick of item 102 puts into the unit price field further down.
    SetUnitPrice(u"102", u"2.00");
    m_screens.Script(App_MiscellaneousDialogs_Adjustments::kProductSetupScreen, {u"102"});
    App_MiscellaneousDialogs_Adjustments_Dialog host;
    App_MiscellaneousDialogs_Adjustments& panel = host.GetPanel();
    host.SetDate(kStationDay);
    // Each refused before anything is stored; a field that holds no number is named.
    const struct {
        const char16_t* sold;
        // Null keeps the text of the row before. The last row therefore empties the units per
        // package that "2 units" spoiled, which leaves the package price as the one entry that is
        // no number.
        const char16_t* perPackage;
        const char16_t* packagePrice;
        std::string box;
    } refused[] = {
        {u"", nullptr, nullptr, kNoQuantity},
        {u"0", nullptr, nullptr, kNoQuantity},
        {u"-1", nullptr, nullptr, kNoQuantity},
        {u"abc", nullptr, nullptr, "Invalid entry: Sold Units must be a number."},
        {u"3", u"2 units", nullptr, "Invalid entry: Units Per Package must be a number."},
        {u"3", u"", u"5.00$", "Invalid entry: Price Per Package must be a number."},
    };
    std::vector<std::string> boxes;
    RunHost(host, [&] {
        // The quantity is valid here, so the item is the one thing missing.
        Enter(panel, u"5", nullptr, nullptr, nullptr);
        ClickCaption(u"^ Add");
        Step([&] {
            // The list grows with each expected box and is compared whole, so an extra box fails
            // at the step that raised it.
            boxes.push_back(kNoItem);
            EXPECT_EQ(BoxLines(), boxes);
            EXPECT_EQ(panel.GetSoldUnitsField().GetText(), u"5") << "the entry stays for another try";
        });
        // The "+" button opens the products setup, which the script above answers with 102.
        ClickLookup(panel.GetItemField(), LookupButton::Add);
        Step([&] {
            EXPECT_EQ(LookupValue(panel.GetItemField()), "Soda|102");
            EXPECT_EQ(panel.GetUnitPriceField().GetText(), u"2.00");
            EXPECT_EQ(Shown(panel), "|") << "a price set by the pick computes nothing";
        });
        // The item is chosen by now, so these refusals concern the entries alone. Empty, zero and
        // negative sold units get the quantity message, while text such as "abc" gets the message
        // naming the field.
        for (const auto& entry : refused) {
            Enter(panel, entry.sold, entry.perPackage, nullptr, entry.packagePrice);
            ClickCaption(u"^ Add");
            Step([&, current = &entry] {
                boxes.push_back(current->box);
                EXPECT_EQ(BoxLines(), boxes) << juxString(current->sold).ToUtf8();
                EXPECT_EQ(StoredAdjustments(), std::vector<std::string>{kFixtureAdjustment});
            });
        }
        // Prices and units per package may stay empty.
        Enter(panel, u"3", u"", u"", u"");
        ClickCaption(u"^ Add");
        // The last figures shown stay after an add.
        Enter(panel, u"7", u"3", u"2.00", u"5.00");
        // No item is picked again for this second add: the choice outlives the first one, and both
        // stored rows carry 102.
        ClickCaption(u"^ Add");
        // An add empties the four entry fields but keeps the item and the two result fields. The
        // unchanged box list shows that neither add was refused.
        Step([&] {
            EXPECT_EQ(BoxLines(), boxes);
            for (juxTextField* field : {&panel.GetSoldUnitsField(), &panel.GetUnitPriceField(),
                                        &panel.GetUnitsPerPackageField(), &panel.GetPackagePriceField()}) {
                EXPECT_EQ(field->GetText(), u"");
            }
            EXPECT_EQ(Shown(panel), "2|-2.00");
            EXPECT_EQ(LookupValue(panel.GetItemField()), "Soda|102");
        });
    });
    // The added rows carry 12, the employee number of the current user, where the fixture's row
    // has none. The first of them ends in three empty columns, so empty entries are stored empty
    // and not as zero.
    EXPECT_EQ(StoredAdjustments(), (std::vector<std::string>{kFixtureAdjustment, "20240305|12|102|3|||",
                                                             "20240305|12|102|7|2.00|3|5.00"}));
    EXPECT_EQ(GridRows(panel.GetGrid(), {u"identityitemno", u"soldunits"}),
              (std::vector<std::string>{"102|7", "102|3", "102|7"}));
    juxString shown;
    // The grid holds the item number and translates it to the name for display, which is why
    // GridRows gives "102" and this call "Soda".
    EXPECT_TRUE(panel.GetGrid().GetDisplayText(u"identityitemno", u"102", shown));
    EXPECT_EQ(shown, u"Soda");
    // This must be an ASSERT, since the lines below index the first element. One opening is
    // expected, as "+" was clicked once.
    ASSERT_EQ(m_screens.opened.size(), 1u);
    EXPECT_EQ(m_screens.opened[0].parent, &host);
    EXPECT_EQ(m_screens.opened[0].arguments.selectMode, 1);
    EXPECT_EQ(m_screens.opened[0].arguments.servicesFlag, 0);
    EXPECT_EQ(m_screens.opened[0].arguments.formFlag, 1);
}

TEST_P(AdjustmentsTest, TheProductSearchFillsTheItemAndItsUnitPriceOrNothing) {
    SetUnitPrice(u"102", u"2.00");
    // The products setup picks nothing, then a number no product has.
    m_screens.Script(App_MiscellaneousDialogs_Adjustments::kProductSetupScreen, {u"", u"999"});
    App_MiscellaneousDialogs_Adjustments_Dialog host;
    App_MiscellaneousDialogs_Adjustments& panel = host.GetPanel();
    host.SetDate(kStationDay);
    std::vector<std::string> seen;
    // A note reads "name|number|unit price|count|adjustment". With no item the first two are
    // empty, hence the leading "||".
    const auto note = [&] {
        Step([&] {
            seen.push_back(LookupValue(panel.GetItemField()) + "|" +
                           panel.GetUnitPriceField().GetText().ToUtf8() + "|" + Shown(panel));
        });
    };
    RunHost(host, [&] {
        // The starting figures are 2 packages and 2 x (5.00 - 3.00) = 4.00. That differs from the
        // result at the item's own price, so an unwanted computation would show.
        Enter(panel, u"7", u"3", u"1.00", u"5.00");
        note();
        ClickLookup(panel.GetItemField(), LookupButton::Lookup);
        // An empty answer ends the search without a product, and the panel has to stay as it was.
        AnswerSearch(u"identityitemno", juxString());
        note();
        ClickLookup(panel.GetItemField(), LookupButton::Lookup);
        // The pick replaces 1.00 by 2.00 but leaves 4.00 standing. Computed again, the adjustment
        // would be 2 x (5.00 - 6.00) = -2.00.
        AnswerSearch(u"identityitemno", u"102");
        note();
        ClickLookup(panel.GetItemField(), LookupButton::Add);
        // The two clicks use up the two scripted answers, the empty one and 999. One note covers
        // both, as neither may change anything.
        ClickLookup(panel.GetItemField(), LookupButton::Add);
        note();
        // Leaving the price field the pick changed is no change of the user's.
        Step([&] { ClickArea(panel.GetUnitPriceField().GetBounds()); });
        Step([&] { ClickArea(panel.GetSoldUnitsField().GetBounds()); });
        note();
        // Typed by the user, the price does count once the field is left: 2 x (5.00 - 7.50) =
        // -5.00.
        TypeOver(panel.GetUnitPriceField(), u"2.50");
        Step([&] { ClickArea(panel.GetSoldUnitsField().GetBounds()); });
        note();
    });
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "||1.00|2|4.00",
                        "||1.00|2|4.00",
                        "Soda|102|2.00|2|4.00",
                        "Soda|102|2.00|2|4.00",
                        "Soda|102|2.00|2|4.00",
                        "Soda|102|2.50|2|-5.00",
                    }));
    // The unknown number 999 is passed over without a message.
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
}

TEST_P(AdjustmentsTest, DeletingAsksFirstAndNeedsNoRight) {
    // The "no" turn comes first because it leaves the fixture's row in place for the "yes" turn to
    // delete.
    for (const int answer : {kAnswerNo, kAnswerYes}) {
        SCOPED_TRACE(answer == kAnswerYes ? "yes" : "no");
        // Both turns share one fixture, so the box of the first would otherwise be counted in the
        // second.
        ClearBoxes();
        AnswerQuestions(answer);
        // Default-made rights replace the user's, so that the confirmation is all that stands
        // before the deletion.
        g_theApp().SetUserRights(UserRights());
        App_MiscellaneousDialogs_Adjustments_Dialog host;
        App_MiscellaneousDialogs_Adjustments& panel = host.GetPanel();
        host.SetDate(kStationDay);
        RunHost(host, [&] {
            ClickRow(panel.GetGrid(), 0);
            ClickCaption(u"Delete Item");
        });
        EXPECT_EQ(BoxLines(), std::vector<std::string>{kConfirm});
        EXPECT_EQ(StoredAdjustments(), answer == kAnswerYes ? std::vector<std::string>{}
                                                            : std::vector<std::string>{kFixtureAdjustment});
    }
}

TEST_P(AdjustmentsTest, TheDashboardListShowsTheAdjustmentThePanelShowed) {
    App_MiscellaneousDialogs_Adjustments_Dialog host;
    App_MiscellaneousDialogs_Adjustments& panel = host.GetPanel();
    host.SetDate(kStationDay);
    std::string shown;
    RunHost(host, [&] {
        // The item is picked before the figures are typed, because a pick writes the unit price
        // field.
        ClickLookup(panel.GetItemField(), LookupButton::Lookup);
        AnswerSearch(u"identityitemno", u"101");
        Enter(panel, u"7", u"3", u"2.00", u"5.00");
        // The figure is read before the add, as the panel showed it to the user.
        Step([&] { shown = panel.GetAdjustmentField().GetText().ToUtf8(); });
        ClickCaption(u"^ Add");
    });
    EXPECT_EQ(shown, "-2.00");
    App_GasStationMain dashboard;
    // The dashboard loads the day after the dialog has run, so the new row reaches it through the
    // database and not through the panel.
    dashboard.LoadPriceAdjustments(kStationDay);
    // The fixture's row holds the same four figures, 7, 2.00, 3 and 5.00, and so gives Soda the
    // same -2.00. Coffee is compared with the panel's text, which ties the two computations
    // together.
    EXPECT_EQ(ViewOf(dashboard.GetPriceAdjustmentsList()).rows,
              (std::vector<std::string>{"Soda|-2.00", "Coffee|" + shown}));
}

// This runs the tests above once for each backend of the list, with the backend's name in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Backends, AdjustmentsTest, JUX_STATION_BACKENDS, StationBackendName);

} // namespace
