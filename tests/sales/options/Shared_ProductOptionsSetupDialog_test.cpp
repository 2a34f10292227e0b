// The product options setup of Bolt B (product 102) over the sale fixture: what the four list buttons do
// to "All Options" and "Item Options", and what OK, Cancel and a failing save leave in productoptions.
// The dialog runs on the headless backend; its lists are filled and its buttons' events sent by the
// test, as the buttons send them.
#include "sales/options/Shared_ProductOptionsSetupDialog.h"

#include "sales/options/ProductHasOptions.h"
#include "tests/sales/pricing/ProductRowsFixture.h"

#include <algorithm>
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

const Entries kGroups = {"Finish=1", "Size=2", "Extras=3", "Wrap=4"};

struct ListCase {
    const char* name;
    Entries all;
    Entries item;
    std::vector<Press> presses;
    Entries allAfter;
    Entries itemAfter;
};

const ListCase kListCases[] = {
    {"OneMovesTheHighlightedEntryToTheEnd",
     {"Size=2", "Extras=3", "Wrap=4"},
     {"Finish=1"},
     {{Button::AddOne, 1}},
     {"Size=2", "Wrap=4"},
     {"Finish=1", "Extras=3"}},
    {"WithoutAHighlightedEntryNothingMoves",
     {"Size=2", "Extras=3"},
     {"Finish=1"},
     {{Button::AddOne, 2}, {Button::RemoveOne, 5}},
     {"Size=2", "Extras=3"},
     {"Finish=1"}},
    {"AnEmptyListGivesNothing", {}, {"Finish=1"}, {{Button::AddOne, 0}, {Button::AddAll}}, {}, {"Finish=1"}},
    {"EveryEntryFollowsTheOnesThereInTheirOrder",
     {"Wrap=4", "Size=2"},
     {"Finish=1", "Extras=3"},
     {{Button::AddAll}},
     {},
     {"Finish=1", "Extras=3", "Wrap=4", "Size=2"}},
    {"BackOneAndBackAll",
     {"Wrap=4"},
     {"Finish=1", "Size=2", "Extras=3"},
     {{Button::RemoveOne, 0}, {Button::RemoveAll}},
     {"Wrap=4", "Finish=1", "Size=2", "Extras=3"},
     {}},
    {"TwoSinglePressesMoveTwoEntries",
     {"Size=2", "Extras=3", "Wrap=4"},
     {},
     {{Button::AddOne, 2}, {Button::AddOne, 0}},
     {"Extras=3"},
     {"Wrap=4", "Size=2"}},
};

enum class Failure { None, Update, Open };

struct SaveCase {
    const char* name;
    // The product's links before, as identityoptionno|isActive in stored order.
    std::vector<std::pair<const char16_t*, const char16_t*>> links;
    Entries item;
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
     {"Extras=3"},
     Button::Ok,
     Failure::None,
     {},
     false,
     1,
     {"3"},
     1},
    {"ThreeEntriesOverOneLinkAddTwoInListOrder",
     {{u"1", u"Y"}},
     {"Wrap=4", "Finish=1", "Size=2"},
     Button::Ok,
     Failure::None,
     {},
     false,
     1,
     {"4", "1", "2"},
     1},
    {"NoEntriesDeleteEveryActiveLink",
     {{u"1", u"Y"}, {u"2", u"N"}, {u"3", u"Y"}},
     {},
     Button::Ok,
     Failure::None,
     {},
     false,
     1,
     {"2"},
     0},
    {"CancelWritesNothing",
     {{u"1", u"Y"}},
     {"Size=2", "Wrap=4"},
     Button::Cancel,
     Failure::None,
     {},
     false,
     0,
     {"1"},
     1},
    {"ARefusedUpdateKeepsTheDialogOpen",
     {{u"1", u"Y"}},
     {"Size=2", "Wrap=4"},
     Button::Ok,
     Failure::Update,
     {kSaveError},
     true,
     0,
     {"1"},
     1},
    {"LinksThatCannotBeOpenedForTheSaveKeepTheDialogOpen",
     {{u"1", u"Y"}, {u"2", u"Y"}},
     {},
     Button::Ok,
     Failure::Open,
     {kSaveError},
     true,
     0,
     {"1", "2"},
     1},
};

void Fill(juxListBox& list, const Entries& entries) {
    list.RemoveAllItems();
    for (const std::string& entry : entries) {
        const size_t equals = entry.find('=');
        list.AddItem(Utf8ToWide(entry.substr(0, equals)), Utf8ToWide(entry.substr(equals + 1)), 0);
    }
}

Entries EntriesOf(juxListBox& list) {
    Entries entries;
    juxString text;
    juxString value;
    for (int index = 0; list.GetItem(index, text, value) != 0; ++index) {
        entries.push_back(text.ToUtf8() + "=" + value.ToUtf8());
    }
    return entries;
}

class ProductOptionsSetupTest : public ProductRowsTest {
  protected:
    void SetUp() override {
        ProductRowsTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        for (const auto& [number, name] : {std::pair{u"2", u"Size"}, {u"3", u"Extras"}, {u"4", u"Wrap"}}) {
            AddRow(u"optionlist", {{u"identityoptionno", number},
                                   {u"name", name},
                                   {u"ismultiselect", u"Y"},
                                   {u"isActive", u"Y"}});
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

    // Shows the dialog for Bolt B over a frame, fills its lists and plays the presses; answers whether it
    // was still open afterwards.
    bool Run(Shared_ProductOptionsSetupDialog& dialog, const Entries& all, const Entries& item,
             const std::vector<Press>& presses, const std::function<void()>& beforePresses = {}) {
        dialog.SetProductNumber(u"102");
        dialog.GetProductField().SetText(u"Bolt B");
        return RunDialogOverFrame(P(), dialog, [&] {
            P().Then([&] {
                Fill(dialog.GetAllOptions(), all);
                Fill(dialog.GetItemOptions(), item);
                if (beforePresses) {
                    beforePresses();
                }
                for (const Press& press : presses) {
                    Send(dialog, press.button, press.select);
                    if (dialog.IsEnded() != 0) {
                        return;
                    }
                }
            });
        });
    }
    std::vector<std::string> Links() { return ProductRows(u"productoptions", u"102", {u"identityoptionno"}); }
};

TEST_P(ProductOptionsSetupTest, TheArrowButtonsMoveEntriesBetweenTheListsAndWriteNothing) {
    const std::vector<std::string> linksBefore = Links();
    for (const ListCase& entry : kListCases) {
        SCOPED_TRACE(entry.name);
        Shared_ProductOptionsSetupDialog dialog;
        EXPECT_TRUE(Run(dialog, entry.all, entry.item, entry.presses)) << "the dialog stays open";
        EXPECT_EQ(EntriesOf(dialog.GetAllOptions()), entry.allAfter);
        EXPECT_EQ(EntriesOf(dialog.GetItemOptions()), entry.itemAfter);
    }
    EXPECT_EQ(Links(), linksBefore);
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
}

TEST_P(ProductOptionsSetupTest, OkRewritesTheProductsLinksToTheItemOptionsOnlyWhenTheUpdateIsAccepted) {
    for (const SaveCase& entry : kSaveCases) {
        SCOPED_TRACE(entry.name);
        ClearTable(u"productoptions");
        // Another product's link, never touched.
        AddRow(u"productoptions",
               {{u"identityitemno", u"101"}, {u"identityoptionno", u"2"}, {u"isActive", u"Y"}});
        for (const auto& [group, active] : entry.links) {
            AddRow(u"productoptions",
                   {{u"identityitemno", u"102"}, {u"identityoptionno", group}, {u"isActive", active}});
        }
        m_scope->boxes.clear();
        const auto filesBefore = DataFiles();
        Shared_ProductOptionsSetupDialog dialog;
        Entries all;
        for (const std::string& group : kGroups) {
            if (std::find(entry.item.begin(), entry.item.end(), group) == entry.item.end()) {
                all.push_back(group);
            }
        }
        const bool open = Run(dialog, all, entry.item, {{entry.finish}}, [&] {
            if (entry.failure == Failure::Update) {
                Counting().failUpdateTable = u"productoptions";
            } else if (entry.failure == Failure::Open) {
                Counting().failOpenTable = u"productoptions";
            }
        });
        Counting().failUpdateTable = juxString();
        Counting().failOpenTable = juxString();
        EXPECT_EQ(BoxLines(), entry.boxes);
        EXPECT_EQ(open, entry.open);
        EXPECT_EQ(dialog.GetResult(), entry.result);
        if (open) {
            EXPECT_EQ(EntriesOf(dialog.GetItemOptions()), entry.item) << "the lists stay as they were";
            EXPECT_EQ(EntriesOf(dialog.GetAllOptions()), all);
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

TEST_P(ProductOptionsSetupTest, WithoutAProductNumberOkDoesNothing) {
    Shared_ProductOptionsSetupDialog dialog;
    bool open = RunDialogOverFrame(P(), dialog, [&] {
        P().Then([&] {
            dialog.SetProductNumber(u"0");
            Fill(dialog.GetItemOptions(), {"Size=2"});
            Send(dialog, Button::Ok, -1);
        });
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(dialog.GetResult(), 0);
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
    EXPECT_EQ(Links(), std::vector<std::string>{"1"});
}

INSTANTIATE_TEST_SUITE_P(Backends, ProductOptionsSetupTest, JUX_PRODUCT_ROWS_BACKENDS, SalesBackendName);

} // namespace
