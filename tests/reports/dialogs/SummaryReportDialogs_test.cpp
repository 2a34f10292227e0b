// The daily and the monthly summary dialogs driven as a user would on the headless backend over the
// report fixture (record file and SQLite): their windows and layouts, the report each opens on, another
// day or year picked, the ways out, and the printed report read back from the file printer (a closed
// group printed with its rows, the title on every page).
#include "reports/dialogs/Shared_DailySalesReports.h"
#include "reports/dialogs/Shared_MonthlySalesReports.h"

#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "core/juxDateTime.h"
#include "core/juxRegisteredServices.h"
#include "reports/juxReportsRegistration.h"
#include "tests/reports/ReportHarness.h"
#include "tests/reports/dialogs/ReportDialogSteps.h"
#include "tests/reports/dialogs/SummaryReportGrid.h"
#include "ui/controls/juxTablePanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using SummaryDialogsTest = ReportTest;

// The content pane's requested column widths and row heights, as "columns / rows".
std::string PaneSizes(juxWindow& window) {
    std::string text;
    // Each width is followed by a blank and each height preceded by one, so the text reads "150 5
    // / 200 10". A column or row that takes the remaining space appears as the number of
    // juxTablePanel::Fill, which is why the tests build that part with to_string.
    for (const auto& column : window.GetContentPane()->GetColumns()) {
        text += std::to_string(column.requestedSize) + " ";
    }
    text += "/";
    for (const auto& row : window.GetContentPane()->GetRows()) {
        text += " " + std::to_string(row.requestedSize);
    }
    return text;
}

// Where the control stands: "column row columnSpan rowSpan".
std::string CellOf(const juxComponent& control) {
    return std::to_string(control.GetCellColumn()) + " " + std::to_string(control.GetCellRow()) + " " +
           std::to_string(control.GetColumnSpan()) + " " + std::to_string(control.GetRowSpan());
}

// The buttons as "caption command image cell".
std::vector<std::string> Buttons(juxWindow& window) {
    std::vector<std::string> lines;
    // Looked up in this fixed order. A caption that is missing, or is not on a button, adds no
    // line, so comparing with the expected two lines fails without touching a null pointer.
    for (const char16_t* caption : {u"Print", u"Close"}) {
        auto* button = dynamic_cast<juxButton*>(FindByCaption(window, juxString(caption)));
        if (button != nullptr) {
            lines.push_back(button->GetText().ToUtf8() + " " + std::to_string(button->GetCommandId()) + " " +
                            button->GetImage().ToUtf8() + " " + CellOf(*button));
        }
    }
    return lines;
}

std::string WindowTitle(platform::HeadlessPlatform& p, juxWindow& window) {
    platform::HeadlessPlatform::WindowInfo info;
    EXPECT_TRUE(p.GetWindowInfo(window.GetHandle(), info));
    return juxString(info.title).ToUtf8();
}

// A click on the window's button of that caption. Queued.
std::string Images(const char* file) {
    // The full path as GetImage returns it, so the button lines can be compared as whole texts.
    return (g_theApp().GetImagesFolder() + GetPathSeparator()).ToUtf8() + file;
}

TEST_P(SummaryDialogsTest, TheDailyReportOpensOnTodayAndFollowsTheCalendar) {
    // Day first in the general setup: the report's title stays month first.
    GeneralSetupInfo setup;
    setup.dateformatpart1 = u"DAY";
    setup.dateformatpart2 = u"MONTH";
    setup.dateformatpart3 = u"YEAR";
    // Applied before the dialog is made, so it is already in force when the first title is
    // written. With this order a title that followed the setup would read 07/03/2024.
    g_theApp().ApplyGeneralSetup(setup);
    Shared_DailySalesReports report;
    // The result tells whether the dialog was still open at the end, so false at the bottom of the
    // test means the "Close" step did its work.
    const bool open = RunDialogOverFrame(P(), report, [&] {
        P().Then([&] {
            EXPECT_EQ(WindowTitle(P(), report), "Daily Summary Report");
            EXPECT_EQ(PaneSizes(report), std::to_string(juxTablePanel::Fill) + " 120 120 / 110 " +
                                             std::to_string(juxTablePanel::Fill) + " 10 30");
            EXPECT_EQ(CellOf(report.GetCalendar()), "0 0 3 1");
            EXPECT_EQ(CellOf(report.GetGrid()), "0 1 3 1");
            EXPECT_EQ(Buttons(report), (std::vector<std::string>{"Print 1 " + Images("print.gif") + " 1 3 1 1",
                                                                 "Close 2 " + Images("close.gif") + " 2 3 1 1"}));
            // The day the dialog opened on. It does not move with the calendar: after the 5th and
            // the 6th have been picked it is still 20240307.
            EXPECT_EQ(report.GetOpeningDay(), juxString(u"20240307"));
            EXPECT_EQ(report.GetGrid().GetTitle(), juxString(u"Report for 03/07/2024"));
            // The fixture has no sales on its current day, so the report opens with its empty
            // lines.
            EXPECT_EQ(SummaryGridLines(report.GetGrid()), EmptySummaryLines());
            // Painting must be on once the report is filled, or the grid would not show it.
            EXPECT_EQ(report.GetGrid().IsPaintEnabled(), 1);
        });
        // Picking a day is enough to run the report again; there is no button to press. Each check
        // is queued behind its click.
        ClickStripDay(P(), report, report.GetCalendar(), 5);
        P().Then([&] {
            EXPECT_EQ(report.GetGrid().GetTitle(), juxString(u"Report for 03/05/2024"));
            EXPECT_EQ(SummaryGridLines(report.GetGrid()), FixtureDayOneLines());
        });
        ClickStripDay(P(), report, report.GetCalendar(), 6);
        P().Then([&] {
            EXPECT_EQ(report.GetGrid().GetTitle(), juxString(u"Report for 03/06/2024"));
            EXPECT_EQ(SummaryGridLines(report.GetGrid()), FixtureDayTwoLines());
            EXPECT_EQ(report.GetOpeningDay(), juxString(u"20240307"));
        });
        ClickButton(P(), report, u"Close");
    });
    EXPECT_FALSE(open) << "Close closed it";
}

TEST_P(SummaryDialogsTest, TheMonthlyReportOpensOnTheClocksMonthAndFollowsThePicker) {
    Shared_MonthlySalesReports report;
    const bool open = RunDialogOverFrame(P(), report, [&] {
        P().Then([&] {
            EXPECT_EQ(WindowTitle(P(), report), "Monthly Report");
            const std::string fill = std::to_string(juxTablePanel::Fill);
            // The picker stands in the first column, 150 wide. The grid starts in column 2 and
            // spans four columns and two rows, which leaves the narrow column 1 as a gap between
            // them.
            EXPECT_EQ(PaneSizes(report), "150 5 " + fill + " 100 5 100 / 200 " + fill + " 10 30");
            EXPECT_EQ(CellOf(report.GetPicker()), "0 0 1 1");
            EXPECT_EQ(CellOf(report.GetGrid()), "2 0 4 2");
            EXPECT_EQ(Buttons(report), (std::vector<std::string>{"Print 1 " + Images("print.gif") + " 3 3 1 1",
                                                                 "Close 2 " + Images("close.gif") + " 5 3 1 1"}));
            EXPECT_EQ(report.GetGrid().GetTitle(), juxString(u"Sales Report for the month of 03/2024"));
            EXPECT_EQ(SummaryGridLines(report.GetGrid()), FixtureMarchLines());
            // Both are filled beforehand so that a bound the call left unwritten would show up as
            // "kept".
            juxString lower = u"kept";
            juxString upper = u"kept";
            EXPECT_TRUE(report.GetMonthRange(lower, upper));
            EXPECT_EQ(lower, juxString(u"20240301"));
            // The upper bound is the last day of the month itself, 31 March, not the first day of
            // the next.
            EXPECT_EQ(upper, juxString(u"20240331"));
        });
        // Goes back a year and keeps the month, from 03/2024 to 03/2023, where the fixture has no
        // sales.
        P().Then([&] { ClickAt(P(), report, report.GetPicker().GetPreviousYearButton()); });
        P().Then([&] {
            EXPECT_EQ(report.GetGrid().GetTitle(), juxString(u"Sales Report for the month of 03/2023"));
            EXPECT_EQ(SummaryGridLines(report.GetGrid()), EmptySummaryLines());
        });
        ClickButton(P(), report, u"Close");
    });
    EXPECT_FALSE(open) << "Close closed it";
}

TEST_P(SummaryDialogsTest, OkAndCancelCloseEitherDialog) {
    const struct {
        const char* name;
        // Takes the common window type, so the same two ways serve the daily and the monthly
        // dialog.
        std::function<void(juxWindow&)> leave;
    } ways[] = {
        {"OK", [](juxWindow& window) { window.OnOK(); }},
        {"Cancel", [](juxWindow& window) { window.OnCancel(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Shared_DailySalesReports daily;
        EXPECT_FALSE(RunDialogOverFrame(P(), daily, [&] { P().Then([&] { way.leave(daily); }); }));
        Shared_MonthlySalesReports monthly;
        EXPECT_FALSE(RunDialogOverFrame(P(), monthly, [&] { P().Then([&] { way.leave(monthly); }); }));
    }
}

TEST_P(SummaryDialogsTest, PrintedWithAClosedGroupAndTheTitleOnEveryPage) {
    // 120 scan codes on 8 March fill more than a page.
    for (int code = 0; code < 120; ++code) {
        // Each scan code is different, so the lines are not added together into one row: 120 rows
        // of 1.00 each make the 120.00 looked for at the end.
        AddRowAt(u"invoice_detail",
                 {{u"scancode", u"K" + juxString::FromInt(code)},
                  {u"itemdescription", u"Item"},
                  {u"quantity", u"1"},
                  {u"unitprice", u"1.00"},
                  {u"discountamount", u"0.00"},
                  {u"sdate", u"20240308"}},
                 u"20240308", 10, 0);
    }
    // Fixed again after the rows of 8 March are written, so the dialog opens on 7 March and the
    // test has to pick the day itself.
    ASSERT_TRUE(SetFixedClock(2024, 3, 7, 9, 0, 0));
    const struct {
        int day;
        bool severalPages;
    } cases[] = {{5, false}, {8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const size_t printedBefore = Printed().size();
        Shared_DailySalesReports report;
        RunDialogOverFrame(P(), report, [&] {
            ClickStripDay(P(), report, report.GetCalendar(), c.day);
            // The first group's header clicked: the group closes on the screen.
            P().Then([&] {
                // The position is read inside the step, after the day was picked, because the rows
                // and their bounds belong to the report now shown.
                const juxRect header = report.GetGrid().GetRows().at(0).bounds;
                P().Click(report.GetHandle(), header.x + header.width / 2, header.y + header.height / 2);
            });
            // Makes sure that the click did close the group; otherwise finding its rows on paper
            // would prove nothing.
            P().Then([&] { EXPECT_EQ(report.GetGrid().GetRows().at(0).open, 0); });
            ClickButton(P(), report, u"Print");
        });
        const std::vector<std::string> files = Printed();
        ASSERT_EQ(files.size(), printedBefore + 1);
        const std::string path = OutputFolder() + "/" + files.back();
        const std::vector<std::string> lines = PrintedLines(path);
        const int pages = static_cast<int>(ReadPdf(path).pages.size());
        if (c.severalPages) {
            EXPECT_GE(pages, 2);
        } else {
            EXPECT_EQ(pages, 1);
        }
        const std::string title = "Report for 03/0" + std::to_string(c.day) + "/2024";
        int titles = 0;
        for (const std::string& line : lines) {
            // Counts lines holding the title, one for each page, so the sum must equal the number
            // of pages. The next check wants the first of them at the very top of the document.
            titles += line.find(title) != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(titles, pages) << "the title on top of every page";
        EXPECT_EQ(LineHolding(lines, title), 0);
        int at = 0;
        for (const char* group : {"Products and Services Sales", "Services Sales", "Purchases (Received Inventory)",
                                  "Returns", "Gift Certificate Sales", "Payments", "Credits", "Refunds"}) {
            // The search goes on behind the line last found, and found counts from there, so at
            // moves by found + 1. This enforces the order of the groups. It also keeps "Services
            // Sales" from matching the line of "Products and Services Sales", which contains it.
            const int found = LineHolding(std::vector<std::string>(lines.begin() + at, lines.end()), group);
            ASSERT_GE(found, 0) << group;
            at += found + 1;
        }
        if (c.day == 5) {
            const int captions = LineWithCells(lines, {"Scan Code", "Description", "Quantity", "Unit Price",
                                                       "Discount", "Subtotal"});
            EXPECT_GT(captions, 0);
            // The closed group is printed with its rows. Scan code A1 is summed over both
            // invoices: 2 + 1 = 3 pieces at 2.00, less 0.40, gives 5.60.
            EXPECT_GT(LineWithCells(lines, {"A1", "Soda", "3", "2.00", "0.40", "5.60"}), captions)
                << "the closed group's rows are printed";
            EXPECT_GE(LineWithCells(lines, {"39.60"}), 0);
            EXPECT_GE(LineWithCells(lines, {"CASH", "15.51"}), 0);
            EXPECT_GE(LineWithCells(lines, {"Refunds Total", "2.00"}), 0);
        } else {
            // The last code written must be there too, so the rows that run over to a further page
            // are not cut off.
            EXPECT_GE(LineWithCells(lines, {"K119", "Item", "1", "1.00", "0.00", "1.00"}), 0);
            EXPECT_GE(LineWithCells(lines, {"120.00"}), 0);
        }
    }
}

// The names the Reports menu opens, as the program registers them.
TEST_P(SummaryDialogsTest, TheRegisteredNamesOpenTheDialogs) {
    // Puts the dialogs under the names that juxOpenScreen looks up below.
    juxRegisterReportsEntries();
    const struct {
        const char16_t* name;
        std::function<juxDialog*()> open;
        const char* title;
    } cases[] = {
        {u"Shared_DailySalesReports", [&] { return FindOpenDialog<Shared_DailySalesReports>(P()); },
         "Report for 03/07/2024"},
        {u"Shared_MonthlySalesReports", [&] { return FindOpenDialog<Shared_MonthlySalesReports>(P()); },
         "Sales Report for the month of 03/2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.name).ToUtf8());
        TestFrame frame;
        bool found = false;
        bool opened = false;
        P().Then([&] {
            // Opening does not return until the dialog is closed, so the request to close the
            // frame comes after that. The step queued next is played in the meantime, while the
            // dialog is open.
            juxOpenScreen(c.name, &frame, {}, &found);
            P().RequestClose(frame.GetHandle());
        });
        P().Then([&] {
            juxDialog* dialog = c.open();
            ASSERT_NE(dialog, nullptr);
            opened = true;
            auto* daily = dynamic_cast<Shared_DailySalesReports*>(dialog);
            auto* monthly = dynamic_cast<Shared_MonthlySalesReports*>(dialog);
            // Each case opens one of the two types, so exactly one of the casts gives a pointer
            // and the title is read through that one.
            const juxString title = daily != nullptr ? daily->GetGrid().GetTitle() : monthly->GetGrid().GetTitle();
            EXPECT_EQ(title.ToUtf8(), c.title);
            // Ends the dialog's loop, which lets juxOpenScreen return and the frame close; the
            // test would not get past Run otherwise.
            dialog->Close();
        });
        EXPECT_EQ(frame.Run(), 1);
        // Set by juxOpenScreen when the name is registered. Together with opened it shows that the
        // name was known and that its dialog really came up.
        EXPECT_TRUE(found);
        EXPECT_TRUE(opened);
    }
    // The registrations outlast the test's own objects, so the names are given empty entries
    // again, and the loop below does the same for the printed reports.
    juxRegisterScreen(u"Shared_DailySalesReports", {});
    juxRegisterScreen(u"Shared_MonthlySalesReports", {});
    for (const char16_t* name : {u"PrintPriceList", u"PrintGratuityReport", u"PrintGiftCertificateUsageReport"}) {
        juxRegisterReport(name, {});
    }
}

// Runs the tests above once for each file backend, with the backend's name in the name of the
// test.
INSTANTIATE_TEST_SUITE_P(Backends, SummaryDialogsTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
