// The product options setup of Bolt B (product 102) over the sale fixture, opened through ShowForItem on
// the headless backend: what it loads into "All Options" and "Item Options", what the four list buttons
// do to them, what OK, Cancel and a failing save leave in productoptions, and who may open it. The
// buttons' events are sent as the buttons send them.
//
// The groups, in stored order: 1 "Finish" (the sale fixture's), 2 "Size", 3 "Extras", 4 "Wrap", 5 "Old"
// (inactive).
#include "sales/options/Shared_ProductOptionsSetupDialog.h"

#include "sales/options/ProductHasOptions.h"
#include "tests/sales/options/DialogOverFrame.h"
#include "tests/sales/options/OptionRightsFixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Button { AddOne, RemoveOne, AddAll, RemoveAll, Ok, Cancel };

struct Press {
    Button button;
    // The highlighted row of the list the button takes from before the press; -1 leaves it as it is,
    // and a row past the entries means none is highlighted.
    int select = -1;
};

// "name=number" per entry.
using Entries = std::vector<std::string>;
// identityoptionno|isActive per productoptions row of the product, in stored order.
using Links = std::vector<std::pair<const char16_t*, const char16_t*>>;

struct ListCase {
    const char* name;
    Links links;
    Entries allLoaded;
    Entries itemLoaded;
    std::vector<Press> presses;
    Entries allAfter;
    Entries itemAfter;
};

const ListCase kListCases[] = {
    {"OneMovesTheHighlightedEntryToTheEnd",
     {{u"1", u"Y"}},
     {"Size=2", "Extras=3", "Wrap=4"},
     {"Finish=1"},
     {{Button::AddOne, 1}},
     {"Size=2", "Wrap=4"},
     {"Finish=1", "Extras=3"}},
    {"WithoutAHighlightedEntryNothingMoves",
     {{u"1", u"Y"}, {u"4", u"Y"}},
     {"Size=2", "Extras=3"},
     {"Finish=1", "Wrap=4"},
     {{Button::AddOne, 2}, {Button::RemoveOne, 5}},
     {"Size=2", "Extras=3"},
     {"Finish=1", "Wrap=4"}},
    {"AttachmentsKeepTheirOrderAndAnEmptyListGivesNothing",
     {{u"4", u"Y"}, {u"3", u"Y"}, {u"2", u"Y"}, {u"1", u"Y"}},
     {},
     {"Wrap=4", "Extras=3", "Size=2", "Finish=1"},
     {{Button::AddOne, 0}, {Button::AddAll}},
     {},
     {"Wrap=4", "Extras=3", "Size=2", "Finish=1"}},
    {"EveryEntryFollowsTheOnesThereInTheirOrder",
     {{u"3", u"Y"}, {u"1", u"Y"}},
     {"Size=2", "Wrap=4"},
     {"Extras=3", "Finish=1"},
     {{Button::AddAll}},
     {},
     {"Extras=3", "Finish=1", "Size=2", "Wrap=4"}},
    {"BackOneAndBackAll",
     {{u"2", u"Y"}, {u"1", u"Y"}, {u"3", u"Y"}},
     {"Wrap=4"},
     {"Size=2", "Finish=1", "Extras=3"},
     {{Button::RemoveOne, 0}, {Button::RemoveAll}},
     {"Wrap=4", "Size=2", "Finish=1", "Extras=3"},
     {}},
    {"WithoutAttachmentsEveryActiveGroupIsOffered",
     {},
     {"Finish=1", "Size=2", "Extras=3", "Wrap=4"},
     {},
     {{Button::AddOne, 3}, {Button::AddOne, 1}},
     {"Finish=1", "Extras=3"},
     {"Wrap=4", "Size=2"}},
    {"AnInactiveOrMissingGroupIsListedWithoutAName",
     {{u"5", u"Y"}, {u"9", u"Y"}, {u"2", u"Y"}, {u"3", u"N"}},
     {"Finish=1", "Extras=3", "Wrap=4"},
     {"=5", "=9", "Size=2"},
     {},
     {"Finish=1", "Extras=3", "Wrap=4"},
     {"=5", "=9", "Size=2"}},
};

enum class Failure { None, Update, Open };

struct SaveCase {
    const char* name;
    Links links;
    std::vector<Press> presses;
    Button finish;
    Failure failure;
    std::vector<std::string> boxes;
    bool open;
    int result;
    // identityoptionno per stored row of the product afterwards, in stored order.
    std::vector<std::string> linksAfter;
    int hasOptions;
};

const std::string kSaveError = "Database Error: Error saving changes.";

const SaveCase kSaveCases[] = {
    {"OneEntryOverTwoLinksKeepsOneRow",
     {{u"1", u"Y"}, {u"2", u"Y"}},
     {{Button::RemoveAll}, {Button::AddOne, 0}},
     Button::Ok,
     Failure::None,
     {},
     false,
     1,
     {"3"},
     1},
    {"ThreeEntriesOverOneLinkAddTwoInListOrder",
     {{u"1", u"Y"}},
     {{Button::AddOne, 2}, {Button::RemoveOne, 0}, {Button::AddOne, 2}, {Button::AddOne, 0}},
     Button::Ok,
     Failure::None,
     {},
     false,
     1,
     {"4", "1", "2"},
     1},
    {"NoEntriesDeleteEveryActiveLink",
     {{u"1", u"Y"}, {u"2", u"N"}, {u"3", u"Y"}},
     {{Button::RemoveAll}},
     Button::Ok,
     Failure::None,
     {},
     false,
     1,
     {"2"},
     0},
    {"AnInactiveOrMissingGroupStaysAttached",
     {{u"5", u"Y"}, {u"9", u"Y"}, {u"2", u"Y"}},
     {},
     Button::Ok,
     Failure::None,
     {},
     false,
     1,
     {"5", "9", "2"},
     1},
    {"CancelWritesNothing",
     {{u"1", u"Y"}},
     {{Button::AddAll}},
     Button::Cancel,
     Failure::None,
     {},
     false,
     0,
     {"1"},
     1},
    {"ARefusedUpdateKeepsTheDialogOpen",
     {{u"1", u"Y"}},
     {{Button::AddOne, 0}},
     Button::Ok,
     Failure::Update,
     {kSaveError},
     true,
     0,
     {"1"},
     1},
    {"LinksThatCannotBeOpenedForTheSaveKeepTheDialogOpen",
     {{u"1", u"Y"}, {u"2", u"Y"}},
     {{Button::RemoveAll}},
     Button::Ok,
     Failure::Open,
     {kSaveError},
     true,
     0,
     {"1", "2"},
     1},
};

Entries EntriesOf(juxListBox& list) {
    Entries entries;
    juxString text;
    juxString value;
    for (int index = 0; list.GetItem(index, text, value) != 0; ++index) {
        entries.push_back(text.ToUtf8() + "=" + value.ToUtf8());
    }
    return entries;
}

class ProductOptionsSetupTest : public OptionRightsTest {
  protected:
    void SetUp() override {
        OptionRightsTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        const char16_t* const groups[][3] = {
            {u"2", u"Size", u"Y"}, {u"3", u"Extras", u"Y"}, {u"4", u"Wrap", u"Y"}, {u"5", u"Old", u"N"}};
        for (const auto& group : groups) {
            AddRow(u"optionlist", {{u"identityoptionno", group[0]},
                                   {u"name", group[1]},
                                   {u"ismultiselect", u"Y"},
                                   {u"isActive", group[2]}});
        }
    }
    // The product's links replaced by these; another product's link stays beside them.
    void StoreLinks(const Links& links) {
        ClearTable(u"productoptions");
        AddRow(u"productoptions",
               {{u"identityitemno", u"101"}, {u"identityoptionno", u"2"}, {u"isActive", u"Y"}});
        for (const auto& [group, active] : links) {
            AddRow(u"productoptions",
                   {{u"identityitemno", u"102"}, {u"identityoptionno", group}, {u"isActive", active}});
        }
    }

    // The event the button sends when clicked.
    static void Send(Shared_ProductOptionsSetupDialog& dialog, Button button, int select) {
        juxButton* buttons[] = {&dialog.GetAddOneButton(), &dialog.GetRemoveOneButton(),
                                &dialog.GetAddAllButton(), &dialog.GetRemoveAllButton(),
                                &dialog.GetOkButton(),     &dialog.GetCancelButton()};
        if (select >= 0) {
            juxListBox& from = button == Button::RemoveOne ? dialog.GetItemOptions() : dialog.GetAllOptions();
            from.SetFirstVisibleRow(select);
        }
        juxButton& source = *buttons[static_cast<int>(button)];
        ActionEvent event;
        event.SetId(source.GetCommandId());
        event.SetText(source.GetText());
        event.SetSourceId(source.GetId());
        dialog.HandleAction(&event);
    }

    // ShowForItem for the number over a frame; step runs inside the dialog once it is open (it is not
    // run when none opened).
    DialogOverFrameRun Run(Shared_ProductOptionsSetupDialog& dialog, const juxString& number,
                           const std::function<void()>& step) {
        return RunEntryOverFrame<Shared_ProductOptionsSetupDialog>(
            P(), [&](juxComponent* parent) { return dialog.ShowForItem(parent, number, u"Bolt B"); },
            [&] {
                P().Then([&] {
                    if (FindOpenDialog<Shared_ProductOptionsSetupDialog>(P()) == &dialog) {
                        step();
                    }
                });
            });
    }
    std::vector<std::string> Links() { return ProductRows(u"productoptions", u"102", {u"identityoptionno"}); }
};

TEST_P(ProductOptionsSetupTest, TheListsLoadTheProductsGroupsAndTheArrowButtonsMoveThemWritingNothing) {
    for (const ListCase& entry : kListCases) {
        SCOPED_TRACE(entry.name);
        StoreLinks(entry.links);
        const std::vector<std::string> linksBefore = Links();
        Shared_ProductOptionsSetupDialog dialog;
        Entries allLoaded;
        Entries itemLoaded;
        const DialogOverFrameRun run = Run(dialog, u"102", [&] {
            allLoaded = EntriesOf(dialog.GetAllOptions());
            itemLoaded = EntriesOf(dialog.GetItemOptions());
            for (const Press& press : entry.presses) {
                Send(dialog, press.button, press.select);
            }
        });
        EXPECT_TRUE(run.open) << "the dialog stays open";
        EXPECT_EQ(allLoaded, entry.allLoaded);
        EXPECT_EQ(itemLoaded, entry.itemLoaded);
        EXPECT_EQ(EntriesOf(dialog.GetAllOptions()), entry.allAfter);
        EXPECT_EQ(EntriesOf(dialog.GetItemOptions()), entry.itemAfter);
        EXPECT_EQ(run.answer, 0) << "the close box";
        EXPECT_EQ(Links(), linksBefore);
    }
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
}

TEST_P(ProductOptionsSetupTest, OkRewritesTheProductsLinksToTheItemOptionsOnlyWhenTheUpdateIsAccepted) {
    for (const SaveCase& entry : kSaveCases) {
        SCOPED_TRACE(entry.name);
        StoreLinks(entry.links);
        m_scope->boxes.clear();
        const auto filesBefore = DataFiles();
        Shared_ProductOptionsSetupDialog dialog;
        Entries allBefore;
        Entries itemBefore;
        Entries allAfter;
        Entries itemAfter;
        const DialogOverFrameRun run = Run(dialog, u"102", [&] {
            for (const Press& press : entry.presses) {
                Send(dialog, press.button, press.select);
            }
            allBefore = EntriesOf(dialog.GetAllOptions());
            itemBefore = EntriesOf(dialog.GetItemOptions());
            if (entry.failure == Failure::Update) {
                Counting().failUpdateTable = u"productoptions";
            } else if (entry.failure == Failure::Open) {
                Counting().failOpenTable = u"productoptions";
            }
            Send(dialog, entry.finish, -1);
            Counting().failUpdateTable = juxString();
            Counting().failOpenTable = juxString();
            allAfter = EntriesOf(dialog.GetAllOptions());
            itemAfter = EntriesOf(dialog.GetItemOptions());
        });
        EXPECT_EQ(BoxLines(), entry.boxes);
        EXPECT_EQ(run.open, entry.open);
        EXPECT_EQ(run.answer, entry.result);
        if (entry.open) {
            EXPECT_EQ(itemAfter, itemBefore) << "the lists stay as they were";
            EXPECT_EQ(allAfter, allBefore);
        }
        EXPECT_EQ(Links(), entry.linksAfter);
        EXPECT_EQ(ProductRows(u"productoptions", u"101", {u"identityoptionno"}),
                  std::vector<std::string>{"2"});
        EXPECT_EQ(ProductHasOptions(u"102"), entry.hasOptions);
        if (entry.result == 0) {
            EXPECT_EQ(DataFiles(), filesBefore) << "the data file is as it was";
        }
    }
}

TEST_P(ProductOptionsSetupTest, OpeningTwiceAndConfirmingUnchangedKeepsTheSameLinksInTheSameOrder) {
    StoreLinks({{u"3", u"Y"}, {u"5", u"Y"}, {u"1", u"Y"}, {u"4", u"Y"}});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Shared_ProductOptionsSetupDialog dialog;
        Entries shown;
        const DialogOverFrameRun run = Run(dialog, u"102", [&] {
            ExpectWindow(dialog, u"Product Options Setup", 700, 500);
            EXPECT_EQ(dialog.GetProductField().GetText(), u"Bolt B");
            EXPECT_EQ(dialog.GetProductField().IsEnabled(), 0);
            EXPECT_EQ(dialog.GetAllOptions().GetTitle(), u"All Options");
            EXPECT_EQ(dialog.GetItemOptions().GetTitle(), u"Item Options");
            shown = EntriesOf(dialog.GetItemOptions());
            P().Advance(600);
            LeaveDialog(P(), dialog, DialogExit::Ok);
        });
        EXPECT_FALSE(run.open);
        EXPECT_EQ(run.answer, 1);
        EXPECT_EQ(shown, (Entries{"Extras=3", "=5", "Finish=1", "Wrap=4"}));
        EXPECT_EQ(Links(), (std::vector<std::string>{"3", "5", "1", "4"}));
    }
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
}

struct RefusalCase {
    const char* name;
    const char16_t* product;
    bool setupProducts;
    std::vector<std::string> boxes;
};

const RefusalCase kRefusalCases[] = {
    {"WithoutTheRight", u"102", false, {"Permission denied: No access allowed"}},
    {"ZeroIsNoProduct", u"0", true, {"Invalid product Number: 0"}},
    {"NegativeIsNoProduct", u"-3", true, {"Invalid product Number: -3"}},
    {"TextIsNoProduct", u"abc", true, {"Invalid product Number: abc"}},
    {"EmptyIsNoProduct", u"", true, {"Invalid product Number: "}},
};

TEST_P(ProductOptionsSetupTest, ARefusedOpeningShowsItsBoxAndNoDialog) {
    for (const RefusalCase& entry : kRefusalCases) {
        SCOPED_TRACE(entry.name);
        LogIn(entry.setupProducts);
        m_scope->boxes.clear();
        Shared_ProductOptionsSetupDialog dialog;
        bool stepped = false;
        const DialogOverFrameRun run = Run(dialog, entry.product, [&] { stepped = true; });
        EXPECT_FALSE(stepped) << "no dialog opened";
        EXPECT_FALSE(run.open);
        EXPECT_EQ(run.answer, 0);
        EXPECT_EQ(BoxLines(), entry.boxes);
        EXPECT_EQ(Links(), std::vector<std::string>{"1"});
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ProductOptionsSetupTest, JUX_PRODUCT_ROWS_BACKENDS, SalesBackendName);

} // namespace
