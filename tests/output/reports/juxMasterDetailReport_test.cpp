// The master/detail report drawn on an image surface with its texts recorded, over a recordset of the
// recordset cache: the status line before and after scrolling, cell texts by column kind, separator
// rules, the empty report, totals summed once per data source, the mouse wheel and the export button.
#include "output/reports/juxMasterDetailReport.h"

#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "output/reports/ReportCacheFixture.h"
#include "support/juxMessageBoxRecorder.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 900;

// Tests call the report's methods directly, with no window or event loop. Scrolling changes the
// first row at once, but texts, pixels, visible row count and button follow with the next Paint,
// so a test repaints before it looks at them.
class MasterDetailReportTest : public ::testing::Test {
  protected:
    // The paint environment is global, so the label translation one test installs would leak into
    // later tests without this reset.
    ~MasterDetailReportTest() override { juxSetPaintEnvironment(juxPaintEnvironment{}); }

    // Columns of every kind: number (summed), date, masked, text.
    void AddColumns() {
        // The amount must stay the first column: a test takes the place of its total from
        // GetColumns()[0].
        report.AddColumn(u"amount", u"Amount", 10, 2, juxMasterDetailReport::KindNumber, u"", 2, 1);
        report.AddColumn(u"day", u"Invoice Date", 10, 4, juxMasterDetailReport::KindDate, u"", 2, 0);
        report.AddColumn(u"phone", u"Telephone", 20, 4, juxMasterDetailReport::KindMasked, u"(###) ###-####",
                         2, 0);
        report.AddColumn(u"name", u"Name", 10, 0, juxMasterDetailReport::KindText, u"", 2, 0);
    }
    void Fill(int rows) {
        for (int row = 0; row < rows; ++row) {
            // Amounts count from 1 and names from 0: Fill(4) gives 1, 2, 3, 4, a total of 10,
            // named N0 to N3. Day and phone stay empty.
            data.Add({{u"amount", juxString::FromInt(row + 1)}, {u"name", u"N" + juxString::FromInt(row)}});
        }
        report.SetDataSource(&data.cache, data.id);
    }
    // Paints the report as a component of that height; the texts of this paint alone are kept.
    void Paint(int height) {
        recorder.Clear();
        report.SetSize(kWidth, height);
        report.Paint(&surface.Surface(), juxRect(0, 0, kWidth, height));
    }
    // The smallest component height at which the screen holds that many records.
    int HeightFor(int records) {
        // The count is known only after a paint, so heights are tried one by one; below 1000 they
        // fit the 1010-pixel surface. On success the report is left painted at the height
        // returned, so a caller can read its texts without painting again.
        for (int height = 60; height < 1000; ++height) {
            Paint(height);
            if (report.GetVisibleRowCount() == records) {
                return height;
            }
        }
        ADD_FAILURE() << "no height shows " << records << " records";
        return 0;
    }
    // The recorded texts that start with the prefix.
    std::vector<juxString> Starting(const std::u16string& prefix) const {
        std::vector<juxString> found;
        for (const juxDrawnText& text : recorder.texts) {
            if (text.text.View().substr(0, prefix.size()) == prefix) {
                found.push_back(text.text);
            }
        }
        return found;
    }

    ReportCache data{{u"amount", u"day", u"phone", u"name"}};
    juxMasterDetailReport report;
    TestSurface surface{kWidth + 10, 1010};
    DrawingRecorder recorder{surface.Surface()};
};

TEST_F(MasterDetailReportTest, TheStatusLineFollowsTheScreenThroughTheScrollingKeys) {
    AddColumns();
    Fill(130);
    const int height = HeightFor(25);
    EXPECT_EQ(Starting(u"Record "), std::vector<juxString>{u"Record 1 to 25 of a total of 130 record(s)"});
    // Row indexes count from 0 while the status line counts from 1: the last of 25 rows is 24 here
    // and 25 there.
    EXPECT_EQ(report.GetLastVisibleRow(), 24);

    struct Step {
        const char* name;
        void (juxMasterDetailReport::*key)(KeyEvent*);
        const char16_t* status;
    };
    // Each step starts where the one before ended, so their order matters. With 130 records and 25
    // on screen the first row cannot pass 130 - 25 = 105, shown as Record 106. Up gives row 104,
    // Page Up 104 - 25 = 79, Page Down 104 again, and the next Page Down would reach 129 but stops
    // at 105.
    const std::vector<Step> steps = {
        {"End", &juxMasterDetailReport::KeyEnd, u"Record 106 to 130 of a total of 130 record(s)"},
        {"Down at the end", &juxMasterDetailReport::KeyDown,
         u"Record 106 to 130 of a total of 130 record(s)"},
        {"Up", &juxMasterDetailReport::KeyUp, u"Record 105 to 129 of a total of 130 record(s)"},
        {"Page Up", &juxMasterDetailReport::KeyPageUp, u"Record 80 to 104 of a total of 130 record(s)"},
        {"Page Down", &juxMasterDetailReport::KeyPageDown, u"Record 105 to 129 of a total of 130 record(s)"},
        {"Page Down to the end", &juxMasterDetailReport::KeyPageDown,
         u"Record 106 to 130 of a total of 130 record(s)"},
        {"Home", &juxMasterDetailReport::KeyHome, u"Record 1 to 25 of a total of 130 record(s)"},
        {"Up at the top", &juxMasterDetailReport::KeyUp, u"Record 1 to 25 of a total of 130 record(s)"},
        {"Down", &juxMasterDetailReport::KeyDown, u"Record 2 to 26 of a total of 130 record(s)"},
        {"Page Up to the top", &juxMasterDetailReport::KeyPageUp,
         u"Record 1 to 25 of a total of 130 record(s)"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        (report.*step.key)(nullptr);
        Paint(height);
        EXPECT_EQ(Starting(u"Record "), std::vector<juxString>{juxString(step.status)});
    }
    // The screen from row 120 would pass the last record: it ends with it.
    report.SetFirstVisibleRow(120);
    EXPECT_EQ(report.GetFirstVisibleRow(), 105);
    report.SetFirstVisibleRow(130);
    EXPECT_EQ(report.GetFirstVisibleRow(), 105) << "beyond the rows nothing changes";
}

TEST_F(MasterDetailReportTest, CellsShowTheirValueByColumnKind) {
    AddColumns();
    struct Case {
        const char* name;
        juxString column;
        juxString value;
        juxString shown;
    };
    // Each case becomes a record of its own with just that column filled. The date's expected text
    // comes from FormatStoredDate, so the case holds whatever format that yields; six characters
    // are not taken for a stored date and pass unchanged.
    const std::vector<Case> cases = {
        {"a number with two decimals", u"amount", u"1234.5", u"1234.50"},
        {"an empty number", u"amount", u"", u"0.00"},
        {"a stored date", u"day", u"20240304", FormatStoredDate(u"20240304")},
        {"a date of six characters", u"day", u"240304", u"240304"},
        {"ten digits through the mask", u"phone", u"5551234567", u"(555) 123-4567"},
        {"text unchanged", u"name", u"Regular 87", u"Regular 87"},
    };
    for (const Case& c : cases) {
        data.Add({{c.column, c.value}});
    }
    report.SetDataSource(&data.cache, data.id);
    Paint(600);
    const std::vector<juxString> texts = recorder.Texts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.shown), texts.end()) << c.shown.ToUtf8();
    }
    EXPECT_EQ(std::find(texts.begin(), texts.end(), juxString(u"20240304")), texts.end());
    // The amount column's total, right-aligned in its place.
    const juxDrawnText* total = recorder.Find(u"1234.50 ");
    // The trailing space tells the total from the cell 1234.50. The one filled amount makes up the
    // whole sum, since empty amounts add 0.
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->alignment, 2);
    EXPECT_EQ(total->rect.x, report.GetColumns()[0].place.x + 2);
}

TEST_F(MasterDetailReportTest, ASeparatorValueRulesTheWholeRecordLineAndShowsNoText) {
    AddColumns();
    data.Add({{u"name", u"Above"}});
    data.Add({{u"phone", u"separator"}});
    data.Add({{u"name", u"Below"}});
    report.SetDataSource(&data.cache, data.id);
    Paint(600);
    const juxDrawnText* above = recorder.Find(u"Above");
    const juxDrawnText* below = recorder.Find(u"Below");
    ASSERT_NE(above, nullptr);
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(recorder.Find(u"separator"), nullptr) << "the separator is not shown as text";
    const int lineHeight = above->rect.height;
    // The separator is the record right under Above, so its rule is expected halfway down the next
    // line: a text at y 100 with a height of 16 gives 100 + 16 + 8 = 124.
    const int ruleY = above->rect.y + lineHeight + lineHeight / 2;
    // Across the whole record line: from the drawing rectangle's left edge to its right edge.
    for (const int x : {15, 200, 600, kWidth - 10}) {
        // The rectangle begins at 15 and is 900 - 24 = 876 wide, so x 15 and x 890 are its first
        // and last pixels.
        EXPECT_EQ(surface.At(x, ruleY), juxColor(128, 128, 128)) << x;
    }
    EXPECT_EQ(surface.At(200, ruleY - 3), kTestWhite);
}

TEST_F(MasterDetailReportTest, AReportWithoutRecordsSaysSoAndHasNothingToExport) {
    juxPaintEnvironment environment;
    environment.translateLabel = [](const juxString& label) {
        return label == u"No Records" ? juxString(u"Aucun enregistrement") : label;
    };
    juxSetPaintEnvironment(environment);
    AddColumns();
    report.SetDataSource(&data.cache, data.id);
    Paint(600);
    EXPECT_NE(recorder.Find(u"Aucun enregistrement"), nullptr);
    EXPECT_TRUE(Starting(u"Record ").empty());

    juxMessageBoxRecorder boxes;
    report.ExportToExcel();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, u"No data to export");
    EXPECT_EQ(boxes.boxes[0].title, u"Nothing to export");
}

TEST_F(MasterDetailReportTest, TotalsAreSummedOncePerDataSource) {
    AddColumns();
    Fill(4);
    Paint(600);
    EXPECT_NE(recorder.Find(u"10.00 "), nullptr) << "1 + 2 + 3 + 4";
    // Record 0 goes from 1 to 101. The cell shows it at the next paint, but the total stays 10
    // until the data source is set again, even to the same cache and id; then it is 101 + 2 + 3 +
    // 4 = 110.
    data.Set(0, u"amount", u"101");
    Paint(600);
    EXPECT_NE(recorder.Find(u"10.00 "), nullptr) << "the totals of this data source stay";
    EXPECT_NE(recorder.Find(u"101.00"), nullptr) << "the changed record shows its new value";
    report.SetDataSource(&data.cache, data.id);
    Paint(600);
    EXPECT_NE(recorder.Find(u"110.00 "), nullptr);
}

TEST_F(MasterDetailReportTest, TwoHalfNotchesOfTheWheelMoveOneRecordUpOnTheSecond) {
    AddColumns();
    Fill(130);
    const int height = HeightFor(25);
    report.SetFirstVisibleRow(10);
    Paint(height);
    MouseEvent wheel;
    // A full notch is 120. The first 60 is only kept, the second completes the notch and moves
    // from row 10 to 9, and -240 is two notches the other way, to row 11.
    wheel.SetWheelDelta(60);
    report.MouseWheel(&wheel);
    EXPECT_EQ(report.GetFirstVisibleRow(), 10);
    report.MouseWheel(&wheel);
    EXPECT_EQ(report.GetFirstVisibleRow(), 9);
    wheel.SetWheelDelta(-240);
    report.MouseWheel(&wheel);
    Paint(height);
    EXPECT_EQ(report.GetFirstVisibleRow(), 11);
}

TEST_F(MasterDetailReportTest, TheExportButtonNeedsMoreThan150By50Pixels) {
    AddColumns();
    Fill(3);
    struct Case {
        int width;
        int height;
        bool button;
    };
    // The drawing rectangle is the component less 24 pixels across and 33 down.
    const std::vector<Case> cases = {
        {150 + 24, 400, false}, {151 + 24, 400, true}, {400, 50 + 33, false}, {400, 51 + 33, true}};
    // Both limits are tried from below and above, with the other dimension kept at 400: 174 - 24 =
    // 150 has no button and 175 - 24 = 151 has one; likewise 83 - 33 = 50 and 84 - 33 = 51.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        recorder.Clear();
        report.SetSize(c.width, c.height);
        report.Paint(&surface.Surface(), juxRect(0, 0, c.width, c.height));
        const juxDrawnText* caption = recorder.Find(u"Export to Excel");
        EXPECT_EQ(caption != nullptr, c.button);
        if (c.button) {
            EXPECT_EQ(report.GetExportButton(), juxRect(15 + 10, 18, 120, 26));
            continue;
        }
        // A zero width stands for no button. The third case follows one that had a button, so the
        // old rectangle must be cleared by the paint, or presses would still hit it.
        EXPECT_EQ(report.GetExportButton().width, 0);
        // A press where the button would stand exports nothing (no folder chooser, no box).
        juxMessageBoxRecorder boxes;
        MouseEvent press;
        press.SetPosition(15 + 10 + 5, 18 + 5);
        report.MousePressed(&press);
        EXPECT_TRUE(boxes.boxes.empty());
    }
    // Nor is there a button on the screen of a report without records.
    juxMasterDetailReport empty;
    ReportCache none{{u"name"}};
    empty.SetDataSource(&none.cache, none.id);
    recorder.Clear();
    // At 400 by 400 the drawing rectangle is 376 by 367, well over both limits, so it is the lack
    // of records that hides the button.
    empty.SetSize(400, 400);
    empty.Paint(&surface.Surface(), juxRect(0, 0, 400, 400));
    EXPECT_EQ(recorder.Find(u"Export to Excel"), nullptr);
}

TEST_F(MasterDetailReportTest, WidthsSummingToNothingDrawNoCaptionsOrCells) {
    report.AddColumn(u"amount", u"Amount", 0, 2, juxMasterDetailReport::KindNumber, u"", 2, 1);
    report.AddColumn(u"name", u"Name", 0, 0, juxMasterDetailReport::KindText, u"", 2, 0);
    // Zero widths leave no sum to share the line out by, and the paint has to cope with that; the
    // status line still counts the records, as it does not depend on the columns.
    Fill(3);
    Paint(600);
    EXPECT_EQ(recorder.Find(u"Amount"), nullptr);
    EXPECT_EQ(recorder.Find(u"N0"), nullptr);
    EXPECT_EQ(Starting(u"Record "), std::vector<juxString>{u"Record 1 to 3 of a total of 3 record(s)"});
}

} // namespace
