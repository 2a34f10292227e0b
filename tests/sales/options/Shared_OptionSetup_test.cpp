// The option setup driven by its controls over the record-file database and SQLite: the rights test and
// the layout, the menu of groups and the grid of the pressed group's selections, the group operations
// New, Edit and Delete with the "Option" dialog, the selection operations with the "Option Selection"
// dialog and the grid's row buttons, the delete test of a group after another was deleted, and the
// screen opened by its registered name.
#include "tests/sales/options/OptionSetupFixture.h"

#include "core/juxRegisteredServices.h"
#include "sales/juxSalesRegistration.h"

namespace {

using Lines = std::vector<std::string>;

// Each line is number|name|several selections allowed. Group 3 is inactive, which this form does
// not show, so it is missing from the menu: the menu positions 0, 1, 2 and 3 stand for the groups
// 1, 2, 4 and 5. The tests press groups by position but read the tables by number.
const Lines kStoredGroups = {"1|Finish|N", "2|Size|Y", "3|Old|Y", "4|Extras|Y", "5|Wrap|Y"};
const std::string kModifiersBox =
    "you can only delete categories that have no modifiers: Selected category has modifiers under it, to "
    "delete a category, you must first delete all the modifiers under that category.";
const std::string kNoGroupBox = "No category is currently selected: Please selection the category you wish to delete.";
const std::string kDeleteQuestion = "Confirm deletion: Are you sure you want to delete the selected category?";

// ---- Opening, layout and the menu ----------------------------------------------------------------------

TEST_P(OptionSetupTest, OnlyAUserWithTheProductsRightSeesTheScreen) {
    // The user is logged in anew for each pass and the boxes are emptied, so the permission box of
    // the first pass cannot be taken for one of the second.
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "with SetupProducts" : "without SetupProducts");
        LogIn(right);
        m_scope->boxes.clear();
        Shared_OptionSetup screen;
        bool shown = false;
        Run(screen, [&] {
            Step([&] {
                // The pointer is compared with this very object, so another open window of the
                // same type would not do.
                shown = FindOpenDialog<Shared_OptionSetup>(P()) == &screen;
                if (shown) {
                    ExpectWindow(screen, u"Option Setup", 860, 550);
                }
            });
        });
        EXPECT_EQ(shown, right);
        // The result is 0 on both passes: a refused screen never opens, and the opened one is left
        // without its Close button.
        EXPECT_EQ(screen.GetResult(), 0);
        EXPECT_EQ(BoxLines(), right ? Lines() : Lines{"Permission denied: No access allowed"});
    }
}

TEST_P(OptionSetupTest, PressingAGroupShowsItsSelectionsAndEnablesTheGroupButtonsForGood) {
    Shared_OptionSetup screen;
    std::vector<Lines> views;
    std::vector<std::string> enabled;
    // Records the grid and the button states between two presses, so that views and enabled have
    // one entry for each moment, in the same order.
    const auto look = [&] {
        Check([&] {
            views.push_back(GridView(screen));
            enabled.push_back(Enabled(screen));
        });
    };
    Run(screen, [&] {
        look();
        PressGroup(screen, 0);
        look();
        PressGroup(screen, 3);
        look();
        PressGroup(screen, 1);
        look();
    });
    EXPECT_EQ(Captions(screen), (Lines{"Finish", "Size", "Extras", "Wrap"})) << "active groups, stored order";
    // The first line of a view is the grid's heading and the others are its rows as
    // name|price|default. Position 3 is Wrap, because the inactive Old takes no place in the menu.
    // Size has no selections and shows its heading alone.
    const std::vector<Lines> expected = {{"Selected Option Selections"},
                                         {"[Finish] selections", "Chrome|1.50|", "Brass|2.00|Y"},
                                         {"[Wrap] selections", "Foil|0.20|N"},
                                         {"[Size] selections"}};
    EXPECT_EQ(views, expected) << "every row of the group, inactive ones too";
    // One digit for each group button: all are disabled until the first press, and moving to
    // another group, even an empty one, does not disable them again.
    EXPECT_EQ(enabled, (std::vector<std::string>{"000", "111", "111", "111"}));
    EXPECT_EQ(BoxLines(), Lines());
}

TEST_P(OptionSetupTest, CloseGivesResultOneAndTheCloseBoxZero) {
    for (bool closeButton : {true, false}) {
        SCOPED_TRACE(closeButton ? "Close" : "close box");
        Shared_OptionSetup screen;
        const bool open = Run(screen, [&] {
            if (closeButton) {
                Click(screen, screen.GetCloseButton());
            }
        });
        // Run tells whether the screen is still open once its steps are done. With no step at all
        // it is, and the result then stays 0.
        EXPECT_EQ(open, !closeButton);
        EXPECT_EQ(screen.GetResult(), closeButton ? 1 : 0);
    }
    EXPECT_EQ(Groups(), kStoredGroups);
}

// ---- Groups --------------------------------------------------------------------------------------------

TEST_P(OptionSetupTest, NewStoresAGroupUnderTheNextNumberUnlessItsNameIsMissingOrTaken) {
    // The cases share one database and build on each other: a group stored by one is there for the
    // next. Old is accepted although group 3 has that name, since only active groups are compared,
    // and the comparison ignores letter case, so fINISH collides with Finish.
    const struct {
        const char* name;
        std::u16string typed;
        bool multiple;
        Lines boxes;
        // The stored row added, empty when none is.
        std::string added;
    } cases[] = {
        {"AnEmptyNameIsRefusedByTheDialog", u"", true, {"Missing value: Option name must be entered."}, ""},
        {"TheNameOfAnActiveGroup", u"Finish", false,
         {"Duplicate option name: Another option with the same name already exists"}, ""},
        {"TheSameNameInOtherLetterCase", u"fINISH", true,
         {"Duplicate option name: Another option with the same name already exists"}, ""},
        {"TheNameOfAnInactiveGroupIsFree", u"Old", false, {}, "6|Old|N"},
        {"SeveralSelectionsAllowed", u"Colour", true, {}, "7|Colour|Y"},
    };
    // Both lists hold what is expected so far and grow only with a case that stores a group; after
    // a refusal they must match unchanged.
    Lines stored = Groups();
    Lines captions = {"Finish", "Size", "Extras", "Wrap"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        Shared_OptionSetup screen;
        std::string selectedAfter;
        Run(screen, [&] {
            // Size is selected first so that the check after the dialog can tell a kept selection
            // from one that moved to the new button.
            PressGroup(screen, 1);
            Click(screen, screen.GetNewButton());
            AnswerOption(c.typed, c.multiple, DialogExit::Ok);
            // A refused name leaves the dialog open.
            Step([&] {
                // An accepted name has already closed the dialog, so there is nothing to cancel in
                // that case.
                if (auto* dialog = FindOpenDialog<Shared_OptionEditDialog>(P())) {
                    LeaveDialog(P(), *dialog, DialogExit::Cancel);
                }
            });
            Check([&] { selectedAfter = Selected(screen); });
        });
        EXPECT_EQ(BoxLines(), c.boxes);
        if (!c.added.empty()) {
            stored.push_back(c.added);
        }
        EXPECT_EQ(Groups(), stored);
        if (!c.added.empty()) {
            captions.push_back(juxString(c.typed).ToUtf8());
        }
        EXPECT_EQ(Captions(screen), captions) << "a new button at the end";
        EXPECT_EQ(selectedAfter, "Size") << "the new button is not selected";
    }
    // The three refusals used up no number: the two stored groups got 6 and 7, directly after the
    // fixture's 5.
    EXPECT_EQ(Counter(u"IDENTITYOPTIONNO"), "7");
    // A new group is read back as an active one.
    Shared_OptionSetup reopened;
    // No steps are needed, as the menu is filled when the screen opens. Old appears once: the new
    // group 6 is active, while group 3 of the same name stays hidden.
    Run(reopened, [] {});
    EXPECT_EQ(Captions(reopened), (Lines{"Finish", "Size", "Extras", "Wrap", "Old", "Colour"}));
}

TEST_P(OptionSetupTest, EditRenamesTheGroupAndItsButtonEvenToATakenName) {
    // The cases run in order on the same group 1, each starting from what the one before stored.
    // In the second the group becomes a second Size beside group 2 and no box appears, whereas New
    // refuses a taken name.
    const struct {
        const char* name;
        std::u16string typed;
        bool multiple;
        DialogExit exit;
        std::string stored;
        std::string caption;
    } cases[] = {
        {"Cancelled", u"Gloss", true, DialogExit::Cancel, "1|Finish|N", "Finish"},
        {"ToATakenName", u"Size", true, DialogExit::Ok, "1|Size|Y", "Size"},
        {"BackToOneChoice", u"Finish", false, DialogExit::Ok, "1|Finish|N", "Finish"},
    };
    // The form is name|flag, with 1 when several selections are allowed. It starts from the
    // fixture's row 1|Finish|N.
    std::string seenBefore = "Finish|0";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, so the caption pressed and the values in the dialog come
        // from the tables and not from the previous case's memory.
        Shared_OptionSetup screen;
        std::string seen;
        Run(screen, [&] {
            PressGroup(screen, 0);
            Click(screen, screen.GetEditButton());
            AnswerOption(c.typed, c.multiple, c.exit, &seen);
        });
        EXPECT_EQ(seen, seenBefore) << "the dialog shows the stored name and flag";
        EXPECT_EQ(Groups().front(), c.stored);
        EXPECT_EQ(Captions(screen).front(), c.caption);
        EXPECT_EQ(BoxLines(), Lines());
        // What the next dialog must show follows from this case's stored row: 1|Size|Y ends in Y
        // and gives Size|1, and 1|Finish|N gives Finish|0.
        seenBefore = c.caption + "|" + (c.stored.back() == 'Y' ? "1" : "0");
    }
}

// ---- Selections ----------------------------------------------------------------------------------------

TEST_P(OptionSetupTest, SelectionsAreStoredAsTypedWithOneDefaultPerGroup) {
    Shared_OptionSetup screen;
    std::string seenByEdit;
    std::string seenByDoubleClick;
    Lines afterAdd;
    Lines afterEdit;
    Lines afterDoubleClick;
    Lines otherGroup;
    // Starts as true, so the test fails if the check that clears it never runs.
    bool dialogOnEmptyGrid = true;
    Run(screen, [&] {
        PressGroup(screen, 0);
        Click(screen, screen.GetAddSelectionButton());
        // Satin is added as the default, which must take the flag from Brass. Gold follows without
        // the flag and must leave Satin's alone.
        AnswerSelection({u"Satin", u"-0.25", u"abc", u"2", true}, DialogExit::Ok);
        Click(screen, screen.GetAddSelectionButton());
        AnswerSelection({u"Gold", u"1.50", u"", u"x1", false}, DialogExit::Ok);
        Check([&] { afterAdd = Selections("1"); });
        // Satin is the default; its flag cleared leaves the group without one.
        OnRow(screen, 2, RowAction::Edit);
        AnswerSelection({u"Satin matt", u"-0.30", u"abc", u"2", false}, DialogExit::Ok, &seenByEdit);
        Check([&] { afterEdit = Selections("1"); });
        // A double click on a row opens the same dialog as its edit button. Row 0 is Chrome, and
        // setting its flag gives the group a default again.
        OnRow(screen, 0, RowAction::DoubleClick);
        AnswerSelection({u"Chrome", u"1.50", u"", u"", true}, DialogExit::Ok, &seenByDoubleClick);
        Check([&] { afterDoubleClick = Selections("1"); });
        // A group without selections: a double click finds no current row.
        PressGroup(screen, 1);
        Step([&] {
            // The grid has no row to aim at, so the middle of its body is pressed. The clock moves
            // on first to keep this press apart from the earlier clicks.
            const juxRect body = screen.GetGrid().GetBodyRect();
            P().Advance(600);
            P().DoubleClick(screen.GetHandle(), body.x + body.width / 2, body.y + body.height / 2);
        });
        Check([&] { dialogOnEmptyGrid = FindOpenDialog<Shared_OptionSelectionEditDialog>(P()) != nullptr; });
        Check([&] { otherGroup = Selections("4"); });
    });
    // The first three fields are number, name and price, and the last is the default flag. The new
    // rows take 61 and 62, after the counter's 60. Making Satin the default writes N to the
    // others: Brass loses its Y and Chrome, whose flag was empty, gets an N as well.
    EXPECT_EQ(afterAdd, (Lines{"11|Chrome|1.50|||N", "12|Brass|2.00|||N", "61|Satin|-0.25|abc|2|Y",
                               "62|Gold|1.50||x1|N"}));
    EXPECT_EQ(seenByEdit, "Satin|-0.25|abc|2|1");
    // Only Satin's row changes. It keeps its number 61, and no other selection becomes the default
    // in its place.
    EXPECT_EQ(afterEdit, (Lines{"11|Chrome|1.50|||N", "12|Brass|2.00|||N", "61|Satin matt|-0.30|abc|2|N",
                                "62|Gold|1.50||x1|N"}));
    EXPECT_EQ(seenByDoubleClick, "Chrome|1.50|||0");
    EXPECT_EQ(afterDoubleClick, (Lines{"11|Chrome|1.50|||Y", "12|Brass|2.00|||N", "61|Satin matt|-0.30|abc|2|N",
                                       "62|Gold|1.50||x1|N"}));
    EXPECT_FALSE(dialogOnEmptyGrid);
    EXPECT_EQ(otherGroup, (Lines{"31|Bag|0.10|||N"})) << "another group's default is not touched";
    // Two numbers were drawn for the two added selections; the two edits drew none.
    EXPECT_EQ(Counter(u"IDENTITYOPTIONSELECTIONNO"), "62");
    EXPECT_EQ(BoxLines(), Lines());
}

TEST_P(OptionSetupTest, ASelectionNeedsANameAndCancelStoresNothing) {
    Shared_OptionSetup screen;
    Run(screen, [&] {
        PressGroup(screen, 1);
        Click(screen, screen.GetAddSelectionButton());
        // Every other field is valid or may be empty, so the missing name is the only reason for
        // the refusal.
        AnswerSelection({u"", u"1.00", u"", u"", false}, DialogExit::Ok);
        Step([&] {
            auto* dialog = FindOpenDialog<Shared_OptionSelectionEditDialog>(P());
            // The assertion leaves only this step when it fails, not the whole test, and keeps the
            // next line from using a null dialog.
            ASSERT_NE(dialog, nullptr) << "still open after the refusal";
            LeaveDialog(P(), *dialog, DialogExit::Cancel);
        });
    });
    EXPECT_EQ(BoxLines(), Lines{"Missing value: Selection name must be entered."});
    EXPECT_EQ(Selections("2"), Lines());
    // The counter is where the fixture left it: neither the refused OK nor the Cancel drew a
    // number.
    EXPECT_EQ(Counter(u"IDENTITYOPTIONSELECTIONNO"), "60");
}

TEST_P(OptionSetupTest, TheRowsDeleteButtonRemovesTheSelectionOnlyOnYes) {
    // No comes first because it leaves both rows in place for the Yes pass, which needs Brass at
    // row 1 again.
    for (int answer : {kAnswerNo, kAnswerYes}) {
        SCOPED_TRACE(answer == kAnswerYes ? "yes" : "no");
        m_scope->boxes.clear();
        AnswerQuestions(answer);
        Shared_OptionSetup screen;
        Lines view;
        Run(screen, [&] {
            PressGroup(screen, 0);
            OnRow(screen, 1, RowAction::Delete);
            Check([&] { view = GridView(screen); });
        });
        EXPECT_EQ(BoxLines(), Lines{"Confirm Deletion: Delete selected option selection?"});
        // On Yes the remaining row is as it was: Chrome keeps its empty default flag and is not
        // made the default in place of the deleted Brass.
        const Lines kept = {"11|Chrome|1.50|||", "12|Brass|2.00|||Y"};
        EXPECT_EQ(Selections("1"), answer == kAnswerYes ? Lines{kept[0]} : kept);
        // The heading counts as a line of the view: heading and two rows make 3, heading and one
        // row make 2.
        EXPECT_EQ(view.size(), answer == kAnswerYes ? 2u : 3u);
    }
}

// ---- Deleting groups -----------------------------------------------------------------------------------

TEST_P(OptionSetupTest, DeleteRefusesAGroupWithSelectionsThenAsksAndKeepsTheProductLinks) {
    // The one case that deletes comes last, since the others expect all five groups in the table.
    // The first two are set to answer Yes, yet no question appears: the selections are tested
    // before anything is asked. For Wrap the inactive Foil is enough to refuse.
    const struct {
        const char* name;
        // The position in the menu, not the group's number: 1 is Size, group 2, and 3 is Wrap,
        // group 5.
        size_t group;
        int answer;
        Lines boxes;
        Lines stored;
    } cases[] = {
        {"AGroupWithSelections", 0, kAnswerYes, {kModifiersBox}, kStoredGroups},
        {"AGroupWhoseOnlySelectionIsInactive", 3, kAnswerYes, {kModifiersBox}, kStoredGroups},
        {"AGroupWithoutSelectionsAnsweredNo", 1, kAnswerNo, {kDeleteQuestion}, kStoredGroups},
        {"AGroupWithoutSelectionsAnsweredYes",
         1,
         kAnswerYes,
         {kDeleteQuestion},
         {"1|Finish|N", "3|Old|Y", "4|Extras|Y", "5|Wrap|Y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        AnswerQuestions(c.answer);
        Shared_OptionSetup screen;
        Run(screen, [&] {
            PressGroup(screen, c.group);
            Click(screen, screen.GetDeleteButton());
        });
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(Groups(), c.stored);
    }
    // The refused groups keep their selections: two under Finish and the inactive Foil under Wrap.
    EXPECT_EQ(Selections("1").size(), 2u);
    EXPECT_EQ(Selections("5"), Lines{"51|Foil|0.20|||N"});
    // Product 101 is still linked to group 2, which no longer exists in optionlist.
    EXPECT_EQ(ProductRows(u"productoptions", u"101", {u"identityoptionno"}), Lines{"2"})
        << "the deleted group's link stays";
}

// After a deletion the menu keeps its selected position: the group that moves into it is the one
// selected, and the grid shows its selections, so Delete tests that group.
TEST_P(OptionSetupTest, AfterADeletionTheGridFollowsTheGroupNowSelected) {
    AnswerQuestions(kAnswerYes);
    Shared_OptionSetup screen;
    std::vector<Lines> views;
    Lines selected;
    Lines boxes;
    // Keeps the last box since the previous look and then empties the list, so each entry of boxes
    // belongs to the one Delete before it.
    const auto look = [&] {
        Check([&] {
            views.push_back(GridView(screen));
            selected.push_back(Selected(screen));
            boxes.push_back(BoxLines().empty() ? "" : BoxLines().back());
            m_scope->boxes.clear();
        });
    };
    Run(screen, [&] {
        // Size stands at position 1. Once it is deleted the menu is Finish, Extras, Wrap and
        // position 1 is Extras, so the second Delete meets Bag and is refused.
        PressGroup(screen, 1);
        Click(screen, screen.GetDeleteButton());
        look();
        Click(screen, screen.GetDeleteButton());
        look();
        // The last group, new and without selections: none stands at its position afterwards.
        Click(screen, screen.GetNewButton());
        AnswerOption(u"Tail", false, DialogExit::Ok);
        // Tail was added behind Finish, Extras and Wrap, so it is at position 3. Deleting it
        // leaves only the positions 0 to 2 and thus no selected group.
        PressGroup(screen, 3);
        Click(screen, screen.GetDeleteButton());
        look();
        // The button can still be pressed although nothing is selected; the screen answers with a
        // box and deletes nothing.
        Click(screen, screen.GetDeleteButton());
        look();
    });
    const std::vector<Lines> expected = {{"[Extras] selections", "Bag|0.10|N"},
                                         {"[Extras] selections", "Bag|0.10|N"},
                                         {"Selected Option Selections"},
                                         {"Selected Option Selections"}};
    EXPECT_EQ(views, expected);
    // A dash stands for no selected group. The two Extras entries show that the refused deletion
    // did not move the selection.
    EXPECT_EQ(selected, (Lines{"Extras", "Extras", "-", "-"}));
    EXPECT_EQ(boxes, (Lines{kDeleteQuestion, kModifiersBox, kDeleteQuestion, kNoGroupBox}));
    EXPECT_EQ(Captions(screen), (Lines{"Finish", "Extras", "Wrap"}));
    // Size and Tail are gone, and the refused Extras and the inactive Old are still stored.
    EXPECT_EQ(Groups(), (Lines{"1|Finish|N", "3|Old|Y", "4|Extras|Y", "5|Wrap|Y"}));
    EXPECT_EQ(Selections("4"), Lines{"31|Bag|0.10|||N"});
    EXPECT_EQ(Enabled(screen), "111") << "the buttons stay enabled";
}

// ---- Opening by name -----------------------------------------------------------------------------------

TEST_P(OptionSetupTest, TheRegisteredNameOpensTheScreen) {
    // The registry is shared by the whole program. It is emptied before, so that only the sales
    // entries can supply the name, and again afterwards, so that they do not reach other tests.
    juxClearRegisteredEntries();
    juxRegisterSalesEntries();
    TestFrame frame;
    bool found = false;
    juxScreenAnswer answer;
    std::string title;
    // The call gives its answer only when the screen has closed, so the next step runs while this
    // one is still inside it.
    P().Then([&] { answer = juxOpenScreen(u"Shared_OptionSetup", &frame, {}, &found); });
    P().Then([&] {
        auto* screen = FindOpenDialog<Shared_OptionSetup>(P());
        ASSERT_NE(screen, nullptr);
        title = juxString(m_scope->Info(screen->GetHandle()).title).ToUtf8();
        // Pressed at once and not as a further step. Close gives result 1, which juxOpenScreen
        // hands back in answer.
        ClickNow(*screen, screen->GetCloseButton());
    });
    // The frame has to be closed as well, or its Run below would not return.
    P().Then([&] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    juxClearRegisteredEntries();
    EXPECT_TRUE(found);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(title, "Option Setup");
    EXPECT_EQ(BoxLines(), Lines()) << "no \"not part of this build\" box";
}

INSTANTIATE_TEST_SUITE_P(Backends, OptionSetupTest, JUX_PRODUCT_ROWS_BACKENDS, SalesBackendName);

} // namespace
