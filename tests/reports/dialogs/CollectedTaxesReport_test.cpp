// The collected taxes dialog over the report fixture, driven on the headless backend: the period picked
// on its calendars, the list and the four totals it shows (record file, SQLite, SQLite without grouping,
// MariaDB), a table of invoice line variants, the refused period, and both printouts read back from the
// file printer (the strip of one page however long, the pages with their footers), and a list without rows,
// which prints nothing and says so.
#include "reports/dialogs/Shared_CollectedTaxesReport.h"

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "core/juxRegisteredServices.h"
#include "db/sql/juxDbSQL.h"
#include "reports/juxReportsRegistration.h"
#include "tests/platform/print/PdfReadBack.h"
#include "tests/reports/ReportHarness.h"
#include "tests/reports/dialogs/ReportDialogSteps.h"
#include "support/juxMessageBoxRecorder.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxVerticalCalendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Writes the requested column sizes, a slash and the requested row sizes, for example "300 5 130 /
// 25 30". These are the sizes asked for, not the laid-out pixels, so a filling column or row
// appears as the value of the Fill constant.
std::string PaneSizes(juxWindow& window) {
    std::string text;
    for (const auto& column : window.GetContentPane()->GetColumns()) {
        text += std::to_string(column.requestedSize) + " ";
    }
    text += "/";
    for (const auto& row : window.GetContentPane()->GetRows()) {
        text += " " + std::to_string(row.requestedSize);
    }
    return text;
}

// What the dialog shows: the grid's rows as "date|invoice|tax" and the five texts.
struct Shown {
    // The date stays in its stored form, as in "20240305|100|0.41", while the title shows it as
    // 03/05/2024.
    std::vector<std::string> rows;
    std::string title;
    std::string heading;
    std::string totalSales;
    std::string exempt;
    std::string taxable;
    std::string tax;
};

// Copies everything into plain strings, so the result can still be checked after the dialog is
// gone. The cells are fetched by column name, so a renamed grid column breaks this function while
// a moved one does not.
Shown ShownBy(Shared_CollectedTaxesReport& dialog) {
    Shown shown;
    juxTable& grid = dialog.GetGrid();
    int64_t count = 0;
    grid.GetRowCountInto(count);
    for (int64_t row = 0; row < count; ++row) {
        juxString date;
        juxString invoice;
        juxString tax;
        grid.GetCellValue(row, u"invoicedate", date);
        grid.GetCellValue(row, u"identityinvoiceno", invoice);
        grid.GetCellValue(row, u"taxamount", tax);
        shown.rows.push_back(date.ToUtf8() + "|" + invoice.ToUtf8() + "|" + tax.ToUtf8());
    }
    shown.title = grid.GetTitle().ToUtf8();
    shown.heading = dialog.GetHeading().GetText().ToUtf8();
    shown.totalSales = dialog.GetTotalSales().GetText().ToUtf8();
    shown.exempt = dialog.GetTaxExemptSales().GetText().ToUtf8();
    shown.taxable = dialog.GetTaxableSales().GetText().ToUtf8();
    shown.tax = dialog.GetCollectedTax().GetText().ToUtf8();
    return shown;
}

// Takes its argument by value and leaves the caller's rows as they were. Comparing sorted rows
// keeps the tests from depending on the order of invoices in the grid; the order of dates is
// checked on the printouts instead.
std::vector<std::string> Sorted(std::vector<std::string> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

// An invoice line written at D2 12:00 on top of the fixture.
std::pair<juxString, std::vector<ReportColumnValue>> Line(const juxString& invoice, const juxString& quantity,
                                                          const juxString& price, const juxString& taxrate,
                                                          std::vector<ReportColumnValue> more = {}) {
    // The defaults describe an active sale line dated D2. The names in more override or extend
    // them, so a case spells out only what makes it different.
    std::vector<ReportColumnValue> values = {{u"identityinvoiceno", invoice}, {u"quantity", quantity},
                                             {u"unitprice", price},           {u"taxrate", taxrate},
                                             {u"sdate", kD2},                 {u"itemStatus", u""}};
    for (auto& value : more) {
        // A column already present gets the new value in place, so no column is given twice:
        // {u"sdate", kD1} replaces the default kD2, while discountpercent, which has no default,
        // is appended.
        bool replaced = false;
        for (auto& existing : values) {
            if (existing.first == value.first) {
                existing.second = value.second;
                replaced = true;
            }
        }
        if (!replaced) {
            values.push_back(value);
        }
    }
    return {juxString(u"invoice_detail"), values};
}

// Adds a station printer record to the report fixture, along with helpers that each open a fresh
// dialog, play some steps in its loop and hand back what it showed or printed.
class CollectedTaxesTest : public ReportTest {
  protected:
    void SetUp() override {
        ReportTest::SetUp();
        // The loader captures the fixture and copies station each time it is called. That is why
        // the record can be filled in below, after the loader is set, and why a test can still
        // blank the printer name later.
        juxApplication::SetPrinterRecordLoader([this](const juxString&, std::vector<PrinterRecord>& records) {
            records.push_back(station);
            return true;
        });
        station.printerType = PrinterRecord::kStationPrinter;
        station.printerName = u"File Printer";
    }

    // Opens the dialog, plays the steps inside its loop and closes it.
    void WithDialog(const std::function<void(Shared_CollectedTaxesReport&)>& steps) {
        // The dialog lives only for this call, so a step must copy out what it needs before the
        // dialog closes. Checks that depend on earlier clicks belong in P().Then, which lets them
        // take their turn in the loop.
        Shared_CollectedTaxesReport dialog;
        RunDialogOverFrame(P(), dialog, [&] { steps(dialog); });
    }
    // The dialog's figures for the period, run directly.
    Shown FiguresFor(const juxString& start, const juxString& end) {
        // Calls the report method itself and goes round the calendars and the "Show Report"
        // button, so it suits tests of the figures but not of the way a period is picked.
        Shown shown;
        WithDialog([&](Shared_CollectedTaxesReport& dialog) {
            P().Then([&] {
                dialog.RunCollectedTaxesReport(start, end);
                shown = ShownBy(dialog);
            });
        });
        return shown;
    }
    // The period D1 to D1 picked on the calendars and shown; then the presses, then the figures taken.
    Shown ShowDayOne(const std::vector<const char16_t*>& presses = {}) {
        // The calendars open on 7 March 2024, the day of the fixed clock, so clicking day 5 on
        // both gives 20240305, which is D1. The figures are read after the extra presses and would
        // therefore show a list that printing had changed.
        Shown shown;
        WithDialog([&](Shared_CollectedTaxesReport& dialog) {
            ClickDay(P(), dialog, dialog.GetStartCalendar(), 5);
            ClickDay(P(), dialog, dialog.GetEndCalendar(), 5);
            ClickButton(P(), dialog, u"Show Report");
            for (const char16_t* press : presses) {
                ClickButton(P(), dialog, press);
            }
            P().Then([&] { shown = ShownBy(dialog); });
        });
        return shown;
    }
    // The lines of the one document printed since before; empty when none was.
    std::vector<std::string> PrintedSince(size_t before, int* pages = nullptr, double* height = nullptr) {
        // The caller takes before from Printed().size() ahead of the press. The last file name is
        // taken as the new document, and more than one new file fails the expectation. When
        // nothing was printed, pages and height keep the values the caller gave them.
        const std::vector<std::string> files = Printed();
        if (files.size() <= before) {
            return {};
        }
        EXPECT_EQ(files.size(), before + 1);
        const std::string path = OutputFolder() + "/" + files.back();
        const PdfReadBack pdf = ReadPdf(path);
        if (pages != nullptr) {
            *pages = static_cast<int>(pdf.pages.size());
        }
        if (height != nullptr && !pdf.pages.empty()) {
            *height = pdf.pages.front().height;
        }
        return PrintedLines(path);
    }

    PrinterRecord station;
};

void ExpectFixtureDayOne(const Shown& shown) {
    EXPECT_EQ(shown.title, "Taxes Collected between 03/05/2024 and 03/05/2024");
    EXPECT_EQ(Sorted(shown.rows), (std::vector<std::string>{"20240305|100|0.41", "20240305|101|0.20"}));
    EXPECT_EQ(shown.heading, "Total Collected Taxes:  0.61");
    EXPECT_EQ(shown.totalSales, "40.21");
    EXPECT_EQ(shown.exempt, "32.00");
    EXPECT_EQ(shown.taxable, "8.21");
    EXPECT_EQ(shown.tax, "0.61");
}

TEST_P(CollectedTaxesTest, TheDayPickedOnTheCalendarsListsTheTaxedInvoicesAndTheTotals) {
    ExpectFixtureDayOne(ShowDayOne());
    // The voided invoice of D2 counts nowhere; a period without lines shows zeros.
    const Shown second = FiguresFor(kD2, kD2);
    // D2 has only invoice 102 in the fixture, and its one line carries a tax of 0.36, so a lost
    // status filter would show up here as a row and as totals above zero.
    EXPECT_TRUE(second.rows.empty());
    EXPECT_EQ(second.heading, "Total Collected Taxes:  0.00");
    EXPECT_EQ(second.totalSales + " " + second.exempt + " " + second.taxable + " " + second.tax,
              "0.00 0.00 0.00 0.00");
    // Both days: the same invoices, one row each.
    EXPECT_EQ(Sorted(FiguresFor(kD1, kD2).rows),
              (std::vector<std::string>{"20240305|100|0.41", "20240305|101|0.20"}));
}

TEST_P(CollectedTaxesTest, TheLayoutButtonsAndTheBlankTextsBeforeTheFirstReport) {
    WithDialog([&](Shared_CollectedTaxesReport& dialog) {
        P().Then([&] {
            platform::HeadlessPlatform::WindowInfo info;
            ASSERT_TRUE(P().GetWindowInfo(dialog.GetHandle(), info));
            EXPECT_EQ(juxString(info.title).ToUtf8(), "Collected Taxes Report");
            // Fill is put into the expected text by its value, so the check does not depend on the
            // number behind the constant.
            const std::string fill = std::to_string(juxTablePanel::Fill);
            EXPECT_EQ(PaneSizes(dialog), "300 5 " + fill + " " + fill + " 130 / 25 " + fill + " 25 " + fill +
                                             " 5 25 25 25 25 30 30");
            const std::string images = (g_theApp().GetImagesFolder() + GetPathSeparator()).ToUtf8();
            // Columns and rows count from 0. The pane has five columns and eleven rows, so row 10
            // is the bottom one, and column 1, the gap of 5 between the calendars' side and the
            // list, has no button.
            const struct {
                const char16_t* caption;
                const char* image;
                int column;
            } buttons[] = {{u"Show Report", "reports.gif", 0},
                           {u"Print To Regular Printer", "print.gif", 2},
                           {u"Print To Receipt Printer", "print.gif", 3},
                           {u"Close", "close.gif", 4}};
            for (const auto& b : buttons) {
                auto* button = dynamic_cast<juxButton*>(FindByCaption(dialog, juxString(b.caption)));
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->GetImage().ToUtf8(), images + b.image);
                EXPECT_EQ(button->GetCellColumn(), b.column);
                EXPECT_EQ(button->GetCellRow(), 10);
            }
            // Both calendars start on the clock's day. The tests that click a day number rely on
            // this, because the number is looked up in the month on view.
            EXPECT_EQ(dialog.GetStartCalendar().GetDate(), juxString(u"20240307"));
            EXPECT_EQ(dialog.GetEndCalendar().GetDate(), juxString(u"20240307"));
            const Shown shown = ShownBy(dialog);
            EXPECT_TRUE(shown.rows.empty());
            // Joining the five texts lets one comparison show that each of them is empty; before
            // the first report they are blank and not "0.00".
            EXPECT_EQ(shown.heading + shown.totalSales + shown.exempt + shown.taxable + shown.tax, "");
        });
        ClickButton(P(), dialog, u"Close");
        // Checked in a step of its own, so that the click on "Close" has been handled before the
        // dialog is asked whether it has ended.
        P().Then([&] { EXPECT_NE(dialog.IsEnded(), 0); });
    });
}

TEST_P(CollectedTaxesTest, AnEndDateBeforeTheStartIsRefusedAndTheListStays) {
    juxMessageBoxRecorder boxes;
    // Builds the lines anew on each call, so the same helper gives the boxes recorded up to that
    // moment in each step.
    const auto BoxLinesOf = [&] {
        std::vector<std::string> lines;
        for (const juxRecordedBox& box : boxes.boxes) {
            lines.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        return lines;
    };
    WithDialog([&](Shared_CollectedTaxesReport& dialog) {
        ClickDay(P(), dialog, dialog.GetStartCalendar(), 5);
        ClickDay(P(), dialog, dialog.GetEndCalendar(), 5);
        ClickButton(P(), dialog, u"Show Report");
        // Only the start moves, to the 6th, while the end stays on the 5th, which makes the period
        // run backwards by one day.
        ClickDay(P(), dialog, dialog.GetStartCalendar(), 6);
        // Picking the dates must not complain by itself, since a user may change the start first
        // and the end afterwards. The period is judged when "Show Report" is pressed.
        P().Then([&] { EXPECT_TRUE(BoxLinesOf().empty()); });
        ClickButton(P(), dialog, u"Show Report");
        P().Then([&] {
            EXPECT_EQ(BoxLinesOf(),
                      (std::vector<std::string>{"Invalid date(s) selected: End Date cannot be earlier than the Start Date"}));
            // The list, its title and the totals must still be those of the first report, so the
            // refusal has to come before anything is cleared.
            ExpectFixtureDayOne(ShownBy(dialog));
        });
    });
}

// The figures of a period whose lines are written in the variant only (D2), one case a row.
TEST_P(CollectedTaxesTest, InvoiceLineVariants) {
    using Extra = std::vector<std::pair<juxString, std::vector<ReportColumnValue>>>;
    // The small taxes mark two separate limits. 0.30 at 3 gives 0.009 and is not listed, while
    // 0.91 at 1 gives 0.0091 and is. Both still count as exempt sales, whereas 1.50 at 1, with a
    // tax of 0.015, counts as taxable. An exempt line's tax is still added to the collected tax:
    // 0.50 at 1 gives 0.505, shown as 0.51 exempt and 0.01 collected.
    const struct Case {
        const char* name;
        Extra lines;
        // An empty list means that no invoice is shown, which does not imply that the totals are
        // zero.
        std::vector<std::string> rows;
        // Worked example for invoice 207: 2 x 10.00 less 1.50 is 18.50, 8 percent of that is 1.48,
        // and the total is 19.98. For 208 the option is added to the unit price first: 2 x (2.00 +
        // 0.50) = 5.00, with a tax of 0.40. Invoices 210 and 211 are rounded one by one, 1.52 +
        // 1.52 = 3.04, where rounding the sum of 1.515 + 1.515 would give 3.03.
        const char* totals;  // total sales, exempt, taxable, collected tax
    } cases[] = {
        {"all lines untaxed", {Line(u"200", u"1", u"5.00", u"0.00"), Line(u"200", u"2", u"1.00", u"")}, {},
         "7.00 7.00 0.00 0.00"},
        {"a tax of 0.009 is not listed", {Line(u"201", u"1", u"0.30", u"3")}, {}, "0.31 0.31 0.00 0.01"},
        {"a tax of 0.0091 is listed as 0.01, its line exempt sales", {Line(u"202", u"1", u"0.91", u"1")},
         {"20240306|202|0.01"}, "0.92 0.92 0.00 0.01"},
        {"a 100 % discount adds nothing",
         {Line(u"203", u"1", u"5.00", u"8.00", {{u"discountpercent", u"100"}})}, {}, "0.00 0.00 0.00 0.00"},
        {"a computed tax of 0.005 is exempt sales, and collected", {Line(u"204", u"1", u"0.50", u"1")}, {},
         "0.51 0.51 0.00 0.01"},
        {"invoice numbers empty or 0 count but are not listed",
         {Line(u"0", u"1", u"10.00", u"10"), Line(u"", u"1", u"10.00", u"10")}, {}, "22.00 0.00 22.00 2.00"},
        {"equal lines of an invoice are summed",
         {Line(u"205", u"1", u"1.25", u"10"), Line(u"205", u"1", u"1.25", u"10"), Line(u"205", u"2", u"1.25", u"10")},
         {"20240306|205|0.50"}, "5.50 0.00 5.50 0.50"},
        {"an invoice of two dates is listed once, under the earlier",
         {Line(u"206", u"1", u"10.00", u"10"), Line(u"206", u"1", u"20.00", u"10", {{u"sdate", kD1}})},
         {"20240305|206|3.00"}, "33.00 0.00 33.00 3.00"},
        {"a discount amount comes off the line",
         {Line(u"207", u"2", u"10.00", u"8", {{u"discountpercent", u"0"}, {u"discountamount", u"1.50"}})},
         {"20240306|207|1.48"}, "19.98 0.00 19.98 1.48"},
        {"the options are priced per unit",
         {Line(u"208", u"2", u"2.00", u"8", {{u"optionsprice", u"0.50"}})}, {"20240306|208|0.40"},
         "5.40 0.00 5.40 0.40"},
        // 1.515 with a tax of 0.015 each: the totals are what the two invoices charged, the sum of the rows.
        {"each invoice counts as it was charged",
         {Line(u"210", u"1", u"1.50", u"1"), Line(u"211", u"1", u"1.50", u"1")},
         {"20240306|210|0.02", "20240306|211|0.02"},
         "3.04 0.00 3.04 0.04"},
        // The next invoice starts its exempt sales from nothing.
        {"one invoice's untaxed line is not carried into the next, fully taxed one",
         {Line(u"220", u"1", u"4.00", u"0"), Line(u"220", u"1", u"10.00", u"10"), Line(u"221", u"1", u"10.00", u"10")},
         {"20240306|220|1.00", "20240306|221|1.00"},
         "26.00 4.00 22.00 2.00"},
        {"voided, returned and inactive lines count nowhere",
         {Line(u"209", u"1", u"10.00", u"10", {{u"itemStatus", u"V"}}),
          Line(u"209", u"1", u"10.00", u"10", {{u"itemStatus", u"R"}}),
          Line(u"209", u"1", u"10.00", u"10", {{u"isActive", u"N"}})},
         {}, "0.00 0.00 0.00 0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixtureOptions options;
        options.extraRows = c.lines;
        // Reopening drops the rows of the case before, so each case sees the plain fixture and its
        // own lines and the cases can stand in any order.
        OpenFixture(options);
        ASSERT_TRUE(SetFixedClock(2024, 3, 7, 9, 0, 0));
        // The period is not compared with a line's sdate. Invoice 206 has one line dated D1, yet
        // both its lines count in this run over D2 alone, 11.00 + 22.00 = 33.00; sdate only
        // decides the date the invoice is listed under.
        const Shown shown = FiguresFor(kD2, kD2);
        EXPECT_EQ(Sorted(shown.rows), Sorted(c.rows));
        EXPECT_EQ(shown.totalSales + " " + shown.exempt + " " + shown.taxable + " " + shown.tax, c.totals);
        // The heading repeats the collected tax text, so the two must agree to the cent in every
        // case.
        EXPECT_EQ(shown.heading, "Total Collected Taxes:  " + shown.tax);
    }
}

TEST_P(CollectedTaxesTest, TheReceiptPrintsTheHeaderTheRowsTheSubtotalAndTheTotal) {
    // Counted before the dialog opens, so that PrintedSince can tell the new document from those
    // already in the folder.
    const size_t before = Printed().size();
    ShowDayOne({u"Print To Receipt Printer"});
    int pages = 0;
    const std::vector<std::string> lines = PrintedSince(before, &pages);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(pages, 1);
    int at = 0;
    // Each search starts on the line after the previous match, so the header lines must appear in
    // this order and not merely somewhere on the receipt. The time printed is the fixed clock's.
    for (const std::vector<std::string>& cells : std::vector<std::vector<std::string>>{
             {"COLLECTED TAXES REPORT"},
             {"03/07/2024-09:00:00"},
             {"Corner Fuel & Food"},
             {"10 Route 9"},
             {"Springfield, IL 62701"},
             {"(217) 555-0100"},
             {"Start Date:", "03/05/2024"},
             {"End Date:", "03/05/2024"},
             {"INVOICE DATE", "INVOICE#", "TAX AMOUNT"}}) {
        const int found = LineWithCells(lines, cells, at);
        ASSERT_GE(found, at) << cells.front();
        at = found + 1;
    }
    // Both rows are searched from the same line, so either invoice may come first; what matters is
    // that the subtotal stands below both.
    const int row100 = LineWithCells(lines, {"03/05/2024", "100", "0.41"}, at);
    EXPECT_GE(row100, at);
    const int row101 = LineWithCells(lines, {"03/05/2024", "101", "0.20"}, at);
    ASSERT_GE(row100, 0);
    ASSERT_GE(row101, 0);
    const int subtotal = LineWithCells(lines, {"Total (03/05/2024):", "0.61"}, at);
    EXPECT_GT(subtotal, std::max(row100, row101));
    // Starting after the subtotal leaves the closing total as a line of its own further down.
    EXPECT_GT(LineWithCells(lines, {"Total:", "0.61"}, subtotal + 1), subtotal);
}

TEST_P(CollectedTaxesTest, ThePagesCarryTheHeaderAndTheFooterWithTheGrandTotal) {
    const size_t before = Printed().size();
    ShowDayOne({u"Print To Regular Printer"});
    const std::vector<std::string> lines = PrintedSince(before);
    ASSERT_FALSE(lines.empty());
    // The column captions serve as the landmark here: rows and subtotal must come below them, and
    // the footer below the subtotal.
    const int header = LineWithCells(lines, {"INVOICE DATE", "INVOICE#", "TAX AMOUNT"});
    EXPECT_GT(LineWithCells(lines, {"Start Date:", "03/05/2024"}), 0);
    EXPECT_GT(LineWithCells(lines, {"03/05/2024", "100", "0.41"}), header);
    const int subtotal = LineWithCells(lines, {"Total (03/05/2024):", "0.61"});
    EXPECT_GT(subtotal, header);
    // In the footer the caption and the amount are printed without a blank, so "Total:0.61" is a
    // single cell.
    const int footer = LineWithCells(lines, {"Page (L1)", "Total:0.61"});
    EXPECT_GT(footer, subtotal);
    // "Total:" must stand alone to match, with a blank or the line's end behind it. The footer's
    // "Total:0.61" therefore does not count, and -1 means that only the receipt has a separate
    // closing total.
    EXPECT_EQ(LineWithCells(lines, {"Total:", "0.61"}), -1) << "no closing total line";
}

TEST_P(CollectedTaxesTest, TwoDatesPrintEachDatesRowsThenItsSubtotal) {
    ReportFixtureOptions options;
    // Invoice 300 brings a tax of 1.00 and invoice 301 one of 2.00, both dated D2. That makes a
    // subtotal of 3.00 for D2 and, with the fixture's 0.61 for D1, a grand total of 3.61.
    options.extraRows = {Line(u"300", u"1", u"10.00", u"10"), Line(u"301", u"2", u"10.00", u"10")};
    OpenFixture(options);
    ASSERT_TRUE(SetFixedClock(2024, 3, 7, 9, 0, 0));
    for (const char16_t* button : {u"Print To Receipt Printer", u"Print To Regular Printer"}) {
        SCOPED_TRACE(juxString(button).ToUtf8());
        // Counted again for each button, since the first pass has already left a document behind.
        const size_t before = Printed().size();
        WithDialog([&](Shared_CollectedTaxesReport& dialog) {
            P().Then([&] { dialog.RunCollectedTaxesReport(kD1, kD2); });
            ClickButton(P(), dialog, button);
        });
        const std::vector<std::string> lines = PrintedSince(before);
        // Newest first: D2's rows and subtotal, then D1's.
        const int d2 = LineWithCells(lines, {"Total (03/06/2024):", "3.00"});
        const int d1 = LineWithCells(lines, {"Total (03/05/2024):", "0.61"});
        // Stops if the D2 subtotal is missing, because the row checks below use its position as
        // the border between the two dates.
        ASSERT_GT(d2, 0);
        EXPECT_GT(d1, d2);
        for (const char* invoice : {"300", "301"}) {
            const int row = LineWithCells(lines, {"03/06/2024", invoice});
            EXPECT_GT(row, 0);
            EXPECT_LT(row, d2);
        }
        for (const char* invoice : {"100", "101"}) {
            const int row = LineWithCells(lines, {"03/05/2024", invoice});
            EXPECT_GT(row, d2);
            EXPECT_LT(row, d1);
        }
        // The two printouts show the same grand total in different shapes: the receipt as caption
        // and amount in two cells, the pages as one cell in the footer.
        if (juxString(button) == u"Print To Receipt Printer") {
            EXPECT_GT(LineWithCells(lines, {"Total:", "3.61"}), d1);
        } else {
            EXPECT_GT(LineWithCells(lines, {"Page (L1)", "Total:3.61"}), d1);
        }
    }
}

TEST_P(CollectedTaxesTest, ALongListRunsOnOneTallStripOrOverNumberedPages) {
    // 200 taxed invoices on four dates.
    ReportFixtureOptions options;
    // The remainder of i by 4 spreads the invoices evenly over 1 to 4 March, 50 on each date. At a
    // tax of 1.00 each this gives four subtotals of 50.00 and a grand total of 200.00.
    for (int i = 0; i < 200; ++i) {
        const juxString date = juxString(u"2024030") + juxString::FromInt(1 + i % 4);
        options.extraRows.push_back(
            Line(juxString::FromInt(1000 + i), u"1", u"10.00", u"10", {{u"sdate", date}}));
    }
    OpenFixture(options);
    ASSERT_TRUE(SetFixedClock(2024, 3, 7, 9, 0, 0));
    // Receipt: one page taller than Letter holding every row, the four subtotals and the total.
    {
        const size_t before = Printed().size();
        WithDialog([&](Shared_CollectedTaxesReport& dialog) {
            // Running D2 alone still brings in all four dates, as the period does not go by sdate,
            // and it keeps the fixture's D1 invoices out, so the total is 200.00 and not 200.61.
            P().Then([&] { dialog.RunCollectedTaxesReport(kD2, kD2); });
            ClickButton(P(), dialog, u"Print To Receipt Printer");
        });
        int pages = 0;
        double height = 0;
        const std::vector<std::string> lines = PrintedSince(before, &pages, &height);
        EXPECT_EQ(pages, 1);
        // PDF heights are in points, 72 to the inch, so Letter's 11 inches are 792.
        EXPECT_GT(height, 792.0);
        for (int i = 0; i < 200; ++i) {
            // The invoice number is matched together with its tax, and i is given in the message
            // to name the row that was lost.
            EXPECT_GE(LineWithCells(lines, {std::to_string(1000 + i), "1.00"}), 0) << i;
        }
        for (const char* day : {"01", "02", "03", "04"}) {
            EXPECT_GE(LineWithCells(lines, {std::string("Total (03/") + day + "/2024):", "50.00"}), 0) << day;
        }
        EXPECT_GE(LineWithCells(lines, {"Total:", "200.00"}), 0);
    }
    // Pages: the header and a numbered footer with the grand total on every page, no row lost.
    {
        const size_t before = Printed().size();
        WithDialog([&](Shared_CollectedTaxesReport& dialog) {
            P().Then([&] { dialog.RunCollectedTaxesReport(kD2, kD2); });
            ClickButton(P(), dialog, u"Print To Regular Printer");
        });
        int pages = 0;
        const std::vector<std::string> lines = PrintedSince(before, &pages);
        // With a single page the checks below would say nothing about page breaks, so the list has
        // to be long enough to spill over.
        ASSERT_GE(pages, 2);
        int headers = 0;
        for (const std::string& line : lines) {
            // Each line is searched as a list of one, which gives 0 when it holds the captions and
            // -1 otherwise; the comparison then adds 1 for each caption line. The count must equal
            // the number of pages.
            headers += LineWithCells({line}, {"INVOICE DATE", "INVOICE#", "TAX AMOUNT"}) == 0;
        }
        EXPECT_EQ(headers, pages);
        for (int page = 1; page <= pages; ++page) {
            // Every page's footer shows the total of the whole list, 200.00, and not a sum up to
            // that page.
            EXPECT_GE(LineWithCells(lines, {"Page (L" + std::to_string(page) + ")", "Total:200.00"}), 0) << page;
        }
        for (int i = 0; i < 200; ++i) {
            EXPECT_GE(LineWithCells(lines, {std::to_string(1000 + i), "1.00"}), 0) << i;
        }
        for (const char* day : {"01", "02", "03", "04"}) {
            EXPECT_GE(LineWithCells(lines, {std::string("Total (03/") + day + "/2024):", "50.00"}), 0) << day;
        }
    }
}

TEST_P(CollectedTaxesTest, NothingIsPrintedBeforeAReportOrWhenThePrintDialogIsCancelled) {
    const size_t before = Printed().size();
    WithDialog([&](Shared_CollectedTaxesReport& dialog) {
        // No report has been run in this dialog, so both presses meet an empty list although a
        // station printer is set up.
        ClickButton(P(), dialog, u"Print To Receipt Printer");
        ClickButton(P(), dialog, u"Print To Regular Printer");
    });
    EXPECT_EQ(Printed().size(), before);
    // Must be checked before the second half, where the same counter goes up.
    EXPECT_EQ(dialogShown, 0) << "no printer was asked for";
    // No station printer: the print dialog asks, and is cancelled.
    station.printerName = u"";
    cancel = true;
    ShowDayOne({u"Print To Receipt Printer", u"Print To Regular Printer"});
    // One dialog for each press: both buttons fall back on asking when the station record has no
    // printer name.
    EXPECT_EQ(dialogShown, 2);
    EXPECT_EQ(Printed().size(), before);
    // A cancelled print must not leave its temporary document behind either.
    EXPECT_TRUE(TemporaryPdfs().empty());
}

// A period whose totals show figures while no invoice is listed (all its lines untaxed), and the list
// before any report: each press of either button says there is nothing to print and prints nothing, not
// even the totals.
TEST_P(CollectedTaxesTest, AListWithoutRowsSaysThereIsNothingToPrint) {
    ReportFixtureOptions options;
    options.extraRows = {Line(u"200", u"1", u"5.00", u"0.00")};
    OpenFixture(options);
    ASSERT_TRUE(SetFixedClock(2024, 3, 7, 9, 0, 0));
    // The only D2 line besides the voided one is untaxed, so the report has sales to total but no
    // invoice to list.
    const size_t before = Printed().size();
    juxMessageBoxRecorder boxes;
    Shown shown;
    WithDialog([&](Shared_CollectedTaxesReport& dialog) {
        // This press comes before any report and accounts for the first of the three boxes; the
        // two presses after "Show Report" account for the others.
        ClickButton(P(), dialog, u"Print To Regular Printer");
        ClickDay(P(), dialog, dialog.GetStartCalendar(), 6);
        ClickDay(P(), dialog, dialog.GetEndCalendar(), 6);
        ClickButton(P(), dialog, u"Show Report");
        ClickButton(P(), dialog, u"Print To Regular Printer");
        ClickButton(P(), dialog, u"Print To Receipt Printer");
        P().Then([&] { shown = ShownBy(dialog); });
    });
    EXPECT_TRUE(shown.rows.empty());
    // Confirms that the report did run and found the 5.00 line, so the refusal to print comes from
    // the empty list and not from empty totals.
    EXPECT_EQ(shown.totalSales + " " + shown.exempt, "5.00 5.00") << "the totals show figures";
    ASSERT_EQ(boxes.boxes.size(), 3u);
    for (const juxRecordedBox& box : boxes.boxes) {
        EXPECT_EQ(box.kind, juxMessageBoxKind::Information);
        EXPECT_EQ(box.title.ToUtf8() + ": " + box.text.ToUtf8(),
                  "Nothing to print: There is nothing to print.");
    }
    EXPECT_EQ(dialogShown, 0) << "no printer was asked for";
    EXPECT_EQ(Printed().size(), before);
    EXPECT_TRUE(TemporaryPdfs().empty());
}

TEST_P(CollectedTaxesTest, TheRegisteredNameOpensTheDialog) {
    ExpectTheRegisteredNameOpens<Shared_CollectedTaxesReport>(P(), u"Shared_CollectedTaxesReport");
}

INSTANTIATE_TEST_SUITE_P(Backends, CollectedTaxesTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

// The query's figures on the SQL back-ends, SQLite also with grouping switched off in the settings.
class CollectedTaxesSqlTest : public CollectedTaxesTest {};

// The plain run comes first on each back-end; the run with grouping switched off follows on SQLite
// only and must give the very same figures.
TEST_P(CollectedTaxesSqlTest, TheFiguresAreTheSameWhateverTheDatabaseGroups) {
    ExpectFixtureDayOne(FiguresFor(kD1, kD1));
    if (juxString(GetParam()) != juxDatabase::TypeSqlite) {
        return;
    }
    const std::filesystem::path folder = std::filesystem::path(SettingsPath().ToUtf8()).parent_path();
    std::filesystem::create_directories(folder);
    const std::string settings = (folder / "grouping.ini").string();
    // The stream is a temporary that closes at the end of this statement, so the settings are
    // completely on disk before the database is reopened.
    std::ofstream(settings) << "[Connection]\r\nSqlDb=Y\r\nGroupingEnabled=N\r\n";
    // The path is captured by value because the provider is kept and called after this line.
    juxDbSQL::SetSettingsPathProvider([settings] { return Utf8ToWide(settings); });
    // The provider has to be in place before this, as the reopened database is the one meant to
    // work without grouping.
    ASSERT_TRUE(Env().Reopen());
    ExpectFixtureDayOne(FiguresFor(kD1, kD1));
    // Takes the provider away and reopens once more, so the database does not stay on the settings
    // written for this test.
    juxDbSQL::SetSettingsPathProvider({});
    ASSERT_TRUE(Env().Reopen());
}

// Only the test of this derived suite runs here; the tests of CollectedTaxesTest belong to their
// own suite and are not repeated on MariaDB.
INSTANTIATE_TEST_SUITE_P(Backends, CollectedTaxesSqlTest,
                         ::testing::Values(juxDatabase::TypeSqlite, juxDatabase::TypeMariaDb), ReportBackendName);

} // namespace
