// The sales report dialog over the report fixture on the record file and SQLite, driven on the headless
// backend: the period picked on its calendars and the filters chosen in its lists, the rows, title and
// total line of both reports, a table of invoice line variants, the refused period, the switch between
// the two reports, the filter lists, the closing buttons, and the grid printed through the file printer
// under the company's name (read back from the PDF).
#include "reports/dialogs/Shared_SalesReport.h"

#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "core/juxRegisteredServices.h"
#include "reports/juxReportsRegistration.h"
#include "support/juxMessageBoxRecorder.h"
#include "tests/reports/ReportHarness.h"
#include "tests/reports/dialogs/ReportDialogSteps.h"
#include "ui/controls/juxTablePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The day after D2 and the one both calendars open on. The fixture has no invoice lines on it, so
// it serves as the empty period, and in the variants as the day just past the period's end.
constexpr const char16_t* kD3 = u"20240307";

// What the dialog shows: the grid's captions, its rows as their cells joined by "|", the title, the
// subtitle and the total line.
struct Shown {
    // Empty until a report has run, since the dialog opens with a grid that has no columns.
    std::vector<std::string> captions;
    // Values as the grid holds them, not as it paints them: a date stays 20240305 here, while the
    // printed page has 03/05/2024.
    std::vector<std::string> rows;
    std::string title;
    std::string subtitle;
    std::string total;
};

// Reads the grid column by column through the column keys, in the order of the captions, so a
// cell's place in a row matches its caption's place. Everything is copied out as UTF-8, so the
// result stays usable after the dialog is gone.
Shown ShownBy(Shared_SalesReport& dialog) {
    Shown shown;
    juxTable& grid = dialog.GetGrid();
    for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
        shown.captions.push_back(column.caption.ToUtf8());
    }
    int64_t count = 0;
    grid.GetRowCountInto(count);
    for (int64_t row = 0; row < count; ++row) {
        std::string text;
        for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
            juxString value;
            grid.GetCellValue(row, column.key, value);
            // The bar is put in once the text holds something, so the number of cells comes out
            // right as long as the first column has a value; in both reports that column is the
            // date.
            text += (text.empty() ? "" : "|") + value.ToUtf8();
        }
        shown.rows.push_back(text);
    }
    shown.title = grid.GetTitle().ToUtf8();
    shown.subtitle = grid.GetSubtitle().ToUtf8();
    shown.total = dialog.GetTotalLine().GetText().ToUtf8();
    return shown;
}

// The cells of a shown row.
std::vector<std::string> Cells(const std::string& row) {
    // Undoes the joining done in ShownBy. Blank cells are kept: "a||b" gives three cells, the
    // middle one empty, and an empty row gives a single empty cell. A test can therefore compare
    // the number of cells with the number of columns.
    std::vector<std::string> cells;
    size_t from = 0;
    for (size_t bar = row.find('|');; bar = row.find('|', from)) {
        // The last cell has no bar after it, so it takes the rest of the text, and the loop
        // returns right behind it.
        cells.push_back(row.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) {
            return cells;
        }
        from = bar + 1;
    }
}

// The amount is compared as text, so it must be given as displayed, with two decimals ("0.00" for
// an empty report) and with two blanks on either side of it.
std::string TotalLine(const char* amount) {
    return std::string("Total Sales:  ") + amount + "  (Taxes Excluded)";
}

const std::vector<std::string> kLineCaptions = {"Date",       "Invoice#", "Item Name", "Quantity",
                                                "Unit Price", "Employee", "Customer#", "Total"};
// The third caption holds a line break. On the screen it compares as one text; the print test
// leaves it out of the header line it looks for.
const std::vector<std::string> kInvoiceCaptions = {"Date", "Invoice#", "Invoice\nTotal", "Employee#",
                                                   "Customer#"};

// The fixture's lines of D1 as the line report shows them.
const std::string kL1 = "20240305|100|Soda|2|2.00|Ann Lee|99999999|3.60";
const std::string kL2 = "20240305|100|Chips|1|1.50|Ann Lee|99999999|1.50";
const std::string kL3 = "20240305|101|Soda|1|2.00|Bob Ray|42|2.00";
const std::string kL4 = "20240305|101|Oil change|1|30.00|Bob Ray|42|30.00";
const std::string kL5 = "20240305|101|Chips|2|1.50|Bob Ray|42|2.50";

// Rows in groups that share one stamp: the groups in order, the rows of a group in any order.
void ExpectGroups(const std::vector<std::string>& rows, const std::vector<std::vector<std::string>>& groups) {
    // Lines of one invoice carry the same stamp, so their order among themselves is not fixed and
    // must not be tested. Each group takes the next slice of rows, and both sides are sorted
    // before they are compared; the order between groups still counts.
    size_t at = 0;
    // Taken by value because the group is sorted below while the caller's list is const.
    for (std::vector<std::string> group : groups) {
        // Keeps the slice inside the rows. A failed ASSERT leaves this helper only, so the calling
        // test goes on to its next check.
        ASSERT_LE(at + group.size(), rows.size());
        std::vector<std::string> shown(rows.begin() + static_cast<std::ptrdiff_t>(at),
                                       rows.begin() + static_cast<std::ptrdiff_t>(at + group.size()));
        std::sort(shown.begin(), shown.end());
        std::sort(group.begin(), group.end());
        EXPECT_EQ(shown, group);
        at += group.size();
    }
    // Catches rows left over after the last group, which the slices alone would not notice.
    EXPECT_EQ(at, rows.size()) << "no further rows";
}

// An invoice line written on top of the fixture: invoice, item, sku, quantity, unit price and more.
std::vector<ReportColumnValue> Line(const juxString& invoice, const juxString& item,
                                    const juxString& quantity, const juxString& price,
                                    std::vector<ReportColumnValue> more = {}) {
    // A plain sold line of D2: employee 5 (Ann Lee), customer 42, with a blank status. Columns
    // such as taxes, discount or scan code are absent unless the caller adds them through more.
    std::vector<ReportColumnValue> values = {{u"identityinvoiceno", invoice},
                                             {u"identityitemno", item},
                                             {u"identityemployeeno", u"5"},
                                             {u"identitycustomerno", u"42"},
                                             {u"itemdescription", u"Item"},
                                             {u"quantity", quantity},
                                             {u"unitprice", price},
                                             {u"sdate", kD2},
                                             {u"itemStatus", u""}};
    // A column already among the defaults is replaced and a new one is appended, so no default
    // column ends up in the row twice. For example {itemStatus, "V"} overwrites the blank status,
    // while {taxamount, "0.80"} is added at the end.
    for (auto& value : more) {
        const auto found = std::find_if(values.begin(), values.end(), [&](const ReportColumnValue& existing) {
            return existing.first == value.first;
        });
        if (found != values.end()) {
            found->second = value.second;
        } else {
            values.push_back(value);
        }
    }
    return values;
}

// Runs each test against a backend given as the parameter. User actions and checks are queued on
// P() and played while the dialog is open, so a check belongs in a Then step behind the click it
// depends on.
class SalesReportTest : public ReportTest {
  protected:
    // Opens the dialog, plays the steps inside its loop and closes it.
    void WithDialog(const std::function<void(Shared_SalesReport&)>& steps) {
        // The dialog lives only for this call. Whatever a test wants to look at afterwards has to
        // be copied out by its steps, as ShownBy does; a reference to one of its controls must not
        // be kept.
        Shared_SalesReport dialog;
        RunDialogOverFrame(P(), dialog, [&] { steps(dialog); });
    }
    // The report for a period and the filters, run directly; the SKU field and the group box as given.
    Shown Report(bool byInvoice, const juxString& start, const juxString& end, const juxString& category = {},
                 const juxString& sku = {}) {
        Shown shown;
        WithDialog([&](Shared_SalesReport& dialog) {
            P().Then([&] {
                // The SKU is not an argument of either run: the report takes it from the field, so
                // it has to be set before the call.
                dialog.GetSkuField().SetText(sku);
                if (byInvoice) {
                    // The two blank arguments around the category leave employee and customer
                    // unfiltered. Calling the run directly goes past the calendars and the group
                    // box, so the period and the kind of report come from the arguments alone.
                    dialog.RunSalesReportByInvoice(start, end, juxString(), category, juxString());
                } else {
                    dialog.RunSalesReport(start, end, juxString(), category, juxString());
                }
                shown = ShownBy(dialog);
            });
        });
        return shown;
    }
    // D1 picked on both calendars, the filters set (lists by their shown texts) and "Show Report"
    // pressed after each; then the figures taken.
    struct Filters {
        // A blank text means no filter. It must be selectable as well, because the runs share one
        // dialog and a blank has to undo what the run before had chosen.
        const char16_t* employee = u"";
        const char16_t* category = u"";
        const char16_t* customer = u"";
        const char16_t* sku = u"";
        bool byInvoice = false;
    };
    std::vector<Shown> ShowDayOne(const std::vector<Filters>& runs,
                                  const std::vector<const char16_t*>& after = {}) {
        // All runs use the same dialog, so captions, rows and filters of one run are still there
        // when the next begins. Each run therefore sets all of its filters, and gives exactly one
        // entry in the result, in the order of runs.
        std::vector<Shown> shown;
        WithDialog([&](Shared_SalesReport& dialog) {
            // Both calendars open on 7 March, so the 5th is clicked in the month already on view.
            ClickDay(P(), dialog, dialog.GetStartCalendar(), 5);
            ClickDay(P(), dialog, dialog.GetEndCalendar(), 5);
            for (const Filters& filters : runs) {
                // The step is played after the loop has moved on, so it takes its own copy of the
                // filters; the dialog is still open then and can be held by reference.
                P().Then([&dialog, filters] {
                    EXPECT_EQ(dialog.GetEmployeeList().SelectByText(filters.employee), 1);
                    EXPECT_EQ(dialog.GetCategoryList().SelectByText(filters.category), 1);
                    EXPECT_EQ(dialog.GetCustomerList().SelectByText(filters.customer), 1);
                    dialog.GetSkuField().SetText(filters.sku);
                    // The box is set only when its state differs from the wanted one, so a run
                    // that keeps the kind of report does not touch it.
                    if ((dialog.GetGroupBox().IsChecked() != 0) != filters.byInvoice) {
                        dialog.GetGroupBox().SetChecked(filters.byInvoice ? 1 : 0);
                    }
                });
                ClickButton(P(), dialog, u"Show Report");
                // Queued behind the click, so it reads the report of this run before the next run
                // changes the filters.
                P().Then([&] { shown.push_back(ShownBy(dialog)); });
            }
            // Pressed once, after the last run, so "Print" prints the report of the last filters.
            for (const char16_t* press : after) {
                ClickButton(P(), dialog, press);
            }
        });
        return shown;
    }
    // The lines of the one document printed since before; empty when none was.
    std::vector<std::string> PrintedSince(size_t before) {
        const std::vector<std::string> files = Printed();
        // The caller takes the number of printed files before it prints. With no new file there is
        // nothing to read, and files.back() would be an older document, or no element at all.
        if (files.size() <= before) {
            return {};
        }
        // More than one new file fails the test here, but the last one is still read so that the
        // later checks have something to report on.
        EXPECT_EQ(files.size(), before + 1);
        return PrintedLines(OutputFolder() + "/" + files.back());
    }
};

TEST_P(SalesReportTest, TheDayOneReportsWithAndWithoutFilters) {
    const std::string title = "Sales Report: Date Range [03/05/2024-03/05/2024]";
    const std::string byInvoice = "Sales from 03/05/2024 to 03/05/2024";
    // Each case gives filters, title, rows and total. The line report puts invoice 101 before 100,
    // the invoice report 100 before 101. Filters pick lines, not whole invoices: with Snacks,
    // invoice 101 drops the 30.00 oil change and shows 2.00 + 2.50 plus 0.20 tax = 4.70. Invoice
    // totals hold taxes and the total line does not, so 5.51 + 34.70 = 40.21 stands over 39.60.
    const struct Case {
        const char* name;
        Filters filters;
        std::string title;
        std::vector<std::vector<std::string>> groups;
        const char* total;
    } cases[] = {
        {"no filter", {}, title, {{kL3, kL4, kL5}, {kL1, kL2}}, "39.60"},
        {"ALL chosen", {u"**ALL**", u"**ALL**", u"**ALL**"}, title, {{kL3, kL4, kL5}, {kL1, kL2}}, "39.60"},
        {"category", {u"", u"Snacks"}, title + " and Category#=10", {{kL3, kL5}, {kL1, kL2}}, "9.60"},
        {"employee", {u"Ann Lee"}, title + " and Employee#=5", {{kL1, kL2}}, "5.10"},
        {"walk-in customer",
         {u"", u"", u"Walkin Customer"},
         title + " and Customer#=99999999",
         {{kL1, kL2}},
         "5.10"},
        {"sku", {u"", u"", u"", u"B2"}, title + " and SKU=B2", {{kL5}, {kL2}}, "4.00"},
        {"all four",
         {u"Bob Ray", u"Snacks", u"Acme Co", u"A1"},
         title + " and Employee#=7 and Category#=10 and Customer#=42 and SKU=A1",
         {{kL3}},
         "2.00"},
        {"invoices",
         {u"", u"", u"", u"", true},
         byInvoice,
         {{"20240305|100|5.51|5|99999999"}, {"20240305|101|34.70|7|42"}},
         "39.60"},
        {"invoices of a category",
         {u"", u"Snacks", u"", u"", true},
         byInvoice + " By Category 10",
         {{"20240305|100|5.51|5|99999999"}, {"20240305|101|4.70|7|42"}},
         "9.60"},
        {"invoices of every filter",
         {u"Bob Ray", u"Snacks", u"Acme Co", u"B2", true},
         byInvoice + " By Employee 7 By Category 10 By Customer 42 By SKU B2",
         {{"20240305|101|2.70|7|42"}},
         "2.50"},
    };
    // Played in order in one dialog, so the cases also show that a filter does not linger:
    // "invoices" comes right after "all four" and must list both invoices again.
    std::vector<Filters> runs;
    for (const Case& c : cases) {
        runs.push_back(c.filters);
    }
    const std::vector<Shown> shown = ShowDayOne(runs);
    // The loop below pairs results and cases by index, so a missing result must stop the test
    // here.
    ASSERT_EQ(shown.size(), std::size(cases));
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(shown[i].captions, cases[i].filters.byInvoice ? kInvoiceCaptions : kLineCaptions);
        EXPECT_EQ(shown[i].title, cases[i].title);
        ExpectGroups(shown[i].rows, cases[i].groups);
        EXPECT_EQ(shown[i].total, TotalLine(cases[i].total));
        // The grid's subtitle repeats the total line, word for word.
        EXPECT_EQ(shown[i].subtitle, shown[i].total);
    }
}

TEST_P(SalesReportTest, TheListsTheLayoutAndTheBlankDialogBeforeTheFirstReport) {
    WithDialog([&](Shared_SalesReport& dialog) {
        P().Then([&] {
            // The checks run as a step inside the dialog's loop, when its window exists and can be
            // asked for its title.
            platform::HeadlessPlatform::WindowInfo info;
            ASSERT_TRUE(P().GetWindowInfo(dialog.GetHandle(), info));
            EXPECT_EQ(juxString(info.title).ToUtf8(), "Sales Report");
            // Gives every entry as "text=value" and checks on the way that the list opens with no
            // selection, which is index -1 and not the "**ALL**" entry.
            const auto items = [](juxComboBox& list) {
                std::vector<std::string> texts;
                for (int i = 0; i < list.GetItemCount(); ++i) {
                    juxString text;
                    juxString value;
                    list.GetItem(i, text, value);
                    texts.push_back(text.ToUtf8() + "=" + value.ToUtf8());
                }
                EXPECT_EQ(list.GetSelectedIndex(), -1) << "nothing is selected";
                return texts;
            };
            // The value behind a name is the number the report filters by and names in its title:
            // choosing "Ann Lee" gives "Employee#=5". For "**ALL**" text and value are the same.
            EXPECT_EQ(items(dialog.GetEmployeeList()),
                      (std::vector<std::string>{"**ALL**=**ALL**", "Ann Lee=5", "Bob Ray=7"}));
            EXPECT_EQ(items(dialog.GetCategoryList()),
                      (std::vector<std::string>{"**ALL**=**ALL**", "Snacks=10"}));
            EXPECT_EQ(items(dialog.GetCustomerList()),
                      (std::vector<std::string>{"**ALL**=**ALL**", "Acme Co=42", "Old Co=43",
                                                "Walkin Customer=99999999"}));
            // GetImage gives the whole path, so the folder and the separator are put in front of
            // each file name before comparing.
            const std::string images = (g_theApp().GetImagesFolder() + GetPathSeparator()).ToUtf8();
            const struct {
                const char16_t* caption;
                const char* image;
                int command;
                int column;
                int row;
            } buttons[] = {{u"Show Report", "reports.gif", 3, 4, 10},
                           {u"Print", "print.gif", 1, 4, 14},
                           {u"Close", "close.gif", 2, 5, 14}};
            for (const auto& b : buttons) {
                auto* button = dynamic_cast<juxButton*>(FindByCaption(dialog, juxString(b.caption)));
                // Stops the step when a caption is not found or belongs to something other than a
                // button, since the lines below use the pointer.
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->GetImage().ToUtf8(), images + b.image);
                EXPECT_EQ(button->GetCommandId(), b.command);
                EXPECT_EQ(button->GetCellColumn(), b.column);
                EXPECT_EQ(button->GetCellRow(), b.row);
            }
            // The grid's row lies between "Show Report" in row 10 and "Print" and "Close" in row
            // 14.
            EXPECT_EQ(dialog.GetGrid().GetCellRow(), 12);
            EXPECT_EQ(dialog.GetStartCalendar().GetDate(), juxString(kD3));
            EXPECT_EQ(dialog.GetEndCalendar().GetDate(), juxString(kD3));
            EXPECT_EQ(dialog.GetGroupBox().IsChecked(), 0);
            EXPECT_TRUE(dialog.GetSkuField().GetText().IsEmpty());
            // Before the first report there are no columns and the total line is blank. That
            // differs from a report without lines, which has its columns and a total of 0.00.
            const Shown shown = ShownBy(dialog);
            EXPECT_TRUE(shown.captions.empty());
            EXPECT_TRUE(shown.rows.empty());
            EXPECT_EQ(shown.total, "");
        });
    });
}

TEST_P(SalesReportTest, CloseOkAndCancelEachCloseTheDialog) {
    for (const char* how : {"Close", "OK", "Cancel"}) {
        SCOPED_TRACE(how);
        WithDialog([&](Shared_SalesReport& dialog) {
            if (std::string(how) == "Close") {
                ClickButton(P(), dialog, u"Close");
            } else {
                // OK and Cancel are called directly on the dialog, since only "Close" is tried
                // through its button.
                P().Then([&] { std::string(how) == "OK" ? dialog.OnOK() : dialog.OnCancel(); });
            }
            // The dialog object is a local of WithDialog and outlives its own closing, so it can
            // still be asked whether it has ended.
            P().Then([&] { EXPECT_NE(dialog.IsEnded(), 0); });
        });
    }
}

TEST_P(SalesReportTest, AnEndDateBeforeTheStartIsRefusedAndTheGridKeepsItsRows) {
    // Set up before the dialog opens so that it collects each message box the dialog shows.
    juxMessageBoxRecorder boxes;
    WithDialog([&](Shared_SalesReport& dialog) {
        ClickDay(P(), dialog, dialog.GetStartCalendar(), 5);
        ClickDay(P(), dialog, dialog.GetEndCalendar(), 5);
        ClickButton(P(), dialog, u"Show Report");
        // Start is now the 6th and end still the 5th. The step behind it finds no box: picking a
        // day does not check the period, only "Show Report" does.
        ClickDay(P(), dialog, dialog.GetStartCalendar(), 6);
        P().Then([&] { EXPECT_TRUE(boxes.boxes.empty()); });
        ClickButton(P(), dialog, u"Show Report");
        P().Then([&] {
            // Guards the access to the first box below; it also makes sure that the refusal is
            // told once.
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].title.ToUtf8() + ": " + boxes.boxes[0].text.ToUtf8(),
                      "Invalid date(s) selected: End Date cannot be earlier than the Start Date");
            // The refused run leaves the first report standing: its five rows and its 39.60 are
            // neither cleared nor recalculated.
            const Shown shown = ShownBy(dialog);
            EXPECT_EQ(shown.rows.size(), 5u);
            EXPECT_EQ(shown.total, TotalLine("39.60"));
        });
    });
}

TEST_P(SalesReportTest, TheGroupBoxSwitchesTheColumnsAtEachShowReport) {
    std::vector<Shown> shown;
    WithDialog([&](Shared_SalesReport& dialog) {
        ClickDay(P(), dialog, dialog.GetStartCalendar(), 5);
        ClickDay(P(), dialog, dialog.GetEndCalendar(), 5);
        // The box is clicked before the second and the third run, so the reports go lines,
        // invoices, lines. The third run shows that going back restores all eight columns and the
        // five rows.
        for (int run = 0; run < 3; ++run) {
            if (run > 0) {
                ClickButton(P(), dialog, u"Group by Invoice");
            }
            ClickButton(P(), dialog, u"Show Report");
            P().Then([&] { shown.push_back(ShownBy(dialog)); });
        }
    });
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].captions, kLineCaptions);
    EXPECT_EQ(shown[0].rows.size(), 5u);
    EXPECT_EQ(shown[1].captions, kInvoiceCaptions);
    EXPECT_EQ(shown[1].rows.size(), 2u);
    EXPECT_EQ(shown[2].captions, kLineCaptions);
    EXPECT_EQ(shown[2].rows.size(), 5u);
}

// The reports of D2, where the variant writes its lines (at 12:00 unless said), one case a row.
TEST_P(SalesReportTest, InvoiceLineVariants) {
    // Decides only what is expected of the last case. With a SKU of two blanks SQLite finds the
    // line whose scan code is two blanks, but not the one with an empty code; the record file
    // finds neither.
    const bool sqlite = juxString(GetParam()) == juxDatabase::TypeSqlite;
    struct Written {
        std::vector<ReportColumnValue> line;
        // The stamp the row is written at, which is separate from the sdate inside the line. The
        // period goes by the stamp and the Date column by sdate: a line written on 6 March with
        // sdate 20240201 is listed under 20240201.
        const char16_t* date = kD2;
        int hour = 12;
        int minute = 0;
    };
    // Some of the sums: 2 x 3.50 less 1.00 is 6.00; 2 x (2.00 + 0.50) is 5.00 with options.
    // Invoice 307 has 10.00 + 3.00 and taxes of 0.80 + 0.24, so it shows 14.04 while the total
    // line says 13.00. Invoices 308 and 309 come to -1.00 and 0.00 and are not listed, yet count:
    // -1.00 + 0.00 + 2.00 = 1.00.
    const struct Case {
        const char* name;
        std::vector<Written> lines;
        // Changes to the fixture's own records, made as it is opened. The category case switches
        // inventory item 2 off this way, so of its four lines only the one for item 1 remains.
        std::vector<ReportFixtureOptions::Change> changes;
        const char16_t* category;
        const char16_t* sku;
        std::vector<std::string> lineRows; // date|invoice|quantity|employee|total, in any order
        const char* lineTotal;
        std::vector<std::string> invoiceRows; // invoice|total, in order
        // Kept apart from the invoice rows on purpose: it leaves out taxes and includes invoices
        // that are not listed, so it need not be the sum of the rows above it.
        const char* invoiceTotal;
    } cases[] = {
        {"the whole day counts, not the next",
         {{Line(u"300", u"1", u"1", u"1.00"), kD2, 0, 0},
          {Line(u"301", u"1", u"1", u"2.00"), kD2, 23, 59},
          {Line(u"302", u"1", u"1", u"4.00"), kD3, 0, 0}},
         {},
         u"",
         u"",
         {"20240306|300|1|Ann Lee|1.00", "20240306|301|1|Ann Lee|2.00"},
         "3.00",
         {"300|1.00", "301|2.00"},
         "3.00"},
        {"a line written in the period keeps its earlier date",
         {{Line(u"303", u"1", u"1", u"1.25", {{u"sdate", u"20240201"}})}},
         {},
         u"",
         u"",
         {"20240201|303|1|Ann Lee|1.25"},
         "1.25",
         {"303|1.25"},
         "1.25"},
        {"a discount amount comes off",
         {{Line(u"304", u"1", u"2", u"3.50", {{u"discountamount", u"1.00"}})}},
         {},
         u"",
         u"",
         {"20240306|304|2|Ann Lee|6.00"},
         "6.00",
         {"304|6.00"},
         "6.00"},
        {"the options are priced per unit",
         {{Line(u"305", u"1", u"2", u"2.00", {{u"optionsprice", u"0.50"}})}},
         {},
         u"",
         u"",
         {"20240306|305|2|Ann Lee|5.00"},
         "5.00",
         {"305|5.00"},
         "5.00"},
        {"employee 0 and an unknown employee",
         {{Line(u"306", u"1", u"1", u"1.00", {{u"identityemployeeno", u"0"}})},
          {Line(u"306", u"1", u"1", u"1.00", {{u"identityemployeeno", u"99"}})}},
         {},
         u"",
         u"",
         {"20240306|306|1|Administrator|1.00", "20240306|306|1|99|1.00"},
         "2.00",
         {"306|2.00"},
         "2.00"},
        {"an invoice total holds its taxes, the total line none",
         {{Line(u"307", u"1", u"2", u"5.00", {{u"taxamount", u"0.80"}})},
          {Line(u"307", u"2", u"1", u"3.00", {{u"taxamount", u"0.24"}})}},
         {},
         u"",
         u"",
         {"20240306|307|2|Ann Lee|10.00", "20240306|307|1|Ann Lee|3.00"},
         "13.00",
         {"307|14.04"},
         "13.00"},
        {"an invoice of 0 or less is not listed but counts",
         {{Line(u"308", u"1", u"1", u"5.00", {{u"discountamount", u"6.00"}})},
          {Line(u"309", u"1", u"1", u"0.00")},
          {Line(u"310", u"1", u"1", u"2.00")}},
         {},
         u"",
         u"",
         {"20240306|308|1|Ann Lee|-1.00", "20240306|309|1|Ann Lee|0.00", "20240306|310|1|Ann Lee|2.00"},
         "1.00",
         {"310|2.00"},
         "1.00"},
        {"voided, returned and inactive lines count nowhere",
         {{Line(u"311", u"1", u"1", u"9.00", {{u"itemStatus", u"V"}})},
          {Line(u"311", u"1", u"1", u"9.00", {{u"itemStatus", u"R"}})},
          {Line(u"311", u"1", u"1", u"9.00", {{u"isActive", u"N"}})},
          {Line(u"311", u"1", u"1", u"1.00")}},
         {},
         u"",
         u"",
         {"20240306|311|1|Ann Lee|1.00"},
         "1.00",
         {"311|1.00"},
         "1.00"},
        {"a category keeps only its active products",
         {{Line(u"312", u"1", u"1", u"1.00", {{u"taxamount", u"0.10"}})},
          {Line(u"312", u"2", u"2", u"1.00", {{u"taxamount", u"0.10"}})},
          {Line(u"312", u"3", u"3", u"1.00", {{u"taxamount", u"0.10"}})},
          {Line(u"312", u"9", u"4", u"1.00", {{u"taxamount", u"0.10"}})}},
         {{u"inventory", u"2", {{u"isActive", u"N"}}}},
         u"10",
         u"",
         {"20240306|312|1|Ann Lee|1.00"},
         "1.00",
         {"312|1.10"},
         "1.00"},
        {"a SKU of two blanks",
         {{Line(u"313", u"1", u"1", u"1.00", {{u"scancode", u"  "}})},
          {Line(u"313", u"1", u"2", u"1.00", {{u"scancode", u""}})}},
         {},
         u"",
         u"  ",
         sqlite ? std::vector<std::string>{"20240306|313|1|Ann Lee|1.00"} : std::vector<std::string>{},
         sqlite ? "1.00" : "0.00",
         sqlite ? std::vector<std::string>{"313|1.00"} : std::vector<std::string>{},
         sqlite ? "1.00" : "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixtureOptions options;
        options.changes = c.changes;
        // Opened anew for each case, so the lines of earlier cases are gone. The expected rows and
        // totals rely on that, as all cases use the same day.
        OpenFixture(options);
        for (const Written& written : c.lines) {
            AddRowAt(u"invoice_detail", written.line, written.date, written.hour, written.minute);
        }
        // Fixed once the rows are in, so both reports run on the morning of 7 March whatever
        // stamps the rows were given.
        ASSERT_TRUE(SetFixedClock(2024, 3, 7, 9, 0, 0));
        // Start and end are the same day, which covers all of it: lines at 00:00 and 23:59 on D2
        // are in, the one at 00:00 on D3 is out.
        const Shown lines = Report(false, kD2, kD2, c.category, c.sku);
        std::vector<std::string> lineRows;
        for (const std::string& row : lines.rows) {
            const std::vector<std::string> cells = Cells(row);
            // Eight columns make eight cells; the check protects the fixed positions used below,
            // up to cells[7].
            ASSERT_EQ(cells.size(), 8u) << row;
            // Keeps date, invoice, quantity, employee and total. Item name, unit price and
            // customer are dropped to keep the table of cases short.
            lineRows.push_back(cells[0] + "|" + cells[1] + "|" + cells[3] + "|" + cells[5] + "|" + cells[7]);
        }
        std::vector<std::string> expected = c.lineRows;
        // Lines written at the same minute have no fixed order, so both sides are sorted before
        // comparing.
        std::sort(lineRows.begin(), lineRows.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(lineRows, expected);
        EXPECT_EQ(lines.total, TotalLine(c.lineTotal));
        // The same fixture again through the other report, in a new dialog, so both reports are
        // held to the same written lines.
        const Shown invoices = Report(true, kD2, kD2, c.category, c.sku);
        std::vector<std::string> invoiceRows;
        for (const std::string& row : invoices.rows) {
            const std::vector<std::string> cells = Cells(row);
            ASSERT_EQ(cells.size(), 5u) << row;
            invoiceRows.push_back(cells[1] + "|" + cells[2]);
        }
        // Compared without sorting: the order of the invoices is part of what is expected.
        EXPECT_EQ(invoiceRows, c.invoiceRows);
        EXPECT_EQ(invoices.total, TotalLine(c.invoiceTotal));
    }
}

TEST_P(SalesReportTest, APeriodWithoutLinesKeepsTheColumnsAndTheTitleAndShowsZero) {
    for (const bool byInvoice : {false, true}) {
        SCOPED_TRACE(byInvoice ? "invoices" : "lines");
        // No line is written on D3. The report still sets its columns, title and total, so a user
        // can tell an empty period from a dialog where nothing was run.
        const Shown shown = Report(byInvoice, kD3, kD3);
        EXPECT_EQ(shown.captions, byInvoice ? kInvoiceCaptions : kLineCaptions);
        EXPECT_EQ(shown.title, byInvoice ? "Sales from 03/07/2024 to 03/07/2024"
                                         : "Sales Report: Date Range [03/07/2024-03/07/2024]");
        EXPECT_TRUE(shown.rows.empty());
        EXPECT_EQ(shown.total, TotalLine("0.00"));
        EXPECT_EQ(shown.subtitle, TotalLine("0.00"));
    }
}

TEST_P(SalesReportTest, PrintShowsTheCompanyTheTitleTheTotalAndTheRowsAsShown) {
    for (const bool byInvoice : {false, true}) {
        SCOPED_TRACE(byInvoice ? "invoices" : "lines");
        // Taken anew in each round, because the document of the first round is still in the folder
        // during the second.
        const size_t before = Printed().size();
        Filters filters;
        filters.byInvoice = byInvoice;
        ShowDayOne({filters}, {u"Print"});
        const std::vector<std::string> lines = PrintedSince(before);
        ASSERT_FALSE(lines.empty());
        // The count runs on through both rounds: 1 after the line report, 2 after the invoice
        // report.
        EXPECT_EQ(dialogShown, byInvoice ? 2 : 1) << "the print dialog asks for the printer";
        // The date of printing and the company's name, address and phone. Each must be found
        // somewhere in the document; their order is not checked.
        const std::vector<std::vector<std::string>> frame = {
            {"03/07/2024"},     {"Corner Fuel & Food"}, {"10 Route 9"}, {"Springfield, IL 62701"},
            {"(217) 555-0100"},
        };
        for (const std::vector<std::string>& cells : frame) {
            EXPECT_GE(LineWithCells(lines, cells), 0) << cells.front();
        }
        const std::string title = byInvoice ? "Sales from 03/05/2024 to 03/05/2024"
                                            : "Sales Report: Date Range [03/05/2024-03/05/2024]";
        EXPECT_GE(LineWithCells(lines, {title}), 0);
        // On paper the total line is looked for as three separate cells, not as the single text
        // the dialog shows.
        EXPECT_GE(LineWithCells(lines, {"Total Sales:", "39.60", "(Taxes Excluded)"}), 0);
        // The invoice report's "Invoice\nTotal" is left out because its line break keeps it from
        // standing whole on the line with the other captions.
        const std::vector<std::string> captions =
            byInvoice ? std::vector<std::string>{"Date", "Invoice#", "Employee#", "Customer#"}
                      : std::vector<std::string>{"Date",       "Invoice#", "Item Name", "Quantity",
                                                 "Unit Price", "Employee", "Customer#", "Total"};
        const int header = LineWithCells(lines, captions);
        EXPECT_GE(header, 0);
        const std::vector<std::vector<std::string>> rows =
            byInvoice ? std::vector<std::vector<std::string>>{{"03/05/2024", "100", "5.51", "5", "99999999"},
                                                              {"03/05/2024", "101", "34.70", "7", "42"}}
                      : std::vector<std::vector<std::string>>{
                            {"03/05/2024", "100", "Soda", "2", "2.00", "Ann Lee", "99999999", "3.60"},
                            {"03/05/2024", "100", "Chips", "1", "1.50", "Ann Lee", "99999999", "1.50"},
                            {"03/05/2024", "101", "Oil change", "1", "30.00", "Bob Ray", "42", "30.00"},
                            {"03/05/2024", "101", "Chips", "2", "1.50", "Bob Ray", "42", "2.50"}};
        for (const std::vector<std::string>& row : rows) {
            // The search starts below the caption line, so a match further up the page cannot pass
            // for a row; the result must lie beyond the header.
            EXPECT_GT(LineWithCells(lines, row, header + 1), header) << row[1] << " " << row[2];
        }
        // The stored form of the date must not appear on paper, although the grid's cell values
        // hold it.
        EXPECT_EQ(LineWithCells(lines, {"20240305"}), -1) << "dates print as shown";
    }
}

TEST_P(SalesReportTest, PrintBeforeAnyReportPrintsNothingAndAsksForNoPrinter) {
    const size_t before = Printed().size();
    // Only "Print" is pressed, with no report run. Nothing may come of it: no document, no
    // question for a printer, and no temporary PDF left behind.
    WithDialog([&](Shared_SalesReport& dialog) { ClickButton(P(), dialog, u"Print"); });
    EXPECT_EQ(Printed().size(), before);
    EXPECT_EQ(dialogShown, 0);
    EXPECT_TRUE(TemporaryPdfs().empty());
}

TEST_P(SalesReportTest, TheRegisteredNameOpensTheDialog) {
    ExpectTheRegisteredNameOpens<Shared_SalesReport>(P(), u"Shared_SalesReport");
}

// TEST_P only describes the tests; this line makes them run, once for each backend, with
// ReportBackendName supplying the last part of their names.
INSTANTIATE_TEST_SUITE_P(Backends, SalesReportTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
