// The asset types dialog over real databases, driven by its captions: numbering from the counter, the
// immediate writes of Add and Modify, the failing counter, OK and Cancel, and its registration.
#include "station/setup/App_AssetTypes.h"

#include "station/juxStationRegistration.h"
#include "station/setup/GetAssetTypeName.h"
#include "tests/station/AssetsFixture.h"

namespace {

// Each test hands RunDialog a script of clicks and steps. What must be seen while the dialog is
// open is checked inside a Step; the stored rows and the counter are checked after RunDialog
// returns.
class AssetTypesTest : public AssetsTest {
  protected:
    // Clicks Add and answers the name prompt with name (OK) or cancels it.
    void AddByName(App_AssetTypes& dialog, const juxString& name, DialogExit exit = DialogExit::Ok) {
        // The click comes first because the scripted answer is for the prompt that Add opens.
        ClickCaption(dialog, u"Add");
        ScriptGetValueAnswer(P(), {name}, exit);
    }
};

TEST_P(AssetTypesTest, AddNumbersEachTypeFromTheCounterAndStoresItAtOnce) {
    App_AssetTypes dialog;
    RunDialog(dialog, [&] {
        Step([&] { ExpectWindow(dialog, u"Asset Types", 500, 410); });
        AddByName(dialog, u"Cash");
        // A name of blanks would list a row that names nothing in the daily entry: refused.
        AddByName(dialog, u"");
        AddByName(dialog, u"   ");
        AddByName(dialog, u"Checks");
        // A cancelled prompt is not treated as a blank name: it adds no message box, so only the
        // two blank names above are reported.
        AddByName(dialog, u"Never", DialogExit::Cancel);
        Step([&] {
            EXPECT_EQ(GridRows(dialog.GetGrid(), {u"identityassetno", u"assettype"}),
                      (std::vector<std::string>{"1|Cash", "2|Checks"}));
        });
        // Cancel writes nothing: what is stored was stored by Add.
        ClickCaption(dialog, u"Cancel");
    });
    EXPECT_EQ(dialog.IsEnded(), 1);
    EXPECT_EQ(dialog.IsChosen(), 0);
    const std::string refused = "Asset Type: " + juxString(App_AssetTypes::kEmptyNameText).ToUtf8();
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{refused, refused}));
    EXPECT_EQ(Rows(u"assettypes", {u"identityassetno", u"assettype"}),
              (std::vector<std::string>{"1|Cash", "2|Checks"}));
    // Five Adds leave the counter at 2: Cash took 1 and Checks took 2, while the two blank names
    // and the cancelled prompt took nothing.
    EXPECT_EQ(AssetCounter(), "2") << "no number is drawn for a refused name";
}

TEST_P(AssetTypesTest, AFailingCounterWarnsAndLeavesNeitherARowInTheListNorInTheTable) {
    App_AssetTypes dialog;
    RunDialog(dialog, [&] {
        // Switched on as a step so that updates fail from this point of the script, and off again
        // before the second Add, which has to succeed.
        Step([&] { Counting().failUpdates = true; });
        AddByName(dialog, u"Cash");
        Step([&] {
            EXPECT_EQ(BoxLines(),
                      (std::vector<std::string>{"Database error: Error generating a new Asset#"}));
            EXPECT_EQ(dialog.GetGrid().GetRowCount(), 0);
            Counting().failUpdates = false;
        });
        // The dropped row must not come back with the next write.
        AddByName(dialog, u"Checks");
        ClickCaption(dialog, u"Cancel");
    });
    EXPECT_EQ(BoxLines().size(), 1u);
    // Checks gets number 1, so the failed attempt for Cash used up no number.
    EXPECT_EQ(Rows(u"assettypes", {u"identityassetno", u"assettype"}),
              (std::vector<std::string>{"1|Checks"}));
    EXPECT_EQ(AssetCounter(), "1");
}

// Both ways to modify keep the number, so the amounts stored under it show the new name.
TEST_P(AssetTypesTest, ARenameKeepsTheNumberAndTheStoredAmountsShowTheNewName) {
    // Both passes share one database and insert the same numbers 1 and 2, which is why the tables
    // are cleared at the end of each pass.
    for (const bool doubleClick : {false, true}) {
        SCOPED_TRACE(doubleClick ? "double click" : "Modify");
        AddAssetType(u"1", u"Cash");
        AddAssetType(u"2", u"Checks");
        AddAsset(u"20240305", u"2", u"75.00");
        App_AssetTypes dialog;
        RunDialog(dialog, [&] {
            // Rows count from 0, so row 1 is Checks, number 2. A double click opens the prompt by
            // itself; a single click only makes the row current for Modify.
            ClickCell(dialog, dialog.GetGrid(), 1, u"assettype", doubleClick);
            if (!doubleClick) {
                ClickCaption(dialog, u"Modify");
            }
            Step([&] {
                auto* prompt = FindOpenDialog<juxGetValueDialog>(P());
                ASSERT_NE(prompt, nullptr);
                EXPECT_EQ(prompt->GetTitle(), u"Asset Type");
                EXPECT_EQ(ControlsOf<juxTextField>(*prompt).at(0)->GetText(), u"Checks");
                AnswerGetValueDialog(P(), {u"Cheques"}, DialogExit::Ok);
            });
            ClickCaption(dialog, u"Cancel");
        });
        EXPECT_EQ(Rows(u"assettypes", {u"identityassetno", u"assettype"}),
                  (std::vector<std::string>{"1|Cash", "2|Cheques"}));
        // The number is read back from the stored amount, not written here as 2, so the lookup
        // finds Cheques only if the amount and the renamed type still share it.
        EXPECT_EQ(GetAssetTypeName(Utf8ToWide(Rows(u"assets", {u"identityassetno"}).at(0))), u"Cheques");
        // The rows were inserted directly with fixed numbers, so the counter is still 0 and would
        // move only if the rename drew a number.
        EXPECT_EQ(AssetCounter(), "0");
        ClearTable(u"assettypes");
        ClearTable(u"assets");
    }
}

TEST_P(AssetTypesTest, OkPicksTheCurrentRowAndWritesNothing) {
    AddAssetType(u"1", u"Cash");
    AddAssetType(u"2", u"Checks");
    App_AssetTypes dialog;
    RunDialog(dialog, [&] {
        ClickCell(dialog, dialog.GetGrid(), 1, u"assettype");
        // Reset after the row is clicked, so that the count checked at the end covers OK alone.
        Step([&] { Counting().ResetCounts(); });
        ClickCaption(dialog, u"OK");
    });
    EXPECT_EQ(dialog.IsEnded(), 1);
    EXPECT_EQ(dialog.IsChosen(), 1);
    EXPECT_EQ(dialog.GetChosenNumber(), u"2");
    EXPECT_EQ(dialog.GetChosenName(), u"Checks");
    EXPECT_EQ(Counting().updates, 0);
}

TEST_P(AssetTypesTest, ModifyWithoutACurrentRowAsksNothing) {
    App_AssetTypes dialog;
    const bool open = RunDialog(dialog, [&] {
        ClickCaption(dialog, u"Modify");
        Step([&] { EXPECT_EQ(FindOpenDialog<juxGetValueDialog>(P()), nullptr); });
        ClickCaption(dialog, u"OK");
    });
    EXPECT_FALSE(open);
    // OK counts as a choice even with no current row; the empty number is what tells a caller that
    // nothing was picked.
    EXPECT_EQ(dialog.IsChosen(), 1);
    EXPECT_EQ(dialog.GetChosenNumber(), u"");
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_TRUE(Rows(u"assettypes", {u"assettype"}).empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, AssetTypesTest, JUX_ASSETS_BACKENDS, AssetsBackendName);

TEST(StationRegistrationTest, TheAssetTypesScreenIsOpenedByName) {
    // The registered entries outlive a single test: clearing them first makes the check depend on
    // this registration alone, and clearing them afterwards keeps them from later tests.
    juxClearRegisteredEntries();
    juxRegisterStationEntries();
    EXPECT_TRUE(juxIsScreenRegistered(u"App_AssetTypes"));
    juxClearRegisteredEntries();
}

} // namespace
