// The layouts of the calendar, month, date-range, drive, barcode and colour pair dialogs, read from the
// bounds their first paint gave: window size, the insets around the controls, the button row or
// column, the labels' alignment and the swatches' borders.
#include "ui/grids/dialogs/juxGetValue.h"

#include "core/juxDriveChooser.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/dialogs/juxCalendarDialog.h"
#include "ui/grids/dialogs/juxGetBackgroundAndForegroundColors.h"
#include "ui/grids/dialogs/juxGetBarcodeDialog.h"
#include "ui/grids/dialogs/juxGetDateRangeDialog.h"
#include "ui/grids/dialogs/juxGetDriveDialog.h"
#include "ui/grids/dialogs/juxMonthlyCalendarDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using P = platform::HeadlessPlatform;

// alignment is the plain number that the label's GetAlignment returns. Labels without a caption
// have no entry.
struct Label {
    const char16_t* caption;
    int alignment;
};

// What one dialog must look like, with the call that opens it. width and height are for the whole
// window including its frame, while the insets are measured inside the content pane.
struct LayoutCase {
    const char* name;
    std::function<void()> call;
    int width;
    int height;
    // Left, top, right, bottom.
    int insets[4];
    std::vector<Label> labels;
    // OK and Cancel: side by side (a row) or one over the other (a column); their width.
    bool buttonsInARow;
    int buttonWidth;
    int buttonHeight;
    // The labels with a border (the swatches).
    int bordered;
    // The rows' total when none fills (the controls then end above the bottom inset); 0 when one does.
    int fixedHeight = 0;
};

// The variables are static because the lambdas are stored and run after this function has
// returned; being static, they also need no capture. The dialogs share them, which does no harm to
// the checks, as every run is cancelled and the values are not compared.
std::vector<LayoutCase> Cases() {
    static juxString text;
    static juxColor background;
    static juxColor foreground;
    static int day = 0;
    static int month = 0;
    static int year = 0;
    return {
        {"calendar",
         [] { juxGetDate(nullptr, text, day, month, year, juxString()); },
         360,
         400,
         {20, 20, 20, 20},
         {},
         true,
         100,
         25,
         0},
        {"month",
         [] { juxGetMonth(nullptr, text, month, year, juxString()); },
         330,
         280,
         {20, 20, 20, 20},
         {},
         true,
         80,
         30,
         0},
        {"date range",
         [] {
             // A local is enough here, since the call comes back only after the dialog has closed.
             juxString end;
             juxGetDateRange(nullptr, text, end, juxString());
         },
         700,
         400,
         {10, 10, 10, 10},
         {{u"Start Date", 4}, {u"End Date", 4}},
         false,
         80,
         25,
         0},
        {"drive",
         [] { juxRunDriveDialog(0, text, juxString(u"Drive")); },
         500,
         160,
         {20, 10, 20, 10},
         {{u"Drive", 0}},
         true,
         100,
         25,
         0,
         25 + 25 + 10 + 25},
        {"barcode",
         [] { juxGetBarcode(nullptr, text, juxString(u"Scan")); },
         500,
         160,
         {20, 10, 20, 10},
         {{u"Scan", 0}},
         true,
         100,
         25,
         0,
         25 + 25 + 15 + 25},
        {"colours",
         [] { juxGetColors(nullptr, background, foreground); },
         500,
         160,
         {20, 10, 20, 10},
         {{u"Background Color:", 2}, {u"Foreground Color:", 2}},
         true,
         100,
         25,
         2,
         25 + 25 + 15 + 25},
    };
}

// Everything is measured in a step while the dialog is open, copied into locals, and compared
// after the frame has finished, when the dialog no longer exists.
TEST(juxDialogLayoutsTest, SizesInsetsButtonsLabelsAndSwatchesHold) {
    for (const LayoutCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        P& p = scope.Platform();
        TestFrame frame;
        platform::HeadlessPlatform::WindowInfo info;
        juxRect pane;
        juxRect extent;
        juxRect ok;
        juxRect cancel;
        std::vector<std::pair<juxString, int>> labels;
        int bordered = 0;
        p.Then(c.call);
        p.Then([&] {
            // Searching by the common type juxGetValueDialog lets one step serve all six dialogs,
            // since it gives the content pane and the OK and Cancel buttons whichever dialog is
            // open.
            juxGetValueDialog* dialog = FindOpenDialog<juxGetValueDialog>(p);
            ASSERT_NE(dialog, nullptr);
            info = scope.Info(dialog->GetHandle());
            pane = dialog->GetContentPane()->GetBounds();
            // Starting from the opposite extremes makes the first control set all four edges,
            // wherever it lies.
            int left = INT_MAX;
            int top = INT_MAX;
            int right = INT_MIN;
            int bottom = INT_MIN;
            // Grows one rectangle around all the controls. With one control from x 20 to 120 and
            // another from 240 to 340, left ends at 20 and right at 340, giving an extent 320
            // wide.
            for (juxComponent* control : ControlsOf<juxComponent>(*dialog)) {
                const juxRect r = control->GetBounds();
                left = std::min(left, r.x);
                top = std::min(top, r.y);
                right = std::max(right, r.x + r.width);
                bottom = std::max(bottom, r.y + r.height);
            }
            extent = juxRect(left, top, right - left, bottom - top);
            ok = dialog->GetOkButton().GetBounds();
            cancel = dialog->GetCancelButton().GetBounds();
            for (juxLabel* label : ControlsOf<juxLabel>(*dialog)) {
                // Labels with no text are left out of the caption list, but the border count below
                // still includes them, so a swatch is counted whether or not it has a caption.
                if (!label->GetText().IsEmpty()) {
                    labels.emplace_back(label->GetText(), label->GetAlignment());
                }
                bordered += label->GetBorder() != 0 ? 1 : 0;
            }
            // Ends the call that opened the dialog, which is still waiting, and does so after the
            // last measurement.
            LeaveDialog(p, *dialog, DialogExit::Cancel);
        });
        p.RequestClose(frame.GetHandle());
        EXPECT_EQ(frame.Run(), 1);

        // The window layer reports the client area: the outer size less the nominal frame.
        EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, c.width);
        EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, c.height);
        // The pane paints its children one pixel in.
        EXPECT_NEAR(extent.x - pane.x, c.insets[0], 2) << "left inset";
        // The tolerance is 2 pixels either way, so an inset of 20 passes from 18 to 22.
        EXPECT_NEAR(extent.y - pane.y, c.insets[1], 2) << "top inset";
        // The gap between two right edges: a pane ending at x 340 with controls ending at 320 has
        // a right inset of 20.
        EXPECT_NEAR(pane.x + pane.width - (extent.x + extent.width), c.insets[2], 2) << "right inset";
        // With a filling row the controls reach down to the bottom inset, so that gap is checked.
        // Without one the space below them is arbitrary and their total height is checked instead:
        // for the drive dialog the rows give 25 + 25 + 10 + 25 = 85, and three gaps of one pixel
        // make 88.
        if (c.fixedHeight == 0) {
            EXPECT_NEAR(pane.y + pane.height - (extent.y + extent.height), c.insets[3], 2) << "bottom inset";
        } else {
            // A pixel between one row and the next.
            EXPECT_EQ(extent.height, c.fixedHeight + 3) << "the four rows' heights";
        }
        EXPECT_NEAR(ok.width, c.buttonWidth, 1);
        EXPECT_NEAR(cancel.width, c.buttonWidth, 1);
        EXPECT_NEAR(ok.height, c.buttonHeight, 1);
        EXPECT_NEAR(cancel.x + cancel.width, extent.x + extent.width, 1) << "the buttons at the right";
        // Buttons in a row must touch: the distance between their left edges equals one button's
        // width, so an OK at x 150 and 80 wide puts Cancel at 230. In a column the same holds
        // downwards with the height.
        if (c.buttonsInARow) {
            EXPECT_EQ(ok.y, cancel.y);
            EXPECT_NEAR(cancel.x - ok.x, c.buttonWidth, 1);
            EXPECT_NEAR(ok.y + ok.height, extent.y + extent.height, 1) << "the buttons at the bottom";
        } else {
            EXPECT_EQ(ok.x, cancel.x);
            EXPECT_NEAR(ok.y, extent.y, 1) << "OK at the top";
            EXPECT_NEAR(cancel.y - ok.y, c.buttonHeight, 1);
        }
        // Stops on a different count, because the loop indexes both lists with the same i. The
        // order of the labels is checked too.
        ASSERT_EQ(labels.size(), c.labels.size());
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].first, juxString(c.labels[i].caption));
            EXPECT_EQ(labels[i].second, c.labels[i].alignment) << labels[i].first.ToUtf8();
        }
        EXPECT_EQ(bordered, c.bordered);
    }
}

// Each swatch sits between its label and its "..." button, on the row of its label.
TEST(juxDialogLayoutsTest, EachSwatchIsBetweenItsLabelAndItsButton) {
    WindowPlatformScope scope;
    P& p = scope.Platform();
    juxColor background(1, 2, 3);
    juxColor foreground(4, 5, 6);
    // Queued before the dialog is opened, because juxGetColors at the end of the test does not
    // return until this step has cancelled it.
    p.Then([&] {
        auto* dialog = FindOpenDialog<juxGetBackgroundAndForegroundColors>(p);
        ASSERT_NE(dialog, nullptr);
        // Row i here belongs to caption i below, so the two arrays must keep the same order,
        // background first.
        const std::pair<juxLabel*, juxButton*> rows[] = {
            {&dialog->GetBackgroundSwatch(), &dialog->GetBackgroundButton()},
            {&dialog->GetForegroundSwatch(), &dialog->GetForegroundButton()},
        };
        const char16_t* captions[] = {u"Background Color:", u"Foreground Color:"};
        for (int i = 0; i < 2; ++i) {
            const juxRect label = FindByCaption(*dialog, juxString(captions[i]))->GetBounds();
            const juxRect swatch = rows[i].first->GetBounds();
            const juxRect button = rows[i].second->GetBounds();
            // Equal tops put all three controls on one row; the comparisons of x then fix their
            // order from left to right.
            EXPECT_EQ(label.y, swatch.y);
            EXPECT_EQ(swatch.y, button.y);
            EXPECT_LT(label.x, swatch.x);
            EXPECT_LT(swatch.x, button.x);
            EXPECT_NEAR(swatch.width, 100, 1);
            EXPECT_EQ(rows[i].second->GetText(), juxString(u"..."));
        }
        // The loop looks at one row at a time, so the order of the two rows needs this check of
        // its own.
        EXPECT_LT(dialog->GetBackgroundSwatch().GetBounds().y, dialog->GetForegroundSwatch().GetBounds().y);
        LeaveDialog(p, *dialog, DialogExit::Cancel);
    });
    // No TestFrame runs in this test: the dialog opens with neither parent nor main frame, and its
    // own loop works through the queued step. The 0 is the answer to Cancel.
    EXPECT_EQ(juxGetColors(nullptr, background, foreground), 0);
}

} // namespace
