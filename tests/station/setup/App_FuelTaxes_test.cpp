// The fuel taxes setup driven as a user would over the record-file database and an SQLite file: the
// editor's checks and its percentage question, the rate stored with six decimals, what Modify shows of
// a stored row and writes back, Delete with its question, duplicate names, and the list's layout.
#include "station/setup/App_FuelTaxes.h"

#include "SetupListFixture.h"
#include "station/setup/App_FuelTax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows joins the values of a stored tax in this order, so "State|0.184000|N|Y" reads name, rate,
// percentage flag, included flag. Changing the order here means changing the expected rows in the
// tests below.
const std::vector<juxString> kTaxColumns = {u"taxname", u"taxrate", u"taxrate_is_percentage",
                                            u"includedInPrice"};
// Compared as a whole with the recorded box, line break included, so a change of wording in the
// editor has to be made here too.
constexpr const char16_t* kPercentageQuestion =
    u"Warning: Fuel Tax is usually applied per gallon.\nAre you sure you want this tax to be applied by "
    u"percentage?";

// The tests work with two dialogs: the list, run by RunList, and the editor that Add, Modify or a
// double click opens over it. The editor's OK only hands its values to the list; the table changes
// when the list's own OK saves. That is why the scripts click OK twice, and why StoredTaxes is
// read after the run.
class FuelTaxesTest : public SetupListTest {
  protected:
    std::vector<std::string> StoredTaxes() { return Rows(App_FuelTaxes::kTable, kTaxColumns); }
    // Puts the texts into the table as given, without passing through the editor, so a test can
    // start from a row the editor would write differently, such as a lower case "y" or an empty
    // rate.
    void AddTax(const juxString& name, const juxString& rate, const juxString& percentage,
                const juxString& included) {
        AddRow(App_FuelTaxes::kTable, {{u"taxname", name},
                                       {u"taxrate", rate},
                                       {u"taxrate_is_percentage", percentage},
                                       {u"includedInPrice", included}});
    }
    // The lambda names its return type because a deduced one would drop the reference and ask for
    // a copy of the field.
    void TypeName(const std::u16string& text) {
        TypeInto<App_FuelTax>([](App_FuelTax& editor) -> juxComponent& { return editor.GetNameField(); },
                              text);
    }
    void TypeRate(const std::u16string& text) {
        TypeInto<App_FuelTax>([](App_FuelTax& editor) -> juxComponent& { return editor.GetRateField(); },
                              text);
    }
    // Null when no editor is open. The tests use that both as a guard and as the check that an OK
    // closed the editor or that Modify opened none.
    App_FuelTax* Editor() { return FindOpenDialog<App_FuelTax>(P()); }
};

// What the editor's OK does with what was typed, and what OK on the list then stores.
TEST_P(FuelTaxesTest, TheEditorRefusesABlankNameOrRateAndAsksBeforeAPercentage) {
    // One pass through Add. The answer is what a question box gets if one appears, boxes is the
    // complete list of expected boxes, and stored also tells how many rows the list must show
    // before it is saved.
    struct Case {
        const char* name;
        std::u16string typedName;
        std::u16string typedRate;
        bool percentage;
        int answer;
        std::vector<std::string> boxes;
        bool editorStaysOpen;
        std::vector<std::string> stored;
    };
    // A recorded box reads as its title, a colon and its text; the title of this question is
    // "Confirm selection".
    const std::string question = "Confirm selection: " + juxString(kPercentageQuestion).ToUtf8();
    // The rate 0.184 is stored as 0.184000, and the name typed with blanks around it reads back as
    // State. The last flag is Y in both stored rows because the included box starts checked and no
    // case clicks it. Answering No acts like a refusal: the editor stays open and nothing is
    // stored.
    const Case cases[] = {
        {"a name of blanks", u"   ", u"1", false, kAnswerYes, {"Error: Please enter a tax name."}, true, {}},
        {"no rate", u"State", u"", false, kAnswerYes, {"Error: Please enter a tax rate."}, true, {}},
        {"a rate per gallon", u" State ", u"0.184", false, kAnswerYes, {}, false, {"State|0.184000|N|Y"}},
        {"a percentage, answered No", u"Sales", u"18.4", true, kAnswerNo, {question}, true, {}},
        {"a percentage, answered Yes",
         u"Sales",
         u"18.4",
         true,
         kAnswerYes,
         {question},
         false,
         {"Sales|18.400000|Y|Y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database and one recorder, so the rows and boxes of the previous
        // case have to go before the exact comparisons below.
        DeleteAllRows(App_FuelTaxes::kTable);
        Recorder().boxes.clear();
        Recorder().SetQuestionAnswer(c.answer);
        App_FuelTaxes list;
        const bool open = RunList(list, [&] {
            ClickCaption(u"Add");
            Step([&] {
                App_FuelTax* editor = Editor();
                ASSERT_NE(editor, nullptr);
                // The defaults of a new tax: included in the price, per gallon, and a rate field
                // that is empty rather than showing a zero.
                EXPECT_EQ(editor->GetIncludedBox().IsChecked(), 1);
                EXPECT_EQ(editor->GetPercentageBox().IsChecked(), 0);
                EXPECT_TRUE(editor->GetRateField().GetValue().IsEmpty());
            });
            TypeName(c.typedName);
            TypeRate(c.typedRate);
            // A click toggles the box, which starts unchecked, so it is clicked only for the
            // percentage cases.
            if (c.percentage) {
                ClickCaption(u"Tax rate is calculated as a percentage of the price.");
            }
            ClickCaption(u"OK");
            Step([&] {
                App_FuelTax* editor = Editor();
                // ASSERT leaves only this lambda, not the test. Past it, a null editor means the
                // case expected the editor to close, so there are no fields left to look at.
                ASSERT_EQ(editor != nullptr, c.editorStaysOpen);
                EXPECT_EQ(BoxLines(), c.boxes);
                if (editor == nullptr) {
                    return;
                }
                // A refused OK must not tidy up the fields: 18.4 still reads 18.4 and not
                // 18.400000, and the blanks of the name are still there.
                EXPECT_EQ(editor->GetNameField().GetText().Str(), c.typedName);
                EXPECT_EQ(editor->GetRateField().GetValue().Str(), c.typedRate);
                EXPECT_EQ(editor->GetPercentageBox().IsChecked(), c.percentage ? 1 : 0);
            });
            // Both dialogs have an OK button. The editor must be gone before the last click, so
            // that this click reaches the list.
            if (c.editorStaysOpen) {
                ClickCaption(u"Cancel");
            }
            Step([&] { EXPECT_EQ(list.GetGrid().GetRowCount(), c.stored.empty() ? 0 : 1); });
            ClickCaption(u"OK");
        });
        EXPECT_FALSE(open);
        EXPECT_EQ(StoredTaxes(), c.stored);
        if (!c.stored.empty()) {
            // Read back, the SQL back-end trims; what the list handed to the database keeps the blanks.
            EXPECT_EQ(Counting().lastValues.Get(u"taxName").Str(), c.typedName);
        }
    }
}

// Modify of a stored row: what the editor shows of it, and what OK writes back.
TEST_P(FuelTaxesTest, ModifyShowsTheStoredRowAndWritesItBackNormalised) {
    // The first three texts are stored as they stand, the shown values are what the editor makes
    // of them, and stored is the row after both dialogs were closed with OK.
    struct Case {
        const char* name;
        const char16_t* rate;
        const char16_t* percentage;
        const char16_t* included;
        std::string shownRate;
        int shownPercentage;
        int shownIncluded;
        std::string stored;
    };
    // Opening and confirming is enough to normalise a row: 7.25 is shown and written as 7.250000,
    // "y" checks the box and comes back as Y, and an empty rate becomes 0.000000.
    const Case cases[] = {
        {"a percentage flag in lower case", u"7.25", u"y", u"N", "7.250000", 1, 0, "Federal|7.250000|Y|N"},
        {"an empty rate", u"", u"N", u"y", "0.000000", 0, 1, "Federal|0.000000|N|Y"},
    };
    // Lets a percentage tax, such as the first case, pass the editor's question. The boxes
    // themselves are not compared in this test.
    Recorder().SetQuestionAnswer(kAnswerYes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteAllRows(App_FuelTaxes::kTable);
        AddTax(u"Federal", c.rate, c.percentage, c.included);
        App_FuelTaxes list;
        const bool open = RunList(list, [&] {
            // No row is clicked first: Modify takes the list's current row, here the only one.
            ClickCaption(u"Modify");
            Step([&] {
                App_FuelTax* editor = Editor();
                ASSERT_NE(editor, nullptr);
                EXPECT_EQ(editor->GetNameField().GetText(), u"Federal");
                EXPECT_EQ(editor->GetRateField().GetValue().ToUtf8(), c.shownRate);
                EXPECT_EQ(editor->GetPercentageBox().IsChecked(), c.shownPercentage);
                EXPECT_EQ(editor->GetIncludedBox().IsChecked(), c.shownIncluded);
                // Reformatting the rate while loading does not count as a change by the user.
                EXPECT_EQ(editor->IsChanged(), 0);
            });
            // The first OK closes the editor, the second saves the list.
            ClickCaption(u"OK");
            ClickCaption(u"OK");
        });
        EXPECT_FALSE(open);
        EXPECT_EQ(StoredTaxes(), std::vector<std::string>{c.stored});
    }
}

// Delete's question and answer, then the list's exit.
TEST_P(FuelTaxesTest, DeleteRemovesTheRowFromTheTableWhenOkSaves) {
    struct Case {
        const char* name;
        int answer;
        const char16_t* listButton;
        std::vector<std::string> stored;
    };
    // Two rows show which one is removed: State, the first, without having been clicked. Both the
    // Yes and the list's OK are needed; with either missing, the two rows stay as they were.
    const Case cases[] = {
        {"Yes, then OK", kAnswerYes, u"OK", {"Local|0.010000|N|N"}},
        {"Yes, then Cancel", kAnswerYes, u"Cancel", {"State|0.200000|N|Y", "Local|0.010000|N|N"}},
        {"No, then OK", kAnswerNo, u"OK", {"State|0.200000|N|Y", "Local|0.010000|N|N"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteAllRows(App_FuelTaxes::kTable);
        AddTax(u"State", u"0.200000", u"N", u"Y");
        AddTax(u"Local", u"0.010000", u"N", u"N");
        Recorder().boxes.clear();
        Recorder().SetQuestionAnswer(c.answer);
        App_FuelTaxes list;
        const bool open = RunList(list, [&] {
            ClickCaption(u"Delete");
            ClickCaption(c.listButton);
        });
        EXPECT_FALSE(open);
        // The question comes once in each case, whatever the answer and whichever button then
        // closes the list.
        EXPECT_EQ(BoxLines(), std::vector<std::string>{
                                  "Confirm Delete: Are you sure you want to delete the selected tax?"});
        // Every row is read, inactive ones included: a deleted tax is gone, not marked.
        EXPECT_EQ(StoredTaxes(), c.stored);
    }
}

// The first half runs on an empty table, where Delete must not ask and Modify must not open an
// editor. The second half adds a tax under a name already stored and expects neither a refusal nor
// an overwrite.
TEST_P(FuelTaxesTest, AnEmptyListAsksNothingAndADuplicateNameAddsASecondRow) {
    App_FuelTaxes empty;
    Recorder().SetQuestionAnswer(kAnswerYes);
    RunList(empty, [&] {
        ClickCaption(u"Delete");
        ClickCaption(u"Modify");
        Step([&] { EXPECT_EQ(Editor(), nullptr); });
        ClickCaption(u"OK");
    });
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_TRUE(StoredTaxes().empty());

    AddTax(u"State", u"0.200000", u"N", u"Y");
    App_FuelTaxes list;
    const bool open = RunList(list, [&] {
        ClickCaption(u"Add");
        TypeName(u"State");
        TypeRate(u"0.3");
        // The box starts checked, so this one click clears it. The N, like the rate of 0.300000,
        // tells the added row from the first.
        ClickCaption(u"Included in the Price");
        ClickCaption(u"OK");
        ClickCaption(u"OK");
    });
    EXPECT_FALSE(open);
    // The outer parentheses keep the commas of the braced list from being read as separators of
    // the macro's arguments.
    EXPECT_EQ(StoredTaxes(), (std::vector<std::string>{"State|0.200000|N|Y", "State|0.300000|N|N"}));
}

TEST_P(FuelTaxesTest, TheLayoutOfTheListAndTheEditorAndADoubleClickOnARow) {
    AddTax(u"State", u"0.200000", u"N", u"Y");
    AddTax(u"Local", u"0.010000", u"Y", u"N");
    App_FuelTaxes list;
    const bool open = RunList(list, [&] {
        Step([&] {
            ExpectWindow(list, u"Fuel Tax Setup", 600, 500);
            EXPECT_EQ(list.GetGrid().GetTitle(), u"Taxes Setup");
            std::vector<std::string> columns;
            // Each column becomes "caption kind alignment", so one comparison covers their number,
            // order and settings.
            for (const juxTable::ListBaseColumn& column : list.GetGrid().GetColumns()) {
                columns.push_back(column.caption.ToUtf8() + " " + std::to_string(column.kind) + " " +
                                  std::to_string(column.alignment));
            }
            EXPECT_EQ(columns,
                      (std::vector<std::string>{"Tax\nName 1 0", "Tax\nRate 1 2",
                                                "Tax Rate\nIs Percentage 4 4", "Included\nIn Price 4 4"}));
            const std::vector<juxTable::ListBaseColumn>& drawn = list.GetGrid().GetColumns();
            // The header is shared out in fifths, two for the name and one for each other column.
            // The tolerance of 1 takes up integer rounding: a header of 578 gives a fifth of 115
            // and a first column of 229 to 231.
            const int fifth = list.GetGrid().GetHeaderRect().width / 5;
            EXPECT_NEAR(drawn[0].width, 2 * fifth, 1);
            for (size_t i = 1; i < drawn.size(); ++i) {
                EXPECT_NEAR(drawn[i].width, fifth, 1);
            }
            EXPECT_EQ(ButtonLines(list), (std::vector<std::string>{"Add 3 /station/images/add.gif",
                                                                   "Modify 4 /station/images/edit.gif",
                                                                   "Delete 5 /station/images/delete.gif",
                                                                   "OK 1 /station/images/ok.gif",
                                                                   "Cancel 2 /station/images/cancel.gif"}));
        });
        // Rows count from 0, so this opens Local, the second row, and not the one Modify would
        // take by default.
        DoubleClickRow([&]() -> juxTable& { return list.GetGrid(); }, 1);
        Step([&] {
            App_FuelTax* editor = Editor();
            ASSERT_NE(editor, nullptr);
            ExpectWindow(*editor, u"Fuel Tax Setup", 530, 250);
            EXPECT_EQ(editor->GetNameField().GetText(), u"Local");
            EXPECT_NE(FindByCaption(*editor, u"If unchecked, the tax rate will be calculated per gallon."),
                      nullptr);
        });
        // The first Cancel closes the editor, the second the list.
        ClickCaption(u"Cancel");
        ClickCaption(u"Cancel");
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(BoxLines().empty());
}

// Each TEST_P above runs once per back-end, so an expected row must hold for both of them.
INSTANTIATE_TEST_SUITE_P(Backends, FuelTaxesTest, JUX_SETUP_BACKENDS, SetupBackendName);

} // namespace
