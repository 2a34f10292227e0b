// The screen report drawn on an image surface with its texts recorded: the empty report, rules of
// "SEPARATOR" per half, the two alignments, the halves of a 400-pixel component, texts cut to 125
// characters, and the scrolling keys over the lines of its own recordset cache.
#include "output/reports/juxScreenReport.h"

#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Paints reports onto an in-memory surface and checks the recorded texts, single pixels or the
// report's own state. The expected coordinates all follow from this width: the left half starts at
// 15 and the right one at 199, so changing it means working out the numbers in the tests again.
constexpr int kWidth = 400;
const juxColor kBlack(0, 0, 0);

class ScreenReportTest : public ::testing::Test {
  protected:
    // The paint environment is global, so the default is put back here; otherwise one test's
    // translation would reach the next.
    ~ScreenReportTest() override { juxSetPaintEnvironment(juxPaintEnvironment{}); }

    // Clearing first means the recorder holds the texts of the latest paint only, which lets tests
    // paint repeatedly and count texts.
    void Paint(int height = 300) {
        recorder.Clear();
        report.SetSize(kWidth, height);
        report.Paint(&surface.Surface(), juxRect(0, 0, kWidth, height));
    }

    juxScreenReport report;
    // Declared before the recorder, which is constructed from its surface. It is larger than the
    // painted area, so pixels beyond the component can be read too.
    TestSurface surface{kWidth + 10, 1010};
    DrawingRecorder recorder{surface.Surface()};
};

TEST_F(ScreenReportTest, NoLinesShowTheTranslatedNoRecords) {
    juxPaintEnvironment environment;
    environment.translateLabel = [](const juxString& label) {
        return label == u"No Records" ? juxString(u"Aucun enregistrement") : label;
    };
    juxSetPaintEnvironment(environment);
    Paint();
    ASSERT_EQ(recorder.Texts(), std::vector<juxString>{u"Aucun enregistrement"});
    EXPECT_EQ(recorder.texts[0].alignment, 4);
}

TEST_F(ScreenReportTest, SeparatorsRuleTheirOwnHalf) {
    struct Case {
        const char* name;
        juxString left;
        juxString right;
        bool leftRule;
        bool rightRule;
        std::vector<juxString> texts;
    };
    // The word is matched whatever its case. A ruled half contributes no text and neither does an
    // empty one, so the last column lists just the remaining texts.
    const std::vector<Case> cases = {
        {"on the left, the right empty", u"SEPARATOR", u"", true, false, {}},
        {"on both sides", u"SEPARATOR", u"Separator", true, true, {}},
        {"in lower case on the left, x on the right", u"separator", u"x", true, false, {u"x"}},
        {"neither", u"Label", u"12.50", false, false, {u"Label", u"12.50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh report, surface and recorder for each case keep earlier lines and pixels out of
        // the checks.
        juxScreenReport one;
        one.AddLine(c.left, c.right);
        TestSurface canvas{kWidth + 10, 310};
        DrawingRecorder texts{canvas.Surface()};
        one.SetSize(kWidth, 300);
        one.Paint(&canvas.Surface(), juxRect(0, 0, kWidth, 300));
        EXPECT_EQ(texts.Texts(), c.texts);
        // The text height depends on the font selected on the surface, so the font is set before
        // measuring. The rule runs through the middle of the first row, which starts at 18: a
        // height of 14 puts it at 25.
        canvas.Surface().SetFont(canvas.Surface().GetDefaultFontName(), 9, 0, 0, 0);
        const int ruleY = 18 + canvas.Surface().GetTextHeight(u"A") / 2;
        // The left half spans 15 to 198, the right one 199 to 383.
        for (const int x : {15, 100, 198}) {
            // 198 and 199 are neighbours on either side of the border, so a rule reaching one
            // pixel into the other half is noticed.
            EXPECT_EQ(canvas.At(x, ruleY) == kBlack, c.leftRule) << x;
        }
        for (const int x : {199, 300, 383}) {
            EXPECT_EQ(canvas.At(x, ruleY) == kBlack, c.rightRule) << x;
        }
        EXPECT_NE(canvas.At(384, ruleY), kBlack);
    }
}

TEST_F(ScreenReportTest, AlignmentsPlaceTheTextsInHalvesOf184And185Pixels) {
    struct Case {
        int left;
        int right;
    };
    for (const Case& c : std::vector<Case>{{0, 2}, {4, 4}}) {
        SCOPED_TRACE(std::to_string(c.left) + ", " + std::to_string(c.right));
        report.SetTextAlignments(c.left, c.right);
        // The report is kept between the cases, so the line is added once. The second case thereby
        // also shows that new alignments apply to a line added earlier.
        if (report.GetRowCount() == 0) {
            report.AddLine(u"Total Sales", u"1,234.50");
        }
        Paint();
        const juxDrawnText* label = recorder.Find(u"Total Sales");
        const juxDrawnText* value = recorder.Find(u"1,234.50");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(label->alignment, c.left);
        EXPECT_EQ(value->alignment, c.right);
        // The height is compared with itself, leaving only position and width to be checked. The
        // halves meet without a gap: 15 + 184 = 199, and 199 + 185 = 384.
        EXPECT_EQ(label->rect, juxRect(15, 18, 184, label->rect.height));
        EXPECT_EQ(value->rect, juxRect(199, 18, 185, value->rect.height));
    }
}

TEST_F(ScreenReportTest, TextsKeepTheirFirst125Characters) {
    // 200 characters in which the 125th is the only b and the 126th the only c, so a cut one
    // character early or late changes the result.
    const juxString longText(std::u16string(124, u'a') + u"bc" + std::u16string(74, u'z'));
    report.AddLine(longText, u"");
    juxString stored;
    // The field is read from the current record, so the first one is selected beforehand.
    ASSERT_EQ(report.GetLines().RecordsetSetBookmark(report.GetRecordsetId(), 0), 1);
    ASSERT_EQ(report.GetLines().RecordsetGetFieldValue(report.GetRecordsetId(), u"lefttext", stored), 1);
    EXPECT_EQ(stored, juxString(std::u16string(124, u'a') + u"b"));
}

TEST_F(ScreenReportTest, TheScrollingKeysMoveTheScreen) {
    for (int line = 0; line < 100; ++line) {
        report.AddLine(u"L" + juxString::FromInt(line), u"");
    }
    Paint();
    const int visible = report.GetVisibleRowCount();
    // The bounds keep the steps apart: even with 39 visible rows, Page Down from 1 reaches 40,
    // well before the last position of 61.
    ASSERT_GT(visible, 2);
    ASSERT_LT(visible, 40);
    struct Step {
        const char* name;
        void (juxScreenReport::*key)(KeyEvent*);
        int64_t first;
    };
    // The steps form one sequence, each starting where the previous one stopped, so their order
    // matters. With 20 visible rows the first row goes 0, 1, 21, 1, 0, 80, 80, 80, 0.
    const std::vector<Step> steps = {
        {"Up at the top", &juxScreenReport::KeyUp, 0},
        {"Down", &juxScreenReport::KeyDown, 1},
        {"Page Down", &juxScreenReport::KeyPageDown, 1 + visible},
        {"Page Up", &juxScreenReport::KeyPageUp, 1},
        {"Page Up to the top", &juxScreenReport::KeyPageUp, 0},
        {"End", &juxScreenReport::KeyEnd, 100 - visible},
        {"Down at the end", &juxScreenReport::KeyDown, 100 - visible},
        {"Page Down at the end", &juxScreenReport::KeyPageDown, 100 - visible},
        {"Home", &juxScreenReport::KeyHome, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        (report.*step.key)(nullptr);
        Paint();
        EXPECT_EQ(report.GetFirstVisibleRow(), step.first);
        EXPECT_NE(recorder.Find(u"L" + juxString::FromInt64(step.first)), nullptr);
        // The right texts are empty, so each visible row records exactly one text and the count
        // equals the rows.
        EXPECT_EQ(recorder.Texts().size(), static_cast<size_t>(visible));
    }
}

} // namespace
