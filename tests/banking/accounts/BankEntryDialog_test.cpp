// The deposit and debit dialogs driven as a user would: their windows, the date and payee checks, the
// category list and the number OK takes (only ever a BANK category's), the amount's decimals, Cancel
// and the close box, and Add Category with what it stores.
#include "banking/accounts/BankEntryDialog.h"

#include "BankingDialogFixture.h"
#include "banking/accounts/Shared_BankDebit.h"
#include "banking/accounts/Shared_BankDeposit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The deposit and the debit dialog are tested through their common base, so one script serves
// both. A test builds a dialog, hands it the values of an entry and passes RunEntry the steps to
// play while its window is open. What the screen shows has to be read inside a step. What the
// dialog hands back is read after RunEntry, from the dialog object, which outlives its window.
class BankEntryDialogTest : public BankingDialogTest {
  protected:
    // The number is stored as given and not drawn from the category counter. After rows 40 and 41
    // are added this way, the first category the dialog itself adds still gets number 1.
    void AddCategory(const juxString& number, const juxString& type, const juxString& name,
                     const juxString& active = u"Y") {
        // The columns not named here stay empty, which is how a row made by a test can be told
        // from one the dialog stored with its colours.
        AddRow(u"categories", {{u"identitycategoryno", number},
                               {u"categorytype", type},
                               {u"categoryname", name},
                               {u"isActive", active}});
    }
    // Shows the dialog over a frame and plays the steps while it is open; a dialog still open after them
    // is left with its close box.
    void RunEntry(BankEntryDialog& dialog, const std::function<void()>& steps) { RunList(dialog, steps); }
    // Only the texts are kept, in the order of the list, so comparing the result checks the
    // sorting and the absence of doubles too.
    static std::vector<std::string> Items(juxComboBox& list) {
        std::vector<std::string> items;
        for (int i = 0; i < list.GetItemCount(); ++i) {
            juxString text;
            juxString value;
            list.GetItem(i, text, value);
            items.push_back(text.ToUtf8());
        }
        return items;
    }
    // The field is picked through the base class, so the deposit and the debit can both be typed
    // into.
    void TypeIntoAmount(const std::u16string& text) {
        TypeInto<BankEntryDialog>(
            [](BankEntryDialog& dialog) -> juxComponent& { return dialog.GetAmountField(); }, text);
    }
};

TEST_P(BankEntryDialogTest, TheDepositAndTheDebitWindows) {
    // The dialog is owned by the case and cannot be copied, which is why the loop below takes the
    // cases by non-const reference.
    struct Case {
        std::unique_ptr<BankEntryDialog> dialog;
        const char16_t* title;
        int height;
        bool payee;
    };
    Case cases[] = {{std::make_unique<Shared_BankDeposit>(), u"Deposit Information", 250, false},
                    {std::make_unique<Shared_BankDebit>(), u"Debit Information", 260, true}};
    for (Case& c : cases) {
        SCOPED_TRACE(juxString(c.title).ToUtf8());
        RunEntry(*c.dialog, [&] {
            Step([&] {
                // Both windows are 600 wide. The debit is 260 high instead of 250 and is the one
                // with the payee field.
                ExpectWindow(*c.dialog, c.title, 600, c.height);
                for (const char16_t* caption : {u"Transaction Date", u"Transaction Number", u"Amount",
                                                u"Note", u"Category", u"OK", u"Cancel", u"Add Category"}) {
                    EXPECT_NE(FindByCaption(*c.dialog, caption), nullptr) << juxString(caption).ToUtf8();
                }
                // Compared with the expected flag instead of just looked for, so a payee field
                // turning up on the deposit fails as well.
                EXPECT_EQ(FindByCaption(*c.dialog, u"Paid To") != nullptr, c.payee);
            });
            ClickCaption(u"Cancel");
        });
        EXPECT_EQ(c.dialog->IsAccepted(), 0);
    }
}

// A date is stored as eight digits and shown as month/day/year: "20240315" appears as
// "03/15/2024". An empty or seven character text appears as "00/00/0000" and is refused by OK. The
// debit without payee or date gets the payee box alone, so the payee is checked first and the
// first failure ends the checks.
TEST_P(BankEntryDialogTest, OkNeedsADateAndForADebitAPayee) {
    struct Case {
        const char* name;
        bool debit;
        const char16_t* date;
        const char16_t* payee;
        std::string shown;
        std::vector<std::string> boxes;
        bool accepted;
    };
    const Case cases[] = {
        {"a stored date", false, u"20240315", u"", "03/15/2024", {}, true},
        {"no date", false, u"", u"", "00/00/0000", {"Missing information: Please enter a valid date"}, false},
        {"7 characters",
         false,
         u"2024031",
         u"",
         "00/00/0000",
         {"Missing information: Please enter a valid date"},
         false},
        {"a debit without payee or date",
         true,
         u"",
         u"",
         "00/00/0000",
         {"Missing information: Please enter the name of the payee."},
         false},
        {"a debit to a payee", true, u"20240315", u"Power Co", "03/15/2024", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder lives as long as the test, so without this a case would also see the boxes
        // of the cases before it.
        Recorder().boxes.clear();
        std::unique_ptr<BankEntryDialog> dialog;
        if (c.debit) {
            auto debit = std::make_unique<Shared_BankDebit>();
            // The payee field is reached through the debit class, so it is filled before the
            // pointer moves into the base class one.
            debit->GetPaidToField().SetText(c.payee);
            dialog = std::move(debit);
        } else {
            dialog = std::make_unique<Shared_BankDeposit>();
        }
        dialog->SetTransactionDate(c.date);
        std::string shown;
        RunEntry(*dialog, [&] {
            // Read before OK is clicked, as an accepted dialog closes its window.
            Step([&] { shown = dialog->GetDateField().GetText().ToUtf8(); });
            ClickCaption(u"OK");
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(dialog->IsAccepted(), c.accepted ? 1 : 0);
        // An accepted date makes the whole way from "20240315" to the screen and back. After a
        // refusal the text given comes back as it was: "2024031" is neither emptied nor replaced
        // by the zeros shown.
        EXPECT_EQ(dialog->GetTransactionDate(), c.accepted ? juxString(u"20240315") : juxString(c.date));
    }
}

TEST_P(BankEntryDialogTest, TheListHoldsTheActiveBankCategoriesAndOkTakesTheChosenOnesNumber) {
    // The names are stored out of alphabetical order, so the sorted list expected below cannot
    // come from the order of the rows.
    AddCategory(u"1", u"BANK", u"Rent");
    AddCategory(u"2", u"BANK", u"Fees");
    AddCategory(u"3", u"BANK", u"Old", u"N");
    AddCategory(u"4", u"STOCK", u"Fuel");
    AddCategory(u"5", u"BANK", u"Interest");
    // A product category met first carries the same name as a bank category.
    AddCategory(u"6", u"BANK", u"Fuel");
    struct Case {
        const char* name;
        const char16_t* categoryNo;
        // Null leaves the selection as the dialog made it when it opened.
        const char16_t* choose;
        std::string selected;
        std::string numberBack;
    };
    // With nothing selected, OK hands back the number given: 3 and 77 survive although the list
    // cannot show them. An entry whose category was switched off later therefore keeps it.
    // Choosing "Fuel" gives 6, the BANK row, and not 4, the STOCK row stored before it.
    const Case cases[] = {
        {"the given category", u"5", nullptr, "Interest", "5"},
        {"an inactive category's number", u"3", nullptr, "", "3"},
        {"a number no category has", u"77", nullptr, "", "77"},
        {"another one chosen", u"5", u"Rent", "Interest", "1"},
        {"a name of two types", u"", u"Fuel", "", "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shared_BankDeposit dialog;
        dialog.SetCategoryNo(c.categoryNo);
        dialog.SetTransactionDate(u"20240315");
        std::vector<std::string> items;
        std::string selected;
        RunEntry(dialog, [&] {
            Step([&] {
                // List and selection are read before the choice is made. The fourth case thus
                // records "Interest", then selects "Rent" and gets number 1 back.
                items = Items(dialog.GetCategoryList());
                selected = dialog.GetCategoryList().GetSelectedText().ToUtf8();
                if (c.choose != nullptr) {
                    EXPECT_EQ(dialog.GetCategoryList().SelectByText(c.choose), 1);
                }
            });
            ClickCaption(u"OK");
        });
        EXPECT_EQ(items, (std::vector<std::string>{"Fees", "Fuel", "Interest", "Rent"}));
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(dialog.IsAccepted(), 1);
        EXPECT_EQ(dialog.GetCategoryNo().ToUtf8(), c.numberBack);
    }
    // The boxes are not cleared between the cases, so this holds for all five: an unknown category
    // number brings no message.
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(BankEntryDialogTest, TheAmountTakesTwoDecimalsAndMayStayEmpty) {
    struct Case {
        const char* name;
        const char16_t* given;
        std::u16string typed;
        std::string back;
    };
    // The third decimal is dropped without rounding up: typing 12.345 leaves 12.34, not 12.35. A
    // given "7.5" comes back as the same text, not padded to "7.50".
    const Case cases[] = {
        {"left empty", u"", u"", ""},
        {"given and kept", u"7.5", u"", "7.5"},
        {"typed with three decimals", u"", u"12.345", "12.34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shared_BankDebit dialog;
        dialog.SetAmount(c.given);
        // Date and payee are filled in so that OK's other checks pass and the amount alone is
        // under test.
        dialog.SetTransactionDate(u"20240315");
        dialog.GetPaidToField().SetText(u"Power Co");
        RunEntry(dialog, [&] {
            if (!c.typed.empty()) {
                TypeIntoAmount(c.typed);
            }
            ClickCaption(u"OK");
        });
        EXPECT_EQ(dialog.IsAccepted(), 1);
        EXPECT_EQ(dialog.GetAmount().ToUtf8(), c.back);
    }
}

TEST_P(BankEntryDialogTest, CancelAndTheCloseBoxLeaveItNotAccepted) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        Shared_BankDeposit dialog;
        dialog.SetTransactionDate(u"20240315");
        dialog.SetAmount(u"5");
        RunEntry(dialog, [&] {
            // The field is changed first. If leaving the dialog wrote the field back, the amount
            // would read 9 and not the 5 it was given.
            TypeIntoAmount(u"9");
            if (closeBox) {
                Step([&] { P().RequestClose(dialog.GetHandle()); });
            } else {
                ClickCaption(u"Cancel");
            }
        });
        EXPECT_EQ(dialog.IsAccepted(), 0);
        EXPECT_EQ(dialog.GetAmount(), u"5");
    }
}

// One dialog stays open for all the cases, so they build on each other and their order matters: a
// repeated name is refused because the case before it stored that name.
TEST_P(BankEntryDialogTest, AddCategoryStoresANewBankCategoryAtOnce) {
    AddCategory(u"40", u"BANK", u"Old", u"N");
    AddCategory(u"41", u"STOCK", u"Fuel");
    struct Case {
        const char* name;
        const char16_t* typed;
        bool counterFails;
        std::vector<std::string> boxes;
        std::string selected;
    };
    // The line starts with a colon because the box has an empty title, and title and text are
    // joined with ": ".
    const std::string exists = ": Category already exists, please select it from the drop down list!";
    // Only an active BANK category counts as existing. "Old" is inactive and "Fuel" belongs to
    // STOCK, so both names are stored again as new rows. The empty name follows the same rule:
    // stored once, then refused.
    const Case cases[] = {
        {"a new name", u"Bank Fees", false, {}, "Bank Fees"},
        {"the same name again", u"Bank Fees", false, {exists}, "Bank Fees"},
        {"an inactive category's name", u"Old", false, {}, "Old"},
        {"a product category's name", u"Fuel", false, {}, "Fuel"},
        {"an empty name", u"", false, {}, ""},
        {"an empty name again", u"", false, {exists}, ""},
        {"a counter that fails", u"Other", true, {"Error: Error adding a new record to the database"}, ""},
    };
    Shared_BankDebit dialog;
    std::vector<std::string> items;
    // Per case: the boxes, then the selected category.
    std::vector<std::vector<std::string>> seen;
    // Filled while the steps are being queued, whereas seen is filled when they play. The two are
    // therefore compared once, after the dialog has closed.
    std::vector<std::vector<std::string>> expected;
    RunEntry(dialog, [&] {
        for (const Case& c : cases) {
            // The pointer is copied into the step, which plays after the loop has moved on. The
            // cases are declared outside the script and outlive it.
            const Case* current = &c;
            expected.push_back(c.boxes);
            expected.push_back({c.selected});
            Step([this, current] {
                Recorder().boxes.clear();
                // Set for every case, so an empty name also lifts a failure left by an earlier
                // one.
                Counting().failOpenTable = current->counterFails ? kIdentityKeysTable : juxString();
            });
            ClickCaption(u"Add Category");
            ScriptGetValueAnswer(P(), {current->typed}, DialogExit::Ok);
            Step([this, &seen, &dialog] {
                seen.push_back(BoxLines());
                seen.push_back({dialog.GetCategoryList().GetSelectedText().ToUtf8()});
            });
        }
        // Cancelled, the question adds nothing.
        Step([this] { Counting().failOpenTable = juxString(); });
        // The failure is lifted beforehand, so that "Unused" can be missing below only because the
        // question was cancelled.
        ClickCaption(u"Add Category");
        ScriptGetValueAnswer(P(), {u"Unused"}, DialogExit::Cancel);
        Step([&] { items = Items(dialog.GetCategoryList()); });
        ClickCaption(u"Cancel");
    });
    EXPECT_EQ(seen, expected);
    // The nameless category is stored but not listed, and "Other" is neither, since no number
    // could be drawn for it.
    EXPECT_EQ(items, (std::vector<std::string>{"Bank Fees", "Fuel", "Old"}));
    // The four rows are there although the dialog was left with Cancel, so adding a category does
    // not wait for OK. Their numbers run from 1 to 4 without a gap: a refused name uses up no
    // number.
    EXPECT_EQ(
        Rows(u"categories", {u"identitycategoryno", u"categorytype", u"categoryname", u"categorydescription",
                             u"iconbkcolor", u"iconfgcolor"}),
        (std::vector<std::string>{"40|BANK|Old|||", "41|STOCK|Fuel|||", "1|BANK|Bank Fees||255,255,255|0,0,0",
                                  "2|BANK|Old||255,255,255|0,0,0", "3|BANK|Fuel||255,255,255|0,0,0",
                                  "4|BANK|||255,255,255|0,0,0"}));
}

// Every test above runs once for each back-end of the list, with the back-end's name in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Backends, BankEntryDialogTest, JUX_SETUP_BACKENDS, SetupBackendName);

} // namespace
