// The fixture of the report screens' tests: the station day on the back-end given as the parameter, the
// headless window layer with the message boxes recorded, the images folder "/station/images", and the
// steps that drive an open report as a user would: a day clicked on one of its calendars, a button
// clicked by its caption. StationReportPrintTest prints through the print dialog and the file printer,
// on an SQLite file.
#pragma once

#include "output/reports/ReportPrintFixture.h"
#include "output/reports/juxGridOutput.h"
#include "station/reports/StationRangeReportDialog.h"
#include "tests/station/StationDayFixture.h"
#include "tests/output/reports/ReportPrintout.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxVerticalCalendar.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

inline constexpr const char16_t* kReportImages = u"/station/images";

// A click on a day of the calendar's shown month, as laid out by the last paint, spaced from the last
// click so as not to double.
inline void ClickDay(platform::HeadlessPlatform& p, juxWindow& window, juxVerticalCalendar& calendar,
                     int day) {
    p.Then([&p, &window, &calendar, day] {
        const juxRect cell = calendar.GetDayCells().at(static_cast<size_t>(day - 1));
        ASSERT_GT(cell.width, 0) << "day " << day << " is shown";
        p.Advance(600);
        p.Click(window.GetHandle(), cell.x + cell.width / 2, cell.y + cell.height / 2);
    });
}

// A click on the window's showing button of that caption.
inline void ClickButton(platform::HeadlessPlatform& p, juxWindow& window, const char16_t* caption) {
    p.Then([&p, &window, caption] {
        juxComponent* button = FindByCaption(window, juxString(caption));
        ASSERT_NE(button, nullptr) << juxString(caption).ToUtf8();
        p.Advance(600);
        ClickControl(p, window, *button);
    });
}

// The content pane's requested column widths and row heights, as "columns / rows".
inline std::string PaneSizes(juxWindow& window) {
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

// Where the control stands in its table panel: "column row columnSpan rowSpan".
inline std::string CellOf(const juxComponent& control) {
    return std::to_string(control.GetCellColumn()) + " " + std::to_string(control.GetCellRow()) + " " +
           std::to_string(control.GetColumnSpan()) + " " + std::to_string(control.GetRowSpan());
}

// The report's buttons as "caption command picture cell", in the order they were placed.
inline std::vector<std::string> ButtonPlaces(juxWindow& window) {
    std::vector<std::string> lines;
    for (juxButton* button : ControlsOf<juxButton>(window)) {
        lines.push_back(button->GetText().ToUtf8() + " " + std::to_string(button->GetCommandId()) + " " +
                        button->GetImage().ToUtf8() + " " + CellOf(*button));
    }
    return lines;
}

// Where a range report's labels, calendars and grid stand, each as "what cell".
inline std::vector<std::string> RangeReportPlaces(StationRangeReportDialog& report) {
    std::vector<std::string> places;
    for (juxLabel* label : ControlsOf<juxLabel>(report)) {
        places.push_back(label->GetText().ToUtf8() + " " + CellOf(*label));
    }
    places.push_back("start calendar " + CellOf(report.GetStartCalendar()));
    places.push_back("end calendar " + CellOf(report.GetEndCalendar()));
    places.push_back("grid " + CellOf(report.GetGrid()));
    return places;
}

// The grid's columns as "key caption width alignment red-of-background editable storeWidth".
inline std::vector<std::string> ColumnLines(juxTable& grid) {
    std::vector<std::string> lines;
    for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
        lines.push_back(column.key.ToUtf8() + " " + column.caption.ToUtf8() + " " +
                        std::to_string(column.requestedWidth) + " " + std::to_string(column.alignment) + " " +
                        std::to_string(column.background.red) + " " + std::to_string(column.editable) + " " +
                        std::to_string(column.storeWidth));
    }
    return lines;
}

// The outer size the report asks for in its build, and the one it shows at on the 1280 x 1024 screen:
// the toolkit holds a window to 730 pixels of height.
template <typename Report>
void ExpectReportWindow(WindowPlatformScope& scope, Report& shown, const char16_t* title) {
    Report asked;
    asked.Build(nullptr);
    EXPECT_EQ(asked.GetBounds().width, 1024);
    EXPECT_EQ(asked.GetBounds().height, 768);
    const auto info = scope.Info(shown.GetHandle());
    EXPECT_EQ(info.title, title);
    EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 1024);
    EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 730);
}

// The grid's rows, each its cells in column order joined by "|": the stored values, or asShown the texts
// the grid shows and prints for them (dates in display form, lookups' texts).
inline std::vector<std::string> GridLines(juxTable& grid, bool asShown = false) {
    std::vector<std::string> lines;
    for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
        std::string line;
        for (size_t column = 0; column < grid.GetColumns().size(); ++column) {
            juxString value;
            grid.GetCellValue(row, grid.GetColumns()[column].key, value);
            if (asShown) {
                value = juxGridOutput::PrintedText(grid, static_cast<int>(column), value);
            }
            line += (column == 0 ? "" : "|") + value.ToUtf8();
        }
        lines.push_back(line);
    }
    return lines;
}

// Overwrites columns of the rows of table whose column match holds value (every row without a match
// column), past the counting wrapper.
inline void OverwriteRows(juxDatabase& database, const juxString& table, const StationColumnValue& match,
                          const std::vector<StationColumnValue>& values) {
    uint32_t id = 0;
    ASSERT_EQ(database.CreateRecordset(id), 1);
    ASSERT_EQ(database.RecordsetOpen(id, table), 1) << table.ToUtf8();
    for (int more = database.RecordsetMoveFirst(id); more == 1; more = database.RecordsetMoveNext(id)) {
        juxString value;
        if (!match.first.IsEmpty()) {
            database.RecordsetGetFieldValue(id, match.first, value);
            if (value != match.second) {
                continue;
            }
        }
        for (const auto& [column, text] : values) {
            ASSERT_EQ(database.RecordsetSetFieldValue(id, column, text, -1), 1) << column.ToUtf8();
        }
    }
    EXPECT_EQ(database.RecordsetUpdate(id, -1), 1);
    database.RecordsetClose(id);
}

// The station day's variant with plus blended 60/40 and pump 1 also selling 101 gallons of plus.
inline void BlendPlus(juxDatabase& database) {
    OverwriteRows(
        database, u"fueltypes", {},
        {{u"plus_is_blended", u"Y"}, {u"plus_lowgradepercent", u"60"}, {u"plus_highgradepercent", u"40"}});
    OverwriteRows(database, u"fuel_sales", {u"pumpnumber", u"1"}, {{u"plusgallonssold", u"101"}});
}

class StationReportTest : public StationDayTest {
  protected:
    void SetUp() override {
        StationDayTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        juxPaintEnvironment environment;
        environment.imagesFolder = kReportImages;
        juxSetPaintEnvironment(environment);
        m_scope.emplace();
    }
    void TearDown() override {
        m_scope.reset();
        juxSetPaintEnvironment({});
        StationDayTest::TearDown();
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    std::vector<std::string> BoxLines() const { return m_scope->BoxLines(); }
    juxDatabase& Database() { return *m_db; }

    std::optional<WindowPlatformScope> m_scope;
};

class StationReportPrintTest : public ReportPrintFixture, public StationDay {
  protected:
    void SetUp() override {
        std::string why;
        bool serverMissing = false;
        ASSERT_TRUE(Open(juxDatabase::TypeSqlite, why, serverMissing)) << why;
        m_scope.emplace();
    }
    void TearDown() override {
        m_scope.reset();
        Close();
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    // The lines of the one document printed; empty (and a failure) when there is not exactly one.
    std::vector<std::string> PrintedReport() {
        const std::vector<std::string> files = Printed();
        EXPECT_EQ(files.size(), 1u);
        return files.size() == 1 ? PrintedLines(OutputFolder() + "/" + files[0]) : std::vector<std::string>();
    }
    // The boxes shown so far as "title: text", each an information box (a failure otherwise).
    std::vector<std::string> InformationBoxLines() const {
        for (const RecordedBox& box : m_scope->boxes) {
            EXPECT_EQ(box.kind, juxMessageBoxKind::Information) << box.text.ToUtf8();
        }
        return m_scope->BoxLines();
    }

    std::optional<WindowPlatformScope> m_scope;
};
