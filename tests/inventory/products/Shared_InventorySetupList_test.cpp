// The product list and the setup dialog over real tables on the headless backend: what each kind lists
// and the filter, the empty-list warnings, Delete, the row writer (numbering, the picture name, the
// failing counter), the stock that moved while a product was on show, the openers' modes through the
// registration, the right, and the layout.
#include "inventory/products/Shared_InventorySetupList.h"

#include "inventory/juxInventoryRegistration.h"
#include "inventory/stock/StockMovements.h"
#include "tests/inventory/products/ProductSetupFixture.h"
#include "tests/sales/options/DialogOverFrame.h"

namespace {

// Exercises the list at three levels: the whole dialog through clicks, the list object alone for
// the row writer, and the registered screen opened by name as other screens open it. AddKinds
// fills the table with one row for each way a product can be marked, and the tests rely on the
// resulting order of 11, 12, 13. Open returns what the caller of the screen would get, so the
// picked number can be checked after the dialog has closed.
class InventorySetupListTest : public ProductSetupTest {
  protected:
    // Only Y makes a service: 12 with a blank mark and 13 with X both count as products. 13 also
    // has no category, so it shows up only when nothing is filtered, and 15 is inactive and is
    // never listed.
    void AddKinds() {
        AddItem(u"11", u"B2", u"Bread", u"1");
        AddItem(u"12", u"A1", u"Apple", u"2", u"");
        AddItem(u"13", u"C3", u"Cheese", u"", u"X");
        AddItem(u"14", u"S1", u"Wash", u"1", u"Y");
        AddItem(u"15", u"D4", u"Gone", u"1", u"N", u"N");
    }
    static INVENTORYINFO Product(const juxString& number, const juxString& sku) {
        INVENTORYINFO product;
        product.identityitemno = number;
        product.scancode = sku;
        product.itemdescription = u"Thing";
        // Deliberately not the name that gets stored. SaveRecord replaces it with one built from
        // the SKU, so that SKU 123 gives item_123.gif.
        product.picturefilename = u"other.gif";
        product.unitprice = u"2";
        return product;
    }
    // Opens the registered screen as the openers do and plays the steps inside it.
    DialogOverFrameRun Open(const juxScreenArguments& arguments, juxScreenAnswer& answer,
                            const std::function<void()>& steps) {
        // The answer is filled in when the screen call returns, which is after the steps have
        // played and the dialog has closed. Callers read it once Open is back, not inside the
        // steps.
        return RunEntryOverFrame<Shared_InventorySetup>(
            P(),
            [&](juxComponent* parent) {
                answer = juxOpenScreen(u"Shared_InventorySetup", parent, arguments);
                return answer.result;
            },
            steps);
    }
};

// Choosing nothing and choosing Show All both list everything of the kind. Drinks is category 1
// and leaves B2, Candy is category 2 and leaves A1. Among the services Candy leaves nothing,
// because the only service is in category 1.
TEST_P(InventorySetupListTest, EachKindListsItsActiveRowsAndTheFilterNarrowsThem) {
    AddKinds();
    const struct {
        int services;
        const char16_t* category; // chosen text; nullptr for nothing chosen
        std::vector<std::string> skus;
    } cases[] = {
        {0, nullptr, {"B2", "A1", "C3"}}, {0, u"Show All", {"B2", "A1", "C3"}}, {0, u"Drinks", {"B2"}},
        {0, u"Candy", {"A1"}},            {1, nullptr, {"S1"}},                 {1, u"Candy", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.services) + (c.category != nullptr ? juxString(c.category).ToUtf8() : ""));
        Shared_InventorySetup dialog(c.services, 0, 0);
        Run(dialog, [&] {
            Step([&] {
                EXPECT_EQ(dialog.GetList().GetGrid().GetTitle(), c.services != 0 ? u"Services" : u"Products");
                if (c.category != nullptr) {
                    dialog.GetList().GetCategoryChooser().SelectByText(juxString(c.category));
                }
            });
            Click(u"Filter");
            // The SKUs are compared in order: B2, A1, C3 follows the item numbers 11, 12, 13 and
            // not the alphabet.
            Step([&] { EXPECT_EQ(Skus(dialog.GetList().GetGrid()), c.skus); });
        });
    }
    Shared_InventorySetupList list(0);
    std::vector<std::string> chooser;
    for (int i = 0; i < list.GetCategoryChooser().GetItemCount(); ++i) {
        juxString text;
        juxString value;
        list.GetCategoryChooser().GetItem(i, text, value);
        chooser.push_back(text.ToUtf8() + "=" + value.ToUtf8());
    }
    // Show All carries a word as its value where the categories carry their numbers, and the
    // filter has to tell the two apart.
    EXPECT_EQ(chooser, (std::vector<std::string>{"Candy=2", "Drinks=1", "Show All=ShowAllCategories"}));
}

// On an empty table each button gives its own warning, and Delete does so without asking for
// confirmation first. With rows present, Delete asks and then removes the row for good.
TEST_P(InventorySetupListTest, AnEmptyListWarnsAndDeleteRemovesTheRow) {
    Shared_InventorySetup empty(0, 0, 1);
    Run(empty, [&] {
        Click(u"Edit");
        Click(u"Delete");
        Click(u"Select");
    });
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              "No records found: You have no existing records to edit.",
                              "No records found: You have no existing records to delete.",
                              "No records found: There are no existing products to select; please click on the "
                              "<New> button to add a product first."}));

    AddKinds();
    // The three warnings are still recorded, so they are cleared to leave only the confirmation
    // for the comparison below.
    m_scope->boxes.clear();
    AnswerQuestions(kAnswerYes);
    Shared_InventorySetup dialog(0, 0, 0);
    Run(dialog, [&] {
        // Row 1 is the second listed product, number 12. Four of the five added rows must remain,
        // counting the service and the inactive one.
        ClickRow(dialog, dialog.GetList().GetGrid(), 1, false);
        Click(u"Delete");
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Confirm Deletion: Are you sure you want to delete the selected record?"});
    EXPECT_EQ(Stored(u"12", {u"scancode"}), "-") << "removed, not marked inactive";
    EXPECT_EQ(Rows(u"inventory", {u"identityitemno"}).size(), 4u);
}

// Calls SaveRecord directly, without the form's checks in front of it. A blank, zero or negative
// number marks a new product and takes the next one from the counter; a positive number keeps its
// row. Both failures at the end return 0 and store nothing.
TEST_P(InventorySetupListTest, TheRowWriterNumbersNewProductsAndKeepsExistingOnes) {
    Shared_InventorySetupList list(0);
    const char16_t* const numbers[] = {u"", u"0", u"-3"};
    for (size_t i = 0; i < 3; ++i) {
        INVENTORYINFO product = Product(numbers[i], juxString::FromInt(static_cast<int>(123 + i)));
        ASSERT_EQ(list.SaveRecord(&product), 1);
        // The number given out is written back into the caller's record, which is how the caller
        // learns it. The counter stands at 500 beforehand, so the three products get 501 to 503.
        EXPECT_EQ(product.identityitemno, juxString::FromInt(static_cast<int>(501 + i)));
    }
    EXPECT_EQ(Stored(u"501", {u"itemnumber", u"scancode", u"picturefilename", u"isActive"}), "501|123|item_123.gif|Y");
    EXPECT_EQ(Stored(u"503", {u"itemnumber", u"picturefilename"}), "503|item_125.gif");

    AddRow(u"inventory", {{u"identityitemno", u"7"}, {u"scancode", u"Q7"}, {u"itemdescription", u"Old"},
                          {u"isService", u"N"}, {u"isActive", u"y"}});
    // A second list is built after the row was added, so that its grid has loaded product 7. The
    // first list read the table before that row existed.
    Shared_InventorySetupList again(0);
    int64_t row = -1;
    for (int64_t r = 0; r < again.GetGrid().GetRowCount(); ++r) {
        juxString number;
        again.GetGrid().GetCellValue(r, u"identityitemno", number);
        // The row is found by its number, so the test does not depend on where a list places it.
        // The cell is trimmed because a back-end may pad its text.
        if (number.Trimmed() == u"7") {
            row = r;
        }
    }
    ASSERT_GE(row, 0);
    again.GetGrid().SetCurrentRow(row);
    // The row is made current and opened for editing before the record is saved, the same order in
    // which the dialog's Edit and Save work.
    again.EditSelected();
    INVENTORYINFO existing = Product(u"7", u"Q7");
    existing.itemdescription = u"New";
    ASSERT_EQ(again.SaveRecord(&existing), 1);
    // Saving also completes the older row: the missing itemnumber becomes 7 and the lower-case
    // active mark becomes Y. The counter stays at 503, since an existing product takes no number.
    EXPECT_EQ(Stored(u"7", {u"itemnumber", u"itemdescription", u"isActive"}), "7|New|Y");
    EXPECT_EQ(Counter(), "503");

    INVENTORYINFO nameless = Product(u"", u"N1");
    nameless.itemdescription = juxString();
    EXPECT_EQ(list.SaveRecord(&nameless), 0);
    // With the counter's table empty no number can be generated. The save has to fail before
    // anything is stored and must not leave a half-made row in the grid, hence the row count taken
    // beforehand.
    ClearTable(u"identitykeys");
    const int64_t rows = list.GetGrid().GetRowCount();
    INVENTORYINFO unnumbered = Product(u"", u"N2");
    EXPECT_EQ(list.SaveRecord(&unnumbered), 0);
    EXPECT_EQ(list.GetGrid().GetRowCount(), rows) << "the grid as it was";
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Error: Please enter an item name",
                                                    "Database error: Error generating a new item#"}));
    // Four rows are the three new products and product 7; neither refused record is among them.
    EXPECT_EQ(Rows(u"inventory", {u"identityitemno"}).size(), 4u);
}

// The form holds the quantities it loaded, and stock may move before Save. A quantity the user
// left alone must not be written back: 10 on hand less 3 sold stays 7 and does not return to 10. A
// typed quantity wins, so 12 is stored and not 9. Receiving 2 gives 12 on hand and lowers the 5 on
// order to 3.
TEST_P(InventorySetupListTest, StockMovedWhileAProductIsOnShowIsNotUndone) {
    const struct {
        const char* name;
        std::function<void()> meanwhile;
        std::function<void(Shared_InventorySetupForm&)> typed;
        std::string stored; // unitprice|actualinventory|onorderinventory
    } cases[] = {
        {"sold meanwhile", [] { EXPECT_TRUE(AdjustInventoryQuantity(u"7", -3)); }, {}, "6|7.00|5"},
        {"typed over", [] { EXPECT_TRUE(AdjustInventoryQuantity(u"7", -3)); },
         [](Shared_InventorySetupForm& form) { form.GetActualField().SetText(u"12"); }, "6|12|5"},
        {"received meanwhile", [] { EXPECT_TRUE(ReceiveInventoryQuantity(u"7", 2)); }, {}, "6|12.00|3.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses number 7 again, so the row of the previous one has to go first.
        ClearTable(u"inventory");
        AddRow(u"inventory", {{u"identityitemno", u"7"}, {u"scancode", u"M7"}, {u"itemdescription", u"Milk"},
                              {u"identitycategoryno", u"1"}, {u"isService", u"N"}, {u"unitprice", u"5"},
                              {u"actualinventory", u"10"}, {u"calculatedinventory", u"10"},
                              {u"onorderinventory", u"5"}, {u"isActive", u"Y"}});
        Shared_InventorySetup dialog(0, 0, 0);
        Run(dialog, [&] {
            ClickRow(dialog, dialog.GetList().GetGrid(), 0, false);
            Click(u"Edit");
            Step([&] {
                // Changes the table directly while the form is open, after it has loaded the
                // product and before Save. Run any earlier, the form would simply load the new
                // quantity.
                c.meanwhile();
                dialog.GetForm().GetPriceField().SetValue(u"6");
                if (c.typed) {
                    c.typed(dialog.GetForm());
                }
            });
            Click(u"Save");
        });
        const std::string stored = Stored(u"7", {u"unitprice", u"actualinventory", u"onorderinventory"});
        // The SQL back-ends keep numbers in their own form; compare the values.
        std::vector<double> got;
        std::vector<double> want;
        for (const auto& [text, out] : {std::pair{stored, &got}, std::pair{c.stored, &want}}) {
            size_t start = 0;
            // Splits at the bars and reads each part as a number, so "6|7.00|5" equals "6|7|5".
            // The loop has no condition of its own because the last part has no bar after it:
            // there bar is npos, substr stops at the end of the text, and the part is read before
            // the break.
            for (size_t bar = text.find('|'); ; bar = text.find('|', start)) {
                out->push_back(std::stod(text.substr(start, bar - start)));
                if (bar == std::string::npos) {
                    break;
                }
                start = bar + 1;
            }
        }
        EXPECT_EQ(got, want) << stored;
    }
}

// Covers what each way of leaving the screen returns: the new number after Save, the chosen number
// after a double click, and an empty text after Cancel, Close or a refused opening.
TEST_P(InventorySetupListTest, TheOpenersModesHandOverTheRightNumber) {
    // The screens have to be registered before they can be opened by name.
    juxRegisterInventoryEntries();
    AddKinds();
    juxScreenArguments newRecord;
    newRecord.formFlag = 1;
    newRecord.selectMode = 1;
    juxScreenAnswer answer;
    Open(newRecord, answer, [&] {
        Step([&] {
            auto* dialog = FindOpenDialog<Shared_InventorySetup>(P());
            // The registration creates the dialog, so the test has no variable for it and must
            // look it up. A failed assertion leaves only this lambda; the click on Save below is
            // still played.
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->GetForm().IsShowing()) << "opens on the empty form";
            Fill(dialog->GetForm(), Entry(u"NEW", u"4"));
        });
        Click(u"Save");
    });
    EXPECT_EQ(answer.picked, u"501");
    EXPECT_EQ(Stored(u"501", {u"scancode"}), "NEW");

    Open(newRecord, answer, [&] { Click(u"Cancel"); });
    EXPECT_EQ(answer.picked, u"");

    juxScreenArguments select;
    select.selectMode = 1;
    Open(select, answer, [&] {
        Step([&] {
            auto* dialog = FindOpenDialog<Shared_InventorySetup>(P());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->GetList().GetSelectButton().IsVisible(), 1);
        });
        Step([&] {
            auto* dialog = FindOpenDialog<Shared_InventorySetup>(P());
            const std::vector<juxRect>& lines = dialog->GetList().GetGrid().GetRowRects();
            // The second row must exist before its rectangle is used. It is product 12, the number
            // expected after the dialog has closed.
            ASSERT_GT(lines.size(), 1u);
            P().Advance(600);
            P().DoubleClick(dialog->GetHandle(), lines[1].x + lines[1].width / 4, lines[1].y + lines[1].height / 2);
        });
    });
    EXPECT_EQ(answer.picked, u"12");
    Open(select, answer, [&] { Click(u"Close"); });
    EXPECT_EQ(answer.picked, u"");

    LogIn(false);
    // Without the right both kinds are refused before any dialog exists, which the step inside
    // confirms, and the caller gets an empty number.
    for (const int services : {0, 1}) {
        m_scope->boxes.clear();
        juxScreenArguments kind;
        kind.servicesFlag = services;
        const DialogOverFrameRun run = Open(kind, answer, [&] {
            Step([&] { EXPECT_EQ(FindOpenDialog<Shared_InventorySetup>(P()), nullptr); });
        });
        EXPECT_FALSE(run.open);
        EXPECT_EQ(BoxLines(), std::vector<std::string>{"Permission denied: No access allowed"});
        EXPECT_EQ(answer.picked, u"");
    }
}

TEST_P(InventorySetupListTest, TheDialogIsLaidOutAroundTheGrid) {
    Shared_InventorySetup dialog(0, 0, 1);
    Run(dialog, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(juxString(info.title), u"Products Setup");
            // The reported bounds leave out the window frame, so its nominal size is added to
            // reach the full 900 by 700.
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 900);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 700);
            Shared_InventorySetupList& list = dialog.GetList();
            // Controls sit a pixel or two inside their cells.
            const juxRect label = list.GetFilterLabel().GetBounds();
            const juxRect chooser = list.GetCategoryChooser().GetBounds();
            const juxRect filter = list.GetFilterButton().GetBounds();
            const juxRect grid = list.GetGrid().GetBounds();
            const juxRect panel = list.GetBounds();
            EXPECT_EQ(label.y, filter.y);
            EXPECT_NEAR(chooser.y, label.y, 2);
            EXPECT_NEAR(label.x, panel.x, 2);
            EXPECT_NEAR(label.x + label.width, chooser.x, 4);
            EXPECT_NEAR(chooser.x + chooser.width, filter.x, 4);
            EXPECT_NEAR(filter.x, panel.x + panel.width - 200, 3) << "column 4";
            EXPECT_NEAR(grid.y, panel.y + 40, 3);
            EXPECT_NEAR(grid.width, panel.width, 3);
            // Starts at -1 so that the first button may sit at 0. Afterwards it holds the last
            // pixel a button covers: one at 0 and 10 wide gives 9, so the next may start at 10 but
            // not at 9. Buttons may touch without overlapping, and after the loop the last one has
            // to end at the panel's right edge.
            int previousRight = -1;
            for (const char16_t* caption : {u"New", u"Edit", u"Delete", u"Select", u"Close"}) {
                const juxRect button = FindByCaption(dialog, caption)->GetBounds();
                EXPECT_NEAR(button.y, grid.y + grid.height + 10, 3) << juxString(caption).ToUtf8();
                EXPECT_NEAR(button.y + button.height, panel.y + panel.height, 3) << juxString(caption).ToUtf8();
                EXPECT_GT(button.x, previousRight);
                previousRight = button.x + button.width - 1;
            }
            EXPECT_NEAR(previousRight + 1, panel.x + panel.width, 3);
        });
    });
}

// Runs the whole suite once for each sales back-end, with the back-end's name in the test names.
INSTANTIATE_TEST_SUITE_P(Backends, InventorySetupListTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
