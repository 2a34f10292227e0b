// The fuel grades setup driven as a user would over the record-file database and an SQLite file: the
// row in use loaded and written back (or added), the blend check, the ratio fields following the box,
// every text stored as typed, a refused write, the program opening it by name, and the reconciliation
// reading what it saved.
#include "station/setup/App_FuelType.h"

#include "SetupListFixture.h"
#include "core/juxRegisteredServices.h"
#include "db/sql/juxDbSQL.h"
#include "station/juxStationRegistration.h"
#include "station/recon/FuelReconciliation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Every column the dialog writes, in the order of the save, then isactive.
const std::vector<juxString> kStoredColumns = {
    u"reg_startinginventory",    u"plus_startinginventory",    u"plus_is_blended",
    u"plus_lowgradepercent",     u"plus_highgradepercent",     u"super_startinginventory",
    u"diesel_startinginventory", u"propane_startinginventory", u"isactive"};

using FieldTexts = std::vector<std::pair<const char16_t*, std::u16string>>;

// There is no list here: App_FuelType itself edits the one active row of its table, so a single OK
// saves. A test stores a row with AddFuelTypes or leaves the table empty, drives the dialog
// through Fill and ClickCaption, checks the fields with ExpectShown and the table with Stored.
class FuelTypeTest : public SetupListTest {
  protected:
    void SetUp() override {
        SetupListTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns only from that function, so it has
        // to be checked here before the database is used.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Starts the test without a row, so that what Stored returns comes from the test's own
        // rows and from the dialog.
        DeleteAllRows(App_FuelType::kTable);
    }
    // Types each text into its column's (empty) field of the open dialog.
    void Fill(const FieldTexts& texts) {
        for (const auto& [column, text] : texts) {
            // The lambda gets its own copy of the name, because the texts are often a temporary of
            // the caller and a structured binding cannot be captured portably. The column must be
            // one the dialog has a field for, since the result of FieldOf is dereferenced.
            const juxString key = column;
            TypeInto<App_FuelType>(
                [key](App_FuelType& dialog) -> juxComponent& { return *dialog.FieldOf(key); }, text);
        }
    }
    // Each column's field text, the box and whether the ratio fields are enabled, as
    // "reg|super|diesel|propane|plus|low|high box enabled".
    static std::string Shown(App_FuelType& dialog) {
        std::string text;
        // This follows the order of the fields, not that of the table. The row
        // 3000|100|N|55|10|200|300|40|Y is shown as "3000|200|300|40|100|55|10 0 0", with the plus
        // grade after propane.
        for (const char16_t* column : App_FuelType::kFieldColumns) {
            // Compares addresses, not texts: the first array element is recognised by its pointer
            // and gets no separator.
            text += (column == App_FuelType::kFieldColumns[0] ? "" : "|") +
                    dialog.FieldOf(column)->GetText().ToUtf8();
        }
        const int low = dialog.FieldOf(App_FuelType::kLowPercentColumn)->IsEnabled();
        const int high = dialog.FieldOf(App_FuelType::kHighPercentColumn)->IsEnabled();
        // Only the low field's state goes into the text, so this check is what lets it stand for
        // both. It is an EXPECT because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(low, high) << "the ratio fields go together";
        return text + " " + std::to_string(dialog.GetBlendedBox().IsChecked()) + " " + std::to_string(low);
    }
    void ExpectShown(App_FuelType& dialog, const std::string& shown) {
        // The expected text is captured by value, so the step does not depend on the argument's
        // lifetime. The dialog is captured by reference and must outlive the run.
        Step([&dialog, shown] { EXPECT_EQ(Shown(dialog), shown); });
    }
    std::vector<std::string> Stored() { return Rows(App_FuelType::kTable, kStoredColumns); }
    // The five inventories differ from one another, so a value loaded into or saved from the wrong
    // column shows up in the comparison. The row is active unless the caller says otherwise.
    void AddFuelTypes(const juxString& blended, const juxString& low, const juxString& high,
                      const juxString& active = u"Y") {
        AddRow(App_FuelType::kTable, {{u"reg_startinginventory", u"3000"},
                                      {u"plus_startinginventory", u"100"},
                                      {u"plus_is_blended", blended},
                                      {u"plus_lowgradepercent", low},
                                      {u"plus_highgradepercent", high},
                                      {u"super_startinginventory", u"200"},
                                      {u"diesel_startinginventory", u"300"},
                                      {u"propane_startinginventory", u"40"},
                                      {u"isactive", active}});
    }
};

// Only the layout: one back-end.
class FuelTypeLayoutTest : public FuelTypeTest {};

TEST_P(FuelTypeLayoutTest, TheLayout) {
    App_FuelType dialog;
    const bool open = RunList(dialog, [&] {
        Step([&] {
            ExpectWindow(dialog, u"Fuel Grades Setup", 600, 350);
            EXPECT_EQ(ButtonLines(dialog), (std::vector<std::string>{"OK 1 /station/images/ok.gif",
                                                                     "Cancel 2 /station/images/cancel.gif"}));
            // Each label as "text column row span alignment".
            std::vector<std::string> labels;
            for (juxLabel* label : ControlsOf<juxLabel>(dialog)) {
                labels.push_back(label->GetText().ToUtf8() + " " + std::to_string(label->GetCellColumn()) +
                                 " " + std::to_string(label->GetCellRow()) + " " +
                                 std::to_string(label->GetColumnSpan()) + " " +
                                 std::to_string(label->GetAlignment()));
            }
            EXPECT_EQ(labels, (std::vector<std::string>{
                                  "Starting Inventory 1 0 1 1", "Regular Unleaded: 0 2 1 2",
                                  "Super Unleaded: 0 3 1 2", "Diesel: 0 4 1 2", "Propane: 0 5 1 2",
                                  "Blended Grade 1 6 1 1", "Plus Unleaded: 0 7 1 2",
                                  "Blend Ratio (From Regular Unleaded): 0 8 2 2",
                                  "Blend Ratio (From Super Unleaded): 0 9 2 2"}));
            std::vector<std::string> cells;
            // Gives "column,row" for each field, in the order of kFieldColumns. The labels of the
            // two ratios span columns 0 and 1, and their fields stand in column 3, below the box
            // at column 3, row 7.
            for (const char16_t* column : App_FuelType::kFieldColumns) {
                const juxTextField* field = dialog.FieldOf(column);
                cells.push_back(std::to_string(field->GetCellColumn()) + "," +
                                std::to_string(field->GetCellRow()));
            }
            EXPECT_EQ(cells, (std::vector<std::string>{"1,2", "1,3", "1,4", "1,5", "1,7", "3,8", "3,9"}));
            EXPECT_EQ(dialog.GetBlendedBox().GetCellColumn(), 3);
            EXPECT_EQ(dialog.GetBlendedBox().GetCellRow(), 7);
            // Opening on an empty table must not count as a change.
            EXPECT_EQ(dialog.IsChanged(), 0);
        });
        ClickCaption(u"Cancel");
    });
    EXPECT_FALSE(open);
}

// No active row: the dialog opens empty and OK adds one, not blended.
TEST_P(FuelTypeTest, WithoutAnActiveRowOkAddsOne) {
    // An inactive row must be treated like no row at all: not loaded, not overwritten, not
    // removed.
    for (const bool inactiveRow : {false, true}) {
        SCOPED_TRACE(inactiveRow ? "only an inactive row" : "an empty table");
        DeleteAllRows(App_FuelType::kTable);
        if (inactiveRow) {
            // Filled and blended on purpose: had the dialog loaded this row, the check for empty
            // fields below would fail.
            AddFuelTypes(u"Y", u"60", u"40", u"N");
        }
        App_FuelType dialog;
        const bool open = RunList(dialog, [&] {
            // Seven empty fields leave six separators; then the box is unchecked and the ratio
            // fields are disabled.
            ExpectShown(dialog, "|||||| 0 0");
            ClickCaption(u"OK");
        });
        EXPECT_FALSE(open);
        EXPECT_TRUE(BoxLines().empty());
        const std::vector<std::string> stored = Stored();
        // The new row comes after the inactive one. The size is asserted because front and back
        // need a row to look at. Cutting the last row at its final separator drops isactive and
        // leaves "||N|||||": empty fields are stored empty, while the flag is written as N.
        ASSERT_EQ(stored.size(), inactiveRow ? 2u : 1u);
        if (inactiveRow) {
            EXPECT_EQ(stored.front(), "3000|100|Y|60|40|200|300|40|N");
        }
        // Without the isactive a new row gets from its back-end.
        EXPECT_EQ(stored.back().substr(0, stored.back().rfind('|')), "||N|||||");
    }
}

TEST_P(FuelTypeTest, TheBlendMustTotalAHundredWhileThePlusGradeIsBlended) {
    struct Case {
        const char* name;
        const char16_t* low;
        const char16_t* high;
        bool saved;
    };
    // The pair 99.5 and 0.5 totals 100 only if the fractions count; cut to whole numbers it would
    // give 99. 60 and 50 make 110 and are refused, and so are two empty ratios while the box is
    // checked.
    const Case cases[] = {
        {"60 and 40", u"60", u"40", true},
        {"99.5 and 0.5", u"99.5", u"0.5", true},
        {"60 and 50", u"60", u"50", false},
        {"both empty", u"", u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteAllRows(App_FuelType::kTable);
        Recorder().boxes.clear();
        App_FuelType dialog;
        const bool open = RunList(dialog, [&] {
            // An inventory may have a fraction or be negative, and it is stored as typed, not
            // reformatted.
            Fill({{u"reg_startinginventory", u"3000.5"}, {u"plus_startinginventory", u"-12"}});
            // Has to come before the ratios are typed: on an empty table the box opens unchecked,
            // which leaves both ratio fields disabled.
            ClickCaption(u"Is Blended");
            Fill({{App_FuelType::kLowPercentColumn, c.low}, {App_FuelType::kHighPercentColumn, c.high}});
            ClickCaption(u"OK");
        });
        // A refused OK leaves the dialog open when the script ends, so open is the opposite of
        // saved.
        EXPECT_EQ(open, !c.saved);
        if (c.saved) {
            EXPECT_TRUE(BoxLines().empty());
            // Guards the index below. For the first case the row without isactive is
            // "3000.5|-12|Y|60|40|||", the last three being the untouched super, diesel and
            // propane inventories.
            ASSERT_EQ(Stored().size(), 1u);
            EXPECT_EQ(Stored()[0].substr(0, Stored()[0].rfind('|')),
                      "3000.5|-12|Y|" + juxString(c.low).ToUtf8() + "|" + juxString(c.high).ToUtf8() + "|||");
        } else {
            EXPECT_EQ(BoxLines(),
                      (std::vector<std::string>{"Error: Low Blend and High Blend ratio must total 100."}));
            ASSERT_EQ(Recorder().boxes.size(), 1u);
            // A refused entry is a warning; a failed write, tested further down, is shown as an
            // error.
            EXPECT_EQ(Recorder().boxes[0].kind, juxMessageBoxKind::Warning);
            EXPECT_TRUE(Stored().empty());
        }
    }
}

// An inventory or a ratio of letters would be read as 0 by the reconciliation: refused, naming it.
TEST_P(FuelTypeTest, AFieldThatHoldsNoNumberIsRefusedAndNothingIsWritten) {
    struct Case {
        const char16_t* column;
        const char16_t* text;
        std::string box;
    };
    // The text 12abc shows that leading digits are not enough, and 6O ends in the letter O, not in
    // a zero.
    const Case cases[] = {
        {u"plus_startinginventory", u"abc", "Invalid entry: Plus Unleaded Starting Inventory must be a number."},
        {u"diesel_startinginventory", u"12abc", "Invalid entry: Diesel Starting Inventory must be a number."},
        {App_FuelType::kLowPercentColumn, u"6O", "Invalid entry: Blend Ratio (From Regular Unleaded) must be a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.text).ToUtf8());
        DeleteAllRows(App_FuelType::kTable);
        Recorder().boxes.clear();
        App_FuelType dialog;
        const bool open = RunList(dialog, [&] {
            // Enables the low ratio for the last case. It also leaves a blend that does not total
            // 100 in each case, so the single box expected below shows that the number check comes
            // first and ends the save.
            ClickCaption(u"Is Blended");
            Fill({{c.column, c.text}});
            ClickCaption(u"OK");
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(BoxLines(), std::vector<std::string>{c.box});
        EXPECT_TRUE(Stored().empty());
    }
}

// With the box unchecked the total is not checked: 55 and 10 make 65 and are still saved. The
// disabled fields show their stored texts and write them back, and the lower case "n" is saved as
// N.
TEST_P(FuelTypeTest, NotBlendedTheRatiosAreLeftAsTheyWere) {
    AddFuelTypes(u"n", u"55", u"10");
    App_FuelType dialog;
    const bool open = RunList(dialog, [&] {
        ExpectShown(dialog, "3000|200|300|40|100|55|10 0 0");
        ClickCaption(u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(Stored(), (std::vector<std::string>{"3000|100|N|55|10|200|300|40|Y"}));
}

TEST_P(FuelTypeTest, TheBoxEnablesAndDisablesBothRatioFieldsKeepingTheirTexts) {
    AddFuelTypes(u"y", u"60", u"40");
    App_FuelType dialog;
    const bool open = RunList(dialog, [&] {
        ExpectShown(dialog, "3000|200|300|40|100|60|40 1 1");
        ClickCaption(u"Is Blended");
        ExpectShown(dialog, "3000|200|300|40|100|60|40 0 0");
        ClickCaption(u"Is Blended");
        ExpectShown(dialog, "3000|200|300|40|100|60|40 1 1");
        // The third click leaves the box unchecked, so the row is saved with N while 60 and 40
        // stay in it, ready for the box to be checked again.
        ClickCaption(u"Is Blended");
        ClickCaption(u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"3000|100|N|60|40|200|300|40|Y"}));
}

TEST_P(FuelTypeTest, CancelWritesNothing) {
    // The ratios start empty because Fill types into a field without clearing it first.
    AddFuelTypes(u"N", u"", u"");
    App_FuelType dialog;
    const bool open = RunList(dialog, [&] {
        ClickCaption(u"Is Blended");
        Fill({{App_FuelType::kLowPercentColumn, u"60"}, {App_FuelType::kHighPercentColumn, u"40"}});
        ClickCaption(u"Cancel");
    });
    EXPECT_FALSE(open);
    // The checked box and the ratios that total 100 would have been saved by OK; the row still has
    // N and empty ratios.
    EXPECT_EQ(Stored(), (std::vector<std::string>{"3000|100|N|||200|300|40|Y"}));
}

TEST_P(FuelTypeTest, TheReconciliationReadsTheSavedBlend) {
    AddFuelTypes(u"N", u"", u"");
    // The sale lies inside the range of dates summed below, so its 101 gallons must be counted.
    AddRow(u"fuel_sales", {{u"sdate", u"20240310"}, {u"plusgallonssold", u"101"}, {u"isActive", u"Y"}});
    App_FuelType dialog;
    RunList(dialog, [&] {
        ClickCaption(u"Is Blended");
        Fill({{App_FuelType::kLowPercentColumn, u"60"}, {App_FuelType::kHighPercentColumn, u"40"}});
        ClickCaption(u"OK");
    });
    // Gallons and dollars are passed in pairs, one per grade, with the plus grade at index 1.
    // Starting from zero makes sure that the values checked below were set by the call.
    int32_t gallons[4] = {};
    double dollars[4] = {};
    int32_t regularShare = 0;
    int32_t superShare = 0;
    int32_t blended = 0;
    SumFuelSales(u"20240301", u"20240331", gallons[0], dollars[0], gallons[1], dollars[1], gallons[2],
                 dollars[2], gallons[3], dollars[3], regularShare, superShare, blended, juxString());
    // The box and ratios saved by the dialog are seen by the reconciliation, which still reports
    // the full 101 gallons for the plus grade.
    EXPECT_EQ(blended, 1);
    EXPECT_EQ(gallons[1], 101);
    EXPECT_EQ(regularShare, 60);
    EXPECT_EQ(superShare, 40);
}

TEST_P(FuelTypeTest, TheProgramOpensItByName) {
    // The registered entries are shared by the whole program, so the test clears them first and
    // again at the end, leaving none behind for the next test.
    juxClearRegisteredEntries();
    juxRegisterStationEntries();
    bool found = false;
    juxScreenAnswer answer;
    EXPECT_EQ(OpenByNameAndCancel(u"App_FuelType", found, answer), u"Fuel Grades Setup");
    EXPECT_TRUE(found);
    // The result is 1 although the screen was closed with Cancel: it does not tell whether
    // anything was accepted.
    EXPECT_EQ(answer.result, 1);
    juxClearRegisteredEntries();
    EXPECT_TRUE(BoxLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, FuelTypeTest, JUX_SETUP_BACKENDS, SetupBackendName);
// A class of its own gives the layout test its own suite, which can then be instantiated for a
// single back-end.
INSTANTIATE_TEST_SUITE_P(Backends, FuelTypeLayoutTest, ::testing::Values(juxDatabase::TypeRecordFile),
                         SetupBackendName);

// Only an SQL trigger refuses a write.
class FuelTypeRefusedSaveTest : public FuelTypeTest {};

TEST_P(FuelTypeRefusedSaveTest, ARefusedWriteShowsTheErrorAndKeepsTheTypedValues) {
    // The trigger fires on an insert only. That is enough here: the table is empty, so OK has to
    // add a row. Without the trigger the save would succeed, hence the ASSERT.
    ASSERT_EQ(
        m_env.Sql().ExecuteSQL(u"CREATE TRIGGER fueltypes_locked BEFORE INSERT ON fueltypes BEGIN SELECT "
                               u"RAISE(ABORT, 'the grades are locked'); END",
                               0),
        1);
    App_FuelType dialog;
    const bool open = RunList(dialog, [&] {
        Fill({{u"reg_startinginventory", u"3000"}, {u"propane_startinginventory", u"12"}});
        ClickCaption(u"OK");
        // Queued after the OK, so it looks at the dialog once the write was refused: 3000 and 12
        // are still in the regular and propane fields, and the other five are empty.
        ExpectShown(dialog, "3000|||12||| 0 0");
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Error: Error saving the changes to the database."}));
    ASSERT_EQ(Recorder().boxes.size(), 1u);
    EXPECT_EQ(Recorder().boxes[0].kind, juxMessageBoxKind::Error);
    EXPECT_TRUE(Stored().empty());
}

// Restricted to SQLite because the test creates its trigger through the SQL database directly.
INSTANTIATE_TEST_SUITE_P(Sqlite, FuelTypeRefusedSaveTest, ::testing::Values(juxDatabase::TypeSqlite),
                         SetupBackendName);

} // namespace
