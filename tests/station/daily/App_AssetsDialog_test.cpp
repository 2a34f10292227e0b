// The daily assets dialog over real databases, one table of cases: what it lists and loads for a date,
// what Save and Cancel leave in table assets, and a failing save.
#include "station/daily/App_AssetsDialog.h"

#include "tests/station/AssetsFixture.h"

#include <algorithm>
#include <tuple>

namespace {

// The dialog is opened for kDay. Rows stored under kDayBefore must be neither shown nor changed by
// a save.
constexpr const char16_t* kDay = u"20240305";
constexpr const char16_t* kDayBefore = u"20240304";

// None presses no button, so the dialog is still open when the run is judged.
enum class Action { None, Save, Cancel };

struct AssetType {
    const char16_t* number;
    const char16_t* name;
    const char16_t* active;
};
// Plain column texts, so a case can store two rows of one type on a day, or a number that no type
// has.
struct StoredAsset {
    const char16_t* date;
    const char16_t* number;
    const char16_t* amount;
};
// The row counts from 0 in the grid as it opened, which need not be the order of the types.
// RunCase also uses it as an index into gridAtOpen, so it must be smaller than that list's size.
struct TypedAmount {
    size_t row;
    const char16_t* text;
};

struct AssetsCase {
    const char* name;
    std::vector<AssetType> types;
    std::vector<StoredAsset> stored;
    // The grid as it opens: number|type|amount per row, in the grid's order.
    std::vector<std::string> gridAtOpen;
    std::vector<TypedAmount> typed;
    Action action;
    bool failUpdates;
    std::vector<std::string> boxes;
    // Still open when the steps are done.
    bool open;
    // Every row of assets afterwards as sdate|identityassetno|amount, sorted.
    std::vector<std::string> storedAfter;
};

// This string and kSaveError are copied into kCases during dynamic initialization, which runs in
// order of definition within one source file, so both have to stay above the table.
const std::string kMissingSetup =
    "Missing Setup: You have not setup any asset types, and that is required to enter your daily assets.";
const std::string kSaveError =
    "Database save error: Error saving the changes, try rebuilding the database to "
    "resolve this issue if it persists.";

// Numbers compare as text, so type 10 is listed before type 2. Where a day holds 10 and then 30
// for type 1, and 20 and then 40 for type 2, the grid shows 30 and 40, and Save leaves just those
// two rows for the day. A type without a stored row opens with an empty amount, and Save still
// writes a row for it.
const AssetsCase kCases[] = {
    {"NoActiveTypeShowsTheMissingSetupBoxAndAnEmptyGrid",
     {{u"1", u"Old Safe", u"N"}},
     {},
     {},
     {},
     Action::None,
     false,
     {kMissingSetup},
     true,
     {}},
    {"WithoutAnActiveTypeSaveKeepsTheDaysStoredRows",
     {{u"1", u"Old Safe", u"N"}},
     {{kDay, u"1", u"100"}, {kDay, u"2", u"20"}},
     {},
     {},
     Action::Save,
     false,
     {kMissingSetup},
     false,
     {"20240305|1|100", "20240305|2|20"}},
    {"AStoredRowOfType1IsNotShownOnType10",
     {{u"10", u"Cash", u"Y"}, {u"20", u"Checks", u"Y"}},
     {{kDay, u"1", u"100"}, {kDay, u"2", u"20"}},
     {"10|Cash|", "20|Checks|"},
     {},
     Action::None,
     false,
     {},
     true,
     {"20240305|1|100", "20240305|2|20"}},
    {"ADayWithoutRowsListsTheTypesInStoredOrderAndSavesOneRowEach",
     {{u"5", u"Cash", u"Y"}, {u"3", u"Checks", u"Y"}, {u"4", u"Gone", u"N"}},
     {},
     {"5|Cash|", "3|Checks|"},
     {},
     Action::Save,
     false,
     {},
     false,
     {"20240305|3|", "20240305|5|"}},
    {"StoredRowsSortTheGridByNumberAsText",
     {{u"2", u"Cash", u"Y"}, {u"10", u"Checks", u"Y"}},
     {{kDay, u"2", u"100"}, {kDay, u"10", u"20"}},
     {"10|Checks|20", "2|Cash|100"},
     {},
     Action::None,
     false,
     {},
     true,
     {"20240305|10|20", "20240305|2|100"}},
    {"OtherDaysAndUnknownTypesAreIgnoredAndTheLaterOfTwoRowsWins",
     {{u"1", u"Cash", u"Y"}},
     {{kDayBefore, u"1", u"999"}, {kDay, u"7", u"5"}, {kDay, u"1", u"100"}, {kDay, u"1", u"150"}},
     {"1|Cash|150"},
     {},
     Action::None,
     false,
     {},
     true,
     {"20240304|1|999", "20240305|1|100", "20240305|1|150", "20240305|7|5"}},
    {"SaveRemovesTheSurplusRowsOfTheDayOnly",
     {{u"1", u"Cash", u"Y"}, {u"2", u"Checks", u"Y"}},
     {{kDayBefore, u"1", u"999"},
      {kDay, u"1", u"10"},
      {kDay, u"2", u"20"},
      {kDay, u"1", u"30"},
      {kDay, u"2", u"40"}},
     {"1|Cash|30", "2|Checks|40"},
     {},
     Action::Save,
     false,
     {},
     false,
     {"20240304|1|999", "20240305|1|30", "20240305|2|40"}},
    {"ATypeAddedAfterTheDayWasSavedShowsEmptyAndSavingAddsItsRow",
     {{u"1", u"Cash", u"Y"}, {u"2", u"Checks", u"Y"}},
     {{kDay, u"1", u"10"}},
     {"1|Cash|10", "2|Checks|"},
     {},
     Action::Save,
     false,
     {},
     false,
     {"20240305|1|10", "20240305|2|"}},
    {"TypedAmountsAreStoredAsTyped",
     {{u"1", u"Cash", u"Y"}, {u"2", u"Checks", u"Y"}},
     {},
     {"1|Cash|", "2|Checks|"},
     {{0, u"12.5"}, {1, u"7"}},
     Action::Save,
     false,
     {},
     false,
     {"20240305|1|12.5", "20240305|2|7"}},
    {"CancelWritesNothing",
     {{u"1", u"Cash", u"Y"}, {u"2", u"Checks", u"Y"}},
     {{kDay, u"1", u"10"}},
     {"1|Cash|10", "2|Checks|"},
     {{1, u"12.5"}},
     Action::Cancel,
     false,
     {},
     false,
     {"20240305|1|10"}},
    {"AnAmountThatIsNoNumberIsRefusedNamingItsTypeAndNothingIsWritten",
     {{u"1", u"Cash", u"Y"}, {u"2", u"Checks", u"Y"}},
     {{kDay, u"1", u"10"}},
     {"1|Cash|10", "2|Checks|"},
     {{1, u"."}},
     Action::Save,
     false,
     {"Invalid entry: Checks Amount must be a number."},
     true,
     {"20240305|1|10"}},
    {"AFailingSaveKeepsTheDialogOpenWithTheAmounts",
     {{u"1", u"Cash", u"Y"}},
     {},
     {"1|Cash|"},
     {{0, u"12.5"}},
     Action::Save,
     true,
     {kSaveError},
     true,
     {}},
};

class AssetsDialogTest : public AssetsTest {
  protected:
    // Runs one case from empty tables; the boxes and counts start again too.
    void RunCase(const AssetsCase& entry) {
        ClearTable(u"assettypes");
        ClearTable(u"assets");
        // Cleared before the dialog is built, so that a box shown by its constructor counts as
        // well.
        m_scope->boxes.clear();
        Counting().failUpdates = false;
        for (const AssetType& type : entry.types) {
            AddAssetType(type.number, type.name, type.active);
        }
        for (const StoredAsset& asset : entry.stored) {
            AddAsset(asset.date, asset.number, asset.amount);
        }
        const std::vector<juxString> gridColumns = {u"identityassetno", u"assettype", u"amount"};
        App_AssetsDialog dialog(kDay);
        // Read before the dialog runs: the constructor alone has to fill the grid.
        EXPECT_EQ(GridRows(dialog.GetGrid(), gridColumns), entry.gridAtOpen);
        std::vector<std::string> gridAfter;
        const bool open = RunDialog(dialog, [&] {
            Step([&] {
                ExpectWindow(dialog, u"Daily Assets", 600, 450);
                // Switched on only once the dialog is open, so that storing the case's rows and
                // loading them cannot fail, and the save is what meets the failure.
                Counting().failUpdates = entry.failUpdates;
            });
            for (const TypedAmount& typed : entry.typed) {
                ClickCell(dialog, dialog.GetGrid(), typed.row, u"amount");
                // The text is captured by value because the step runs later in the dialog's loop,
                // when the loop variable is gone.
                Step([this, text = std::u16string(typed.text)] { P().TypeText(text); });
            }
            if (entry.action != Action::None) {
                ClickCaption(dialog, entry.action == Action::Save ? u"Save" : u"Cancel");
            }
            // Queued last, so it reads the grid after the button has done its work. The dialog
            // object outlives its run, so this also holds where the button closed it.
            Step([&] { gridAfter = GridRows(dialog.GetGrid(), gridColumns); });
        });
        // Off again before the table is read back and before the next case stores its rows.
        Counting().failUpdates = false;
        EXPECT_EQ(BoxLines(), entry.boxes);
        EXPECT_EQ(open, entry.open);
        std::vector<std::string> stored = Rows(u"assets", {u"sdate", u"identityassetno", u"amount"});
        // Text order once more: storedAfter has to list 20240305|10|20 before 20240305|2|100,
        // whatever order the rows were written in.
        std::sort(stored.begin(), stored.end());
        EXPECT_EQ(stored, entry.storedAfter);
        if (entry.failUpdates) {
            // The amounts stay as typed for another try.
            std::vector<std::string> typedGrid = entry.gridAtOpen;
            for (const TypedAmount& typed : entry.typed) {
                // Appending works because the opened row ends in an empty amount: "1|Cash|"
                // becomes "1|Cash|12.5". A failing case that types over a stored amount would need
                // another way to build the expected row.
                typedGrid[typed.row] += juxString(typed.text).ToUtf8();
            }
            EXPECT_EQ(gridAfter, typedGrid);
        }
    }
};

TEST_P(AssetsDialogTest, EachCaseListsLoadsAndStoresTheDayAsExpected) {
    // The checks in RunCase do not stop the test, so a failing case is reported under its name and
    // the later ones still run, each from cleared tables.
    for (const AssetsCase& entry : kCases) {
        SCOPED_TRACE(entry.name);
        RunCase(entry);
    }
}

// The type's name is read when the dialog opens, never stored with the amount.
TEST_P(AssetsDialogTest, TheTypeNameIsNotStored) {
    AddAssetType(u"1", u"Cash");
    App_AssetsDialog dialog(kDay);
    RunDialog(dialog, [&] { ClickCaption(dialog, u"Save"); });
    EXPECT_EQ(Rows(u"assets", {u"sdate", u"identityassetno"}), (std::vector<std::string>{"20240305|1"}));
    EXPECT_FALSE(Counting().lastValues.Contains(u"assettype"));
    // Shows that lastValues really holds the written assets row; without it the missing type name
    // above could mean just an empty record.
    EXPECT_EQ(Counting().lastValues.Get(u"sdate"), u"20240305");
}

INSTANTIATE_TEST_SUITE_P(Backends, AssetsDialogTest, JUX_ASSETS_BACKENDS, AssetsBackendName);

} // namespace
