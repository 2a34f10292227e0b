// The global settings dialog driven as a user would over real tables: the right it asks for, the
// defaults of a database without the row, what Save stores and hands to the application object, the
// hidden flags carried through, the checks of Save in their order, the payment-deletion box and a
// failed write.
#include "shell/setup/Shared_SystemSetup.h"

#include "SetupScreenFixture.h"
#include "db/juxApplicationDatabase.h"
#include "tests/ui/window/SurfaceFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Three views of the same settings are compared here: the panel's controls, the stored row read
// through Stored, and what the application object returns from LoadGeneralSetup. A test that needs
// known values calls StoreSetupRow before it opens the dialog; without that call the dialog starts
// from its defaults.
class SystemSetupTest : public SetupScreenTest {
  protected:
    void SetUp() override {
        SetupScreenTest::SetUp();
        // A fatal failure or a skip in the base SetUp ends only that function, so it has to be
        // asked about here before anything is built on it.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The application object gets its settings through this reader, so it has to be in place
        // before a dialog opens or LoadGeneralSetup is called.
        juxApplication::SetGeneralSetupReader(&ReadGeneralSetupRow);
        LogIn({&UserRights::OtherSetups});
    }
    // The reader is set on the class and not on an object, so it would stay in force for later
    // tests. It is taken away first, before the base fixture is torn down. GoogleTest calls
    // TearDown even when SetUp has failed.
    void TearDown() override {
        juxApplication::SetGeneralSetupReader({});
        SetupScreenTest::TearDown();
    }
    // A stored row as a station that used the screen before would have it.
    void StoreSetupRow() {
        // The values pass all checks of Save, so a test can break one of them and know which check
        // answers. The empty start minute is read as zero, so the grid shows 8 and nothing as
        // "08:00". The two flags autoshipinvoices and useStandardDialogs are set to Y so that a
        // save that lost them would show.
        AddRow(kGeneralSetupTable, {{u"starthour", u"8"},
                                    {u"startminute", u""},
                                    {u"endhour", u"17"},
                                    {u"endminute", u"45"},
                                    {u"dateformatpart1", u"MONTH"},
                                    {u"dateformatpart2", u"DAY"},
                                    {u"dateformatpart3", u"YEAR"},
                                    {u"telephoneformat", u"###-###-####"},
                                    {u"currencyname", u"Dollar"},
                                    {u"currencysymbol", u"$"},
                                    {u"weeksPerSchedule", u"2"},
                                    {u"autoshipinvoices", u"Y"},
                                    {u"useStandardDialogs", u"Y"},
                                    {u"allowpaymentdeletion", u"N"},
                                    {u"employeePasswordRequired", u"Y"},
                                    {u"printerMarginsLeft", u"5"},
                                    {u"printerMarginsTop", u"5"},
                                    {u"printerMarginsRight", u"5"},
                                    {u"printerMarginsBottom", u"5"},
                                    {u"creditcardFeePercent", u"2.5"},
                                    {u"creditcardApplyeFee", u"N"},
                                    {u"invoicenote", u"Thank you"},
                                    {u"isActive", u"Y"}});
    }
    // Reads the table itself, past the dialog and the application object, and joins the columns in
    // the order asked for.
    std::vector<std::string> Stored(const std::vector<juxString>& columns) {
        return Rows(kGeneralSetupTable, columns);
    }
    static std::vector<std::string> DatePartValues(shared_SystemSetupPanel& panel) {
        std::vector<std::string> values;
        for (int i = 0; i < 3; ++i) {
            values.push_back(panel.GetDatePart(i).GetSelectedValue().ToUtf8());
        }
        return values;
    }
    // Rows count from 0 while the day labels count from 1, so row 6 is "7-Sunday". The key names
    // the column; TypeIntoCell takes a column index instead.
    static juxString Cell(shared_SystemSetupPanel& panel, int64_t row, const char16_t* key) {
        juxString value;
        panel.GetHoursGrid().GetCellValue(row, key, value);
        return value;
    }
    // Clicks into the grid's cell of that row and column, then types text there.
    void TypeIntoCell(Shared_SystemSetup& dialog, int row, int column, const std::u16string& text) {
        // The row, the column and the text are captured by value because the step runs after this
        // function has returned.
        P().Then([this, &dialog, row, column, text] {
            juxTable& grid = dialog.GetPanel().GetHoursGrid();
            // The header gives the cell's horizontal place and the row its vertical one. Both are
            // read inside the step, when the dialog is up and the grid has been laid out, and the
            // click lands just inside the left edge at half the row's height.
            const juxRect cell = grid.GetColumns()[static_cast<size_t>(column)].headerCellRect;
            const juxRect line = grid.GetRowRects()[static_cast<size_t>(row)];
            P().Advance(600);
            P().Click(dialog.GetHandle(), cell.x + 3, line.y + line.height / 2);
            P().TypeText(text);
        });
    }
};

TEST_P(SystemSetupTest, WithoutTheRightTheDialogNeverShows) {
    // Replaces the login made in SetUp by one with two other rights, so that OtherSetups alone is
    // lacking.
    LogIn({&UserRights::SetupTaxcodes, &UserRights::SetupEmployees});
    Shared_SystemSetup dialog;
    // Starts at 0 so that a step that never ran could not pass for the expected single window.
    size_t windowsAtTheBox = 0;
    RunDialog(dialog, [&] { P().Then([&] { windowsAtTheBox = P().GetWindows().size(); }); });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Permission denied: No access allowed"});
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(windowsAtTheBox, 1u) << "only the frame was open once Show had returned";
    EXPECT_EQ(Counting().updates, 0);
}

// Nothing is stored beforehand, so what the panel shows are the defaults, and the untouched Save
// has to add the row and not update one.
TEST_P(SystemSetupTest, ADatabaseWithoutTheRowShowsTheDefaultsAndSaveAddsIt) {
    Shared_SystemSetup dialog;
    shared_SystemSetupPanel& panel = dialog.GetPanel();
    const bool open = RunDialog(dialog, [&] {
        P().Then([&] {
            const auto info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(info.title, u"Global Application Settings");
            // The bounds themselves are 924 by 561: 940 less 16 and 600 less 39.
            EXPECT_EQ(info.bounds.width + 16, 940);
            EXPECT_EQ(info.bounds.height + 39, 600);
            std::vector<std::string> items;
            // The combo box shows "Day" but carries the value "DAY". The texts are collected here;
            // DatePartValues below compares the values, which are what the table stores.
            for (int i = 0; i < panel.GetDatePart(0).GetItemCount(); ++i) {
                juxString text;
                juxString value;
                panel.GetDatePart(0).GetItem(i, text, value);
                items.push_back(text.ToUtf8());
            }
            EXPECT_EQ(items, (std::vector<std::string>{"Day", "Month", "Year"}));
            EXPECT_EQ(DatePartValues(panel), (std::vector<std::string>{"MONTH", "DAY", "YEAR"}));
            EXPECT_EQ(panel.GetTelephoneField().GetText(), u"(###) ###-####");
            EXPECT_EQ(panel.GetCurrencyNameField().GetText(), u"Dollar");
            EXPECT_EQ(panel.GetCurrencySymbolField().GetText(), u"$");
            EXPECT_EQ(panel.GetWeeksSpinner().GetValue(), u"1");
            for (int64_t row = 0; row < 7; ++row) {
                EXPECT_EQ(Cell(panel, row, u"starttime"), u"00:00") << row;
                EXPECT_EQ(Cell(panel, row, u"endtime"), u"00:00") << row;
            }
            EXPECT_EQ(Cell(panel, 6, u"dayofweek"), u"7-Sunday");
        });
        ClickCaption(dialog, u"Save");
    });
    EXPECT_FALSE(open) << "a successful save closes the dialog";
    EXPECT_TRUE(BoxLines().empty());
    // The grid shows 00:00 for a day without hours, yet the start hour and minute are stored
    // empty. That is why the expected row ends in two bars after the 1 for the weeks.
    EXPECT_EQ(Stored({u"dateformatpart1", u"dateformatpart2", u"dateformatpart3", u"telephoneformat",
                      u"currencyname", u"currencysymbol", u"weeksPerSchedule", u"starthour", u"startminute"}),
              std::vector<std::string>{"MONTH|DAY|YEAR|(###) ###-####|Dollar|$|1||"});
}

// Every label of the dialog, painted in the cell its layout gives it, keeps all of its ink (nothing cut at
// the cell's edge) and stands inside the dialog: "Ex. (###) ###-####" among them, whose cell ends at the
// settings' fill column.
TEST_P(SystemSetupTest, EveryLabelFitsItsCellAndTheDialog) {
    Shared_SystemSetup dialog;
    const bool open = RunDialog(dialog, [&] {
        P().Then([&] {
            const std::vector<juxLabel*> labels = ControlsOf<juxLabel>(dialog);
            // Makes sure that the label with the tightest cell is there at all; the loop below
            // would not notice if it were missing.
            ASSERT_NE(FindByCaption(dialog, u"Ex. (###) ###-####"), nullptr);
            for (juxLabel* label : labels) {
                const juxRect cell = label->GetBounds();
                SCOPED_TRACE(label->GetText().ToUtf8() + " in a cell " + std::to_string(cell.width) +
                             " wide");
                EXPECT_LE(cell.x + cell.width, dialog.GetClientWidth()) << "inside the dialog";
                // Ink: the pixels not of the label's background (its corner shows it) inside the cell's
                // right and bottom edges, which the drawing leaves out.
                auto ink = [label, &cell](int width) {
                    // Each call paints on a fresh surface, so the narrow and the wide drawing
                    // cannot mix.
                    TestSurface surface(width, cell.height);
                    label->Paint(&surface.Surface(), juxRect(0, 0, width, cell.height));
                    const juxColor background = surface.At(0, 0);
                    int count = 0;
                    for (int y = 0; y < cell.height - 1; ++y) {
                        for (int x = 0; x < width - 1; ++x) {
                            // The comparison counts as 1 or 0, so the sum is the number of inked
                            // pixels.
                            count += surface.At(x, y) != background;
                        }
                    }
                    return count;
                };
                // The same label is painted once at its cell's width and once 2000 wide, where
                // there is room to spare. Text cut at the edge would leave fewer inked pixels in
                // the first than in the second.
                EXPECT_EQ(ink(cell.width), ink(2000)) << "nothing of the text cut at the cell's edge";
            }
        });
    });
    EXPECT_TRUE(open);
}

TEST_P(SystemSetupTest, SaveStoresTheInputAndTheApplicationSeesItAtOnce) {
    StoreSetupRow();
    {
        // The inner scope destroys this dialog before the table and the application object are
        // read, so the values found there cannot come from its controls.
        Shared_SystemSetup dialog;
        shared_SystemSetupPanel& panel = dialog.GetPanel();
        RunDialog(dialog, [&] {
            P().Then([&] {
                EXPECT_EQ(Cell(panel, 0, u"starttime"), u"08:00");
                EXPECT_EQ(Cell(panel, 0, u"endtime"), u"17:45");
                EXPECT_EQ(panel.GetInvoiceNote().GetText(), u"Thank you");
                // For a moment parts 1 and 2 are both DAY. That raises no box, because the parts
                // are compared only when Save is clicked.
                panel.GetDatePart(0).SelectByValue(u"DAY");
                panel.GetDatePart(1).SelectByValue(u"MONTH");
                panel.GetDatePart(2).SelectByValue(u"YEAR");
                // Spinner 1 is the top margin. The 50 is stored as it stands, but the application
                // object gives back 20, and so does the dialog opened afterwards.
                panel.GetMarginSpinner(1).SetValue(u"50");
            });
            TypeInto(dialog, panel.GetCurrencyNameField(), u"Euro");
            TypeInto(dialog, panel.GetCurrencySymbolField(), u"E");
            // Column 1 of row 0 is Monday's start time. The typed "0930" is stored as hour 9 and
            // minute 30, without the leading zero, and comes back as "09:30".
            TypeIntoCell(dialog, 0, 1, u"0930");
            ClickCaption(dialog, u"Save");
        });
        EXPECT_EQ(BoxLines(), std::vector<std::string>{});
    }
    // The end time, the two hidden flags and the note were not touched and have to come through
    // the save unchanged.
    EXPECT_EQ(Stored({u"dateformatpart1", u"dateformatpart2", u"dateformatpart3", u"currencyname",
                      u"currencysymbol", u"starthour", u"startminute", u"endhour", u"endminute",
                      u"printerMarginsTop", u"autoshipinvoices", u"useStandardDialogs", u"invoicenote"}),
              std::vector<std::string>{"DAY|MONTH|YEAR|Euro|E|9|30|17|45|50|Y|Y|Thank you"});

    GeneralSetupInfo seen;
    // Asked without a new login or a restart: the saved values must already be in force.
    ASSERT_EQ(g_theApp().LoadGeneralSetup(seen), 1);
    EXPECT_EQ(seen.currencyname, u"Euro");
    EXPECT_EQ(seen.printerMarginsTop, u"20") << "the application holds margins to 20";
    EXPECT_EQ(seen.dateformatpart1, u"DAY");

    // A second dialog object has to find its values anew, so this checks the way back from storage
    // to the controls.
    Shared_SystemSetup again;
    RunDialog(again, [&] {
        P().Then([&] {
            shared_SystemSetupPanel& panel = again.GetPanel();
            EXPECT_EQ(DatePartValues(panel), (std::vector<std::string>{"DAY", "MONTH", "YEAR"}));
            EXPECT_EQ(Cell(panel, 0, u"starttime"), u"09:30");
            EXPECT_EQ(panel.GetMarginSpinner(1).GetValue(), u"20");
            EXPECT_EQ(panel.GetCurrencyNameField().GetText(), u"Euro");
        });
    });
}

// Each case changes one thing in an otherwise valid panel and expects either a single box or a
// completed save. The row is stored once, before the loop, so a case that goes through leaves its
// change for the next one to start from. A new passing case must therefore leave a row that can
// still be saved.
TEST_P(SystemSetupTest, SaveRefusesInTheOrderOfItsChecks) {
    StoreSetupRow();
    using Panel = shared_SystemSetupPanel;
    // Exactly at the limit of 255, so this note passes, while the one with a line break is one
    // character over.
    const std::u16string note255(255, u'n');
    // The date cases start from MONTH, DAY, YEAR: setting part 3 to DAY collides with part 2, and
    // the lower-case "month" still selects MONTH. The length cases go one past their limits: 21
    // for 20, 31 for 30, 11 for 10. The fee text of 21 digits is worth only 1, so it passes the
    // range and its length alone refuses it.
    const struct {
        const char* name;
        // A std::function, because the last case captures its note and so could not be held in a
        // plain function pointer.
        std::function<void(Panel&)> change;
        const char* box; // empty: the save goes through
    } cases[] = {
        {"no second part", [](Panel& p) { p.GetDatePart(1).SelectIndex(-1); },
         "Missing date format: Please select a valid date format"},
        {"parts 1 and 2", [](Panel& p) { p.GetDatePart(1).SelectByValue(u"month"); },
         "invalid date format: Date part1 cannot be the same as date part 2"},
        {"parts 1 and 3", [](Panel& p) { p.GetDatePart(2).SelectByValue(u"MONTH"); },
         "invalid date format: Date part1 cannot be the same as date part 3"},
        {"parts 2 and 3", [](Panel& p) { p.GetDatePart(2).SelectByValue(u"DAY"); },
         "invalid date format: Date part2 cannot be the same as date part 3"},
        {"no telephone mask", [](Panel& p) { p.GetTelephoneField().SetText(u""); },
         "invalid telephone format: Telephone format is not specified"},
        {"no currency name", [](Panel& p) { p.GetCurrencyNameField().SetText(u""); },
         "invalid currency name: Currency name is not specified"},
        {"no currency symbol", [](Panel& p) { p.GetCurrencySymbolField().SetText(u""); },
         "invalid currency symbol: Currency Symbol is not specified"},
        {"fee -1", [](Panel& p) { p.GetFeeField().SetText(u"-1"); },
         ": Additional Credit Card Fee Percentage cannot be over 50 percent"},
        {"fee 50.01", [](Panel& p) { p.GetFeeField().SetText(u"50.01"); },
         ": Additional Credit Card Fee Percentage cannot be over 50 percent"},
        {"mask of 21", [](Panel& p) { p.GetTelephoneField().SetText(u"(###) ###-#### x#####"); },
         "Invalid entry: Telephone Format is too long: at most 20 characters."},
        {"name of 31",
         [](Panel& p) { p.GetCurrencyNameField().SetText(juxString(std::u16string(31, u'e'))); },
         "Invalid entry: Currency Name is too long: at most 30 characters."},
        {"symbol of 11", [](Panel& p) { p.GetCurrencySymbolField().SetText(u"$$$$$$$$$$$"); },
         "Invalid entry: Currency Symbol is too long: at most 10 characters."},
        {"fee text of 21", [](Panel& p) { p.GetFeeField().SetText(u"000000000000000000001"); },
         "Invalid entry: Credit Card Fee % is too long: at most 20 characters."},
        {"note of 256 with a line break",
         [](Panel& p) {
             // The line break counts as two characters: 127 + 2 + 127 = 256.
             p.GetInvoiceNote().SetText(
                 juxString(std::u16string(127, u'a') + u"\r\n" + std::u16string(127, u'b')));
         },
         "Invalid entry: Invoice Note is too long: at most 255 characters."},
        {"blanks for a name", [](Panel& p) { p.GetCurrencyNameField().SetText(u"   "); }, ""},
        {"fee 0", [](Panel& p) { p.GetFeeField().SetText(u"0"); }, ""},
        {"fee 50", [](Panel& p) { p.GetFeeField().SetText(u"50"); }, ""},
        // Read as 0 it would pass the range: a fee that is no number is refused, naming the field.
        {"fee abc", [](Panel& p) { p.GetFeeField().SetText(u"abc"); },
         "Invalid entry: Credit Card Fee % must be a number."},
        {"fee 2.5%", [](Panel& p) { p.GetFeeField().SetText(u"2.5%"); },
         "Invalid entry: Credit Card Fee % must be a number."},
        {"fee empty", [](Panel& p) { p.GetFeeField().SetText(u""); }, ""},
        {"note of 255", [note255](Panel& p) { p.GetInvoiceNote().SetText(juxString(note255)); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes and counts are emptied for each case, so that one case cannot answer for another.
        Boxes().clear();
        Counting().ResetCounts();
        Shared_SystemSetup dialog;
        const bool open = RunDialog(dialog, [&] {
            // Queued, so the change is made on the open dialog, over the values it has loaded, and
            // before Save is clicked.
            P().Then([&] { c.change(dialog.GetPanel()); });
            ClickCaption(dialog, u"Save");
        });
        if (std::string(c.box).empty()) {
            EXPECT_TRUE(BoxLines().empty());
            EXPECT_FALSE(open);
            // One update and a closed dialog mark a completed save; a refused one keeps the dialog
            // open for the user to correct the entry.
            EXPECT_EQ(Counting().updates, 1);
        } else {
            EXPECT_EQ(BoxLines(), std::vector<std::string>{c.box});
            EXPECT_TRUE(open);
            EXPECT_EQ(Counting().updates, 0) << "nothing is written";
        }
    }
}

// The stored flag is N, so the first click ticks the box and raises the message, while the second
// clears it and raises nothing. Neither click saves.
TEST_P(SystemSetupTest, TickingPaymentDeletionWarnsOnce) {
    StoreSetupRow();
    Shared_SystemSetup dialog;
    RunDialog(dialog, [&] {
        ClickCaption(dialog, u"Allow Deletion of Payments");
        ClickCaption(dialog, u"Allow Deletion of Payments");
    });
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Information);
    EXPECT_EQ(Boxes()[0].title, u"Warning");
    EXPECT_TRUE(Boxes()[0].text.StartsWith(u"Even though this flag is now checked", 1));
}

TEST_P(SystemSetupTest, AFailedWriteKeepsTheDialogOpenAndTheApplicationUnchanged) {
    StoreSetupRow();
    Shared_SystemSetup dialog;
    const bool open = RunDialog(dialog, [&] {
        // The fault is switched on only when the dialog is up, so it meets the write of Save and
        // not the opening.
        P().Then([this] { Counting().failUpdates = true; });
        TypeInto(dialog, dialog.GetPanel().GetCurrencyNameField(), u"Euro");
        ClickCaption(dialog, u"Save");
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Error: Error saving information"});
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Warning);
    // After the failed write both sides are asked: the application object and the table must still
    // agree on "Dollar", although the dialog still holds "Euro".
    GeneralSetupInfo seen;
    ASSERT_EQ(g_theApp().LoadGeneralSetup(seen), 1);
    EXPECT_EQ(seen.currencyname, u"Dollar");
    EXPECT_EQ(Stored({u"currencyname"}), std::vector<std::string>{"Dollar"});
}

// Runs the tests of this fixture once for each backend in the list, with EmployeeBackendName
// supplying the suffix that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Backends, SystemSetupTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

} // namespace
