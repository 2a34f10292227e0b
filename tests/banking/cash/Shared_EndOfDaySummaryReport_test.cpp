// The end-of-day summary over the real period totals of a fixture day on the record-file database and
// an SQLite file: the list's rows in order, payment types that differ in case summed in one row, a row
// counted on the day of its last change, a day without rows, another day picked on the strip, a date
// that is no date, and the preview of the figures.
#include "banking/cash/Shared_EndOfDaySummaryReport.h"

#include "platform/window/VirtualKey.h"
#include "tests/banking/payables/PaidoutsFixture.h"
#include "tests/output/reports/PreviewLines.h"

#include <algorithm>
#include <cctype>

namespace {

const std::string kRule = std::string(117, '-') + "|" + std::string(118, '-');

class EndOfDaySummaryTest : public PaidoutsTest {
  protected:
    void SetUp() override {
        PaidoutsTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateTablesNamed({u"invoice_detail", u"customer_other_charges", u"returns", u"received_inventory",
                           u"refunds", u"credits", u"latefees", u"payments"});
        // The day: every row written on 2024-01-05.
        ASSERT_TRUE(SetFixedClock(2024, 1, 5, 10, 30, 0));
        // Taxed at 8 %, as its stored tax says: the day's taxes are what its invoices charged by the line
        // rule, and its sale is 10.80 with them.
        AddRow(u"invoice_detail", {{u"identitycustomerno", u"1"},
                                   {u"quantity", u"2"},
                                   {u"unitprice", u"5"},
                                   {u"taxrate", u"8"},
                                   {u"taxamount", u"0.80"},
                                   {u"isActive", u"Y"}});
        AddRow(
            u"returns",
            {{u"identitycustomerno", u"1"}, {u"quantity", u"1"}, {u"unitprice", u"3"}, {u"isActive", u"Y"}});
        AddRow(u"received_inventory", {{u"quantity", u"4"}, {u"unitprice", u"1.25"}, {u"isActive", u"Y"}});
        AddRow(u"refunds", {{u"amount", u"2.50"}, {u"isActive", u"Y"}});
        AddRow(u"credits", {{u"amount", u"1.5"}, {u"paymentMethod", u"CHECK"}, {u"isActive", u"Y"}});
        AddRow(u"latefees", {{u"amount", u"4"}, {u"isActive", u"Y"}});
        AddPayment({u"20240105", u"7", u"INV-12", u"Ice", u"25.00"});
        AddRow(u"payments", {{u"amount", u"10"}, {u"paymenttype", u"cash"}, {u"isActive", u"Y"}});
        AddRow(u"payments", {{u"amount", u"5"}, {u"paymenttype", u"CASH"}, {u"isActive", u"Y"}});
        AddRow(u"payments", {{u"amount", u"7.25"}, {u"paymenttype", u"Check"}, {u"isActive", u"Y"}});
        // Dated the 5th, last written on the 6th.
        ASSERT_TRUE(SetFixedClock(2024, 1, 6, 8, 0, 0));
        AddRow(u"payments",
               {{u"amount", u"3"}, {u"paymenttype", u"Card"}, {u"sdate", u"20240105"}, {u"isActive", u"Y"}});
        ASSERT_TRUE(SetFixedClock(2024, 1, 5, 18, 0, 0));
    }

    // The list's rows as "activity|total".
    static std::vector<std::string> ListLines(juxSeries& list) {
        std::vector<std::string> lines;
        for (const auto& row : list.GetRows()) {
            std::string line;
            for (size_t i = 0; i < 2; ++i) {
                line += (i == 0 ? "" : "|") + (i < row.cells.size() ? row.cells[i].ToUtf8() : std::string());
            }
            lines.push_back(line);
        }
        return lines;
    }
    // The rows between "PAYMENTS" and the closing rule, letters made small and sorted: the order and the
    // spelling of the types come from the database.
    static std::vector<std::string> PaymentRows(const std::vector<std::string>& lines, size_t from) {
        std::vector<std::string> rows;
        for (size_t i = from; i < lines.size() && lines[i] != kRule; ++i) {
            std::string row = lines[i];
            std::transform(row.begin(), row.end(), row.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            rows.push_back(row);
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Every row but the payment types: the eight activities, the rule, "PAYMENTS", the rule and the total.
    static std::vector<std::string> FixedRows(const std::vector<std::string>& lines, size_t types) {
        std::vector<std::string> rows(lines.begin(), lines.begin() + std::min<size_t>(10, lines.size()));
        if (lines.size() >= 12 + types) {
            rows.insert(rows.end(), lines.end() - 2, lines.end());
        }
        return rows;
    }
};

TEST_P(EndOfDaySummaryTest, TheDaysFiguresInOrder) {
    Shared_EndOfDaySummaryReport summary;
    RunDialog(summary, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(summary.GetHandle());
            EXPECT_EQ(info.title, u"End Of Day Summary Report");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 800);
            EXPECT_GE(info.bounds.height + Win32Window::kNominalFrameHeight, 600);
            EXPECT_EQ(summary.GetList().GetLastVisibleRow() + 1, 14) << "every row shows";
            EXPECT_EQ(summary.GetCalendar().GetDate(), u"20240105") << "today";
            EXPECT_EQ(summary.GetList().GetTitle(), u"Summary Report for 01/05/2024");
            const std::vector<std::string> lines = ListLines(summary.GetList());
            EXPECT_EQ(FixedRows(lines, 2),
                      (std::vector<std::string>{"Purchases|5.00", "Sales|10.80", "Credits|1.50",
                                                "Refunds|2.50", "Returns|3.00", "Late Fees|4.00",
                                                "Paid Bills|25.00", "Collected Taxes|0.80", kRule,
                                                "PAYMENTS|", kRule, "Total Payments|22.25"}));
            EXPECT_EQ(PaymentRows(lines, 10), (std::vector<std::string>{"cash|15.00", "check|7.25"}));
        });
        // The 6th has only the payment last written then.
        ClickStripDay(P(), summary, summary.GetCalendar(), 6);
        Step([&] {
            EXPECT_EQ(summary.GetShownDate(), u"20240106");
            EXPECT_EQ(summary.GetList().GetTitle(), u"Summary Report for 01/06/2024");
            EXPECT_EQ(ListLines(summary.GetList()),
                      (std::vector<std::string>{"Purchases|0.00", "Sales|0.00", "Credits|0.00",
                                                "Refunds|0.00", "Returns|0.00", "Late Fees|0.00",
                                                "Paid Bills|0.00", "Collected Taxes|0.00", kRule, "PAYMENTS|",
                                                "Card|3.00", kRule, "Total Payments|3.00"}));
        });
        // A day without rows.
        ClickStripDay(P(), summary, summary.GetCalendar(), 20);
        Step([&] {
            const std::vector<std::string> lines = ListLines(summary.GetList());
            ASSERT_EQ(lines.size(), 12u);
            EXPECT_EQ(lines[0], "Purchases|0.00");
            EXPECT_EQ(lines[9], "PAYMENTS|");
            EXPECT_EQ(lines[10], kRule) << "no payment type";
            EXPECT_EQ(lines[11], "Total Payments|0.00");
            // A text that is no date changes nothing.
            summary.FillSummary(u"2024010");
            EXPECT_EQ(summary.GetShownDate(), u"20240120");
            EXPECT_EQ(ListLines(summary.GetList()), lines);
        });
        ClickTopCaption(u"Close");
    });
    EXPECT_TRUE(BoxLines().empty());
}

// The list has no scroll bar: the dialog opens as tall as its rows need, the payment types and their
// total included, never below 600; a screen too low holds it, and Down still reaches the last row.
TEST_P(EndOfDaySummaryTest, TheDialogGrowsToShowEveryRowUpToTheScreensHeight) {
    for (const char16_t* type : {u"Debit", u"Gift", u"Coupon", u"EBT"}) {
        AddRow(u"payments", {{u"amount", u"1"}, {u"paymenttype", type}, {u"isActive", u"Y"}});
    }
    constexpr int kRows = 18; // the eight activities, rule, "PAYMENTS", six types, rule, total
    const struct Case {
        const char* name;
        platform::Size screen;
        bool everyRowShows;
    } cases[] = {
        {"a screen with room", {1280, 1024}, true},
        {"a screen too low", {1024, 600}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P().SetScreenSize(c.screen);
        Shared_EndOfDaySummaryReport summary;
        RunDialog(summary, [&] {
            Step([&] {
                const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(summary.GetHandle());
                const int height = info.bounds.height + Win32Window::kNominalFrameHeight;
                juxSeries& list = summary.GetList();
                ASSERT_EQ(list.GetRowCount(), kRows);
                EXPECT_EQ(list.GetRows().back().cells[0], u"Total Payments");
                if (c.everyRowShows) {
                    EXPECT_GT(height, 600);
                    EXPECT_EQ(list.GetLastVisibleRow(), kRows - 1) << "every row shows";
                    EXPECT_EQ(list.GetHeight(),
                              list.GetHeightShowingEveryRow(summary.GetDrawingSurface(&summary)))
                        << "no taller than the rows need";
                } else {
                    EXPECT_EQ(height, c.screen.height - 35) << "held to the screen";
                    EXPECT_LT(list.GetLastVisibleRow(), kRows - 1);
                    const juxRect& row = list.GetRows()[0].bounds;
                    P().Advance(600);
                    P().Click(summary.GetHandle(), row.x + 5, row.y + row.height / 2);
                    for (int i = 0; i < kRows; ++i) {
                        P().Key(platform::vk::Down);
                    }
                }
            });
            Step([&] {
                if (!c.everyRowShows) {
                    EXPECT_EQ(summary.GetList().GetSelectedRow(), kRows - 1);
                    EXPECT_EQ(summary.GetList().GetLastVisibleRow(), kRows - 1)
                        << "Down reaches the last row";
                }
            });
            ClickTopCaption(u"Close");
        });
    }
    // The frame warns of the low screen; nothing else is said.
    for (const std::string& line : BoxLines()) {
        EXPECT_EQ(line.rfind("Low resolution warning!", 0), 0u) << line;
    }
}

TEST_P(EndOfDaySummaryTest, PrintShowsTheFiguresWithThePaymentsAfterTheSales) {
    Shared_EndOfDaySummaryReport summary;
    std::vector<std::string> painted;
    std::vector<std::string> records;
    RunDialog(summary, [&] {
        ClickTopCaption(u"Print");
        Step([&] {
            auto& preview = Open<juxMasterDetailReportDialog>();
            painted = PaintedLines(preview);
            records = RecordLines(preview);
            preview.Close();
        });
        ClickTopCaption(u"Close");
    });
    EXPECT_NE(std::find(painted.begin(), painted.end(), "Daily Summary Report|Export to Excel"),
              painted.end());
    EXPECT_NE(std::find(painted.begin(), painted.end(), "01/05/2024"), painted.end());
    ASSERT_EQ(records.size(), 15u);
    const std::vector<std::string> head(records.begin(), records.begin() + 3);
    EXPECT_EQ(head, (std::vector<std::string>{"Purchases|5.00", "Sales|10.80", "Payments|22.25"}));
    EXPECT_EQ(records[3], "Credits|1.50");
    EXPECT_EQ(records[8], "Collected Taxes|0.80");
    EXPECT_EQ(records[10], "PAYMENTS") << "no amount beside the heading";
    EXPECT_EQ(records[14], "Total Payments|22.25");
}

// Four invoices of 1.50 at 1 % each charged 1.52 with a tax of 0.02 (1.515 and 0.015 cut to the cent),
// and an account charge of 40.00: the day's sales are 46.08 and its taxes 0.08, what the invoices charged,
// not the 46.06 and 0.06 their unrounded lines add to.
TEST_P(EndOfDaySummaryTest, EachInvoiceCountsAsItWasCharged) {
    ASSERT_TRUE(SetFixedClock(2024, 1, 8, 10, 0, 0));
    for (const char16_t* invoice : {u"31", u"32", u"33", u"34"}) {
        AddRow(u"invoice_detail", {{u"identityinvoiceno", invoice},
                                   {u"identitycustomerno", u"1"},
                                   {u"quantity", u"1"},
                                   {u"unitprice", u"1.50"},
                                   {u"taxrate", u"1"},
                                   {u"taxamount", u"0.02"},
                                   {u"isActive", u"Y"}});
    }
    AddRow(u"customer_other_charges",
           {{u"identitycustomerno", u"1"}, {u"amount", u"40.00"}, {u"isActive", u"Y"}});
    ASSERT_TRUE(SetFixedClock(2024, 1, 8, 18, 0, 0));
    Shared_EndOfDaySummaryReport summary;
    std::vector<std::string> lines;
    RunDialog(summary, [&] {
        Step([&] { lines = ListLines(summary.GetList()); });
        ClickTopCaption(u"Close");
    });
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[1], "Sales|46.08");
    EXPECT_EQ(lines[7], "Collected Taxes|0.08");
}

INSTANTIATE_TEST_SUITE_P(Backends, EndOfDaySummaryTest, JUX_EMPLOYEE_SCREEN_BACKENDS, PaidoutsBackendName);

} // namespace
