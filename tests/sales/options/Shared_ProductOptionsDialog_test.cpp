// The sale-time options dialog on the headless backend: the events its buttons send and the result and
// closing each gives; then ChooseOptions over the sale fixture's option tables on the record-file
// database and SQLite, driven by clicks on the table's rows and the dialog's buttons, and the chooser
// slot the sales registration fills.
#include "sales/options/Shared_ProductOptionsDialog.h"

#include "core/juxRegisteredServices.h"
#include "sales/juxSalesRegistration.h"
#include "sales/options/ProductHasOptions.h"
#include "tests/sales/options/DialogOverFrame.h"
#include "tests/sales/pricing/ProductRowsFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

enum class Source { Ok, Cancel, Other };

struct ChoiceCase {
    const char* name;
    const char16_t* product;
    std::vector<Source> events;
    bool open;
    int result;
};

const ChoiceCase kCases[] = {
    {"OkForAProductClosesWith1", u"102", {Source::Ok}, false, 1},
    {"OkWithoutAProductDoesNothing", u"0", {Source::Ok}, true, 0},
    {"OkForANumberThatIsNoneDoesNothing", u"abc", {Source::Ok}, true, 0},
    {"CancelClosesWith0", u"102", {Source::Cancel}, false, 0},
    {"CancelAfterARefusedOkClosesWith0", u"0", {Source::Ok, Source::Cancel}, false, 0},
    {"AnotherSourceIsIgnored", u"102", {Source::Other}, true, 0},
};

TEST(ProductOptionsDialogTest, OkConfirmsOnlyForAProductAndCancelAlwaysCloses) {
    WindowPlatformScope scope;
    platform::HeadlessPlatform& p = scope.Platform();
    for (const ChoiceCase& entry : kCases) {
        SCOPED_TRACE(entry.name);
        Shared_ProductOptionsDialog dialog;
        dialog.SetProductNumber(entry.product);
        const bool open = RunDialogOverFrame(p, dialog, [&] {
            p.Then([&] {
                for (const Source source : entry.events) {
                    ActionEvent event;
                    if (source == Source::Other) {
                        event.SetId(1);
                        event.SetSourceId(dialog.GetId());
                    } else {
                        juxButton& button =
                            source == Source::Ok ? dialog.GetOkButton() : dialog.GetCancelButton();
                        event.SetId(button.GetCommandId());
                        event.SetText(button.GetText());
                        event.SetSourceId(button.GetId());
                    }
                    dialog.HandleAction(&event);
                }
            });
        });
        EXPECT_EQ(open, entry.open);
        EXPECT_EQ(dialog.GetResult(), entry.result);
    }
    EXPECT_EQ(scope.BoxLines(), std::vector<std::string>());
}

// ---- Choosing a product's options at the counter ---------------------------------------------------------

// Product 102 (Bolt B) over the sale fixture, attached in the order 1, 3, 2, 4, 3 to the groups, in stored
// order: 1 "Finish" (one choice: 11 Chrome 1.50, 17 Matte 0), 2 "Size" (one choice: 12 Large 1.5,
// 13 Small with no difference, 14 Huge inactive), 3 "Extras" (several, marked "y": 15 No onions -0.25,
// 18 Cheese 0.40), 4 "Gone" (inactive, 41 Ghost), 5 "Other" (not attached, 51 Elsewhere). Product 101 has
// only an inactive attachment; product 103 only the inactive group 4.
class ChooseOptionsTest : public ProductRowsTest {
  protected:
    void SetUp() override {
        ProductRowsTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        const char16_t* const groups[][4] = {{u"2", u"Size", u"N", u"Y"},
                                             {u"3", u"Extras", u"y", u"Y"},
                                             {u"4", u"Gone", u"N", u"N"},
                                             {u"5", u"Other", u"Y", u"Y"}};
        for (const auto& group : groups) {
            AddRow(u"optionlist", {{u"identityoptionno", group[0]},
                                   {u"name", group[1]},
                                   {u"ismultiselect", group[2]},
                                   {u"isActive", group[3]}});
        }
        const char16_t* const selections[][5] = {
            {u"17", u"1", u"Matte", u"0", u"Y"},         {u"12", u"2", u"Large", u"1.5", u"Y"},
            {u"13", u"2", u"Small", u"", u"Y"},          {u"14", u"2", u"Huge", u"3", u"N"},
            {u"15", u"3", u"No onions", u"-0.25", u"Y"}, {u"18", u"3", u"Cheese", u"0.40", u"Y"},
            {u"41", u"4", u"Ghost", u"1", u"Y"},         {u"51", u"5", u"Elsewhere", u"2", u"Y"}};
        for (const auto& selection : selections) {
            AddRow(u"optiondetail", {{u"identityselectionno", selection[0]},
                                     {u"identityoptionno", selection[1]},
                                     {u"name", selection[2]},
                                     {u"pricediff", selection[3]},
                                     // Never a reason to show a selection as chosen.
                                     {u"isdefaultselection", u"Y"},
                                     {u"isActive", selection[4]}});
        }
        const char16_t* const links[][3] = {{u"102", u"3", u"Y"}, {u"102", u"2", u"Y"}, {u"102", u"4", u"Y"},
                                            {u"102", u"3", u"Y"}, {u"101", u"2", u"N"}, {u"103", u"4", u"Y"}};
        for (const auto& link : links) {
            AddRow(u"productoptions",
                   {{u"identityitemno", link[0]}, {u"identityoptionno", link[1]}, {u"isActive", link[2]}});
        }
    }

    // "# heading", "(*) radio option" or "[ ] check option" per row of the open dialog's table.
    static std::vector<std::string> TableView(Shared_ProductOptionsDialog& dialog) {
        std::vector<std::string> view;
        for (const juxMultiOptionsTable::OptionRow& row : dialog.GetOptionsTable().GetRows()) {
            const bool on = row.selected != 0;
            const char* mark = row.kind == juxMultiOptionsTable::kHeadingRow ? "#"
                               : row.kind == juxMultiOptionsTable::kRadioRow ? (on ? "(*)" : "( )")
                                                                             : (on ? "[x]" : "[ ]");
            view.push_back(std::string(mark) + " " + row.caption.ToUtf8());
        }
        return view;
    }
    // A click in the middle of the row whose caption begins with the text.
    void ClickRow(Shared_ProductOptionsDialog& dialog, const std::string& caption) {
        for (const juxMultiOptionsTable::OptionRow& row : dialog.GetOptionsTable().GetRows()) {
            if (row.caption.ToUtf8().rfind(caption, 0) == 0) {
                ClickAt(P(), dialog, row.bounds);
                return;
            }
        }
        ADD_FAILURE() << "no row " << caption;
    }
    // Calls choose over a frame; the rows are clicked and the dialog left as told. What the open dialog
    // showed goes to view (left empty when none opened).
    int Choose(const std::function<int(juxComponent* parent)>& choose, const std::vector<std::string>& clicks,
               DialogExit exit, std::vector<std::string>& view, bool& opened) {
        opened = false;
        const DialogOverFrameRun run = RunEntryOverFrame<Shared_ProductOptionsDialog>(P(), choose, [&] {
            P().Then([&] {
                auto* dialog = FindOpenDialog<Shared_ProductOptionsDialog>(P());
                if (dialog == nullptr) {
                    return;
                }
                opened = true;
                ExpectWindow(*dialog, u"Product Options", 700, 640);
                EXPECT_GT(dialog->GetOptionsTable().GetBounds().width, 0) << "the table is laid out";
                for (const std::string& caption : clicks) {
                    ClickRow(*dialog, caption);
                }
            });
            // Once the clicks were handled.
            P().Then([&] {
                auto* dialog = FindOpenDialog<Shared_ProductOptionsDialog>(P());
                if (dialog == nullptr || !opened) {
                    return;
                }
                view = TableView(*dialog);
                P().Advance(600);
                LeaveDialog(P(), *dialog, exit);
            });
        });
        EXPECT_FALSE(run.open);
        return run.answer;
    }
};

struct ChooseCase {
    const char* name;
    const char16_t* product;
    const char16_t* selectionsIn;
    std::vector<std::string> clicks;
    DialogExit exit;
    // Empty: no window opened.
    std::vector<std::string> view;
    int result;
    const char16_t* selectionsOut;
    double priceOut;
    std::vector<std::string> boxes;
};

constexpr double kPriceIn = 9.5;

const std::vector<std::string> kReopened = {"# Finish", "( ) Chrome ( +$1.50 )",    "( ) Matte ( +$0.00 )",
                                            "# Size",   "(*) Large ( +$1.50 )",     "( ) Small ( +$0.00 )",
                                            "# Extras", "[x] No onions ( -$0.25 )", "[ ] Cheese ( +$0.40 )"};
const std::vector<std::string> kNothingChosen = {
    "# Finish", "( ) Chrome ( +$1.50 )",    "( ) Matte ( +$0.00 )",
    "# Size",   "( ) Large ( +$1.50 )",     "( ) Small ( +$0.00 )",
    "# Extras", "[ ] No onions ( -$0.25 )", "[ ] Cheese ( +$0.40 )"};

const ChooseCase kChooseCases[] = {
    {"ZeroIsRefused", u"0", u"12", {}, DialogExit::Ok, {}, 0, u"12", kPriceIn, {"Invalid product Number: 0"}},
    {"EmptyIsRefused", u"", u"12", {}, DialogExit::Ok, {}, 0, u"12", kPriceIn, {"Invalid product Number: "}},
    {"TextIsRefused",
     u"abc",
     u"12",
     {},
     DialogExit::Ok,
     {},
     0,
     u"12",
     kPriceIn,
     {"Invalid product Number: abc"}},
    {"OnlyAnInactiveAttachmentShowsNothing", u"101", u"12", {}, DialogExit::Ok, {}, 0, u"12", kPriceIn, {}},
    {"TheLinesChoicesShowAsChosenAndComeBackWithTheirSum",
     u"102",
     u"12,15",
     {},
     DialogExit::Ok,
     kReopened,
     1,
     u"12,15",
     1.5 + -0.25,
     {}},
    {"ChoicesComeBackInTableOrderWithoutTheGroupsNoLongerShown",
     u"102",
     u"15,41,51,14,11",
     {},
     DialogExit::Ok,
     {"# Finish", "(*) Chrome ( +$1.50 )", "( ) Matte ( +$0.00 )", "# Size", "( ) Large ( +$1.50 )",
      "( ) Small ( +$0.00 )", "# Extras", "[x] No onions ( -$0.25 )", "[ ] Cheese ( +$0.40 )"},
     1,
     u"11,15",
     1.5 + -0.25,
     {}},
    {"NothingTickedGivesNoChoicesAndNoPrice",
     u"102",
     u"",
     {},
     DialogExit::Ok,
     kNothingChosen,
     1,
     u"",
     0.0,
     {}},
    {"CancelLeavesTheLineAsItWas",
     u"102",
     u"12,15",
     {"Chrome"},
     DialogExit::Cancel,
     {"# Finish", "(*) Chrome ( +$1.50 )", "( ) Matte ( +$0.00 )", "# Size", "(*) Large ( +$1.50 )",
      "( ) Small ( +$0.00 )", "# Extras", "[x] No onions ( -$0.25 )", "[ ] Cheese ( +$0.40 )"},
     0,
     u"12,15",
     kPriceIn,
     {}},
    {"TheCloseBoxLeavesTheLineAsItWas",
     u"102",
     u"12,15",
     {},
     DialogExit::CloseBox,
     kReopened,
     0,
     u"12,15",
     kPriceIn,
     {}},
    {"OneChoicePerSingleGroupSeveralPerMultipleGroup",
     u"102",
     u"",
     {"Chrome", "Matte", "Large", "Extras", "No onions", "Cheese", "Cheese", "Cheese"},
     DialogExit::Ok,
     {"# Finish", "( ) Chrome ( +$1.50 )", "(*) Matte ( +$0.00 )", "# Size", "(*) Large ( +$1.50 )",
      "( ) Small ( +$0.00 )", "# Extras", "[x] No onions ( -$0.25 )", "[x] Cheese ( +$0.40 )"},
     1,
     u"17,12,15,18",
     0.0 + 1.5 + -0.25 + 0.40,
     {}},
    {"TakingBackAChoiceLeavesItOut",
     u"102",
     u"12,15",
     {"No onions", "Small"},
     DialogExit::Ok,
     {"# Finish", "( ) Chrome ( +$1.50 )", "( ) Matte ( +$0.00 )", "# Size", "( ) Large ( +$1.50 )",
      "(*) Small ( +$0.00 )", "# Extras", "[ ] No onions ( -$0.25 )", "[ ] Cheese ( +$0.40 )"},
     1,
     u"13",
     0.0,
     {}},
    {"OnlyAnInactiveGroupOpensAnEmptyTable", u"103", u"41", {}, DialogExit::Ok, {}, 1, u"", 0.0, {}},
};

TEST_P(ChooseOptionsTest, TheCashierChoosesFromTheProductsActiveGroups) {
    for (const ChooseCase& entry : kChooseCases) {
        SCOPED_TRACE(entry.name);
        m_scope->boxes.clear();
        juxString selections = entry.selectionsIn;
        double price = kPriceIn;
        std::vector<std::string> view;
        bool opened = false;
        Shared_ProductOptionsDialog dialog;
        const int result = Choose(
            [&](juxComponent* parent) {
                return dialog.ChooseOptions(parent, entry.product, u"Bolt B", selections, price);
            },
            entry.clicks, entry.exit, view, opened);
        EXPECT_EQ(result, entry.result);
        EXPECT_EQ(opened, !entry.view.empty() || juxString(entry.product) == u"103");
        EXPECT_EQ(view, entry.view);
        EXPECT_EQ(selections, juxString(entry.selectionsOut));
        EXPECT_DOUBLE_EQ(price, entry.priceOut);
        EXPECT_EQ(BoxLines(), entry.boxes);
        if (opened) {
            EXPECT_EQ(dialog.GetOptionsTable().GetRows().empty(), entry.view.empty());
        }
    }
    EXPECT_EQ(ProductHasOptions(u"103"), 1) << "an attachment to an inactive group still counts";
    EXPECT_EQ(ProductHasOptions(u"101"), 0);
}

// After the sales module's registration the sale lines' chooser is this dialog.
TEST_P(ChooseOptionsTest, TheRegisteredChooserIsTheOptionsDialog) {
    juxRegisterSalesEntries();
    juxString selections = u"12";
    double price = kPriceIn;
    std::vector<std::string> view;
    bool opened = false;
    const int result = Choose(
        [&](juxComponent* parent) {
            return juxChooseProductOptions(parent, u"102", u"Bolt B", selections, price);
        },
        {"Cheese"}, DialogExit::Ok, view, opened);
    juxClearRegisteredEntries();
    EXPECT_TRUE(opened);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(selections, u"12,18");
    EXPECT_DOUBLE_EQ(price, 1.5 + 0.40);
    EXPECT_TRUE(Services().optionsCalls.empty()) << "the stand-in is no longer asked";
}

INSTANTIATE_TEST_SUITE_P(Backends, ChooseOptionsTest, JUX_PRODUCT_ROWS_BACKENDS, SalesBackendName);

} // namespace
