// The store purchases entry driven as a user would over the station day: its states, the checks before a
// new invoice is saved, the rows a new and an edited invoice leave (once more on the MariaDB test
// server), the lines that the screen does not show kept, refused write-backs, the deletion, and the
// invoice numbers it shares with the sales invoices of another workstation.
#include "station/daily/App_StorePurchases.h"

#include "StoreEntryFixture.h"
#include "core/juxMessageBox.h"
#include "db/sql/juxIdentityKeys.h"
#include "tests/station/DashboardLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// One day after the fixture's invoice. Opening the dialog on it tells the two dates apart: a
// loaded invoice must show and keep 20240305, while a new one takes 20240306.
constexpr const char16_t* kOtherDay = u"20240306";
// The value stored before a test starts. A draw raises the counter and hands out the raised value,
// so the first new invoice is 6001.
constexpr const char16_t* kFirstNumber = u"6000";
// Boxes are compared as "title: text". This one closes the list whenever a save or a deletion
// fails after its own checks began, usually behind a box that names the cause.
const std::string kSaveError = "Database error: Error saving changes";
// The order here fixes the order of the fields in the expected header strings, so a change has to
// be made in both places.
const std::vector<juxString> kHeaderColumns = {u"sdate", u"identityinvoiceno", u"identitysupplierno",
                                               u"supplier_invoiceno", u"identityemployeeno"};
// A department line fills identitydeptno and leaves item, quantity and unit price empty; an item
// line leaves the department empty. Hence "20240306|10||||12.34|Y" beside
// "20240306||101|25|0.95|23.75|N".
const std::vector<juxString> kLineColumns = {u"sdate",     u"identitydeptno", u"identityitemno", u"quantity",
                                             u"unitprice", u"amount",         u"isDepartment"};

class StorePurchasesTest : public StoreEntryTest {
  protected:
    void SetUp() override {
        StoreEntryTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns only from that function. Without
        // this check the rows below would be added although the station day was not set up.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Gives the counter a known start and invoice 5002 a vendor invoice number, so that tests
        // can recognise both in the tables and on the screen.
        AddRow(kIdentityKeysTable, {{u"keyname", App_StorePurchases::kCounter}, {u"keyvalue", kFirstNumber}});
        SetColumn(App_StorePurchases::kHeaderTable, u"identityinvoiceno", u"5002", u"supplier_invoiceno",
                  u"V-5002");
    }

    std::string Counter() {
        const std::vector<std::string> rows = Rows(kIdentityKeysTable, {u"keyname", u"keyvalue"});
        for (const std::string& row : rows) {
            // Finding the prefix at position 0 is a starts-with test. The name and its bar take 18
            // characters, so "IDENTITYINVOICENO|6000" yields "6000".
            if (row.rfind("IDENTITYINVOICENO|", 0) == 0) {
                return row.substr(18);
            }
        }
        // Without a row of that name the answer is empty, as after a test has renamed the
        // counter's row.
        return "";
    }
    // Every header as sdate|identityinvoiceno|identitysupplierno|supplier_invoiceno|identityemployeeno.
    std::vector<std::string> Headers() { return Rows(App_StorePurchases::kHeaderTable, kHeaderColumns); }
    // The lines of that invoice in stored order as sdate|identitydeptno|identityitemno|quantity|unitprice|
    // amount|isDepartment.
    std::vector<std::string> LinesOf(const std::string& invoiceNo) {
        // The invoice number is read as an extra first column just to filter on it, and is cut off
        // again below.
        std::vector<juxString> columns = {u"identityinvoiceno"};
        columns.insert(columns.end(), kLineColumns.begin(), kLineColumns.end());
        std::vector<std::string> lines;
        for (const std::string& row : Rows(App_StorePurchases::kLinesTable, columns)) {
            // The bar belongs to the prefix, so 500 would not match a row of 5002. For
            // "5002|20240305|10|..." the first five characters are dropped and the rest is kept.
            if (row.rfind(invoiceNo + "|", 0) == 0) {
                lines.push_back(row.substr(invoiceNo.size() + 1));
            }
        }
        return lines;
    }
    // Reads whole rows of both tables rather than the chosen columns, headers first. Comparing a
    // copy from before with one from after shows that nothing was written anywhere in them.
    std::vector<std::string> BothTables() {
        std::vector<std::string> rows = WholeTable(App_StorePurchases::kHeaderTable);
        const std::vector<std::string> lines = WholeTable(App_StorePurchases::kLinesTable);
        rows.insert(rows.end(), lines.begin(), lines.end());
        return rows;
    }

    // "Edit Invoice" with the pick of that invoice number.
    void EditInvoice(App_StorePurchases& dialog, const juxString& invoiceNo) {
        // Both calls queue a step: the click opens the search and the answer then picks the row.
        // An empty juxString as the answer cancels the search.
        ClickCaption(dialog, u"Edit Invoice");
        AnswerSearch(u"identityinvoiceno", invoiceNo);
    }
    // "New Invoice", the vendor invoice number and the lines typed, then Save.
    void TypeNewInvoice(App_StorePurchases& dialog, const std::u16string& vendorInvoice,
                        const std::vector<TypedStoreLine>& lines) {
        // Has to come first, because the grid, the vendor invoice field and Save are off until an
        // invoice is begun or loaded.
        ClickCaption(dialog, u"New Invoice");
        TypeOver(dialog, dialog.GetVendorInvoiceField(), vendorInvoice);
        TypeLines(dialog, dialog.GetGrid(), lines);
        // The vendor search is left to the caller to answer, since an invoice that fails an
        // earlier check does not open it.
        ClickCaption(dialog, u"Save");
    }
    // A whole new invoice of vendor 7 ("Ice Co") saved on the dialog's day: answers whether the dialog
    // stayed open.
    bool SaveNewInvoice(App_StorePurchases& dialog, const std::u16string& vendorInvoice,
                        const std::vector<TypedStoreLine>& lines) {
        // A successful save closes the dialog, so false is the answer of a save that went through
        // and true that of one that was refused.
        return RunDialog(dialog, [&] {
            TypeNewInvoice(dialog, vendorInvoice, lines);
            AnswerSearch(u"suppliername", u"Ice Co");
        });
    }
    // A dialog on the fixture day: the invoice picked, Delete Invoice clicked, then the further steps;
    // answers the state right after the deletion.
    std::vector<std::string> DeleteInvoice(const juxString& invoiceNo,
                                           const std::function<void()>& more = {}) {
        // The dialog lives only inside this helper; the further steps have to look it up among the
        // open dialogs. The reply to the confirmation must be set with AnswerQuestions before the
        // call.
        App_StorePurchases dialog;
        dialog.SetDate(kStationDay);
        std::vector<std::string> state;
        // The dialog is expected to stay open whether the deletion is confirmed, declined or
        // refused by the database.
        EXPECT_TRUE(RunDialog(dialog, [&] {
            EditInvoice(dialog, invoiceNo);
            ClickCaption(dialog, u"Delete Invoice");
            // Queued right behind the click, so the state is copied before any further step can
            // change the screen.
            Step([&] { state = State(dialog); });
            // An empty std::function tests as false here; calling it would throw.
            if (more) {
                more();
            }
        }));
        return state;
    }
    // What the user sees of the dialog's state, one line each.
    std::vector<std::string> State(App_StorePurchases& dialog) {
        auto enabled = [](const juxComponent& control) {
            return std::string(control.IsEnabled() != 0 ? "on" : "off");
        };
        // The first five entries have fixed places, and tests index into them: state[0] holds the
        // on/off flags and state[3] the invoice number. A new entry belongs behind them, or those
        // tests must change too.
        std::vector<std::string> state = {
            "entry " + enabled(dialog.GetGrid()) + " save " + enabled(dialog.GetSaveButton()) +
                " vendor invoice " + enabled(dialog.GetVendorInvoiceField()) + " delete " +
                enabled(dialog.GetDeleteInvoiceButton()) + " number field " +
                enabled(dialog.GetInvoiceNumberField()),
            "caption " + dialog.GetGrid().GetCaption().ToUtf8(),
            "date " + dialog.GetDateLabel().GetText().ToUtf8(),
            "number " + dialog.GetInvoiceNumberField().GetText().ToUtf8(),
            "vendor invoice " + dialog.GetVendorInvoiceField().GetText().ToUtf8(),
        };
        // The grid's lines come last because their number depends on the departments and products
        // on the screen.
        for (const std::string& line : Lines(dialog.GetGrid())) {
            state.push_back(line);
        }
        return state;
    }
};

// A department line reads "name|amount"; an item line is indented and reads "name|quantity|unit
// price|amount". These are the lines of the fixture's departments and products with no value
// entered.
const std::vector<std::string> kEmptyLines = {"Grocery|", "Beverages|", "  Coffee|||", "  Soda|||"};

// Takes the head by value, so the caller's list stays as it was and a braced list can be passed
// directly.
std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& lines) {
    head.insert(head.end(), lines.begin(), lines.end());
    return head;
}

// The dialog on the day after the fixture's: what each command leaves on the screen.
TEST_P(StorePurchasesTest, TheStatesOfTheDialog) {
    // The three sets of controls the dialog switches between. Delete is on only for an invoice
    // that is already stored, and the number field is off in all of them, since numbers are drawn
    // or loaded and not typed.
    const std::string idle = "entry off save off vendor invoice off delete off number field off";
    const std::string editing = "entry on save on vendor invoice on delete off number field off";
    const std::string stored = "entry on save on vendor invoice on delete on number field off";
    // The dialog is opened on 6 March, yet the date shown is the invoice's own, 5 March. Coffee's
    // amount is 10 times 0.90, that is 9.00.
    const std::vector<std::string> invoice5002 = {
        stored,
        "caption Store Purchases from Invoice# 5002",
        "date 03/05/2024",
        "number 5002",
        "vendor invoice V-5002",
        "Grocery|30.00",
        "Beverages|",
        "  Coffee|10|0.90|9.00",
        "  Soda|||",
    };
    struct Case {
        const char* name;
        // The function queues the case's commands. The state is read in one more step behind them,
        // when they have all taken effect.
        std::function<void(App_StorePurchases&)> steps;
        std::vector<std::string> state;
    };
    const Case cases[] = {
        {"right after opening", [](App_StorePurchases&) {},
         With({idle, "caption Store Purchases", "date 03/06/2024", "number ", "vendor invoice "},
              kEmptyLines)},
        {"New Invoice", [this](App_StorePurchases& dialog) { ClickCaption(dialog, u"New Invoice"); },
         With({editing, "caption Store Purchases", "date 03/06/2024", "number ", "vendor invoice "},
              kEmptyLines)},
        {"Edit Invoice with the pick of 5002",
         [this](App_StorePurchases& dialog) { EditInvoice(dialog, u"5002"); }, invoice5002},
        {"Edit Invoice cancelled",
         [this](App_StorePurchases& dialog) {
             ClickCaption(dialog, u"Edit Invoice");
             AnswerSearch(u"identityinvoiceno", juxString());
         },
         With({idle, "caption Store Purchases", "date 03/06/2024", "number ", "vendor invoice "},
              kEmptyLines)},
        {"New Invoice after a load: emptied, the dashboard's day, the caption kept",
         [this](App_StorePurchases& dialog) {
             // The load comes first so that there is something to empty: number, vendor invoice
             // and lines must go and the date must return to the dialog's day, while the caption
             // still names 5002.
             EditInvoice(dialog, u"5002");
             ClickCaption(dialog, u"New Invoice");
         },
         With({editing, "caption Store Purchases from Invoice# 5002", "date 03/06/2024", "number ",
               "vendor invoice "},
              kEmptyLines)},
        {"an invoice without a header: the new caption and the emptied grid, nothing else",
         [this](App_StorePurchases& dialog) {
             EditInvoice(dialog, u"5002");
             // LoadInvoice is called directly because the number has no header that the search
             // could offer. It is queued as a step so that it runs after 5002 has been loaded,
             // whose date, number and vendor invoice must then remain.
             Step([&dialog] { dialog.LoadInvoice(u"9999"); });
         },
         With({stored, "caption Store Purchases from Invoice# 9999", "date 03/05/2024", "number 5002",
               "vendor invoice V-5002"},
              kEmptyLines)},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // A new dialog for each case, so no case inherits what an earlier one loaded.
        App_StorePurchases dialog;
        dialog.SetDate(kOtherDay);
        std::vector<std::string> state;
        EXPECT_TRUE(RunDialog(dialog, [&] {
            entry.steps(dialog);
            Step([&] { state = State(dialog); });
        }));
        EXPECT_EQ(state, entry.state);
        EXPECT_TRUE(BoxLines().empty());
    }
}

TEST_P(StorePurchasesTest, TheDialogOpensWithItsTitleButtonsAndLabels) {
    App_StorePurchases dialog;
    dialog.SetDate(kStationDay);
    // Copied before the dialog opens, so the comparison at the end covers the opening and the load
    // as well as the Cancel.
    const std::vector<std::string> before = BothTables();
    const bool open = RunDialog(dialog, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(juxString(info.title), juxString(u"Store Purchases"));
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 900);
            // At 700 the height lies under the window layer's limit of 730 pixels, so it arrives
            // uncut.
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 700);
            struct Button {
                juxButton* button;
                const char16_t* image;
                int command;
            };
            // Ties each button to its picture and its command number, so two buttons with swapped
            // commands fail here even if their pictures are right.
            for (const Button& button : {Button{&dialog.GetSaveButton(), u"save.gif", 1},
                                         Button{&dialog.GetCancelButton(), u"cancel.gif", 2},
                                         Button{&dialog.GetNewInvoiceButton(), u"invoice_new.gif", 3},
                                         Button{&dialog.GetEditInvoiceButton(), u"invoice_edit.gif", 4},
                                         Button{&dialog.GetDeleteInvoiceButton(), u"invoice_void.gif", 5}}) {
                EXPECT_EQ(button.button->GetImage(), juxString(kImages) + u"/" + button.image);
                EXPECT_EQ(button.button->GetCommandId(), button.command);
            }
            // Filled by GetForegroundColor and used for both labels in turn: blue for the date
            // caption, red for the message label.
            juxColor color;
            dialog.GetDateCaption().GetForegroundColor(color);
            EXPECT_EQ(color, juxColor(0, 0, 255));
            dialog.GetMessageLabel().GetForegroundColor(color);
            EXPECT_EQ(color, juxColor(255, 0, 0));
        });
        EditInvoice(dialog, u"5002");
        // Changes Grocery from the stored 30.00 to 99, so that Cancel has an unsaved value to
        // throw away.
        TypeDepartment(dialog, dialog.GetGrid(), u"10", u"99");
        ClickCaption(dialog, u"Cancel");
    });
    EXPECT_FALSE(open) << "Cancel closes";
    EXPECT_EQ(BothTables(), before) << "and saves nothing";
    EXPECT_TRUE(BoxLines().empty());
}

// A new invoice that does not pass: the boxes in order, and nothing written, no number drawn.
TEST_P(StorePurchasesTest, ANewInvoiceIsCheckedBeforeTheVendorIsAskedAndANumberDrawn) {
    struct Case {
        const char* name;
        std::u16string vendorInvoice;
        std::vector<TypedStoreLine> lines;
        // The answer to the vendor search: a vendor's name, "" for its Cancel; null when it must not open.
        const char16_t* vendor;
        // False takes the counter away before the save, so that drawing a number fails.
        bool counterRow;
        std::vector<std::string> boxes;
    };
    // Together the cases show the order of the checks: entries that are not numbers, then the
    // vendor invoice number and incomplete lines, then the vendor search, then the draw. The lone
    // point also lacks a vendor invoice number, yet only its own box appears.
    const Case cases[] = {
        {"no vendor invoice number",
         u"",
         {{u"10", u"40"}},
         nullptr,
         true,
         {"Invalid Vendor Invoice#: Please enter the invoice# on the original invoice", kSaveError}},
        {"a unit price without a quantity",
         u"A-17",
         {{u"10", u"40"}, {u"101", u"", u"2"}},
         nullptr,
         true,
         {"Missing value: The quantity is missing for item Coffee", kSaveError}},
        {"a quantity without a unit price",
         u"A-17",
         {{u"101", u"3", u""}},
         nullptr,
         true,
         {"Missing value: The unit price is missing for item Coffee", kSaveError}},
        {"a lone point as a unit price: its own box only, before any other check",
         u"",
         {{u"101", u"2", u"."}},
         nullptr,
         true,
         {"Invalid entry: Coffee Unit Price must be a number."}},
        {"the vendor search cancelled",
         u"A-17",
         {{u"10", u"40"}},
         u"",
         true,
         {"No vendor selected!: You must select a vendor before you can save this new invoice!", kSaveError}},
        {"a counter that cannot be read",
         u"A-17",
         {{u"10", u"40"}},
         u"Ice Co",
         false,
         {"Database Error: Error generating a new invoice#!", kSaveError}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The list of boxes goes on growing over the whole test, so it is emptied for each case.
        m_scope->boxes.clear();
        if (!entry.counterRow) {
            // Renames the counter's row instead of deleting it. The rename is not undone, so the
            // case that asks for it has to stay the last one.
            SetColumn(kIdentityKeysTable, u"keyname", App_StorePurchases::kCounter, u"keyname", u"RETIRED");
        }
        // Both copies are taken after the rename, which is therefore not mistaken for a write of
        // the dialog. In that case the counter reads as empty before and after.
        const std::vector<std::string> before = BothTables();
        const std::string counter = Counter();
        App_StorePurchases dialog;
        dialog.SetDate(kStationDay);
        std::string number;
        EXPECT_TRUE(RunDialog(dialog, [&] {
            TypeNewInvoice(dialog, entry.vendorInvoice, entry.lines);
            // An answer is queued only where the search is expected. Null and an empty name
            // differ: the first means that no search opens, the second that it opens and is
            // cancelled.
            if (entry.vendor != nullptr) {
                AnswerSearch(u"suppliername", entry.vendor);
            }
            // Read while the dialog is still open after the failed save: the number field must not
            // show a number that was not drawn.
            Step([&] { number = dialog.GetInvoiceNumberField().GetText().ToUtf8(); });
        }));
        EXPECT_EQ(BoxLines(), entry.boxes);
        EXPECT_EQ(BothTables(), before) << "nothing written";
        EXPECT_EQ(Counter(), counter) << "no number drawn";
        EXPECT_EQ(number, "");
    }
}

TEST_P(StorePurchasesTest, WithoutADayTheSaveSaysSo) {
    // SetDate is left out on purpose for this check. The missing day is reported before the vendor
    // is asked, so no answer to a search is queued.
    App_StorePurchases dialog;
    const std::vector<std::string> before = BothTables();
    EXPECT_TRUE(RunDialog(dialog, [&] { TypeNewInvoice(dialog, u"A-17", {{u"10", u"40"}}); }));
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Invalid date: Date not set!", kSaveError}));
    EXPECT_EQ(BothTables(), before);
    EXPECT_EQ(Counter(), "6000");
}

// What the lines show is what the invoice stores: letters and a point in a quantity and a third decimal
// in a price or an amount are refused as they are typed.
TEST_P(StorePurchasesTest, ANewInvoiceStoresWhatItsLinesShow) {
    App_StorePurchases dialog;
    dialog.SetDate(kOtherDay);
    std::vector<std::string> lines;
    EXPECT_FALSE(RunDialog(dialog, [&] {
        ClickCaption(dialog, u"New Invoice");
        TypeOver(dialog, dialog.GetVendorInvoiceField(), u"A-18");
        // The third decimal is refused, so 12.345 becomes 12.34 and 0.955 becomes 0.95, cut and
        // not rounded. Of "2.5 cases" only the digits get in, which makes 25. The amount is then
        // 25 times 0.95, that is 23.75.
        TypeLines(dialog, dialog.GetGrid(), {{u"10", u"12.345"}, {u"101", u"2.5 cases", u"0.955"}});
        // Copied before Save, so that the shown lines and the stored rows can be checked against
        // the same figures separately.
        Step([&] { lines = Lines(dialog.GetGrid()); });
        ClickCaption(dialog, u"Save");
        AnswerSearch(u"suppliername", u"Ice Co");
    }));
    EXPECT_EQ(lines, (std::vector<std::string>{"Grocery|12.34", "Beverages|", "  Coffee|25|0.95|23.75", "  Soda|||"}));
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(LinesOf("6001"),
              (std::vector<std::string>{"20240306|10||||12.34|Y", "20240306||101|25|0.95|23.75|N"}));
}

// These screen and checking tests run on the file backends only; the saving tests further down
// have suites of their own with more backends.
INSTANTIATE_TEST_SUITE_P(Backends, StorePurchasesTest, JUX_STATION_FILE_BACKENDS, StationBackendName);

// Saving, loading and deleting, once more on the MariaDB test server.
class StorePurchasesSaveTest : public StorePurchasesTest {};

TEST_P(StorePurchasesSaveTest, ANewInvoiceGetsAHeaderAndOneRowPerLineWithAValue) {
    App_StorePurchases dialog;
    dialog.SetDate(kOtherDay);
    // Soda is typed with quantity 0 and price 0 and must leave no row, so three typed lines give
    // two stored ones. Coffee stores 3 times 2.00, that is 6.00, although it was typed last.
    EXPECT_FALSE(
        SaveNewInvoice(dialog, u"A-17", {{u"10", u"40"}, {u"102", u"0", u"0"}, {u"101", u"3", u"2"}}))
        << "the dialog closes";
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(Counter(), "6001");
    // The new header carries the dialog's day, the drawn number, vendor 7 and employee 12. The
    // header of 5002 still has no employee, which shows that the save did not touch it.
    EXPECT_EQ(Headers(), (std::vector<std::string>{"20240305|5002|7|V-5002|", "20240306|6001|7|A-17|12"}));
    EXPECT_EQ(LinesOf("6001"),
              (std::vector<std::string>{"20240306|10||||40.00|Y", "20240306||101|3|2.00|6.00|N"}));
    EXPECT_EQ(dialog.GetVendorNumber(), juxString(u"7"));
}

// A stored invoice of four lines (Grocery 30, Coffee 10 at 0.90, Soda 2 at 1.25, Tea 1 at 4) edited
// under another user on another dashboard day.
class StorePurchasesEditTest : public StorePurchasesSaveTest {
  protected:
    void SetUp() override {
        StorePurchasesSaveTest::SetUp();
        // The guard is repeated at this level because the return in the parent's SetUp does not
        // end this one.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The product is added so that its stored line has a line on the screen; the test that
        // deactivates it takes this away again.
        AddProduct(u"103", u"Tea", u"20");
        AddDayRow(App_StorePurchases::kLinesTable, {{u"identityinvoiceno", u"5002"},
                                                    {u"identityitemno", u"102"},
                                                    {u"quantity", u"2"},
                                                    {u"unitprice", u"1.25"},
                                                    {u"amount", u"2.50"},
                                                    {u"isDepartment", u"N"}});
        // The price "4" and the small "n" differ from what a save writes, "4.00" and "N". A row
        // that was rewritten can thus be told from one that was left alone.
        AddDayRow(App_StorePurchases::kLinesTable, {{u"identityinvoiceno", u"5002"},
                                                    {u"identityitemno", u"103"},
                                                    {u"quantity", u"1"},
                                                    {u"unitprice", u"4"},
                                                    {u"amount", u"4.00"},
                                                    {u"isDepartment", u"n"}});
        // The header of 5002 starts without an employee, so a 14 in that column proves that the
        // edit wrote it.
        g_theApp().SetCurrentUser(u"14", u"Sam Hill");
    }
    // 5002 picked on the other day, the vendor invoice number typed over, the lines typed, Save.
    bool EditAndSave(const std::u16string& vendorInvoice, const std::vector<TypedStoreLine>& lines) {
        App_StorePurchases dialog;
        // Opened on another day than the invoice's, so a save that put the dialog's day into the
        // header or the lines would show up as 20240306.
        dialog.SetDate(kOtherDay);
        return RunDialog(dialog, [&] {
            EditInvoice(dialog, u"5002");
            TypeOver(dialog, dialog.GetVendorInvoiceField(), vendorInvoice);
            TypeLines(dialog, dialog.GetGrid(), lines);
            ClickCaption(dialog, u"Save");
        });
    }
};

TEST_P(StorePurchasesEditTest, FourLinesSavedAsTwoKeepTwoRowsAndTheInvoiceItsVendorNumberAndDate) {
    // Emptying quantity and price removes a line, here Coffee and Soda. Grocery is not typed and
    // keeps its 30.00, and Tea becomes 6 times 3.50, that is 21.00.
    EXPECT_FALSE(EditAndSave(u"V-9", {{u"101", u"", u""}, {u"102", u"", u""}, {u"103", u"6", u"3.5"}}));
    EXPECT_TRUE(BoxLines().empty());
    // The vendor invoice number and the employee are new; the date, the number and vendor 7 are
    // the stored ones, and no vendor search has to be answered.
    EXPECT_EQ(Headers(), std::vector<std::string>{"20240305|5002|7|V-9|14"});
    EXPECT_EQ(LinesOf("5002"),
              (std::vector<std::string>{"20240305|10||||30.00|Y", "20240305||103|6|3.50|21.00|N"}));
    EXPECT_EQ(Counter(), "6000") << "a stored invoice draws no number";
}

TEST_P(StorePurchasesEditTest, SavedWithoutAnyValueItKeepsItsHeaderAndLosesItsLines) {
    // All four lines are emptied. Saving such an invoice raises no box and closes the dialog, and
    // the header is still updated with employee 14.
    EXPECT_FALSE(
        EditAndSave(u"V-5002", {{u"10", u""}, {u"101", u"", u""}, {u"102", u"", u""}, {u"103", u"", u""}}));
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(Headers(), std::vector<std::string>{"20240305|5002|7|V-5002|14"});
    EXPECT_TRUE(LinesOf("5002").empty());
}

// A line whose product was deactivated since has no line on the screen: a re-save keeps it as stored.
TEST_P(StorePurchasesEditTest, ALineOfAProductDeactivatedSinceSurvivesAResave) {
    Deactivate(u"inventory", u"identityitemno", u"103");
    std::vector<std::string> kept;
    for (const std::string& row : WholeTable(App_StorePurchases::kLinesTable)) {
        // The rows of WholeTable name each column, so the product is found by
        // "identityitemno=103|". The closing bar keeps longer numbers that start with 103 from
        // matching.
        if (row.find("identityitemno=103|") != std::string::npos) {
            kept.push_back(row);
        }
    }
    // Makes sure there is a row to lose. Without it, two empty lists would compare as equal at the
    // end and the test would prove nothing.
    ASSERT_EQ(kept.size(), 1u);
    // Changes one visible line, empties another and leaves Coffee alone, so the save has to
    // update, remove and keep rows around the hidden one.
    EXPECT_FALSE(EditAndSave(u"V-5002", {{u"10", u"35"}, {u"102", u"", u""}}));
    EXPECT_EQ(LinesOf("5002"),
              (std::vector<std::string>{"20240305|10||||35.00|Y", "20240305||101|10|0.90|9.00|N",
                                        "20240305||103|1|4|4.00|n"}));
    std::vector<std::string> after;
    for (const std::string& row : WholeTable(App_StorePurchases::kLinesTable)) {
        if (row.find("identityitemno=103|") != std::string::npos) {
            after.push_back(row);
        }
    }
    // Compares all columns of the row, not just those that LinesOf picks.
    EXPECT_EQ(after, kept);
}

TEST_P(StorePurchasesSaveTest, DeleteAsksThenRemovesTheLinesAndTheHeader) {
    AnswerQuestions(kAnswerNo);
    const std::vector<std::string> before = BothTables();
    std::vector<std::string> state = DeleteInvoice(u"5002");
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Confirm deletion: Delete current invoice?"});
    EXPECT_EQ(BothTables(), before) << "No keeps everything";
    // The check on the size comes before the index below, which would otherwise read past the end
    // of a short list.
    ASSERT_GE(state.size(), 4u);
    EXPECT_EQ(state[3], "number 5002") << "and the invoice loaded";

    // Drops the question recorded in the first run, so the comparison below sees the second run's
    // question alone.
    m_scope->boxes.clear();
    AnswerQuestions(kAnswerYes);
    std::vector<std::string> listed;
    state = DeleteInvoice(u"5002", [&] {
        Step([&] {
            // The dialog is a local of DeleteInvoice and cannot be reached from here, so it is
            // looked up among the open ones.
            App_StorePurchases* dialog = FindOpenDialog<App_StorePurchases>(P());
            ASSERT_NE(dialog, nullptr);
            P().Advance(600);
            ClickControl(P(), *dialog, dialog->GetEditInvoiceButton());
        });
        Step([&] {
            auto* search = FindOpenDialog<Shared_SearchDialog>(P());
            ASSERT_NE(search, nullptr);
            juxTable& grid = search->GetGrid();
            // Collects every number the search still offers. With the fixture's one invoice
            // deleted, the list has to stay empty.
            for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                juxString cell;
                grid.GetCellValue(row, u"identityinvoiceno", cell);
                listed.push_back(cell.Trim().ToUtf8());
            }
        });
        // Cancels the search that the click above opened, so that the run can end with the
        // purchases dialog alone.
        AnswerSearch(u"identityinvoiceno", juxString());
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Confirm deletion: Delete current invoice?"});
    EXPECT_TRUE(Headers().empty());
    EXPECT_TRUE(LinesOf("5002").empty());
    EXPECT_TRUE(listed.empty()) << "the invoice can no longer be picked";
    // After a deletion the controls are off and number, vendor invoice and lines are empty, but
    // the caption and the date still show those of the deleted invoice.
    EXPECT_EQ(state, With({"entry off save off vendor invoice off delete off number field off",
                           "caption Store Purchases from Invoice# 5002", "date 03/05/2024", "number ",
                           "vendor invoice "},
                          kEmptyLines));
    App_GasStationMain dashboard;
    // The dashboard reads the day anew, and its list must look as it does on a day without any
    // purchases.
    dashboard.LoadStorePurchases(kStationDay);
    EXPECT_EQ(ViewOf(dashboard.GetStorePurchasesList()), EmptyDayView()[3]);
}

// The derived suites have to be instantiated separately, since GoogleTest does not carry an
// instantiation over from the parent suite.
INSTANTIATE_TEST_SUITE_P(Backends, StorePurchasesSaveTest, JUX_STATION_BACKENDS, StationBackendName);
INSTANTIATE_TEST_SUITE_P(Backends, StorePurchasesEditTest, JUX_STATION_BACKENDS, StationBackendName);

// Only an SQL trigger refuses a write-back.
class StorePurchasesRefusedTest : public StorePurchasesTest {};

// The header is written, its lines are refused: the number stays on the screen, and the second Save
// updates that header and writes the lines without drawing another number.
TEST_P(StorePurchasesRefusedTest, AfterRefusedLinesASecondSaveWritesThemUnderTheSameNumber) {
    // Only the lines table refuses, so the save gets past the header and fails halfway. Both kinds
    // of write are named, so neither a new nor a changed row gets through.
    RefuseWrites(App_StorePurchases::kLinesTable, {u"insert", u"update"});
    App_StorePurchases dialog;
    dialog.SetDate(kStationDay);
    std::vector<std::string> boxes;
    std::string number;
    std::vector<std::string> headers;
    const bool open = RunDialog(dialog, [&] {
        TypeNewInvoice(dialog, u"A-17", {{u"10", u"40"}, {u"101", u"3", u"2"}});
        AnswerSearch(u"suppliername", u"Ice Co");
        // Runs while the dialog is still open after the failed save. It copies boxes, number and
        // headers first, then lifts the refusal so that the second Save can succeed.
        Step([&] {
            boxes = BoxLines();
            number = dialog.GetInvoiceNumberField().GetText().ToUtf8();
            headers = Headers();
            AllowWrites();
        });
        // The changed vendor invoice number makes the second write of the header visible: the same
        // 6001 goes from A-17 to A-18. No further vendor search is answered, as the invoice
        // already has its vendor.
        TypeOver(dialog, dialog.GetVendorInvoiceField(), u"A-18");
        ClickCaption(dialog, u"Save");
    });
    EXPECT_FALSE(open) << "the second Save closes";
    EXPECT_EQ(boxes, std::vector<std::string>{kSaveError});
    EXPECT_EQ(number, "6001");
    EXPECT_EQ(headers, (std::vector<std::string>{"20240305|5002|7|V-5002|", "20240305|6001|7|A-17|12"}));
    EXPECT_EQ(Headers(), (std::vector<std::string>{"20240305|5002|7|V-5002|", "20240305|6001|7|A-18|12"}));
    EXPECT_EQ(LinesOf("6001"),
              (std::vector<std::string>{"20240305|10||||40.00|Y", "20240305||101|3|2.00|6.00|N"}));
    EXPECT_EQ(Counter(), "6001");
}

// A refused header write-back on a new invoice: no header, no lines, and the number once drawn is spent.
TEST_P(StorePurchasesRefusedTest, ARefusedHeaderWritesNoLines) {
    // Refusing the header stops the save at its first write, after the number has been drawn from
    // the counter.
    RefuseWrites(App_StorePurchases::kHeaderTable, {u"insert", u"update"});
    const std::vector<std::string> before = BothTables();
    App_StorePurchases dialog;
    dialog.SetDate(kStationDay);
    EXPECT_TRUE(SaveNewInvoice(dialog, u"A-17", {{u"10", u"40"}}));
    EXPECT_EQ(BoxLines(),
              (std::vector<std::string>{"Database Error: Error saving the invoice!", kSaveError}));
    EXPECT_EQ(BothTables(), before);
    // The number field stays empty although the counter has moved on, so the refused invoice does
    // not pass for a stored one. A later save would have to draw again.
    EXPECT_EQ(dialog.GetInvoiceNumberField().GetText(), juxString());
    EXPECT_EQ(Counter(), "6001");
}

// Delete with one table's deletions refused: nothing is orphaned, the error shows and the invoice stays
// loaded, so Delete can be repeated.
TEST_P(StorePurchasesRefusedTest, ARefusedDeletionKeepsTheInvoiceLoaded) {
    struct Case {
        const char* name;
        const char16_t* refused;
        std::vector<std::string> headers;
        size_t lines;
    };
    // The two outcomes show the order of deletion: lines first, header last. A refusal can
    // therefore leave a header without lines, but no lines without their header.
    const Case cases[] = {
        {"the header refused: the lines are gone, the header stays",
         App_StorePurchases::kHeaderTable,
         {"20240305|5002|7|V-5002|"},
         0},
        {"the lines refused: nothing is lost",
         App_StorePurchases::kLinesTable,
         {"20240305|5002|7|V-5002|"},
         2},
    };
    AnswerQuestions(kAnswerYes);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The first case loses its lines, so the day is closed and opened anew to give the next
        // case both of them again.
        Close();
        std::string why;
        bool serverMissing = false;
        ASSERT_TRUE(Open(GetParam(), why, serverMissing)) << why;
        // SetUp does not run again between the cases, so the vendor invoice number it gives 5002
        // is set here once more.
        SetColumn(App_StorePurchases::kHeaderTable, u"identityinvoiceno", u"5002", u"supplier_invoiceno",
                  u"V-5002");
        m_scope->boxes.clear();
        // Update is refused along with delete, so the table cannot be changed by either route
        // during the deletion.
        RefuseWrites(entry.refused, {u"delete", u"update"});
        const std::vector<std::string> state = DeleteInvoice(u"5002");
        AllowWrites();
        EXPECT_EQ(BoxLines(),
                  (std::vector<std::string>{"Confirm deletion: Delete current invoice?", kSaveError}));
        EXPECT_EQ(Headers(), entry.headers);
        EXPECT_EQ(LinesOf("5002").size(), entry.lines);
        ASSERT_GE(state.size(), 4u);
        // The same flags as after a load. With Delete still on and the number in its place, the
        // command can be given again.
        EXPECT_EQ(state[0], "entry on save on vendor invoice on delete on number field off");
        EXPECT_EQ(state[3], "number 5002");
    }
}

INSTANTIATE_TEST_SUITE_P(Sqlite, StorePurchasesRefusedTest, ::testing::Values(juxDatabase::TypeSqlite),
                         StationBackendName);

// Store purchase invoices and sales invoices of another workstation draw from one counter.
class StorePurchasesSharedCounterTest : public StorePurchasesTest {};

TEST_P(StorePurchasesSharedCounterTest, PurchaseAndSalesInvoicesOfTwoConnectionsNeverShareANumber) {
    // A connection of its own to the same server plays the other workstation, so the two sides
    // share nothing but the database.
    juxDbSQL second;
    ASSERT_EQ(m_env->Server().Open(second), 1);
    std::vector<std::string> drawn;
    for (int round = 0; round < 2; ++round) {
        App_StorePurchases dialog;
        dialog.SetDate(kStationDay);
        // Each save must close its dialog before the other side draws, so the draws alternate:
        // purchase, sale, purchase, sale.
        EXPECT_FALSE(SaveNewInvoice(dialog, round == 0 ? u"A-0" : u"A-1", {{u"10", u"5"}}));
        drawn.push_back(dialog.GetInvoiceNumberField().GetText().ToUtf8());
        juxString sales;
        // Draws straight through the shared function with the same counter name, without storing a
        // sales invoice. The result 1 means success.
        ASSERT_EQ(NextIdentityValue(second, App_StorePurchases::kCounter, sales), 1);
        drawn.push_back(sales.ToUtf8());
    }
    second.CloseDatabase();
    // Purchases get 6001 and 6003, the other connection 6002 and 6004. A counter value cached on
    // either side would show here as a repeated number.
    EXPECT_EQ(drawn, (std::vector<std::string>{"6001", "6002", "6003", "6004"}));
    EXPECT_EQ(Headers(), (std::vector<std::string>{"20240305|5002|7|V-5002|", "20240305|6001|7|A-0|12",
                                                   "20240305|6003|7|A-1|12"}));
    EXPECT_TRUE(BoxLines().empty());
}

// Runs on MariaDB alone, because the test opens its second connection through the fixture's
// server.
INSTANTIATE_TEST_SUITE_P(MariaDb, StorePurchasesSharedCounterTest,
                         ::testing::Values(juxDatabase::TypeMariaDb), StationBackendName);

} // namespace
