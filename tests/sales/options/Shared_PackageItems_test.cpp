// The members of package 110 "Oil Change Kit" over the sale fixture on the record-file database and
// SQLite, the dialog opened through ShowForItem on the headless backend and driven by its buttons, the
// grid's rows, typed quantities, the product pick list and the question boxes as a user does.
//
// Stored members of package 110: 101 Widget A x 2 and 102 Bolt B x 1 (and an inactive row for 103);
// package 120 holds 103 x 5. Products beside the sale fixture's 101, 102 and 103: the packages 110 and
// 120, and 111 "Old Filter" (inactive).
#include "sales/options/Shared_PackageItems.h"

#include "core/juxMessageBox.h"
#include "platform/window/VirtualKey.h"
#include "schema/ProductTables.h"
#include "tests/sales/options/DialogOverFrame.h"
#include "tests/sales/pricing/ProductRowsFixture.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What a user can do in the dialog. Queue turns each value into one or more driver steps.
enum class Act { Add, Select, Type, Delete, Ok, CloseBox };

// One action of a case. Which of the two fields counts depends on the action; the others leave
// them at their defaults.
struct Step {
    Act act;
    // Add: the product chosen in the pick list (empty: its Cancel). Type: the quantity typed.
    const char16_t* text = u"";
    // Select, Type: the grid's row. Delete, Ok: the answer to the question that may follow.
    int value = 0;
};

struct PackageCase {
    const char* name;
    std::vector<Step> steps;
    // The failure of the next update of inventory_groups.
    bool failSave = false;
    // The boxes in the order they appear, questions included.
    std::vector<std::string> boxes;
    // Whether the dialog is still open after the last step. The result is then 0, as nothing has
    // answered it yet.
    bool open;
    int result;
    // identityitemno|quantity per member row the grid shows at the end.
    std::vector<std::string> shown;
    // identitygroupno|identityitemno|quantity per stored row not marked inactive, in any order; empty: as
    // they were, byte for byte. The inactive row stays as it is in every case.
    std::vector<std::string> stored;
};

// The inactive row for 103 is not listed. Rows follow the order in which StoreMembers adds them,
// and the cases count on it when they name a row.
const std::vector<std::string> kShownAtStart = {"101 Widget A|2", "102 Bolt B|1"};
const std::string kDeleteQuestion = "Confirm Deletion: Are you sure you wish to delete selected item?";
// Starts with the colon because the box has no title in front of its text.
const std::string kSaveQuestion = ": Save changes?";

// Rows are counted at the moment of each step. After the deletion of row 0 (Widget A), Bolt B
// moves up, so typing 4 at row 0 gives 102 the quantity 4. In the case answered No, adding 102
// gives the rows 101, 102, 102; 7 goes to row 0 and row 1 is deleted, so the grid ends with 101 at
// 7 and 102 at 1 while the table keeps its old rows.
const PackageCase kCases[] = {
    {"TheStoredMembersAreListedAndAnUnchangedOkAsksNothing",
     {{Act::Ok}},
     false,
     {},
     false,
     1,
     kShownAtStart,
     {}},
    {"AnAddedProductComesWithQuantityOneAndTwiceGivesTwoRows",
     {{Act::Add, u"103"}, {Act::Add, u"103"}, {Act::Add, u""}, {Act::Ok, u"", kAnswerYes}},
     false,
     {kSaveQuestion},
     false,
     1,
     {"101 Widget A|2", "102 Bolt B|1", "103 Service S|1", "103 Service S|1"},
     {"110|101|2", "110|102|1", "120|103|5", "110|103|1", "110|103|1"}},
    {"AnsweringNoToTheDeletionKeepsTheRow",
     {{Act::Select, u"", 0}, {Act::Delete, u"", kAnswerNo}, {Act::Ok}},
     false,
     {kDeleteQuestion},
     false,
     1,
     kShownAtStart,
     {}},
    {"ADeletedMemberLeavesTheTable",
     {{Act::Select, u"", 0},
      {Act::Delete, u"", kAnswerYes},
      {Act::Type, u"4", 0},
      {Act::Ok, u"", kAnswerYes}},
     false,
     {kDeleteQuestion, kSaveQuestion},
     false,
     1,
     {"102 Bolt B|4"},
     {"110|102|4", "120|103|5"}},
    {"NoToSavingDropsEveryEditAndStillAnswersOne",
     {{Act::Add, u"102"},
      {Act::Type, u"7", 0},
      {Act::Select, u"", 1},
      {Act::Delete, u"", kAnswerYes},
      {Act::Ok, u"", kAnswerNo}},
     false,
     {kDeleteQuestion, kSaveQuestion},
     false,
     1,
     {"101 Widget A|7", "102 Bolt B|1"},
     {}},
    {"AFailingSaveKeepsTheDialogOpenWithItsEdits",
     {{Act::Add, u"101"}, {Act::Ok, u"", kAnswerYes}},
     true,
     {kSaveQuestion, "Error saving the changes", "Database Error: Error saving changes"},
     true,
     0,
     {"101 Widget A|2", "102 Bolt B|1", "101 Widget A|1"},
     {}},
    {"TheCloseBoxAnswersZeroAndWritesNothing",
     {{Act::Add, u"102"}, {Act::Type, u"3", 1}, {Act::CloseBox}},
     false,
     {},
     false,
     0,
     {"101 Widget A|2", "102 Bolt B|3", "102 Bolt B|1"},
     {}},
};

class PackageItemsTest : public ProductRowsTest {
  protected:
    void SetUp() override {
        ProductRowsTest::SetUp();
        // A fatal failure or a skip in the base ends only the base's own SetUp, so it has to be
        // checked here before the database is used.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Only inventory_groups is created here, from the program's own schema, so that the test
        // table has the same columns.
        for (const juxSchemaTable& table : ProductTables()) {
            if (juxString(table.name) == u"inventory_groups") {
                CreateSchemaTable(*m_db, table);
            }
        }
        // The columns are number, scan code, description, groupitem and isActive. The two packages
        // are active and 111 is no package but inactive, so each is kept out of the pick list for
        // one reason only.
        const char16_t* const products[][5] = {{u"110", u"9110", u"Oil Change Kit", u"Y", u"Y"},
                                               {u"120", u"9120", u"Wiper Pack", u"Y", u"Y"},
                                               {u"111", u"9111", u"Old Filter", u"N", u"N"}};
        for (const auto& product : products) {
            AddRow(u"inventory", {{u"identityitemno", product[0]},
                                  {u"scancode", product[1]},
                                  {u"itemdescription", product[2]},
                                  {u"groupitem", product[3]},
                                  {u"isActive", product[4]}});
        }
    }
    // Called before every case, since a confirmed save changes the table. The inactive row and the
    // row of package 120 are there to show that saving package 110 leaves both alone.
    void StoreMembers() {
        ClearTable(u"inventory_groups");
        const char16_t* const members[][4] = {{u"110", u"101", u"2", u"Y"},
                                              {u"110", u"102", u"1", u"Y"},
                                              {u"110", u"103", u"1", u"N"},
                                              {u"120", u"103", u"5", u"Y"}};
        for (const auto& member : members) {
            AddRow(u"inventory_groups", {{u"identitygroupno", member[0]},
                                         {u"identityitemno", member[1]},
                                         {u"quantity", member[2]},
                                         {u"isActive", member[3]}});
        }
    }
    std::vector<std::string> Stored() {
        std::vector<std::string> rows =
            Rows(u"inventory_groups", {u"identitygroupno", u"identityitemno", u"quantity", u"isActive"});
        // Blanks in front of a bar are padding and are removed one at a time until none is left,
        // so both databases give the same text. The last column has no bar after it and is not
        // touched.
        for (std::string& row : rows) {
            while (row.find(" |") != std::string::npos) {
                row.erase(row.find(" |"), 1);
            }
        }
        return rows;
    }
    // "number description|quantity" per grid row.
    static std::vector<std::string> Shown(juxTable& grid) {
        std::vector<std::string> rows;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString member;
            juxString quantity;
            grid.GetCellValue(row, u"identityitemno", member);
            grid.GetCellValue(row, u"quantity", quantity);
            juxString description;
            // The cell holds only the product number; the description is the text that the grid's
            // column displays for it.
            grid.GetDisplayText(u"identityitemno", member.Trimmed(), description);
            rows.push_back(member.Trimmed().ToUtf8() + " " + description.ToUtf8() + "|" +
                           quantity.Trimmed().ToUtf8());
        }
        return rows;
    }
    // A click in the middle of the row's cell of the column, as the last paint laid it out.
    void ClickCell(Shared_PackageItems& dialog, int64_t row, int column) {
        juxTable& grid = dialog.GetGrid();
        const std::vector<juxRect>& lines = grid.GetRowRects();
        // The row rectangles cover only the visible rows, so the row is counted from the first
        // visible one: with row 1 on top, row 3 is at index 2.
        const int64_t line = row - grid.GetFirstVisibleRow();
        // On failure this leaves ClickCell alone. The check has to stand before the rectangle is
        // read, because the index may lie outside the list.
        ASSERT_TRUE(line >= 0 && line < static_cast<int64_t>(lines.size())) << "row " << row;
        // The header gives the horizontal position and the row's rectangle the vertical one; the
        // cell is where they cross.
        const juxRect& header = grid.GetColumns()[static_cast<size_t>(column)].headerCellRect;
        const juxRect& rect = lines[static_cast<size_t>(line)];
        P().Advance(600);
        P().Click(dialog.GetHandle(), header.x + header.width / 2, rect.y + rect.height / 2);
    }
    // Nothing is pressed here: the steps are queued and run later. They copy what they need from
    // the step but hold dialog and offered by reference, so both must outlive the run.
    void Queue(Shared_PackageItems& dialog, const Step& step, std::vector<std::string>& offered) {
        switch (step.act) {
        case Act::Add:
            // Adding takes two steps, because the pick list opened by the first must be answered
            // while it is open.
            P().Then([this, &dialog] {
                P().Advance(600);
                ClickControl(P(), dialog, *FindByCaption(dialog, u"Add Item"));
            });
            P().Then([this, &offered, text = step.text] {
                auto* search = FindOpenDialog<Shared_SearchDialog>(P());
                ASSERT_NE(search, nullptr) << "Add Item opened no pick list";
                EXPECT_EQ(juxString(m_scope->Info(search->GetHandle()).title),
                          u"Please select the item you wish to add to this package");
                // Filled anew by each pick list, so after several additions it holds what the last
                // one offered, even when that one was cancelled.
                offered.clear();
                juxTable& grid = search->GetGrid();
                for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                    juxString number;
                    grid.GetCellValue(row, u"identityitemno", number);
                    offered.push_back(number.Trim().ToUtf8());
                }
                // Sorted because the test is about which products are offered and not about their
                // order.
                std::sort(offered.begin(), offered.end());
                AnswerSearchDialog(P(), u"identityitemno", text);
            });
            break;
        case Act::Select:
            P().Then([this, &dialog, row = step.value] { ClickCell(dialog, row, 0); });
            break;
        case Act::Type:
            P().Then([this, &dialog, row = step.value, text = step.text] {
                // Column 1 is the quantity; Select uses column 0, where a click only makes the row
                // current.
                ClickCell(dialog, row, 1);
                // From the end of the text, five backspaces remove an old quantity of up to five
                // characters, so the typed one replaces it and is not appended. Return completes
                // the entry.
                P().Key(platform::vk::End);
                for (int i = 0; i < 5; ++i) {
                    P().Key(platform::vk::Back);
                }
                P().TypeText(text);
                P().Key(platform::vk::Return);
            });
            break;
        case Act::Delete:
        case Act::Ok:
            P().Then([this, &dialog, step] {
                // Set before the click, because the question is asked and answered while the click
                // is being handled. An OK without changes asks nothing and the answer goes unused.
                m_scope->SetQuestionAnswer(step.value);
                P().Advance(600);
                ClickControl(P(), dialog,
                             *FindByCaption(dialog, step.act == Act::Ok ? u"OK" : u"Delete Item"));
            });
            break;
        case Act::CloseBox:
            P().Then([this, &dialog] { P().RequestClose(dialog.GetHandle()); });
            break;
        }
    }
};

TEST_P(PackageItemsTest, ThePackagesMembersAreListedEditedAndSavedOnlyWhenConfirmed) {
    for (const PackageCase& entry : kCases) {
        SCOPED_TRACE(entry.name);
        StoreMembers();
        // Taken after StoreMembers and before the dialog opens, to compare with when a case must
        // write nothing.
        const std::vector<std::string> storedBefore = Stored();
        const auto filesBefore = DataFiles();
        m_scope->boxes.clear();
        Shared_PackageItems dialog;
        std::vector<std::string> shownAtStart;
        std::vector<std::string> shown;
        std::vector<std::string> offered;
        // The dialog object belongs to the test and not to the run, so its grid and result can
        // still be read after it has closed.
        const DialogOverFrameRun run = RunEntryOverFrame<Shared_PackageItems>(
            P(), [&](juxComponent* parent) { return dialog.ShowForItem(parent, u"110", u"Oil Change Kit"); },
            [&] {
                P().Then([&] {
                    ExpectWindow(dialog, u"Package Items", 500, 450);
                    EXPECT_EQ(dialog.GetNameField().GetText(), u"Oil Change Kit");
                    shownAtStart = Shown(dialog.GetGrid());
                    // Set only once the dialog is open and its members are read, so the failure
                    // meets the save and not the opening.
                    if (entry.failSave) {
                        Counting().failUpdateTable = u"inventory_groups";
                    }
                });
                for (const Step& step : entry.steps) {
                    Queue(dialog, step, offered);
                }
                P().Then([&] {
                    // Cleared in the last step, or the failure could reach the next case. The grid
                    // is read here too, with the edits as they stand after all steps.
                    Counting().failUpdateTable = juxString();
                    shown = Shown(dialog.GetGrid());
                });
            });
        EXPECT_EQ(shownAtStart, kShownAtStart) << "the stored members show on every back-end";
        EXPECT_EQ(run.open, entry.open);
        // An open dialog has not answered ShowForItem yet, so 0 is expected. For a closed one the
        // answer must equal the dialog's own result.
        EXPECT_EQ(run.answer, entry.open ? 0 : entry.result);
        EXPECT_EQ(dialog.GetResult(), entry.result);
        EXPECT_EQ(shown, entry.shown);
        std::vector<std::string> boxes = BoxLines();
        for (std::string& box : boxes) {
            // The grid's own box carries the database's error texts.
            if (box.rfind("Error saving the changes: ", 0) == 0) {
                box = "Error saving the changes";
            }
        }
        EXPECT_EQ(boxes, entry.boxes);
        // Cases that add nothing open no pick list and have nothing to compare.
        if (!offered.empty()) {
            EXPECT_EQ(offered, (std::vector<std::string>{"101", "102", "103"}))
                << "active products only, and no package";
        }
        if (entry.stored.empty()) {
            // Covers the unchanged OK, both answers of No, the failed save and the close box: the
            // rows must be equal, and so must the data files.
            EXPECT_EQ(Stored(), storedBefore);
            EXPECT_EQ(DataFiles(), filesBefore) << "inventory_groups is as it was";
        } else {
            std::vector<std::string> active;
            std::vector<std::string> inactive;
            for (const std::string& row : Stored()) {
                // The last bar separates isActive from the rest: 110|101|2|Y is split into
                // 110|101|2 and Y. The rows are then sorted into two lists by that flag.
                const size_t flag = row.rfind('|');
                (row.substr(flag + 1) == "N" ? inactive : active).push_back(row.substr(0, flag));
            }
            std::vector<std::string> expected = entry.stored;
            // Both lists are sorted because the order of the stored rows does not matter. Equal
            // rows stay separate, so a product added twice must be found twice.
            std::sort(active.begin(), active.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(active, expected);
            // A deleted member has to be gone from the table: had it been kept with the flag N, a
            // second row would appear here.
            EXPECT_EQ(inactive, std::vector<std::string>{"110|103|1"}) << "nothing is deactivated";
        }
    }
}

// Runs the whole table of cases once for each database.
INSTANTIATE_TEST_SUITE_P(Backends, PackageItemsTest, JUX_PRODUCT_ROWS_BACKENDS, SalesBackendName);

} // namespace
