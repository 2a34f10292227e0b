// The categories list and its edit dialog driven as a user would, on the record-file database, an SQLite
// file and the MariaDB test server: adds refused by name within one type only, the stored columns of a
// new and an edited category, a counter that fails, the picture, the soft delete, the lists of the three
// types, the dialog opened by name, its layout, and GetCategoryName.
#include "inventory/setup/CategoryRecords.h"
#include "inventory/setup/Shared_Categories.h"
#include "inventory/setup/Shared_Category.h"

#include "InventorySetupFixture.h"
#include "core/juxColor.h"
#include "core/juxRegisteredServices.h"
#include "inventory/juxInventoryRegistration.h"
#include "platform/files/Win32File.h"
#include "support/juxTestFolder.h"
#include "ui/grids/dialogs/juxGetBackgroundAndForegroundColors.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Plays scripted clicks and typing through the categories list and its edit dialog, then compares
// the stored rows, the recorded boxes and the number counter with literal expectations. RunList
// queues a test's steps behind the one that opens the list, so they act while the list is modal,
// and AnswerCategory does the same for the edit dialog opened from it. Steps run later than they
// are written, so whatever has to happen between two clicks must itself be a step. The stored rows
// are read from the table itself, which keeps inactive ones in view.
class CategoriesTest : public InventorySetupTest {
  protected:
    // Shows the list of the type over a frame and plays the steps inside its loop; the list's answer.
    int RunList(Shared_Categories& list, const juxString& title, const juxString& type,
                const std::function<void()>& steps) {
        TestFrame frame;
        int accepted = -1;
        // ShowForType comes back only once the list has closed, so accepted is set after the steps
        // queued behind this one have acted; it keeps -1 if the call never returns.
        Step([&] { accepted = list.ShowForType(&frame, title, type); });
        steps();
        Step([this, &list, &frame] {
            // The test's own steps may already have ended the list, so it is closed only if still
            // open. The frame follows second because the list is modal over it, and its closing is
            // what ends Run().
            if (list.IsEnded() == 0) {
                P().RequestClose(list.GetHandle());
            }
            P().RequestClose(frame.GetHandle());
        });
        EXPECT_EQ(frame.Run(), 1);
        // The steps hold references to the frame, to accepted and to the test's locals. One left
        // in the script would act after those are gone, so the script has to be used up here.
        EXPECT_EQ(P().GetScriptLength(), 0u);
        return accepted;
    }
    // Inside the open edit dialog: the name typed over (nothing typed without one), a check of the
    // dialog as it opened, then OK or Cancel.
    void AnswerCategory(std::optional<std::u16string> name, DialogExit exit = DialogExit::Ok,
                        std::function<void(Shared_Category&)> check = {}) {
        // The dialog does not exist yet when the test queues this step, so it is looked up as the
        // step runs. The arguments are captured by value because AnswerCategory has returned by
        // then.
        Step([this, name, exit, check] {
            Shared_Category* edit = FindOpenDialog<Shared_Category>(P());
            ASSERT_NE(edit, nullptr) << "the category dialog is not open";
            // The check goes before any typing, so it sees the colours and the flag as the dialog
            // loaded them.
            if (check) {
                check(*edit);
            }
            if (name) {
                P().Advance(600);
                ClickControl(P(), *edit, edit->GetNameField());
                // Clearing and typing wait for a further step, so that the click has reached the
                // field first. Without a name the field keeps the text it opened with.
                P().Then([this, edit, name] {
                    edit->GetNameField().SetText(juxString());
                    P().TypeText(*name);
                });
            }
            // Queued behind the typing, so that OK takes the finished name. It also has to play
            // before what the test queued for after the dialog, such as RunList's closing of the
            // list.
            P().Then([this, edit, exit] { LeaveDialog(P(), *edit, exit); });
        });
    }
    void AddThroughList(const std::u16string& name) {
        ClickIn<Shared_Categories>(u"New");
        AnswerCategory(name);
    }
    // number|type|name|reportedseparately|picturefilename|isActive of every stored row.
    std::vector<std::string> Categories() {
        // A column that was not written reads as an empty string: a category seeded with number,
        // type, name and active flag gives "1|STOCK|BEVERAGES|||Y", with two empty places before
        // the Y.
        return Rows(u"categories", {u"identitycategoryno", u"categorytype", u"categoryname",
                                    u"reportedseparately", u"picturefilename", u"isActive"});
    }
    static std::string DefaultColors() {
        // Background first, then text, as in the pair iconbkcolor and iconfgcolor. Taking both
        // from the scheme's functions keeps the expectations right when the scheme's colours
        // change.
        return juxColor::ToString(juxDefaultBackgroundColor()).ToUtf8() + "|" +
               juxColor::ToString(juxDefaultTextColor()).ToUtf8();
    }
};

// Each case makes one add beside STOCK BEVERAGES (1) and BANK Fees (2). Beverages is refused in
// the STOCK list because letter case does not count, yet BANK accepts it; Bev passes because whole
// names are compared. The name a/b keeps its slash in the row, while its picture becomes
// cat_a_b.gif. A stored add gets number 20 + 1 = 21 and leaves reportedseparately and isActive
// empty.
TEST_P(CategoriesTest, AddsAreRefusedByNameWithinTheListsTypeAndStoreTheirColumns) {
    const struct {
        const char* name;
        const char16_t* type;
        const char16_t* typed;
        std::vector<std::string> boxes;
        std::vector<std::string> added; // rows after the two seeded ones
    } cases[] = {
        {"the same name in other letter case", u"STOCK", u"Beverages", {"Warning: Category already exists"}, {}},
        {"the name of a category of another type", u"BANK", u"Beverages", {}, {"21|BANK|Beverages||cat_Beverages.gif|"}},
        {"a new name", u"STOCK", u"Drinks", {}, {"21|STOCK|Drinks||cat_Drinks.gif|"}},
        {"a name that begins like a listed one", u"STOCK", u"Bev", {}, {"21|STOCK|Bev||cat_Bev.gif|"}},
        {"a name holding a slash", u"STOCK", u"a/b", {}, {"21|STOCK|a/b||cat_a_b.gif|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so both tables are reset for each. Otherwise the second
        // accepted add would be numbered 22 and the rows of earlier cases would turn up among the
        // expected ones.
        ClearTable(u"categories");
        ClearTable(u"identitykeys");
        SetCounter(u"IDENTITYCATEGORYNO", u"20");
        AddCategory(u"1", u"STOCK", u"BEVERAGES");
        AddCategory(u"2", u"BANK", u"Fees");
        m_scope->boxes.clear();
        Shared_Categories list;
        RunList(list, u"Categories", c.type, [&] { AddThroughList(c.typed); });
        EXPECT_EQ(BoxLines(), c.boxes);
        std::vector<std::string> expected = {"1|STOCK|BEVERAGES|||Y", "2|BANK|Fees|||Y"};
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(Categories(), expected);
        // A refused name must not use up a number: the counter stays at 20 and reaches 21 only
        // together with a stored row.
        EXPECT_EQ(Counter(u"IDENTITYCATEGORYNO"), c.added.empty() ? "20" : "21");
        if (!c.added.empty()) {
            const std::vector<std::string> colors = Rows(u"categories", {u"iconbkcolor", u"iconfgcolor"});
            // The new row has the highest number and comes after the two seeded ones, so back() is
            // the added category.
            EXPECT_EQ(colors.back(), DefaultColors()) << "a new category takes the dialog's colours";
            const std::vector<std::string> descriptions = Rows(u"categories", {u"categorydescription"});
            EXPECT_EQ(descriptions.back(), "");
        }
    }
}

// One row is complete, the other has gaps. A lower-case y opens as a checked box and is stored
// back as Y; an absent flag opens unchecked and is stored as N. The picture name is derived again
// at each save: cat_Candy.gif becomes cat_Snacks.gif, and the row that had none gets
// cat_Chips.gif.
TEST_P(CategoriesTest, AnEditWritesTheFlagAndTheColoursAndThePictureFollowsTheName) {
    AddRow(u"categories", {{u"identitycategoryno", u"1"}, {u"categorytype", u"STOCK"}, {u"categoryname", u"Candy"},
                           {u"reportedseparately", u"y"}, {u"iconbkcolor", u"10,20,30"},
                           {u"iconfgcolor", u"200,100,0"}, {u"picturefilename", u"cat_Candy.gif"},
                           {u"isActive", u"Y"}});
    AddRow(u"categories", {{u"identitycategoryno", u"2"}, {u"categorytype", u"STOCK"}, {u"categoryname", u"Snacks"},
                           {u"iconbkcolor", u""}, {u"iconfgcolor", u"not a colour"}, {u"isActive", u"Y"}});
    Shared_Categories list;
    std::vector<std::string> shown;
    RunList(list, u"Categories", u"STOCK", [&] {
        // Candy: its own colours and flag; renamed to the other category's name, which is accepted.
        ClickRow(list, list.GetGrid(), 0);
        ClickIn<Shared_Categories>(u"Edit");
        AnswerCategory(u"Snacks", DialogExit::Ok, [&](Shared_Category& edit) {
            juxColor background;
            juxColor text;
            edit.GetPreview().GetBackgroundColor(background);
            edit.GetPreview().GetForegroundColor(text);
            shown.push_back(juxColor::ToString(background).ToUtf8() + "|" + juxColor::ToString(text).ToUtf8() +
                            "|" + std::to_string(edit.GetReportSeparatelyBox().IsChecked()));
        });
        // Snacks (row 1 by the name's order): unreadable colours open as the scheme's; a double click edits.
        ClickRow(list, list.GetGrid(), 1, true);
        // After the rename both rows are called Snacks, so only their place in the list tells them
        // apart. The stored result ties row 1 to number 2, the one that ends as Chips.
        AnswerCategory(u"Chips", DialogExit::Ok, [&](Shared_Category& edit) {
            juxColor background;
            juxColor text;
            edit.GetPreview().GetBackgroundColor(background);
            edit.GetPreview().GetForegroundColor(text);
            shown.push_back(juxColor::ToString(background).ToUtf8() + "|" + juxColor::ToString(text).ToUtf8() +
                            "|" + std::to_string(edit.GetReportSeparatelyBox().IsChecked()));
        });
    });
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(shown, (std::vector<std::string>{"10,20,30|200,100,0|1", DefaultColors() + "|0"}));
    EXPECT_EQ(Categories(), (std::vector<std::string>{"1|STOCK|Snacks|Y|cat_Snacks.gif|Y",
                                                      "2|STOCK|Chips|N|cat_Chips.gif|Y"}));
    // Number 1 keeps its own colours through the rename. Number 2 is stored with the scheme's
    // colours it opened with, which replace the empty and the unreadable text although no colour
    // was picked.
    EXPECT_EQ(Rows(u"categories", {u"iconbkcolor", u"iconfgcolor"}),
              (std::vector<std::string>{"10,20,30|200,100,0", DefaultColors()}));
    // An edit keeps the row's number and draws none, so the counter has not moved.
    EXPECT_EQ(Counter(u"IDENTITYCATEGORYNO"), "20");
}

// With no row to act on, Edit, Category Picture and Delete each answer with the same box, hence
// three equal lines. New works on an empty list, and Cancel drops the typed name. The counter
// still at 20 shows that opening the dialog draws no number.
TEST_P(CategoriesTest, CancelAndTheEmptyListWriteNothing) {
    Shared_Categories list;
    RunList(list, u"Categories", u"STOCK", [&] {
        ClickIn<Shared_Categories>(u"Edit");
        ClickIn<Shared_Categories>(u"Category Picture");
        ClickIn<Shared_Categories>(u"Delete");
        ClickIn<Shared_Categories>(u"New");
        AnswerCategory(u"Drinks", DialogExit::Cancel);
    });
    EXPECT_EQ(BoxLines(), (std::vector<std::string>(3, "No records found: You have no existing records.")));
    EXPECT_TRUE(Categories().empty());
    EXPECT_EQ(Counter(u"IDENTITYCATEGORYNO"), "20");
}

// Without a counter row no number can be drawn, so adding Drinks ends in the error box. The same
// open list then saves Snacks: had the failed add left a blank row in the grid, that row could be
// written along with it. Just Candy and number 21 may be stored.
TEST_P(CategoriesTest, AFailedCounterLeavesNoEmptyRowForTheNextSave) {
    AddCategory(u"1", u"STOCK", u"Candy");
    ClearTable(u"identitykeys");
    Shared_Categories list;
    RunList(list, u"Categories", u"STOCK", [&] {
        AddThroughList(u"Drinks");
        // This has to be a step to fall between the two adds. Called directly, SetCounter would
        // act before the list even opened, and the first add would succeed.
        Step([&] {
            EXPECT_EQ(list.GetGrid().GetRowCount(), 1);
            SetCounter(u"IDENTITYCATEGORYNO", u"20");
        });
        AddThroughList(u"Snacks");
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Error: Error adding a new record to the database"});
    EXPECT_EQ(Categories(), (std::vector<std::string>{"1|STOCK|Candy|||Y", "21|STOCK|Snacks||cat_Snacks.gif|"}));
}

// No row is clicked, so the single category has to be the current one as soon as the list opens. A
// slash would separate folders in a path, so a/b is copied as cat_a_b.gif, and the column holds
// that same file name while the category's name stays a/b.
TEST_P(CategoriesTest, ThePictureIsCopiedUnderTheSafeNameAndTheColumnWritten) {
    AddCategory(u"1", u"STOCK", u"a/b");
    const std::string gif = juxTestFolder::ReadAll(std::string(JUX_TEST_DATA_DIR) + "/core/pixel.gif");
    // An empty source would make the comparison of the copied file worthless, since two empty
    // texts are equal.
    ASSERT_FALSE(gif.empty());
    m_folder.Write("logo.gif", gif);
    int offered = 0;
    // Answers the file dialog with logo.gif and counts how often it is asked. The provider refers
    // to this test's locals, so it has to be taken out before the test returns, or a later file
    // dialog would call into dead variables.
    Win32File::SetOpenDialogProvider([&](const Win32File::OpenDialogRequest&, std::string& path) {
        ++offered;
        path = m_folder.File("logo.gif");
        return true;
    });
    Shared_Categories list;
    RunList(list, u"Categories", u"STOCK", [&] { ClickIn<Shared_Categories>(u"Category Picture"); });
    Win32File::SetOpenDialogProvider({});
    EXPECT_EQ(offered, 1);
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(juxTestFolder::ReadAll(m_folder.File("station/images/cat_a_b.gif")), gif);
    EXPECT_EQ(Categories(), std::vector<std::string>{"1|STOCK|a/b||cat_a_b.gif|Y"});
}

// After No the row is still there and still selected, so the second Delete needs no new click. Yes
// sets isActive to N and removes nothing: Candy remains number 1 and product 900 still refers to
// it. The names are read while the list is open, which shows that it reloaded by itself.
TEST_P(CategoriesTest, DeleteMarksTheCategoryAndReloadsProductsKeepTheNumber) {
    AddCategory(u"1", u"STOCK", u"Candy");
    AddCategory(u"2", u"STOCK", u"Drinks");
    AddRow(u"inventory", {{u"identityitemno", u"900"}, {u"scancode", u"GUM"}, {u"identitycategoryno", u"1"}, {u"isActive", u"Y"}});
    Shared_Categories list;
    std::vector<std::string> listed;
    RunList(list, u"Categories", u"STOCK", [&] {
        ClickRow(list, list.GetGrid(), 0);
        Step([&] { m_scope->SetQuestionAnswer(kAnswerNo); });
        ClickIn<Shared_Categories>(u"Delete");
        Step([&] { m_scope->SetQuestionAnswer(kAnswerYes); });
        ClickIn<Shared_Categories>(u"Delete");
        Step([&] { listed = GridRows(list.GetGrid(), {u"categoryname"}); });
    });
    EXPECT_EQ(BoxLines(), (std::vector<std::string>(
                              2, "Confirm Deletion: Are you sure you wish to delete the selected category?")));
    EXPECT_EQ(listed, std::vector<std::string>{"Drinks"});
    EXPECT_EQ(Categories(), (std::vector<std::string>{"1|STOCK|Candy|||N", "2|STOCK|Drinks|||Y"}));
    EXPECT_EQ(ProductRows(u"inventory", u"900", {u"identitycategoryno"}), std::vector<std::string>{"1"});
}

TEST_P(CategoriesTest, EachListShowsOnlyItsTypeOpenedByNameUnderTheCallersTitle) {
    AddCategory(u"1", u"STOCK", u"Candy");
    AddCategory(u"2", u"BANK", u"Fees");
    AddCategory(u"3", u"PAIDOUT", u"Lunch");
    AddCategory(u"4", u"PAIDOUT", u"Old", u"N");
    AddCategory(u"5", u"PAIDOUT", u"Ice");
    // juxOpenScreen looks the list up by its name, so the entries have to be registered before the
    // first case opens one.
    juxRegisterInventoryEntries();
    const struct {
        const char16_t* title;
        const char16_t* type;
        std::vector<std::string> rows;
    } cases[] = {
        {u"Categories", u"STOCK", {"Candy"}},
        {u"Bank Transaction Categories Setup", u"BANK", {"Fees"}},
        {u"Payout Categories Setup", u"PAIDOUT", {"Ice", "Lunch"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.type).ToUtf8());
        TestFrame frame;
        std::vector<std::string> rows;
        // Starts at -1, so the 0 expected at the end can only come from the call's own answer.
        juxScreenAnswer answer{-1, juxString()};
        Step([&] {
            juxScreenArguments arguments;
            arguments.title = c.title;
            arguments.typeText = c.type;
            answer = juxOpenScreen(u"Shared_Categories", &frame, arguments);
        });
        Step([&] {
            Shared_Categories* list = FindOpenDialog<Shared_Categories>(P());
            ASSERT_NE(list, nullptr);
            ExpectWindow(*list, c.title, 550, 420);
            EXPECT_EQ(list->GetGrid().GetTitle(), juxString(c.title));
            // Lunch is stored before Ice. Sorting by name fixes the order, so the expected rows do
            // not depend on how a back-end returns them. Old is absent because it is inactive.
            list->GetGrid().SortByColumn(u"categoryname", 1, 0);
            rows = GridRows(list->GetGrid(), {u"categoryname"});
            P().RequestClose(list->GetHandle());
        });
        Step([&] { P().RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(answer.result, 0) << "closed without OK";
    }
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(CategoriesTest, TheLayoutsOfTheListAndTheEditDialog) {
    AddCategory(u"1", u"STOCK", u"Candy");
    Shared_Categories list;
    RunList(list, u"Categories", u"STOCK", [&] {
        Step([&] {
            const juxRect grid = list.GetGrid().GetBounds();
            std::vector<std::string> captions;
            // Holds the right edge of the button before, so each one must start at or beyond it
            // and none overlap. After the loop it is the right edge of Close, which the width
            // check then uses.
            int previousRight = 0;
            for (juxButton* button : ControlsOf<juxButton>(list)) {
                captions.push_back(button->GetText().ToUtf8());
                const juxRect bounds = button->GetBounds();
                EXPECT_NEAR(bounds.height, 30, 1) << captions.back();
                EXPECT_GE(bounds.y, grid.y + grid.height) << captions.back();
                EXPECT_GE(bounds.x, previousRight) << captions.back();
                previousRight = bounds.x + bounds.width;
            }
            EXPECT_EQ(captions,
                      (std::vector<std::string>{"New", "Edit", "Delete", "Category Picture", "Close"}));
            EXPECT_NEAR(previousRight - grid.x, grid.width, 2) << "the buttons span the grid's width";
        });
        ClickIn<Shared_Categories>(u"New");
        AnswerCategory(std::nullopt, DialogExit::Cancel, [&](Shared_Category& edit) {
            ExpectWindow(edit, u"Category", 450, 200);
            // The box exists without a place in the window: the edit test reads the loaded flag
            // through its getter, but a user cannot click it here.
            EXPECT_EQ(FindByCaption(edit, u"Report Separately"), nullptr) << "built, not placed";
            const juxRect field = edit.GetNameField().GetBounds();
            const juxRect preview = edit.GetPreview().GetBounds();
            EXPECT_NEAR(field.width, 200, 2);
            EXPECT_EQ(preview.x, field.x);
            EXPECT_NEAR(preview.width, 100, 1);
            EXPECT_NE(FindByCaption(edit, u"Set Colors"), nullptr);
        });
    });
    EXPECT_TRUE(Categories().size() == 1u);
}

// The list, the edit dialog, the colour pair and the colour chooser open on top of one another.
// Each further step is queued from within the one before, because the next window exists only
// after the click that opens it. Only the background is picked, as 1,2,3, so the text colour stays
// the scheme's.
TEST_P(CategoriesTest, SetColorsTakesThePickersColours) {
    Shared_Categories list;
    RunList(list, u"Categories", u"BANK", [&] {
        ClickIn<Shared_Categories>(u"New");
        Step([this] {
            Shared_Category* edit = FindOpenDialog<Shared_Category>(P());
            ASSERT_NE(edit, nullptr);
            P().Advance(600);
            ClickControl(P(), *edit, *FindByCaption(*edit, u"Set Colors"));
            P().Then([this] {
                auto* pair = FindOpenDialog<juxGetBackgroundAndForegroundColors>(P());
                ASSERT_NE(pair, nullptr) << "Set Colors opens the colour pair";
                ClickControl(P(), *pair, pair->GetBackgroundButton());
                P().Then([this, pair] {
                    AnswerColorChooser(P(), juxColor(1, 2, 3), DialogExit::Ok);
                    P().Then([this, pair] { LeaveDialog(P(), *pair, DialogExit::Ok); });
                });
            });
        });
        // By now the pair has been closed with OK and the edit dialog, still open, takes the name
        // and the final OK.
        AnswerCategory(u"Fuel");
    });
    EXPECT_EQ(Rows(u"categories", {u"categoryname", u"iconbkcolor", u"iconfgcolor"}),
              std::vector<std::string>{"Fuel|1,2,3|" + juxColor::ToString(juxDefaultTextColor()).ToUtf8()});
}

// The type plays no part, as a STOCK and a BANK category are both answered. For the inactive 3 and
// the unknown 99 the function returns false and leaves the caller's text untouched.
TEST_P(CategoriesTest, GetCategoryNameAnswersOnlyForAnActiveCategory) {
    AddCategory(u"1", u"STOCK", u"Candy");
    AddCategory(u"2", u"BANK", u"Fees");
    AddCategory(u"3", u"STOCK", u"Gone", u"N");
    const struct {
        const char16_t* number;
        bool found;
        const char* name;
    } cases[] = {{u"1", true, "Candy"}, {u"2", true, "Fees"}, {u"3", false, "before"}, {u"99", false, "before"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.number).ToUtf8());
        juxString name = u"before";
        EXPECT_EQ(GetCategoryName(c.number, name), c.found);
        EXPECT_EQ(name.ToUtf8(), c.name);
        juxString slotName = u"before";
        // The slot's result says only that a reader is installed, so it is true for 3 and 99 as
        // well. A caller learns that nothing was found only from its text being unchanged.
        EXPECT_TRUE(juxGetCategoryName(c.number, slotName)) << "the slot is filled";
        EXPECT_EQ(slotName.ToUtf8(), c.name);
    }
}

// Each test runs once for each back-end in the list, so an expected row has to read the same on
// all of them, empty columns included.
INSTANTIATE_TEST_SUITE_P(Backends, CategoriesTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
