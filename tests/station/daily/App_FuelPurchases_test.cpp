// The fuel delivery screen driven as a user would over the record-file database and an SQLite file (and
// one round trip on the MariaDB test server): the tax computation, the form's states, saving with its
// vendor search, counter and refusals, choosing and loading an invoice, the taxes grid, deleting, and
// what happens when the tax rows cannot be written or removed.
#include "station/daily/App_FuelPurchases.h"

#include "FuelPurchasesFixture.h"
#include "station/juxStationRegistration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Positions of the grades in the screen's gross, net and cost fields. Fees are counted separately,
// also from 0, so index 0 is a grade in one call and the first fee in another.
constexpr int kRegular = 0;
constexpr int kPlus = 1;
constexpr int kDiesel = 3;
// Box lines are written as the title, a colon and the text, so a box without a title gives a line
// that starts with the colon.
const std::string kSaved = "Saved: Invoice Saved Successfully";
const std::string kSaveError = "Database error: Error saving changes";

// The stored invoice's grade and fee columns and total, joined by "|".
const std::vector<juxString> kAmountColumns = {
    u"reggrossgallons",     u"regnetgallons",     u"regcostpergallon",     u"regamount",
    u"plusnetgallons",      u"pluscostpergallon", u"plusamount",           u"dieselamount",
    u"propanegrossgallons", u"propanenetgallons", u"propanecostpergallon", u"propaneamount",
    u"otherfee1Name",       u"otherfee1Amount",   u"otherfee2Amount",      u"invoiceTotal"};

TEST_P(FuelPurchasesTest, RecalculateTaxesComputesEachTaxAndTheTotal) {
    // One typed field. The index means a grade for Gross, Net and Cost, and the position of the
    // fee for Fee.
    struct Entry {
        enum Field { Gross, Net, Cost, Fee } field;
        int index;
        std::u16string text;
    };
    // A tax is set up as name, rate, percentage flag and included flag, but a grid row reads name,
    // rate, amount, included, percentage. So {Sales, 2, Y, N} is expected as "Sales|2|19.75|N|Y".
    struct Case {
        const char* name;
        std::vector<SetupTax> taxes;
        std::vector<Entry> entries;
        std::vector<std::string> grid;
        std::string regularNet;
        std::string total;
    };
    // The first case taxes 600 + 200 gallons at 0.25, which is 200.00. The second takes 2 % of
    // 987.65, which is 19.753, shown as 19.75 and totalling 1007.40. With taxes in the price, only
    // the one flagged "n" is added: 100 + 10 = 110.00, as a blank flag counts as included. The
    // last adds 100 of fuel, 7 of tax and fees of 10 and 5.5 to reach 122.50.
    const Case cases[] = {
        {"a per-gallon tax on the net of two grades",
         {{u"Federal", u"0.25", u"N", u"N"}},
         {{Entry::Net, kRegular, u"600"}, {Entry::Net, kDiesel, u"200"}},
         {"Federal|0.25|200.00|N|N"},
         "600",
         "200.00"},
        {"a percentage of the fuel cost",
         {{u"Sales", u"2", u"Y", u"N"}},
         {{Entry::Net, kRegular, u"1"}, {Entry::Cost, kRegular, u"987.65"}},
         {"Sales|2|19.75|N|Y"},
         "1",
         "1007.40"},
        {"an empty net takes the gross",
         {{u"Federal", u"0.25", u"N", u"N"}},
         {{Entry::Gross, kRegular, u"800"}},
         {"Federal|0.25|200.00|N|N"},
         "800",
         "200.00"},
        {"a net below one gallon takes the gross",
         {{u"Federal", u"0.25", u"N", u"N"}},
         {{Entry::Gross, kRegular, u"900"}, {Entry::Net, kRegular, u"0.5"}},
         {"Federal|0.25|225.00|N|N"},
         "900",
         "225.00"},
        {"taxes in the price are shown, not added",
         {{u"Inside", u"0.1", u"N", u"Y"}, {u"Blank", u"0.1", u"N", u""}, {u"lower", u"0.1", u"n", u"n"}},
         {{Entry::Net, kRegular, u"100"}, {Entry::Cost, kRegular, u"1"}},
         {"Inside|0.1|10.00|Y|N", "Blank|0.1|10.00|Y|N", "lower|0.1|10.00|N|N"},
         "100",
         "110.00"},
        {"a rate that is not a number",
         {{u"Odd", u"abc", u"N", u"N"}},
         {{Entry::Net, kRegular, u"100"}, {Entry::Cost, kRegular, u"1"}},
         {"Odd|abc|0.00|N|N"},
         "100",
         "100.00"},
        {"fuel, an added tax and two fees",
         {{u"Local", u"0.07", u"N", u"N"}},
         {{Entry::Net, kRegular, u"100"},
          {Entry::Cost, kRegular, u"1.00"},
          {Entry::Fee, 0, u"10"},
          {Entry::Fee, 2, u"5.5"}},
         {"Local|0.07|7.00|N|N"},
         "100",
         "122.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The grid is filled from this table on New Invoice, so taxes left from the case before
        // would show up in this one.
        DeleteAllRows(u"fuel_tax");
        AddTaxes(c.taxes);
        App_FuelPurchases screen;
        RunScreen(screen, kDay, [&] {
            ClickCaption(u"New Invoice");
            for (const Entry& entry : c.entries) {
                switch (entry.field) {
                case Entry::Gross:
                    TypeGross(entry.index, entry.text);
                    break;
                case Entry::Net:
                    TypeNet(entry.index, entry.text);
                    break;
                case Entry::Cost:
                    TypeCost(entry.index, entry.text);
                    break;
                case Entry::Fee:
                    TypeFee(entry.index, entry.text);
                    break;
                }
            }
            Step([&] {
                // Nothing is computed while typing.
                juxTable& grid = screen.GetTaxGrid();
                // With no rows this loop checks nothing; the comparison of the whole grid after
                // Recalculate Taxes catches a grid that stayed empty.
                for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                    juxString amount;
                    grid.GetCellValue(row, u"calculated_taxAmount", amount);
                    // The amount starts as "0", while a computed one has two decimals. That tells
                    // a tax not yet computed from one computed as nothing, such as the "0.00" of
                    // the rate "abc".
                    EXPECT_EQ(amount, u"0");
                }
            });
            ClickCaption(u"Recalculate Taxes");
            Step([&] {
                EXPECT_EQ(GridRows(screen), c.grid);
                EXPECT_EQ(screen.GetNetField(kRegular).GetText().ToUtf8(), c.regularNet);
                EXPECT_EQ(screen.GetTotalLabel().GetText().ToUtf8(), c.total);
            });
        });
        EXPECT_TRUE(BoxLines().empty());
        // Recalculating works on the form alone and must not store the invoice.
        EXPECT_TRUE(StoredInvoices().empty());
    }
}

// Opened by name as the dashboard opens it; the form's states from the empty form to a deletion.
TEST_P(FuelPurchasesTest, TheFormIsEditableOnlyWhileItHoldsAnInvoice) {
    // Cleared first, so that the screen is found through the station's own registration and not
    // through an entry left by something else.
    juxClearRegisteredEntries();
    juxRegisterStationEntries();
    ASSERT_TRUE(juxIsScreenRegistered(u"App_FuelPurchases"));
    Recorder().SetQuestionAnswer(kAnswerYes);
    // Save, Delete Invoice, Add Tax, the vendor invoice number and the regular gross field.
    auto state = [this] {
        // The screen is looked up on every call because it is created by name inside the run, so
        // there is no local object to hold on to. The last of the six values is the new-invoice
        // flag, not an enabled state.
        App_FuelPurchases& s = Screen();
        return std::vector<int>{s.GetSaveButton().IsEnabled(),         s.GetDeleteInvoiceButton().IsEnabled(),
                                s.GetAddTaxButton().IsEnabled(),       s.GetVendorInvoiceField().IsEnabled(),
                                s.GetGrossField(kRegular).IsEnabled(), s.IsNewInvoice()};
    };
    TestFrame frame;
    juxScreenArguments arguments;
    arguments.number = kDay;
    bool found = false;
    // Only queued here. The screen is created, and found is set, once frame.Run() below works
    // through the steps.
    Step([&] { juxOpenScreen(u"App_FuelPurchases", &frame, arguments, &found); });
    Step([&] {
        App_FuelPurchases& s = Screen();
        EXPECT_EQ(s.GetDateLabel().GetText(), FormatStoredDate(kDay));
        EXPECT_EQ(s.GetInvoiceNumberField().IsEnabled(), 0);
        EXPECT_TRUE(s.GetInvoiceNumberField().GetText().IsEmpty());
        EXPECT_EQ(state(), (std::vector<int>{0, 0, 0, 0, 0, 1})) << "after Build";
    });
    ClickCaption(u"New Invoice");
    Step([&] { EXPECT_EQ(state(), (std::vector<int>{1, 0, 1, 1, 1, 1})) << "a new invoice"; });
    TypeVendorInvoice(u"V-1");
    ClickCaption(u"Save");
    AnswerVendorSearch(0);
    Step([&] {
        // The first save ends the new state, but Delete Invoice stays disabled: it is enabled only
        // once the invoice has been loaded through Edit Invoice, as the next state shows.
        EXPECT_EQ(state(), (std::vector<int>{1, 0, 1, 1, 1, 0})) << "a saved new invoice";
        EXPECT_EQ(Screen().GetInvoiceNumberField().GetText(), u"1");
        EXPECT_EQ(Screen().GetInvoiceNumberField().IsEnabled(), 0);
    });
    ClickCaption(u"Edit Invoice");
    AnswerSearch(u"Please select an invoice", 0);
    Step([&] { EXPECT_EQ(state(), (std::vector<int>{1, 1, 1, 1, 1, 0})) << "a loaded invoice"; });
    ClickCaption(u"Delete Invoice");
    // The form is locked as it was after Build, with one difference: the new-invoice flag stays 0.
    Step([&] { EXPECT_EQ(state(), (std::vector<int>{0, 0, 0, 0, 0, 0})) << "deleted"; });
    // Both windows are closed, the screen before the frame that holds it, so that the frame's run
    // can end.
    Step([&] {
        P().RequestClose(Screen().GetHandle());
        P().RequestClose(frame.GetHandle());
    });
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_TRUE(found);
    EXPECT_EQ(BoxLines(),
              (std::vector<std::string>{
                  kSaved, "Confirm deletion: Are you sure you want to permanently delete this invoice?"}));
    EXPECT_TRUE(StoredInvoices().empty());
    juxClearRegisteredEntries();
}

TEST_P(FuelPurchasesTest, TheFirstSaveAsksForTheVendorAndDrawsANumberTheSecondUpdatesTheRow) {
    AddTaxes({{u"Federal", u"0.25", u"N", u"N"}, {u"Sales", u"2", u"Y", u"Y"}});
    App_FuelPurchases screen;
    RunScreen(screen, kDay, [&] {
        ClickCaption(u"New Invoice");
        // Blanks are a vendor invoice number.
        TypeVendorInvoice(u"  ");
        TypeGross(kRegular, u"1.2");
        // A net of exactly 1 is kept. Only a net below 1 is replaced by the gross, so the row
        // stored below reads 1.2 and 1 and not 1.2 twice.
        TypeNet(kRegular, u"1");
        TypeCost(kRegular, u"0.125");
        TypeNet(kPlus, u"1");
        TypeCost(kPlus, u"0.125");
        Type([](App_FuelPurchases& s) -> juxTextField& { return s.GetFeeNameField(0); }, u"Freight");
        TypeFee(0, u"10");
        ClickCaption(u"Save");
        AnswerVendorSearch(1);
        ExpectBoxes({kSaved});
        Step([&] {
            EXPECT_EQ(screen.GetVendorNumber(), u"21");
            // Two grades at 0.125 make 0.25, Federal adds 0.25 on 2 gallons, which is 0.50, and
            // the fee adds 10: 10.75. Adding up the rounded amounts of 0.13 would give 10.76.
            // Sales is 2 % of 0.25, shown as 0.01, but it is in the price and not added.
            EXPECT_EQ(screen.GetTotalLabel().GetText(), u"10.75");
            EXPECT_EQ(GridRows(screen),
                      (std::vector<std::string>{"Federal|0.25|0.50|N|N", "Sales|2|0.01|Y|Y"}));
            // Another user for the second save: the 0 in the stored row then proves that this save
            // wrote to the existing row.
            g_theApp().SetCurrentUser(u"0", u"admin");
        });
        ClickCaption(u"Save");
        // No vendor search: the box follows at once.
        ExpectBoxes({kSaved});
    });
    EXPECT_EQ(StoredInvoices(), std::vector<std::string>{"20240315|1|0|21|"});
    // The counter stood still on the second save; a second number drawn would leave 2 here.
    EXPECT_EQ(OrderCounter(), "1");
    // The grades' amounts are rounded one by one; the total is the rounded sum of the unrounded parts.
    EXPECT_EQ(Rows(App_FuelPurchases::kTable, kAmountColumns),
              std::vector<std::string>{"1.2|1|0.125|0.13|1|0.125|0.13|0.00|||||Freight|10||10.75"});
    // Still one row per tax after two saves, so the second save replaced the tax rows and did not
    // add to them.
    EXPECT_EQ(StoredTaxes(),
              (std::vector<std::string>{"20240315|1|Federal|0.25|N|N|0.50", "20240315|1|Sales|2|Y|Y|0.01"}));
}

TEST_P(FuelPurchasesTest, ARefusedSaveStoresNothing) {
    // None stands for a save refused before the vendor search opens, Cancel for one refused by
    // leaving it, and Accept for one that gets past it and fails later.
    enum class Search { None, Cancel, Accept };
    struct Case {
        const char* name;
        const char16_t* day;
        std::u16string vendorInvoice;
        bool counterRow;
        Search search;
        std::string refusal;
        const char16_t* regularCost = nullptr;
    };
    // The cases also fix the order of the checks. A cost that is no number is refused without a
    // vendor search, whereas a missing counter row is noticed only after a vendor was chosen.
    // Entries that leave out regularCost get the null pointer and type no cost.
    const Case cases[] = {
        {"no date", u"", u"V-1", true, Search::None, "Invalid date: Date not set!"},
        {"no vendor invoice number", kDay, u"", true, Search::None,
         "Invalid Vendor Invoice#: Please enter the invoice# on the original invoice"},
        {"the vendor search cancelled", kDay, u"V-1", true, Search::Cancel,
         "No vendor selected!: You must select a vendor before you can save this new invoice!"},
        {"no counter row", kDay, u"V-1", false, Search::Accept,
         "Database Error: Error generating a new invoice#!"},
        {"letters before a cost per gallon", kDay, u"V-1", true, Search::None,
         "Invalid entry: Regular Unleaded Cost/Gallon must be a number.", u"abc2.50"},
        {"two decimal points", kDay, u"V-1", true, Search::None,
         "Invalid entry: Regular Unleaded Cost/Gallon must be a number.", u"2.5.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is set up anew for each case: a row at 0, or no row at all, for which
        // OrderCounter() gives an empty text.
        DeleteAllRows(kIdentityKeysTable);
        if (c.counterRow) {
            AddRow(kIdentityKeysTable, {{u"keyname", u"IDENTITYORDERNO"}, {u"keyvalue", u"0"}});
        }
        Recorder().boxes.clear();
        App_FuelPurchases screen;
        RunScreen(screen, c.day, [&] {
            ClickCaption(u"New Invoice");
            if (!c.vendorInvoice.empty()) {
                TypeVendorInvoice(c.vendorInvoice);
            }
            if (c.regularCost != nullptr) {
                TypeCost(kRegular, c.regularCost);
            }
            ClickCaption(u"Save");
            if (c.search != Search::None) {
                AnswerVendorSearch(0, c.search == Search::Accept);
            }
            Step([&] {
                // The form is still a new invoice without a number, so another Save goes through
                // the first-save path again.
                EXPECT_EQ(screen.IsNewInvoice(), 1);
                EXPECT_TRUE(screen.GetInvoiceNumberField().GetText().IsEmpty());
            });
        });
        // The refusal's own box only: nothing failed in the database.
        EXPECT_EQ(BoxLines(), (std::vector<std::string>{c.refusal}));
        EXPECT_TRUE(StoredInvoices().empty());
        EXPECT_TRUE(StoredTaxes().empty());
        // A refused save must not use up a number: the counter is still 0, also where the vendor
        // search had already been opened and cancelled.
        EXPECT_EQ(OrderCounter(), c.counterRow ? "0" : "");
    }
}

// Edit Invoice over the invoices of every date; what is loaded; and a save of the loaded invoice on
// another day.
TEST_P(FuelPurchasesTest, ALoadedInvoiceShowsItsStoredValuesAndKeepsItsDateAndVendor) {
    // The rate set up now differs from the 0.25 stored with invoice 6, so the grid shows which of
    // the two a loaded invoice uses.
    AddTaxes({{u"Federal", u"0.99", u"N", u"N"}});
    AddInvoice(u"20240101", u"5", u"20", u"A-5");
    // The stored total is on purpose not the sum of the other columns. Showing 999.99 after the
    // load proves that loading computes nothing; the save then replaces it.
    AddInvoice(u"20240202", u"6", u"21", u"B-6",
               {{u"reggrossgallons", u"101"},
                {u"regnetgallons", u"100"},
                {u"regcostpergallon", u"2"},
                {u"dieselnetgallons", u"10"},
                {u"otherfee2Name", u"Freight"},
                {u"otherfee2Amount", u"4"},
                {u"invoiceTotal", u"999.99"}});
    // The last argument keeps invoice 7 out of the search list checked below, although its row
    // stays in the table to the end.
    AddInvoice(u"20240203", u"7", u"20", u"C-7", {}, u"N");
    AddStoredTax(u"20240202", u"6", u"Federal", u"0.25", u"1.23");
    // A stored flag left empty is not "N": the tax is part of the price and never added.
    AddStoredTax(u"20240202", u"6", u"Inside", u"0.1", u"0.50", u"");
    App_FuelPurchases screen;
    RunScreen(screen, kDay, [&] {
        ClickCaption(u"Edit Invoice");
        Step([&] {
            auto* search = FindOpenDialog<Shared_SearchDialog>(P());
            ASSERT_NE(search, nullptr);
            juxTable& grid = search->GetGrid();
            std::vector<std::string> listed;
            for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                juxString number;
                juxString vendor;
                grid.GetCellValue(row, u"identityinvoiceno", number);
                grid.GetCellValue(row, u"identitysupplierno", vendor);
                juxString shown;
                // The cell holds the vendor's number, while the list shows a name for it. The
                // display text is asked for so that the check sees "Bulk Oil" and not 21.
                grid.GetDisplayText(u"identitysupplierno", vendor.Trim(), shown);
                listed.push_back(number.Trim().ToUtf8() + "|" + shown.Trim().ToUtf8());
            }
            EXPECT_EQ(listed, (std::vector<std::string>{"5|Fuel Co", "6|Bulk Oil"}));
        });
        AnswerSearch(u"Please select an invoice", 1);
        Step([&] {
            EXPECT_EQ(screen.GetInvoiceNumberField().GetText(), u"6");
            EXPECT_EQ(screen.GetVendorInvoiceField().GetText().Trim(), u"B-6");
            // The date of the invoice and not the day the screen was opened for; the save below
            // must keep it too.
            EXPECT_EQ(screen.GetDateLabel().GetText(), FormatStoredDate(u"20240202"));
            EXPECT_EQ(screen.GetGrossField(kRegular).GetText().Trim(), u"101");
            EXPECT_EQ(screen.GetCostField(kRegular).GetText().Trim(), u"2");
            EXPECT_EQ(screen.GetNetField(kDiesel).GetText().Trim(), u"10");
            EXPECT_EQ(screen.GetFeeNameField(1).GetText().Trim(), u"Freight");
            EXPECT_EQ(screen.GetFeeAmountField(1).GetText().Trim(), u"4");
            EXPECT_EQ(screen.GetTotalLabel().GetText().Trim(), u"999.99");
            // As stored, although the setup's rate is 0.99 now.
            EXPECT_EQ(GridRows(screen), (std::vector<std::string>{"Federal|0.25|1.23|N|N", "Inside|0.1|0.50||N"}));
        });
        // No vendor search is answered here: a loaded invoice already has its vendor, and the save
        // goes straight to its box.
        ClickCaption(u"Save");
        ExpectBoxes({kSaved});
        Step([&] {
            // 100 x 2 + 10 x 0 + 4 in fees + 0.25 on 110 gallons; the included 0.1 on 110 gallons is not added.
            EXPECT_EQ(screen.GetTotalLabel().GetText(), u"231.50");
        });
        // New Invoice keeps the loaded invoice's fees and total.
        ClickCaption(u"New Invoice");
        Step([&] {
            EXPECT_EQ(screen.GetFeeAmountField(1).GetText().Trim(), u"4");
            EXPECT_EQ(screen.GetTotalLabel().GetText(), u"231.50");
            // The date goes back to the screen's own day, and the grid is filled from the setup
            // again, with the rate 0.99 and nothing computed.
            EXPECT_EQ(screen.GetDateLabel().GetText(), FormatStoredDate(kDay));
            EXPECT_EQ(GridRows(screen), std::vector<std::string>{"Federal|0.99|0|N|N"});
        });
    });
    // Only invoice 6 was saved, so only its user column changes, from 3 to 7; its date and vendor
    // 21 stay.
    EXPECT_EQ(StoredInvoices(), (std::vector<std::string>{"20240101|5|3|20|A-5", "20240202|6|7|21|B-6",
                                                          "20240203|7|3|20|C-7"}));
    // The save computes the taxes again from the stored rates: 0.25 on 110 gallons is 27.50 in
    // place of 1.23, and 0.1 is 11.00 in place of 0.50. The empty flag is written back empty and
    // not turned into a letter.
    EXPECT_EQ(StoredTaxes(), (std::vector<std::string>{"20240202|6|Federal|0.25|N|N|27.50",
                                                       "20240202|6|Inside|0.1|N||11.00"}));
}

TEST_P(FuelPurchasesTest, TheTaxesGridHoldsEachTaxOnce) {
    AddTaxes(
        {{u"State", u"0.1", u"N", u"N"}, {u"Federal", u"0.2", u"N", u"N"}, {u"Local", u"1", u"Y", u"N"}});
    // A stored invoice whose tax is named in other letters than the setup's.
    AddInvoice(u"20240101", u"5", u"20", u"A-5", {{u"regnetgallons", u"100"}, {u"regcostpergallon", u"1"}});
    AddStoredTax(u"20240101", u"5", u"STATE", u"0.1", u"10.00");
    Recorder().SetQuestionAnswer(kAnswerYes);
    App_FuelPurchases screen;
    RunScreen(screen, kDay, [&] {
        ClickCaption(u"New Invoice");
        // Pressed twice, because filling the grid has to replace its rows; appending would list
        // the three taxes two times.
        ClickCaption(u"New Invoice");
        Step([&] {
            EXPECT_EQ(GridRows(screen),
                      (std::vector<std::string>{"State|0.1|0|N|N", "Federal|0.2|0|N|N", "Local|1|0|N|Y"}));
        });
        ClickCaption(u"Edit Invoice");
        AnswerSearch(u"Please select an invoice", 0);
        ClickCaption(u"Add Tax");
        // The setup's "State" against the invoice's "STATE": names are compared ignoring case, so
        // this counts as a tax already there.
        PickTax(0);
        ExpectBoxes({"Tax already exists: The selected tax has already been added to this invoice"});
        ClickCaption(u"Add Tax");
        PickTax(2);
        Step([&] {
            // Appended and everything recalculated: 1 % of 100 and 0.1 on 100 gallons.
            EXPECT_EQ(GridRows(screen),
                      (std::vector<std::string>{"STATE|0.1|10.00|N|N", "Local|1|1.00|N|Y"}));
            // 100 gallons at 1 make 100.00, STATE adds 0.1 on 100 gallons, which is 10.00, and
            // Local adds 1 %, which is 1.00.
            EXPECT_EQ(screen.GetTotalLabel().GetText(), u"111.00");
            // Delete Tax removes the grid's current row, so the row to go is chosen first; row 0
            // is STATE.
            screen.GetTaxGrid().SetCurrentRow(0);
        });
        ClickCaption(u"Delete Tax");
        ExpectBoxes({"Confirm deletion: Are you sure you want to delete the selected tax?"});
        Step([&] {
            EXPECT_EQ(GridRows(screen), std::vector<std::string>{"Local|1|1.00|N|Y"});
            // Nothing is recomputed before the save.
            EXPECT_EQ(screen.GetTotalLabel().GetText(), u"111.00");
        });
        ClickCaption(u"Save");
        ExpectBoxes({kSaved});
        // The save brings the total up to date: 100.00 of fuel and 1.00 for Local, the 10.00 of
        // the deleted STATE gone.
        Step([&] { EXPECT_EQ(screen.GetTotalLabel().GetText(), u"101.00"); });
        ClickCaption(u"Delete Tax");
        ClickCaption(u"Save");
        ExpectBoxes({"Confirm deletion: Are you sure you want to delete the selected tax?", kSaved});
        Step([&] {
            EXPECT_TRUE(GridRows(screen).empty());
            // No current row in an empty grid.
            screen.DeleteTax();
            // Only this one box is listed, since ExpectBoxes has already used up the earlier ones.
            // No question comes first: without a current row there is nothing to confirm.
            EXPECT_EQ(BoxLines(), std::vector<std::string>{": No tax is currently selected"});
        });
    });
    // Saving with an empty grid also has to remove the tax rows stored before, leaving the fuel
    // alone as the total.
    EXPECT_TRUE(StoredTaxes().empty());
    EXPECT_EQ(Rows(App_FuelPurchases::kTable, {u"invoiceTotal"}), std::vector<std::string>{"100.00"});
}

TEST_P(FuelPurchasesTest, DeletingRemovesTheInvoiceAndItsTaxesAfterTheQuestion) {
    struct Case {
        const char* name;
        int answer;
        bool emptyNumber;
        bool removed;
    };
    // With an empty number the answer is never asked for, although it would be yes. The other two
    // cases differ only in the answer.
    const Case cases[] = {
        {"an empty invoice number", kAnswerYes, true, false},
        {"answered no", kAnswerNo, false, false},
        {"answered yes", kAnswerYes, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteAllRows(App_FuelPurchases::kTable);
        DeleteAllRows(App_FuelPurchases::kTaxesTable);
        AddInvoice(u"20240101", u"5", u"20", u"A-5",
                   {{u"regnetgallons", u"100"}, {u"otherfee1Amount", u"3"}, {u"invoiceTotal", u"42.00"}});
        for (const char16_t* tax : {u"State", u"Federal"}) {
            AddStoredTax(u"20240101", u"5", tax, u"0.01", u"1.00");
        }
        Recorder().boxes.clear();
        Recorder().SetQuestionAnswer(c.answer);
        // Storing the rows above may have left steps behind; from here on only what the screen
        // writes is of interest.
        Watch().steps.clear();
        App_FuelPurchases screen;
        RunScreen(screen, kDay, [&] {
            ClickCaption(u"Edit Invoice");
            AnswerSearch(u"Please select an invoice", 0);
            Step([&] {
                if (c.emptyNumber) {
                    // Deleting goes by the number in the field, so emptying it on a loaded invoice
                    // is enough to make the deletion do nothing.
                    screen.GetInvoiceNumberField().SetText(juxString());
                }
                // Called directly and not by a click, so that the form can be checked within the
                // same step, right after the call returns.
                screen.DeleteInvoice();
                const bool cleared = screen.GetVendorInvoiceField().GetText().IsEmpty();
                EXPECT_EQ(cleared, c.removed);
                EXPECT_EQ(screen.GetSaveButton().IsEnabled(), c.removed ? 0 : 1);
                EXPECT_EQ(screen.GetDeleteInvoiceButton().IsEnabled(), c.removed ? 0 : 1);
                EXPECT_EQ(screen.GetNetField(kRegular).GetText().IsEmpty(), c.removed);
                // These keep the deleted invoice's values.
                EXPECT_EQ(screen.GetFeeAmountField(0).GetText().Trim(), u"3");
                EXPECT_EQ(screen.GetTotalLabel().GetText().Trim(), u"42.00");
                // The grid too still shows both taxes after a deletion, although their stored rows
                // are gone.
                EXPECT_EQ(GridRows(screen).size(), 2u);
            });
        });
        EXPECT_EQ(BoxLines().size(), c.emptyNumber ? 0u : 1u);
        EXPECT_EQ(StoredInvoices().size(), c.removed ? 0u : 1u);
        EXPECT_EQ(StoredTaxes().size(), c.removed ? 0u : 2u);
        if (c.removed) {
            // The taxes go first and are written before the invoice row is touched. If that write
            // fails, the invoice is still whole; the other way round, tax rows could be left
            // without an invoice.
            EXPECT_EQ(Watch().steps, (std::vector<std::string>{
                                         "DeleteAll fuel_purchases_taxes", "Update fuel_purchases_taxes",
                                         "DeleteCurrentRow fuel_purchases", "Update fuel_purchases"}));
        } else {
            EXPECT_TRUE(Watch().steps.empty());
        }
    }
}

// Tax rows that cannot be written are reported, and the next Save writes them.
TEST_P(FuelPurchasesTest, AFailedWriteOfTheTaxRowsIsReportedAndTheNextSaveWritesThem) {
    AddTaxes({{u"Federal", u"0.25", u"N", u"N"}});
    App_FuelPurchases screen;
    RunScreen(screen, kDay, [&] {
        ClickCaption(u"New Invoice");
        TypeVendorInvoice(u"V-9");
        TypeNet(kRegular, u"100");
        // Set in a step just before Save, so that it is the save which meets the failure and
        // nothing earlier.
        Step([&] { Watch().failUpdateTable = App_FuelPurchases::kTaxesTable; });
        ClickCaption(u"Save");
        AnswerVendorSearch(0);
        ExpectBoxes({kSaveError});
        Step([&] {
            // The invoice row is written before the taxes and is not taken back when they fail.
            EXPECT_EQ(StoredInvoices(), std::vector<std::string>{"20240315|1|7|20|V-9"});
            EXPECT_TRUE(StoredTaxes().empty());
            // No longer new and already numbered, so the next Save updates this row and asks for
            // no vendor.
            EXPECT_EQ(screen.IsNewInvoice(), 0);
            EXPECT_EQ(screen.GetInvoiceNumberField().GetText(), u"1");
            Watch().failUpdateTable = juxString();
        });
        ClickCaption(u"Save");
        ExpectBoxes({kSaved});
    });
    EXPECT_EQ(StoredInvoices(), std::vector<std::string>{"20240315|1|7|20|V-9"});
    // The grid kept its tax through the failure: 0.25 on 100 gallons is written as 25.00 by the
    // second save, with the counter still at 1.
    EXPECT_EQ(StoredTaxes(), std::vector<std::string>{"20240315|1|Federal|0.25|N|N|25.00"});
    EXPECT_EQ(OrderCounter(), "1");
}

// Tax rows that cannot be removed keep the invoice row and the form as they were.
TEST_P(FuelPurchasesTest, AFailedRemovalOfTheTaxRowsKeepsTheInvoice) {
    AddInvoice(u"20240101", u"5", u"20", u"A-5");
    AddStoredTax(u"20240101", u"5", u"State", u"0.01", u"1.00");
    Recorder().SetQuestionAnswer(kAnswerYes);
    App_FuelPurchases screen;
    RunScreen(screen, kDay, [&] {
        ClickCaption(u"Edit Invoice");
        AnswerSearch(u"Please select an invoice", 0);
        Step([&] {
            // Forgets what opening and loading did, and only then makes the tax table fail, so the
            // list below holds the deletion alone.
            Watch().steps.clear();
            Watch().failUpdateTable = App_FuelPurchases::kTaxesTable;
        });
        ClickCaption(u"Delete Invoice");
        Step([&] {
            // The deletion stops at the failed update: no step on fuel_purchases follows, which is
            // what keeps the invoice row.
            EXPECT_EQ(Watch().steps, (std::vector<std::string>{"DeleteAll fuel_purchases_taxes",
                                                               "Update fuel_purchases_taxes"}));
            EXPECT_EQ(screen.GetInvoiceNumberField().GetText(), u"5");
            EXPECT_EQ(screen.GetVendorInvoiceField().GetText().Trim(), u"A-5");
            // The form stays usable with both buttons enabled, so the deletion can be tried again.
            EXPECT_EQ(screen.GetDeleteInvoiceButton().IsEnabled(), 1);
            EXPECT_EQ(screen.GetSaveButton().IsEnabled(), 1);
            EXPECT_EQ(GridRows(screen).size(), 1u);
        });
    });
    EXPECT_EQ(StoredInvoices().size(), 1u);
    EXPECT_EQ(StoredTaxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backends, FuelPurchasesTest, JUX_FUEL_PURCHASE_BACKENDS, SetupBackendName);

// One save and load on the MariaDB test server.
class FuelPurchasesServerTest : public FuelPurchasesTest {};

TEST_P(FuelPurchasesServerTest, ASavedInvoiceLoadsBackWithItsTaxes) {
    AddTaxes({{u"Federal", u"0.25", u"N", u"N"}});
    App_FuelPurchases screen;
    RunScreen(screen, kDay, [&] {
        ClickCaption(u"New Invoice");
        // An apostrophe ends a text in SQL and # starts a comment in MariaDB, so this number comes
        // back unchanged only if it is passed to the server properly.
        TypeVendorInvoice(u"O'Neil #4");
        TypeNet(kRegular, u"100");
        TypeCost(kRegular, u"3.10");
        ClickCaption(u"Save");
        AnswerVendorSearch(0);
        // A new invoice goes into the form before the load. It resets the tax amounts to 0, so the
        // 25.00 checked below has to come from the server.
        ClickCaption(u"New Invoice");
        ClickCaption(u"Edit Invoice");
        AnswerSearch(u"Please select an invoice", 0);
        Step([&] {
            EXPECT_EQ(screen.GetInvoiceNumberField().GetText(), u"1");
            EXPECT_EQ(screen.GetVendorInvoiceField().GetText(), u"O'Neil #4");
            EXPECT_EQ(screen.GetNetField(kRegular).GetText(), u"100");
            EXPECT_EQ(screen.GetCostField(kRegular).GetText(), u"3.10");
            // 100 gallons at 3.10 make 310.00, and the tax of 0.25 on 100 gallons adds 25.00.
            EXPECT_EQ(screen.GetTotalLabel().GetText(), u"335.00");
            EXPECT_EQ(GridRows(screen), std::vector<std::string>{"Federal|0.25|25.00|N|N"});
        });
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{kSaved});
}

INSTANTIATE_TEST_SUITE_P(Server, FuelPurchasesServerTest, ::testing::Values(juxDatabase::TypeMariaDb),
                         SetupBackendName);

} // namespace
