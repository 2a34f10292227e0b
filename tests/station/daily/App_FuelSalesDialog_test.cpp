// The fuel sales dialog over real tables, driven as the dashboard and a user would: what a day's load
// shows, what Save writes to fuel_sales, propane_sales and stickreading, Cancel, a station without
// pumps, the captions that follow the general setup, a save whose second stage fails, and one load and
// save on the MariaDB test server.
#include "station/daily/App_FuelSalesDialog.h"

#include "platform/window/VirtualKey.h"
#include "tests/station/StationDialogFixture.h"
#include "tests/ui/window/MenuFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The day as year, month, day digits, the form sdate holds. Day 05 and month 01 differ, so a
// heading with the two swapped would show.
constexpr const char16_t* kDay = u"20240105";

// One stored fuel_sales row: the pump, its regular gallons and diesel money; the day and active unless
// told.
struct StoredSale {
    const char16_t* pump;
    // Figures are text, as the tables return them: "5" stays "5" and an empty string is a figure
    // that was not entered.
    const char16_t* regularGallons;
    const char16_t* dieselMoney = u"";
    // The cases fill this struct by position, so a sale on another day has to spell out
    // dieselMoney first, if only as an empty string.
    const char16_t* day = kDay;
    const char16_t* active = u"Y";
};

// Each test runs once per database type given at the suite instantiation below. The helpers read
// the tables back as text lines with "|" between the columns, so one comparison covers figures,
// row count and order.
class FuelSalesTest : public StationDialogTest {
  protected:
    // Stored rows carry employee 3, while the rows a save writes are expected with employee 12.
    // The second column of Sales() therefore tells a row left alone from one written anew, even
    // when its figures are the same.
    void StoreSale(const StoredSale& sale) {
        AddRow(u"fuel_sales", {{u"sdate", sale.day},
                               {u"identityemployeeno", u"3"},
                               {u"pumpnumber", sale.pump},
                               {u"regulargallonssold", sale.regularGallons},
                               {u"dieseldollarssold", sale.dieselMoney},
                               {u"isActive", sale.active}});
    }
    // Day | employee | pump | regular gallons | diesel money of every fuel_sales row, in stored order.
    std::vector<std::string> Sales() {
        // Nothing filters on the active flag here, so an inactive row is listed like the others
        // and a test can see that it survived a save.
        return Rows(u"fuel_sales", {u"sdate", u"identityemployeeno", u"pumpnumber", u"regulargallonssold",
                                    u"dieseldollarssold"});
    }
    std::vector<std::string> Propane() {
        return Rows(u"propane_sales", {u"sdate", u"gallonssold", u"dollarssold"});
    }
    std::vector<std::string> Sticks() {
        return Rows(u"stickreading", {u"sdate", u"regularstickreading", u"plusstickreading",
                                      u"superstickreading", u"dieselstickreading", u"propanestickreading"});
    }
    // The cases of one test share a database, so rows of the previous case must go before the next
    // one loads. The assertions leave only this helper when they fail; the caller wraps the call
    // in ASSERT_NO_FATAL_FAILURE to stop as well.
    void EmptyTables() {
        for (const char16_t* table : {u"fuelpumps", u"fuel_sales", u"propane_sales", u"stickreading"}) {
            uint32_t id = 0;
            ASSERT_EQ(m_db->CreateRecordset(id), 1);
            ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
            m_db->RecordsetDeleteAll(id, -1);
            m_db->RecordsetUpdate(id, -1);
            m_db->RecordsetClose(id);
        }
    }
    void ClickSave(App_FuelSalesDialog& dialog) { ClickCaption(dialog, u"Save"); }
    // The text put on the clipboard and pasted into the cell through the cell's menu (its last entry).
    void PasteIntoCell(App_FuelSalesDialog& dialog, int64_t row, const juxString& key,
                       const std::u16string& text) {
        // The work is queued, not done at once, so the clipboard is filled only when the entries
        // before it have been played, and two pastes in a row each get their own text. Row, key
        // and text are captured by value because this function has returned by then; the dialog is
        // captured by reference and must outlive the run.
        P().Then([this, &dialog, row, key, text] {
            P().SetClipboardText(text);
            const juxRect cell = CellRect(dialog.GetGrid(), row, key);
            P().Advance(600);
            P().RightClick(dialog.GetHandle(), cell.x + cell.width / 2, cell.y + cell.height / 2);
            // Queued from inside the step, so the popup is looked up only after the right click
            // has been handled.
            P().Then([this] {
                const platform::WindowId menu = NewestPopup(P());
                ASSERT_NE(menu, 0u) << "the cell's menu is open";
                // Up in a menu just opened goes round to the last entry, Paste, and Return chooses
                // it. An entry added after Paste would be chosen instead.
                P().Key(platform::vk::Up, {}, menu);
                P().Key(platform::vk::Return, {}, menu);
            });
        });
    }
};

// One case of the day's load and save: what is stored, what the user does in the open dialog, whether
// it closes, and what the tables hold afterwards.
struct DayCase {
    const char* name;
    // The active pumps, in the order they are set up. The loop adds an inactive pump 5 before them
    // in every case.
    std::vector<const char16_t*> pumps;
    std::vector<StoredSale> sales;
    // The grid's pump numbers and regular gallons once loaded.
    std::vector<std::string> shownPumps;
    // Runs parallel to shownPumps, one text per grid row, with "" for a pump that has no stored
    // figure.
    std::vector<std::string> shownRegular;
    // True clicks Save, false clicks Cancel; it also decides whether a propane and a stick reading
    // row are expected afterwards.
    bool save;
    std::vector<std::string> salesAfter;
};

// The pumps decide the rows and the stored sales only fill them. With pumps 1, 2, 3 and sales for
// 1 to 5, the grid shows 10, 20, 30, and the save leaves three rows for the day: 40 and 50 are
// gone from the table too.
TEST_P(FuelSalesTest, ADayIsShownByPumpAndSavedOneRowPerPump) {
    // Without stored rows the pumps keep their setup order 1, 2, 10; one stored row is enough to
    // sort them as text, 1, 10, 2. Pump numbers are matched whole, so 1 does not fill 10, and two
    // pumps numbered 4 take the stored rows in turn, 12 then 30.
    const std::vector<DayCase> cases = {
        {"no rows for the date: one row per active pump, in the pumps' order",
         {u"1", u"2", u"10"},
         {},
         {"1", "2", "10"},
         {"", "", ""},
         true,
         {"20240105|12|1||", "20240105|12|2||", "20240105|12|10||"}},
        {"stored rows sort the grid by pump number as text",
         {u"2", u"1", u"10"},
         {{u"2", u"5", u"9.99"}},
         {"1", "10", "2"},
         {"", "", "5"},
         false,
         {"20240105|3|2|5|9.99"}},
        {"three pumps and five stored rows keep three rows",
         {u"1", u"2", u"3"},
         {{u"1", u"10"}, {u"2", u"20"}, {u"3", u"30"}, {u"4", u"40"}, {u"5", u"50"}},
         {"1", "2", "3"},
         {"10", "20", "30"},
         true,
         {"20240105|12|1|10|", "20240105|12|2|20|", "20240105|12|3|30|"}},
        {"a pump no longer set up is not shown and does not survive the save",
         {u"1"},
         {{u"9", u"90"}, {u"1", u"10"}},
         {"1"},
         {"10"},
         true,
         {"20240105|12|1|10|"}},
        {"a stored pump 1 does not land on pump 10",
         {u"10"},
         {{u"10", u"100"}, {u"1", u"11"}},
         {"10"},
         {"100"},
         true,
         {"20240105|12|10|100|"}},
        {"two pumps of one number keep their own figures",
         {u"4", u"4"},
         {{u"4", u"12", u"1"}, {u"4", u"30", u"2"}},
         {"4", "4"},
         {"12", "30"},
         true,
         {"20240105|12|4|12|1", "20240105|12|4|30|2"}},
        {"other days and inactive rows are neither shown nor touched",
         {u"1"},
         {{u"1", u"7", u"", u"20240104"}, {u"1", u"8", u"", kDay, u"N"}, {u"1", u"9"}},
         {"1"},
         {"9"},
         true,
         {"20240104|3|1|7|", "20240105|3|1|8|", "20240105|12|1|9|"}},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(EmptyTables());
        // An inactive pump in every case: no expected grid has a row 5, and in the case with five
        // stored rows the sale of pump 5 is dropped.
        AddPump(u"5", u"", u"N");
        for (const char16_t* pump : c.pumps) {
            AddPump(pump);
        }
        for (const StoredSale& sale : c.sales) {
            StoreSale(sale);
        }
        // The constructor does the loading, so the grid can be checked before the dialog is run.
        App_FuelSalesDialog dialog(kDay);
        EXPECT_EQ(Column(dialog.GetGrid(), u"pumpNo"), c.shownPumps);
        EXPECT_EQ(Column(dialog.GetGrid(), u"regularGallonsSold"), c.shownRegular);
        // RunDialog returns whether the dialog is still open at the end; both Save without an
        // error and Cancel must close it.
        const bool open = RunDialog(dialog, [&] { ClickCaption(dialog, c.save ? u"Save" : u"Cancel"); });
        EXPECT_FALSE(open);
        EXPECT_TRUE(BoxLines().empty());
        EXPECT_EQ(Sales(), c.salesAfter);
        // A save writes the day's propane row even when nothing was entered, with both figures
        // empty; Cancel writes none.
        EXPECT_EQ(Propane(), c.save ? std::vector<std::string>{"20240105||"} : std::vector<std::string>{});
        EXPECT_EQ(Sticks(), c.save ? std::vector<std::string>{"20240105|||||"} : std::vector<std::string>{})
            << "a new stick reading row leaves the propane reading empty";
    }
}

TEST_P(FuelSalesTest, SaveWritesTheTypedEntriesAndKeepsThePropaneStickReading) {
    AddPump(u"1");
    AddPump(u"2");
    AddRow(u"propane_sales", {{u"sdate", kDay}, {u"gallonssold", u"3"}, {u"dollarssold", u"4"}});
    AddRow(u"stickreading",
           {{u"sdate", kDay}, {u"regularstickreading", u"1"}, {u"propanestickreading", u"55"}});
    App_FuelSalesDialog dialog(kDay);
    // The loaded fields are checked in a queued step, ahead of the typing that changes two of
    // them. Grid row 0 is pump 1 and row 1 is pump 2.
    const bool open = RunDialog(dialog, [&] {
        P().Then([&] {
            EXPECT_EQ(dialog.GetPropaneGallonsField().GetText(), juxString(u"3"));
            EXPECT_EQ(dialog.GetPropaneMoneyField().GetText(), juxString(u"4"));
            EXPECT_EQ(dialog.GetStickField(0).GetText(), juxString(u"1"));
        });
        // The cell filters key by key: "12.5" goes in, the second point is refused, "0" becomes
        // the second decimal and "x" is refused, which leaves 12.50.
        TypeIntoCell(dialog, dialog.GetGrid(), 1, u"regularGallonsSold", u"12.5.0x");
        // The last 5 would be a third decimal and is refused, so the cell holds 1128.69; the
        // figure is cut by the filter, not rounded to 1128.70.
        TypeIntoCell(dialog, dialog.GetGrid(), 0, u"dieselDollarsSold", u"1128.695");
        PasteIntoCell(dialog, 1, u"dieselDollarsSold", u"abc");
        // A paste is taken whole or not at all. Typed, this text would leave 1128.69, but pasted
        // it leaves the cell empty, as the stored row of pump 2 shows.
        PasteIntoCell(dialog, 1, u"dieselDollarsSold", u"1128.695");
        // The typed text replaces the loaded 3, and its closing zero is kept in the table.
        TypeInto(dialog, dialog.GetPropaneGallonsField(), u"3.50");
        // Stick fields are numbered regular 0, plus 1, super 2, diesel 3. A minus sign is accepted
        // here.
        TypeInto(dialog, dialog.GetStickField(3), u"-5");
        ClickCaption(dialog, u"Save");
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(Sales(), (std::vector<std::string>{"20240105|12|1||1128.69", "20240105|12|2|12.50|"}))
        << "a number cell takes digits and one decimal point with two decimals, typed or pasted";
    EXPECT_EQ(Propane(), std::vector<std::string>{"20240105|3.50|4"}) << "a number is stored as typed";
    // The regular reading 1 was loaded and written back unchanged. The propane reading 55 has no
    // entry in this test and must come through the save as it was.
    EXPECT_EQ(Sticks(), std::vector<std::string>{"20240105|1|||-5|55"});
}

// An entry that is not a number (a cell holds an older text that is none, and a lone "." typed) is
// refused at Save with a box naming it, before anything is written; the dialog stays open as typed.
TEST_P(FuelSalesTest, AnEntryThatIsNotANumberIsRefusedAndNothingIsWritten) {
    struct Case {
        const char* name;
        // Makes the one bad entry of the case, after a good one has already been typed.
        std::function<void(App_FuelSalesDialog&)> enter;
        std::string box;
    };
    // The first case sets the cell directly, since a cell refuses typed letters. The propane and
    // stick fields do take them, so for those the check at Save is what stops "abc" and "41in". A
    // lone "." passes the key filter of a cell but is no number.
    const std::vector<Case> cases = {
        {"letters an older save left in a cell",
         [](App_FuelSalesDialog& d) { d.GetGrid().SetCellValue(1, u"dieselDollarsSold", u"12 gal"); },
         "Invalid entry: Pump 2 Diesel Dollars Sold must be a number."},
        {"a lone decimal point in a cell",
         [this](App_FuelSalesDialog& d) { TypeIntoCell(d, d.GetGrid(), 0, u"regularGallonsSold", u"."); },
         "Invalid entry: Pump 1 Regular Gallons Sold must be a number."},
        {"letters in the propane money",
         [this](App_FuelSalesDialog& d) { TypeInto(d, d.GetPropaneMoneyField(), u"abc"); },
         "Invalid entry: Propane Dollars Sold must be a number."},
        {"a stick reading with a unit",
         [this](App_FuelSalesDialog& d) { TypeInto(d, d.GetStickField(2), u"41in"); },
         "Invalid entry: Super Stick Reading must be a number."},
    };
    AddPump(u"1");
    AddPump(u"2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes collect over the whole test, so those of the case before are dropped; otherwise
        // the comparison with a single box would fail.
        Boxes().clear();
        App_FuelSalesDialog dialog(kDay);
        const bool open = RunDialog(dialog, [&] {
            // A good entry beside the bad one: it must stay in the grid after the refusal and must
            // not reach fuel_sales on its own.
            TypeIntoCell(dialog, dialog.GetGrid(), 0, u"plusGallonsSold", u"8");
            c.enter(dialog);
            ClickCaption(dialog, u"Save");
            P().Then([&] {
                // The box names the pump, not the grid row: row 1 is reported as Pump 2.
                EXPECT_EQ(BoxLines(), std::vector<std::string>{c.box});
                EXPECT_EQ(Column(dialog.GetGrid(), u"plusGallonsSold"), (std::vector<std::string>{"8", ""}));
            });
        });
        EXPECT_TRUE(open) << "refused, not closed by the save";
        // All three tables are checked because a save that went through would add a row to each of
        // them, even for empty figures.
        EXPECT_TRUE(Sales().empty());
        EXPECT_TRUE(Propane().empty());
        EXPECT_TRUE(Sticks().empty());
    }
}

TEST_P(FuelSalesTest, CancelWritesNothingAndReopeningShowsTheStoredValues) {
    AddPump(u"1");
    StoreSale({u"1", u"10"});
    AddRow(u"propane_sales", {{u"sdate", kDay}, {u"gallonssold", u"3"}, {u"dollarssold", u"4"}});
    {
        // The block destroys the first dialog before the second is built, so what the second shows
        // comes from the tables.
        App_FuelSalesDialog dialog(kDay);
        const bool open = RunDialog(dialog, [&] {
            TypeIntoCell(dialog, dialog.GetGrid(), 0, u"plusGallonsSold", u"7");
            TypeInto(dialog, dialog.GetPropaneMoneyField(), u"99");
            // Proves that the 7 had reached the grid before Cancel; without this the empty cell
            // after reopening would show nothing.
            P().Then([&] {
                EXPECT_EQ(Column(dialog.GetGrid(), u"plusGallonsSold"), std::vector<std::string>{"7"});
            });
            ClickCaption(dialog, u"Cancel");
        });
        EXPECT_FALSE(open);
    }
    // Still employee 3: the row was not rewritten, not even with the same figures.
    EXPECT_EQ(Sales(), std::vector<std::string>{"20240105|3|1|10|"});
    EXPECT_EQ(Propane(), std::vector<std::string>{"20240105|3|4"});
    EXPECT_TRUE(Sticks().empty());
    App_FuelSalesDialog reopened(kDay);
    EXPECT_EQ(Column(reopened.GetGrid(), u"regularGallonsSold"), std::vector<std::string>{"10"});
    EXPECT_EQ(Column(reopened.GetGrid(), u"plusGallonsSold"), std::vector<std::string>{""});
    EXPECT_EQ(reopened.GetPropaneMoneyField().GetText(), juxString(u"4"));
}

TEST_P(FuelSalesTest, WithoutAnActivePumpTheSetupIsMissingButPropaneAndSticksAreSaved) {
    // A pump exists but is inactive, which counts as having none.
    AddPump(u"1", u"", u"N");
    App_FuelSalesDialog dialog(kDay);
    // An ASSERT, because the next line reads the first box and must not run on an empty list.
    ASSERT_EQ(Boxes().size(), 1u) << "shown by the constructor";
    EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(BoxLines(),
              std::vector<std::string>{
                  "Missing Setup: You have not setup any pumps, and that is required to enter your fuel "
                  "sales. You will not be able to enter these sales until you have setup your pumps."});
    EXPECT_EQ(dialog.GetGrid().GetRowCount(), 0);
    // Forgets the setup message, so the check after the run sees only boxes that the save itself
    // raised.
    Boxes().clear();
    const bool open = RunDialog(dialog, [&] {
        TypeInto(dialog, dialog.GetPropaneGallonsField(), u"6");
        TypeInto(dialog, dialog.GetStickField(1), u"44");
        ClickCaption(dialog, u"Save");
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(BoxLines().empty());
    // With no grid rows there is nothing to write per pump, yet the save goes on to the propane
    // and stick reading tables.
    EXPECT_TRUE(Sales().empty());
    EXPECT_EQ(Propane(), std::vector<std::string>{"20240105|6|"});
    EXPECT_EQ(Sticks(), std::vector<std::string>{"20240105||44|||"});
}

TEST_P(FuelSalesTest, TheCaptionsAndTheHeadingFollowTheGeneralSetup) {
    struct Case {
        const char16_t* currency;
        // Exactly three parts are needed, as the loop reads indexes 0 to 2.
        std::vector<const char16_t*> dateParts;
        const char* money;
        const char* heading;
    };
    // The same day, 20240105, reads 05/01/2024 with the day first and 01/05/2024 with the month
    // first. An empty currency name falls back to "Dollars".
    const std::vector<Case> cases = {
        {u"Euro", {u"DAY", u"MONTH", u"YEAR"}, "Euros Sold", "Date of Sales: 05/01/2024"},
        {u"", {u"MONTH", u"DAY", u"YEAR"}, "Dollars Sold", "Date of Sales: 01/05/2024"},
    };
    AddPump(u"1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        GeneralSetupInfo setup;
        setup.currencyname = c.currency;
        setup.dateformatpart1 = c.dateParts[0];
        setup.dateformatpart2 = c.dateParts[1];
        setup.dateformatpart3 = c.dateParts[2];
        // Applied before the dialog is built, so that its captions and heading are made from this
        // case's setup.
        g_theApp().ApplyGeneralSetup(setup);
        App_FuelSalesDialog dialog(kDay);
        RunDialog(dialog, [&] {
            P().Then([&] {
                const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
                EXPECT_EQ(info.title, u"Fuel Sales");
                // The reported bounds leave out the window frame, so its nominal size is added to
                // compare with the full 900 by 600.
                EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 900);
                EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 600);
                std::vector<std::string> captions;
                for (const juxTable::ListBaseColumn& column : dialog.GetGrid().GetColumns()) {
                    captions.push_back(column.caption.ToUtf8());
                }
                const std::string money = c.money;
                // Compared as a whole list, so the order of the columns is checked with their
                // texts. The line break inside a caption is part of it.
                EXPECT_EQ(captions, (std::vector<std::string>{
                                        "Pump No.", "Regular\nGallons Sold", "Regular\n" + money,
                                        "Plus\nGallons Sold", "Plus\n" + money, "Super\nGallons Sold",
                                        "Super\n" + money, "Diesel\nGallons Sold", "Diesel\n" + money}));
                EXPECT_EQ(dialog.GetPropaneMoneyCaption().GetText().ToUtf8(), money + ":");
                EXPECT_EQ(dialog.GetDateHeading().GetText().ToUtf8(), c.heading);
                EXPECT_EQ(dialog.GetGrid().GetTitle(), juxString(u"Fuel Sales"));
                for (const char16_t* caption : {u"Propane Sales:", u"Gallons Sold:", u"Stick Reading:",
                                                u"Regular:", u"Plus:", u"Super:", u"Diesel:"}) {
                    EXPECT_NE(FindByCaption(dialog, caption), nullptr) << juxString(caption).ToUtf8();
                }
            });
            ClickCaption(dialog, u"Cancel");
        });
    }
}

TEST_P(FuelSalesTest, AFailingSecondStageKeepsTheFirstAndTheDialogOpen) {
    AddPump(u"1");
    App_FuelSalesDialog dialog(kDay);
    const bool open = RunDialog(dialog, [&] {
        TypeIntoCell(dialog, dialog.GetGrid(), 0, u"plusGallonsSold", u"8");
        TypeInto(dialog, dialog.GetPropaneGallonsField(), u"6");
        // The failure is armed in a queued step, just before the click on Save. The save writes
        // fuel_sales, then propane_sales, then stickreading, so the second stage is the one that
        // breaks.
        P().Then([&] { Failing().failUpdateTable = u"propane_sales"; });
        ClickCaption(dialog, u"Save");
        P().Then([&] {
            EXPECT_EQ(BoxLines(),
                      std::vector<std::string>{"Database save error: Error saving the changes, try "
                                               "rebuilding the database to resolve this issue if it "
                                               "persists."});
            EXPECT_EQ(dialog.IsEnded(), 0);
            // The entries must still be there after the error, so that the user can save again
            // without typing them anew.
            EXPECT_EQ(dialog.GetPropaneGallonsField().GetText(), juxString(u"6"));
            EXPECT_EQ(Column(dialog.GetGrid(), u"plusGallonsSold"), std::vector<std::string>{"8"});
        });
    });
    EXPECT_TRUE(open) << "still open after the failed save";
    // The stages do not share one rollback: the pump's row stays although the propane stage
    // failed.
    EXPECT_EQ(Rows(u"fuel_sales", {u"pumpnumber", u"plusgallonssold"}), std::vector<std::string>{"1|8"});
    EXPECT_TRUE(Propane().empty());
    EXPECT_TRUE(Sticks().empty()) << "the third stage does not start";
}

// Runs each test of this fixture once per file backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, FuelSalesTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

// One load and save of a day on the MariaDB test server.
class FuelSalesServerTest : public FuelSalesTest {};

// Both pumps shown are sorted as text, so grid row 0 is pump 10 and row 1 is pump 2. The sale of
// pump 7, which is not set up, and the inactive pump 9 must not appear, and the save drops the row
// of pump 7.
TEST_P(FuelSalesServerTest, ADayIsLoadedAndSavedOnTheServer) {
    AddPump(u"2");
    AddPump(u"10");
    AddPump(u"9", u"", u"N");
    StoreSale({u"2", u"5", u"1.5"});
    StoreSale({u"7", u"70"});
    AddRow(u"stickreading", {{u"sdate", kDay}, {u"propanestickreading", u"55"}});
    App_FuelSalesDialog dialog(kDay);
    EXPECT_EQ(Column(dialog.GetGrid(), u"pumpNo"), (std::vector<std::string>{"10", "2"}));
    EXPECT_EQ(Column(dialog.GetGrid(), u"regularGallonsSold"), (std::vector<std::string>{"", "5"}));
    const bool open = RunDialog(dialog, [&] {
        TypeIntoCell(dialog, dialog.GetGrid(), 0, u"regularGallonsSold", u"3");
        TypeInto(dialog, dialog.GetStickField(2), u"17");
        ClickCaption(dialog, u"Save");
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(BoxLines().empty());
    // The 3 typed in row 0 lands on pump 10, while pump 2 keeps its loaded 5 and 1.5 but now
    // carries employee 12.
    EXPECT_EQ(Sales(), (std::vector<std::string>{"20240105|12|10|3|", "20240105|12|2|5|1.5"}));
    EXPECT_EQ(Propane(), std::vector<std::string>{"20240105||"});
    EXPECT_EQ(Sticks(), std::vector<std::string>{"20240105|||17||55"});
}

// The derived fixture forms a suite of its own, so only the server test runs with this database
// type; the tests of the base fixture are not repeated on it.
INSTANTIATE_TEST_SUITE_P(Server, FuelSalesServerTest, ::testing::Values(juxDatabase::TypeMariaDb),
                         EmployeeBackendName);

} // namespace
