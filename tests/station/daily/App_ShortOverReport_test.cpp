// The short/over dialog on the headless backend over the station day: its window, the panel's titles,
// captions and date, totals that take no typing, the two ways to leave it, and the should-have grid
// printed from its own popup through the file printer.
#include "station/daily/App_ShortOverReport.h"

#include "core/GeneralSetupInfo.h"
#include "core/juxDateTime.h"
#include "tests/output/reports/ReportPrintFixture.h"
#include "tests/station/StationDayFixture.h"
#include "tests/station/daily/ShortOverView.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/MenuFixture.h"
#include "ui/window/Win32Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using ShortOverDialogTest = StationDayTest;

// Keeps the grid's own column order, so a swapped pair of columns fails the comparison just as a
// wrong caption does.
std::vector<std::string> Captions(juxTable& grid) {
    std::vector<std::string> captions;
    for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
        captions.push_back(column.caption.ToUtf8());
    }
    return captions;
}

TEST_P(ShortOverDialogTest, TheDayIsShownInAWindowWhoseTotalsTakeNoTyping) {
    WindowPlatformScope scope;
    platform::HeadlessPlatform& p = scope.Platform();
    App_ShortOverReport dialog;
    dialog.SetDate(kStationDay);
    App_MiscellaneousDialogs_ShortOverReport& panel = dialog.GetPanel();
    // This is the size the dialog asks for before it has a window. The bounds read during the run
    // show what the window layer made of it: the width survives, the height is cut.
    EXPECT_EQ(dialog.GetWidth(), 1200);
    EXPECT_EQ(dialog.GetHeight(), 1000);
    // The callback queues steps that run in order while the dialog is modal. The result is true
    // when the dialog was still open once the steps ran out.
    const bool open = RunDialogOverFrame(p, dialog, [&] {
        p.Then([&] {
            const platform::HeadlessPlatform::WindowInfo info = scope.Info(dialog.GetHandle());
            EXPECT_EQ(juxString(info.title), u"Short/Over Report");
            // The window's bounds leave out the frame, so its nominal size is added back before
            // comparing with the outer size.
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 1200);
            // The window layer keeps every window within 730 pixels of height.
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 730);
            EXPECT_EQ(panel.GetTitleLabel().GetText(), u"SHORT OVER REPORT");
            EXPECT_EQ(panel.GetDateLabel().GetText(), u"03/05/2024");
            EXPECT_EQ(panel.GetShouldHaveGrid().GetTitle(), u"WHAT YOU SHOULD HAVE");
            EXPECT_EQ(panel.GetHaveGrid().GetTitle(), u"WHAT YOU ACTUALLY HAVE");
            for (juxTable* grid : {&panel.GetShouldHaveGrid(), &panel.GetHaveGrid()}) {
                EXPECT_EQ(Captions(*grid), (std::vector<std::string>{"Item", "Amount"}));
            }
            for (const char16_t* caption : {u"Should Have:", u"Have:", u"Short/Over:", u"Close"}) {
                EXPECT_NE(FindByCaption(dialog, caption), nullptr) << juxString(caption).ToUtf8();
            }
        });
        // The totals stand under the left grid, to the right of their labels.
        p.Then([&] {
            // Bounds can be compared directly because grid, labels and fields share one coordinate
            // space. The label must lie strictly below the grid, while the field's right edge may
            // coincide with the grid's.
            const juxRect grid = panel.GetShouldHaveGrid().GetBounds();
            const juxRect label = FindByCaption(dialog, u"Short/Over:")->GetBounds();
            const juxRect field = panel.GetShortOverField().GetBounds();
            EXPECT_GT(label.y, grid.y + grid.height);
            EXPECT_EQ(field.y, label.y);
            EXPECT_GT(field.x, label.x);
            EXPECT_LE(field.x + field.width, grid.x + grid.width);
        });
        for (juxTextField* field :
             {&panel.GetShouldHaveField(), &panel.GetHaveField(), &panel.GetShortOverField()}) {
            // The field is captured by value: the step runs after this loop has moved on, when a
            // reference to the loop variable would dangle. The platform and the dialog outlive the
            // run, so references do for them.
            p.Then([&p, &dialog, field] {
                p.Advance(600);
                ClickControl(p, dialog, *field);
                p.TypeText(u"9");
            });
        }
        p.Then([&] {
            // Compared only after all three fields have had their click and their digit, so one
            // view covers every attempt to type.
            EXPECT_EQ(ViewOf(panel), FixtureDayShortOver());
            for (juxTextField* field :
                 {&panel.GetShouldHaveField(), &panel.GetHaveField(), &panel.GetShortOverField()}) {
                EXPECT_EQ(field->IsEnabled(), 0);
            }
        });
    });
    EXPECT_TRUE(open) << "only Close or the close box end it";
    EXPECT_TRUE(scope.BoxLines().empty());
}

TEST_P(ShortOverDialogTest, TheCloseButtonAndTheCloseBoxEndTheModalRun) {
    // Each way out ends the dialog, so each gets its own platform scope and a newly built dialog.
    for (bool closeButton : {true, false}) {
        SCOPED_TRACE(closeButton ? "Close" : "the close box");
        WindowPlatformScope scope;
        platform::HeadlessPlatform& p = scope.Platform();
        App_ShortOverReport dialog;
        dialog.SetDate(kStationDay);
        const bool open = RunDialogOverFrame(p, dialog, [&] {
            p.Then([&] {
                if (closeButton) {
                    ClickControl(p, dialog, *FindByCaption(dialog, u"Close"));
                } else {
                    p.RequestClose(dialog.GetHandle());
                }
            });
        });
        // False means that the dialog ended itself before the steps were used up. Its panel can
        // still be read, because the object outlives its window.
        EXPECT_FALSE(open);
        EXPECT_EQ(ViewOf(dialog.GetPanel()), FixtureDayShortOver()) << "closing changes nothing";
    }
}

TEST_P(ShortOverDialogTest, TheDateFollowsTheGeneralSetupsOrder) {
    // As the application's start-up installs it.
    SetDateFormatPartsProvider([](juxString& part1, juxString& part2, juxString& part3) {
        // The parts are fetched from the application at each call, so the provider can be
        // installed before the setup below is applied and still deliver the new order.
        g_theApp().GetDateFormatParts(part1, part2, part3);
    });
    GeneralSetupInfo setup;
    setup.dateformatpart1 = u"DAY";
    setup.dateformatpart2 = u"MONTH";
    setup.dateformatpart3 = u"YEAR";
    g_theApp().ApplyGeneralSetup(setup);
    App_ShortOverReport dialog;
    dialog.SetDate(kStationDay);
    // With day, month, year the same stored day reads 05/03/2024, where the first test of this
    // suite sees 03/05/2024. The literal pins the order, and the next check ties the label to the
    // shared formatter.
    EXPECT_EQ(dialog.GetPanel().GetDateLabel().GetText(), u"05/03/2024");
    EXPECT_EQ(dialog.GetPanel().GetDateLabel().GetText(), FormatStoredDate(kStationDay));
    // The provider outlives the test, so it is taken out again for the tests that follow. The
    // checks above are EXPECTs, which do not return early, so a failed one still reaches this
    // line.
    SetDateFormatPartsProvider({});
}

INSTANTIATE_TEST_SUITE_P(Backends, ShortOverDialogTest, ::testing::Values(juxDatabase::TypeSqlite),
                         StationBackendName);

// The station day on SQLite with the file printer of the printing tests.
class ShortOverPrintTest : public ReportPrintFixture, public StationDay {
  protected:
    void SetUp() override {
        std::string why;
        bool serverMissing = false;
        ASSERT_TRUE(Open(juxDatabase::TypeSqlite, why, serverMissing)) << why;
        // Reached only when Open succeeded, because a failed ASSERT returns from SetUp.
        m_opened = true;
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the flag keeps Close
        // from running on a day that was not opened.
        if (m_opened) {
            Close();
        }
    }
    bool m_opened = false;
};

TEST_F(ShortOverPrintTest, TheShouldHaveGridPrintsFromItsOwnPopup) {
    // The entries expected in the popup, in order. EntryMiddle is given this list and index 2 to
    // find where Print is to be clicked, so the list has to match the real menu.
    const std::vector<juxMenuEntry> entries = [] {
        std::vector<juxMenuEntry> list(3);
        list[0].text = u"Export to Excel";
        list[1].text = u"Export to Text (Pipe Delimited Text File)";
        list[2].text = u"Print";
        return list;
    }();
    WindowPlatformScope scope;
    platform::HeadlessPlatform& p = scope.Platform();
    App_ShortOverReport dialog;
    dialog.SetDate(kStationDay);
    juxTable& grid = dialog.GetPanel().GetShouldHaveGrid();
    RunDialogOverFrame(p, dialog, [&] {
        p.Then([&] {
            const juxRect button = grid.GetMenuButtonRect();
            // Inside a lambda a failed ASSERT leaves only that lambda; the steps queued after it
            // still run.
            ASSERT_GT(button.width, 0) << "the grid's menu button is drawn";
            p.Click(dialog.GetHandle(), button.x + button.width / 2, button.y + button.height / 2);
        });
        // A separate step, since the popup exists only after the click of the step before has been
        // handled.
        p.Then([&] {
            const platform::WindowId popup = NewestPopup(p);
            ASSERT_NE(popup, 0u) << "the popup is open";
            const platform::Point at = EntryMiddle(p, popup, entries, 2);
            p.Click(popup, at.x, at.y);
        });
    });
    EXPECT_EQ(dialogShown, 1);
    const PdfReadBack pdf = Document();
    ASSERT_TRUE(pdf.ok);
    // The printed lines: the words of one height joined from left to right.
    std::map<int, std::map<double, std::string>> rows;
    for (const PdfWord& word : pdf.words) {
        // Heights are rounded to the nearest whole number, so words that differ by a fraction
        // share a row: 99.8 and 100.3 both land in row 100. The inner map then sorts the words by
        // their left edge.
        rows[static_cast<int>(word.yMin + 0.5)][word.xMin] = word.text;
    }
    std::vector<std::string> lines;
    std::string text;
    for (const auto& [y, words] : rows) {
        std::string line;
        for (const auto& [x, word] : words) {
            line += (line.empty() ? "" : " ") + word;
        }
        lines.push_back(line);
        text += line + "\n";
    }
    for (const char* expected :
         {"WHAT YOU SHOULD HAVE", "Item Amount", "Fuel Sales 1928.85", "Store Sales By Item 4.50",
          "Store Sales By Department 40.00", "MONEY OUT -25.00", "PRICE ADJUSTMENTS -2.00",
          "Customer Payments 100.00", "Customer Refunds -0.00"}) {
        // Whole lines are compared, so an amount counts only when it stands on the same row as its
        // label. The order of the rows is not checked.
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << " in:\n"
                                                                                << text;
    }
    // Searched as a part of the text, since the date may share its row with other words.
    EXPECT_NE(text.find("03/05/2024"), std::string::npos) << text;
    EXPECT_EQ(text.find("Cash"), std::string::npos) << "only the should-have grid is printed";
}

} // namespace
