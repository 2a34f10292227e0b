// The quantity prices setup of Bolt B (product 102) over the sale fixture, driven as a user does on the
// headless backend, one table of cases: the rows it opens with, adding, editing and deleting rows in the
// grid, and what OK, Cancel and a failing save leave in volumediscount; then the dialog without a
// product, and the edit dialog on its own.
#include "sales/pricing/Shared_VolumeDiscountSetupDialog.h"

#include "sales/pricing/GetVolumePrice.h"
#include "sales/pricing/Shared_VolumeDiscountEditDialog.h"
#include "tests/sales/pricing/ProductRowsFixture.h"
#include "tests/ui/window/DrawingRecorder.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The texts go into the table as they stand, so a case can store "abc" as a price. A row with "N"
// is neither loaded into the grid nor removed by a save.
struct StoredPrice {
    const char16_t* fromQuantity;
    const char16_t* unitPrice;
    const char16_t* wholesalePrice;
    const char16_t* active = u"Y";
};

// One thing the user does in the dialog.
struct UserAction {
    // Add and Edit both lead through the edit dialog, while Delete leads through a question box;
    // the fields below that do not belong to the chosen kind are ignored.
    enum class Kind { Add, Edit, Delete };
    Kind kind;
    // The grid row of Edit and Delete.
    int64_t row = 0;
    // What the edit dialog is given (Add, Edit), and how it is left; one refused by OK is then
    // cancelled.
    std::vector<std::u16string> texts = {};
    // This is how the editor is left the first time. With Ok and a from quantity of "0" the editor
    // refuses, and the helper that fills it in then cancels it.
    DialogExit exit = DialogExit::Ok;
    // Delete: the answer to the question.
    bool yes = true;
};

// None leaves the setup dialog without a closing click, for cases that check it is still open.
enum class Finish { None, Ok, Cancel };
// Update makes writing volumediscount fail, Open makes opening it fail. Both are switched on after
// the grid has loaded, so they strike the save.
enum class Failure { None, Update, Open };

// The actions run in order, then the finish. The boxes are listed in the order shown, and both
// open and result are needed: a refused save and a cancelled dialog both give 0, but the first
// leaves the dialog open.
struct SetupCase {
    const char* name;
    std::vector<StoredPrice> stored;
    std::vector<UserAction> actions;
    Finish finish;
    Failure failure;
    std::vector<std::string> boxes;
    bool open;
    int result;
    // fromqty|unitprice|wholesaleprice per row: the grid when the steps are done, and the product's
    // stored rows afterwards in stored order.
    std::vector<std::string> gridAfter;
    // In a cancelled or failed case this differs from the grid: after deleting row 0 of kTwo the
    // grid holds one row while the table still holds both.
    std::vector<std::string> storedAfter;
};

using Kind = UserAction::Kind;

// A recorded box reads as its title, a colon and its text, so these must match the dialogs'
// wording exactly.
const std::string kConfirm = "Confirm Deletion: Delete selected discount?";
const std::string kSaveError = "Database Error: Error saving changes.";
const std::string kMissing = "Missing value: From Quantity must be entered.";

// The row index used by the actions counts from 0 in this order, so row 3 is the step from 100.
const std::vector<StoredPrice> kFour = {{u"1", u"2.00", u"1.80"},
                                        {u"10", u"1.90", u"1.70"},
                                        {u"50", u"1.80", u"1.60"},
                                        {u"100", u"1.70", u"1.50"}};
const std::vector<std::string> kFourRows = {"1|2.00|1.80", "10|1.90|1.70", "50|1.80|1.60", "100|1.70|1.50"};
// The step from 10 stands before the step from 1 on purpose: loading or saving that sorted the
// rows would change the order and fail the comparisons.
const std::vector<StoredPrice> kTwo = {{u"10", u"1.90", u"1.70"}, {u"1", u"2.00", u"1.80"}};
const std::vector<std::string> kTwoRows = {"10|1.90|1.70", "1|2.00|1.80"};

// Row numbers refer to the grid as the earlier actions left it. Deleting 3 and then 1 from kFour
// takes away 100 and 10 and leaves 1 and 50; deleting 0 twice empties a grid of two, since the
// second row has moved up to 0.
const SetupCase kCases[] = {
    {"OkWithoutChangesKeepsTheRowsInTheirOrder",
     kTwo,
     {},
     Finish::Ok,
     Failure::None,
     {},
     false,
     1,
     kTwoRows,
     kTwoRows},
    {"SavingTwoRowsOverFourLeavesExactlyTwo",
     kFour,
     {{Kind::Delete, 3}, {Kind::Delete, 1}},
     Finish::Ok,
     Failure::None,
     {kConfirm, kConfirm},
     false,
     1,
     {"1|2.00|1.80", "50|1.80|1.60"},
     {"1|2.00|1.80", "50|1.80|1.60"}},
    {"SavingFourRowsOverTwoAddsTwoWithTheTextsAsTyped",
     kTwo,
     {{Kind::Add, 0, {u"12", u"1.5", u"-2"}}, {Kind::Add, 0, {u"5", u"abc", u""}}},
     Finish::Ok,
     Failure::None,
     {},
     false,
     1,
     {"10|1.90|1.70", "1|2.00|1.80", "12|1.5|-2", "5|abc|"},
     {"10|1.90|1.70", "1|2.00|1.80", "12|1.5|-2", "5|abc|"}},
    {"AnEditedRowIsWrittenInPlaceUnsorted",
     kTwo,
     {{Kind::Edit, 1, {u"20", u"1.25", u"1.00"}}},
     Finish::Ok,
     Failure::None,
     {},
     false,
     1,
     {"10|1.90|1.70", "20|1.25|1.00"},
     {"10|1.90|1.70", "20|1.25|1.00"}},
    {"SavingAnEmptyGridDeletesEveryActiveRowOfTheProduct",
     {{u"1", u"2.00", u"1.80"}, {u"7", u"0.10", u"0.10", u"N"}, {u"10", u"1.90", u"1.70"}},
     {{Kind::Delete, 0}, {Kind::Delete, 0}},
     Finish::Ok,
     Failure::None,
     {kConfirm, kConfirm},
     false,
     1,
     {},
     {"7|0.10|0.10"}},
    {"DeletingThenCancellingWritesNothing",
     kTwo,
     {{Kind::Delete, 0}},
     Finish::Cancel,
     Failure::None,
     {kConfirm},
     false,
     0,
     {"1|2.00|1.80"},
     kTwoRows},
    {"ADeleteAnsweredNoKeepsTheRow",
     kTwo,
     {{Kind::Delete, 0, {}, DialogExit::Ok, false}},
     Finish::None,
     Failure::None,
     {kConfirm},
     true,
     0,
     kTwoRows,
     kTwoRows},
    {"AnEditCancelledOrRefusedLeavesTheRow",
     kTwo,
     {{Kind::Edit, 0, {u"30", u"9.99", u"9.99"}, DialogExit::Cancel},
      {Kind::Edit, 0, {u"0", u"9.99", u"9.99"}},
      {Kind::Add, 0, {u"abc", u"9.99", u"9.99"}}},
     Finish::Ok,
     Failure::None,
     {kMissing, kMissing},
     false,
     1,
     kTwoRows,
     kTwoRows},
    {"ARefusedUpdateKeepsTheDialogOpenWithItsRows",
     kTwo,
     {{Kind::Delete, 0}},
     Finish::Ok,
     Failure::Update,
     {kConfirm, kSaveError},
     true,
     0,
     {"1|2.00|1.80"},
     kTwoRows},
    {"RowsThatCannotBeOpenedForTheSaveKeepTheDialogOpen",
     kTwo,
     {{Kind::Add, 0, {u"12", u"1.5", u"-2"}}},
     Finish::Ok,
     Failure::Open,
     {kSaveError},
     true,
     0,
     {"10|1.90|1.70", "1|2.00|1.80", "12|1.5|-2"},
     kTwoRows},
};

// The order of these columns sets the order of the parts in each expected row, for the grid and
// the stored rows alike.
const std::vector<juxString> kPriceColumns = {u"fromqty", u"unitprice", u"wholesaleprice"};

class VolumeDiscountSetupTest : public ProductRowsTest {
  protected:
    // A step is queued, not run at once, and runs when the window loop reaches it. What it
    // captures must therefore still exist then, and a failed ASSERT inside it ends that step
    // alone; the steps after it still run.
    void Step(std::function<void()> step) { P().Then(std::move(step)); }

    // Replaces the whole table, so each case starts from known rows. Product 101 gets one row of
    // its own, which shows whether a save for 102 reaches beyond its product.
    void StoreRows(const std::vector<StoredPrice>& rows) {
        ClearTable(u"volumediscount");
        AddRow(u"volumediscount", {{u"identityitemno", u"101"},
                                   {u"fromqty", u"1"},
                                   {u"unitprice", u"5.00"},
                                   {u"wholesaleprice", u"4.00"},
                                   {u"isActive", u"Y"}});
        for (const StoredPrice& row : rows) {
            AddRow(u"volumediscount", {{u"identityitemno", u"102"},
                                       {u"fromqty", row.fromQuantity},
                                       {u"unitprice", row.unitPrice},
                                       {u"wholesaleprice", row.wholesalePrice},
                                       {u"isActive", row.active}});
        }
    }
    // Inactive rows are included, without their flag, so a row kept by a save appears as
    // "7|0.10|0.10".
    std::vector<std::string> Stored(const juxString& product = u"102") {
        return ProductRows(u"volumediscount", product, kPriceColumns);
    }
    // Reads the cell values, not the drawn texts, so a price typed as "1.5" comes back as "1.5"
    // although the grid draws it with two decimals.
    static std::vector<std::string> GridRows(juxTable& grid) {
        std::vector<std::string> rows;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            std::string line;
            for (size_t i = 0; i < kPriceColumns.size(); ++i) {
                juxString value;
                grid.GetCellValue(row, kPriceColumns[i], value);
                // An empty value keeps its separator: a row without a wholesale price reads
                // "5|abc|".
                line += (i == 0 ? "" : "|") + value.ToUtf8();
            }
            rows.push_back(line);
        }
        return rows;
    }

    // A click on the showing control of that caption in the newest open dialog, a while after the
    // last click so that the two do not make a double click.
    void ClickCaption(const juxString& caption) {
        // The caption is captured by value, because the caller's string may be gone when the step
        // runs. The dialog is looked up inside the step for the same reason: which one is newest
        // is known only then.
        Step([this, caption] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            ASSERT_NE(dialog, nullptr);
            juxComponent* control = FindByCaption(*dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            P().Advance(600);
            ClickControl(P(), *dialog, *control);
        });
    }
    // A click on the Edit or "X" button of the grid's row.
    void ClickRowButton(Shared_VolumeDiscountSetupDialog& dialog, int64_t row, bool edit) {
        // The dialog is captured by reference, so it must outlive the run; the row and the button
        // choice are copied.
        Step([this, &dialog, row, edit] {
            juxTable& grid = dialog.GetGrid();
            const juxRect column = edit ? grid.GetEditColumnRect() : grid.GetDeleteColumnRect();
            const int64_t line = row - grid.GetFirstVisibleRow();
            ASSERT_GE(line, 0);
            ASSERT_LT(static_cast<size_t>(line), grid.GetRowRects().size());
            const juxRect& rect = grid.GetRowRects()[static_cast<size_t>(line)];
            P().Advance(600);
            // The click goes to the middle of the cell where the button column crosses the row.
            P().Click(dialog.GetHandle(), column.x + column.width / 2, rect.y + rect.height / 2);
        });
    }
    // In the open edit dialog: the texts typed over the three fields, then the dialog is left; when OK
    // refused them it is cancelled.
    void AnswerEditor(const std::vector<std::u16string>& texts, DialogExit exit) {
        // Queued after the click that opens the editor, since the editor exists only once that
        // click has been handled.
        Step([this, texts, exit] {
            auto* editor = FindOpenDialog<Shared_VolumeDiscountEditDialog>(P());
            ASSERT_NE(editor, nullptr) << "no edit dialog is open";
            juxTextField* fields[] = {&editor->GetFromQuantityField(), &editor->GetRegularPriceField(),
                                      &editor->GetWholesalePriceField()};
            // Fields without a text keep what the editor put there, and texts beyond the third are
            // ignored.
            for (size_t i = 0; i < texts.size() && i < 3; ++i) {
                fields[i]->SetText(juxString(texts[i].c_str()));
            }
            P().Advance(600);
            LeaveDialog(P(), *editor, exit);
        });
        // If OK closed the editor, this finds nothing and does nothing. If OK refused the texts,
        // the editor is still the newest dialog, and without this cancel the next caption click
        // would land in it instead of in the setup dialog.
        Step([this] {
            if (auto* editor = FindOpenDialog<Shared_VolumeDiscountEditDialog>(P())) {
                P().Advance(600);
                LeaveDialog(P(), *editor, DialogExit::Cancel);
            }
        });
    }
};

// The editor must show the stored texts of the clicked row: row 2 of kFour gives 50, 1.80 and
// 1.60.
TEST_P(VolumeDiscountSetupTest, OpensWithTheProductsRowsUnderItsNameAndItsEditorWithTheRowsTexts) {
    StoreRows(kFour);
    Shared_VolumeDiscountSetupDialog dialog;
    dialog.SetProductNumber(u"102");
    dialog.GetNameLabel().SetText(u"Bolt B");
    // The lambda only queues the steps; they run in that order while the dialog is open.
    RunDialogOverFrame(P(), dialog, [&] {
        Step([&] {
            ExpectWindow(dialog, u"Product Discounts Setup", 700, 500);
            EXPECT_EQ(dialog.GetGrid().GetTitle(), u"Volume Discounts For Product [ Bolt B ]");
            EXPECT_EQ(GridRows(dialog.GetGrid()), kFourRows);
            EXPECT_EQ(dialog.GetResult(), 0);
        });
        ClickRowButton(dialog, 2, true);
        Step([&] {
            auto* editor = FindOpenDialog<Shared_VolumeDiscountEditDialog>(P());
            ASSERT_NE(editor, nullptr);
            ExpectWindow(*editor, u"Volume Discount", 400, 240);
            EXPECT_EQ(editor->GetFromQuantityField().GetText(), u"50");
            EXPECT_EQ(editor->GetRegularPriceField().GetText(), u"1.80");
            EXPECT_EQ(editor->GetWholesalePriceField().GetText(), u"1.60");
            // The editor has to be left before the click on Cancel below, which goes to the newest
            // open dialog.
            LeaveDialog(P(), *editor, DialogExit::Cancel);
        });
        ClickCaption(u"Cancel");
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
    EXPECT_EQ(dialog.GetResult(), 0);
}

// Compares the grid, the stored rows, the boxes and the result of each case, so that a change seen
// in the grid but not written, or written without a successful OK, shows up.
TEST_P(VolumeDiscountSetupTest, TheGridBecomesTheProductsRowsOnlyThroughASuccessfulSave) {
    for (const SetupCase& entry : kCases) {
        SCOPED_TRACE(entry.name);
        StoreRows(entry.stored);
        // The platform scope lives as long as the test, so boxes of the previous case would
        // otherwise be counted again.
        m_scope->boxes.clear();
        Counting().failUpdateTable = juxString();
        Counting().failOpenTable = juxString();
        // Taken after the case's rows are stored, so that any later difference in the files comes
        // from the dialog.
        const auto filesBefore = DataFiles();
        Shared_VolumeDiscountSetupDialog dialog;
        dialog.SetProductNumber(u"102");
        dialog.GetNameLabel().SetText(u"Bolt B");
        std::vector<std::string> gridAfter;
        // The returned value tells whether the dialog was still open when the steps were done; it
        // is read together with the result to tell a refused save from a cancel.
        const bool open = RunDialogOverFrame(P(), dialog, [&] {
            // The failure is switched on in the first step and not before the run: an open failure
            // set earlier would hit the loading of the grid, and the case expects the two stored
            // rows there.
            Step([&] {
                if (entry.failure == Failure::Update) {
                    Counting().failUpdateTable = u"volumediscount";
                } else if (entry.failure == Failure::Open) {
                    Counting().failOpenTable = u"volumediscount";
                }
            });
            for (const UserAction& action : entry.actions) {
                switch (action.kind) {
                case Kind::Add:
                    ClickCaption(u"Add");
                    AnswerEditor(action.texts, action.exit);
                    break;
                case Kind::Edit:
                    ClickRowButton(dialog, action.row, true);
                    AnswerEditor(action.texts, action.exit);
                    break;
                case Kind::Delete:
                    // The answer is set before the click, since the question appears while that
                    // click is handled. It is set for each deletion, so an earlier answer does not
                    // carry over.
                    Step([this, yes = action.yes] {
                        m_scope->SetQuestionAnswer(yes ? kAnswerYes : kAnswerNo);
                    });
                    ClickRowButton(dialog, action.row, false);
                    break;
                }
            }
            if (entry.finish != Finish::None) {
                ClickCaption(entry.finish == Finish::Ok ? u"OK" : u"Cancel");
            }
            // Queued last, so that it sees the grid after the closing click has been handled,
            // whether or not the dialog closed.
            Step([&] { gridAfter = GridRows(dialog.GetGrid()); });
        });
        // Both failures are lifted before the table is read back, so that they strike the save and
        // not the checks.
        Counting().failUpdateTable = juxString();
        Counting().failOpenTable = juxString();
        EXPECT_EQ(BoxLines(), entry.boxes);
        EXPECT_EQ(open, entry.open);
        EXPECT_EQ(dialog.GetResult(), entry.result);
        EXPECT_EQ(gridAfter, entry.gridAfter);
        EXPECT_EQ(Stored(), entry.storedAfter);
        // The row stored for 101 must survive every case, including the one that saves an empty
        // grid.
        EXPECT_EQ(Stored(u"101"), std::vector<std::string>{"1|5.00|4.00"}) << "another product's row";
        // A result of 0 must leave the file bytes alone, which is stricter than equal rows. On
        // SQLite both digests are empty, so there only the row comparison tells.
        if (entry.result == 0) {
            EXPECT_EQ(DataFiles(), filesBefore) << "the data file is as it was";
        }
    }
}

// Joins the dialog to GetVolumePrice: the stored steps are then 10, 1 and 25, and the quantity 30
// must get 1.55 from the added row, the greatest step not above it.
TEST_P(VolumeDiscountSetupTest, SavedRowsAreTheOnesTheLookupFinds) {
    StoreRows(kTwo);
    Shared_VolumeDiscountSetupDialog dialog;
    dialog.SetProductNumber(u"102");
    RunDialogOverFrame(P(), dialog, [&] {
        ClickCaption(u"Add");
        AnswerEditor({u"25", u"1.55", u"1.35"}, DialogExit::Ok);
        ClickCaption(u"OK");
    });
    // The lookup would prove nothing about the new row if the save had not succeeded, so the test
    // stops here otherwise.
    ASSERT_EQ(dialog.GetResult(), 1);
    double unitPrice = 0;
    double wholesalePrice = 0;
    EXPECT_EQ(GetVolumePrice(u"102", 30, unitPrice, wholesalePrice), 1);
    EXPECT_DOUBLE_EQ(unitPrice, 1.55);
    EXPECT_DOUBLE_EQ(wholesalePrice, 1.35);
}

// The product number "0" counts as no product: OK neither saves nor closes the dialog, and no box
// explains it.
TEST_P(VolumeDiscountSetupTest, WithoutAProductNumberAddEditAndOkDoNothing) {
    StoreRows(kTwo);
    Shared_VolumeDiscountSetupDialog dialog;
    dialog.SetProductNumber(u"0");
    size_t windows = 0;
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        Step([&] {
            EXPECT_EQ(dialog.GetGrid().GetRowCount(), 0) << "no rows are loaded";
            // A row as one typed into the grid would be.
            const int64_t row = dialog.GetGrid().AddRow(0, 1);
            dialog.GetGrid().SetCellValue(row, u"fromqty", u"4");
            dialog.GetGrid().Repaint();
            // Counted once the dialog is up and the row is in place; an equal count after each
            // click shows that no editor was opened. The row is there so that the Edit click has a
            // button to land on.
            windows = P().GetWindows().size();
        });
        ClickCaption(u"Add");
        Step([&] { EXPECT_EQ(P().GetWindows().size(), windows) << "no edit dialog after Add"; });
        ClickRowButton(dialog, 0, true);
        Step([&] { EXPECT_EQ(P().GetWindows().size(), windows) << "no edit dialog after Edit"; });
        ClickCaption(u"OK");
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(dialog.GetResult(), 0);
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
    // The grid held a row from 4 when OK was clicked, so unchanged rows here show that it was not
    // written under product 102.
    EXPECT_EQ(Stored(), kTwoRows);
}

// The two decimals belong to the drawing alone: "1.5" is drawn as "1.50" and "abc" as "0.00",
// while the cells keep the texts, which are what a save writes.
TEST_P(VolumeDiscountSetupTest, PricesShowWithTwoDecimalsAndStayAsStored) {
    StoreRows({{u"5", u"1.5", u"abc"}});
    Shared_VolumeDiscountSetupDialog dialog;
    dialog.SetProductNumber(u"102");
    std::vector<std::string> shown;
    RunDialogOverFrame(P(), dialog, [&] {
        Step([&] {
            juxDrawable* surface = dialog.GetDrawingSurface(&dialog.GetGrid());
            ASSERT_NE(surface, nullptr);
            // The recorder must be in place before the repaint, since it collects only what is
            // drawn while it exists.
            DrawingRecorder recorder(*surface);
            dialog.GetGrid().Repaint();
            const juxRect body = dialog.GetGrid().GetRowRects().at(0);
            for (const juxDrawnText& text : recorder.texts) {
                // Keeps the texts whose top edge lies within the first row, leaving out the title,
                // the headers and the buttons below the grid.
                if (text.rect.y >= body.y && text.rect.y < body.y + body.height) {
                    juxString drawn = text.text;
                    shown.push_back(drawn.Trim().ToUtf8());
                }
            }
        });
    });
    EXPECT_NE(std::find(shown.begin(), shown.end(), "1.50"), shown.end()) << ::testing::PrintToString(shown);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "0.00"), shown.end()) << ::testing::PrintToString(shown);
    // Read after the drawing, so a repaint that wrote the formatted price back into the cell would
    // fail here.
    EXPECT_EQ(GridRows(dialog.GetGrid()), std::vector<std::string>{"5|1.5|abc"});
}

INSTANTIATE_TEST_SUITE_P(Backends, VolumeDiscountSetupTest, JUX_PRODUCT_ROWS_BACKENDS, SalesBackendName);

// The edit dialog over a frame: what its OK refuses and what it hands back.
TEST(VolumeDiscountEditDialogTest, OkNeedsAFromQuantityAboveZeroAndCopiesTheTextsBackCancelLeavesThem) {
    // A case with an expected box is one whose OK is refused; its result is 0 because the dialog
    // is cancelled afterwards.
    struct EditCase {
        const char* name;
        std::u16string fromQuantity;
        DialogExit exit;
        int result;
        std::vector<std::string> boxes;
    };
    const std::vector<EditCase> cases = {
        {"Zero", u"0", DialogExit::Ok, 0, {kMissing}},
        {"Negative", u"-3", DialogExit::Ok, 0, {kMissing}},
        {"Letters", u"abc", DialogExit::Ok, 0, {kMissing}},
        {"Nothing", u"", DialogExit::Ok, 0, {kMissing}},
        {"Twelve", u"12", DialogExit::Ok, 1, {}},
        {"TwelveCancelled", u"12", DialogExit::Cancel, 0, {}},
    };
    // This test needs no database, only the window layer, so it stands outside the fixture and
    // runs once instead of once per back-end.
    WindowPlatformScope scope;
    platform::HeadlessPlatform& p = scope.Platform();
    for (const EditCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        scope.boxes.clear();
        juxString fromQuantity = u"5";
        juxString regularPrice = u"1.00";
        juxString wholesalePrice = u"0.90";
        Shared_VolumeDiscountEditDialog dialog;
        TestFrame frame;
        // Starts at -1 so that a call that never returned cannot pass for the 0 of a cancelled
        // dialog.
        int result = -1;
        bool stillOpen = false;
        // This call returns only when the dialog has ended. The steps queued after it therefore
        // run while it is still waiting, and the result is set after they have closed the dialog.
        p.Then([&] { result = dialog.ShowForDiscount(&frame, fromQuantity, regularPrice, wholesalePrice); });
        p.Then([&] {
            EXPECT_EQ(dialog.GetFromQuantityField().GetText(), u"5") << "the texts given";
            dialog.GetFromQuantityField().SetText(juxString(entry.fromQuantity.c_str()));
            // The prices are not checked by OK: "1.5" and an empty text are accepted, and only the
            // from quantity decides.
            dialog.GetRegularPriceField().SetText(u"1.5");
            dialog.GetWholesalePriceField().SetText(u"");
            p.Advance(600);
            LeaveDialog(p, dialog, entry.exit);
        });
        // A refused OK must be followed by a cancel, or the call above would never return and the
        // frame could not finish. The state is noted first, because the cancel changes it.
        p.Then([&] {
            stillOpen = dialog.IsEnded() == 0;
            if (stillOpen) {
                p.Advance(600);
                LeaveDialog(p, dialog, DialogExit::Cancel);
            }
        });
        // Queued last, so that the frame is asked to close after the dialog has ended.
        p.Then([&] { p.RequestClose(frame.GetHandle()); });
        // The queued steps run inside this call; the checks below see their outcome.
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(scope.BoxLines(), entry.boxes);
        EXPECT_EQ(stillOpen, !entry.boxes.empty()) << "a refused OK keeps the dialog open";
        EXPECT_EQ(result, entry.result);
        EXPECT_EQ(dialog.GetResult(), entry.result);
        // Only an accepted OK writes to the caller's three strings, exactly as typed, so "1.5"
        // does not become "1.50". After a refusal or a cancel they keep 5, 1.00 and 0.90, although
        // the fields had been changed.
        if (entry.result == 1) {
            EXPECT_EQ(fromQuantity, juxString(entry.fromQuantity.c_str()));
            EXPECT_EQ(regularPrice, u"1.5");
            EXPECT_EQ(wholesalePrice, u"");
        } else {
            EXPECT_EQ(fromQuantity, u"5");
            EXPECT_EQ(regularPrice, u"1.00");
            EXPECT_EQ(wholesalePrice, u"0.90");
        }
    }
}

} // namespace
