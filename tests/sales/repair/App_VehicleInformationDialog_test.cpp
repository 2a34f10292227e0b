// The vehicle information dialog on its own over a frame: its size, title and layout, what "Show Vehicle
// Info" says with and without a VIN, and the answer OK and Cancel leave, one table of cases.
#include "sales/repair/App_VehicleInformationDialog.h"

#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/Win32Window.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Opens the dialog over a frame on a headless platform and plays queued steps inside its loop,
// then checks what they left behind. One test records the window and its showing controls while
// the dialog is open and compares them after it has closed. The other replays a table of button
// presses and compares the open state, the accepted value, the VIN text and the message boxes. The
// platform scope is shared state: it is built afresh for each test, but the table's cases run in
// one test, so they have to clear its box list themselves.
class VehicleInformationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        juxPaintEnvironment environment;
        environment.imagesFolder = u"/garage/images";
        juxSetPaintEnvironment(environment);
        // With the on-screen keyboard on, a click in a narrow field could land on its keyboard
        // button instead of the text.
        g_theApp().SetOnScreenKeyboard(0);
        m_scope.emplace();
    }
    // The scope goes first, then the keyboard setting and the paint environment are put back,
    // because both live outside the fixture and would carry over into later tests.
    void TearDown() override {
        m_scope.reset();
        g_theApp().SetOnScreenKeyboard(1);
        juxSetPaintEnvironment({});
    }
    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    // A click on the control, far enough in time from the last not to double with it.
    void Click(juxWindow& window, juxComponent& control) {
        // The clock is advanced inside the step, so the gap counts from when the step runs, not
        // from when it was queued. The window and control are held by reference and must outlive
        // the dialog's loop.
        P().Then([this, &window, &control] {
            P().Advance(600);
            ClickControl(P(), window, control);
        });
    }

    // Optional so that SetUp can build it after the settings above are in place and TearDown can
    // end it before they are undone.
    std::optional<WindowPlatformScope> m_scope;
};

TEST_F(VehicleInformationTest, BuildLaysOutTheFieldsUnderTheirLabels) {
    App_VehicleInformationDialog dialog;
    platform::HeadlessPlatform::WindowInfo info;
    std::vector<std::string> cells;
    RunDialogOverFrame(P(), dialog, [&] {
        P().Then([&] {
            info = m_scope->Info(dialog.GetHandle());
            std::vector<juxComponent*> showing;
            dialog.GetContentPane()->GetShowingChildren(showing);
            for (juxComponent* control : showing) {
                // The class name stands for controls that are neither label nor button, so a text
                // field is listed as "juxTextField".
                std::string what = control->GetClassName().ToUtf8();
                if (auto* label = dynamic_cast<juxLabel*>(control)) {
                    what = label->GetText().ToUtf8();
                    EXPECT_EQ(label->GetAlignment(), 0) << what;
                } else if (auto* button = dynamic_cast<juxButton*>(control)) {
                    what = button->GetText().ToUtf8() + "|" + std::to_string(button->GetCommandId()) + "|" +
                           button->GetImage().ToUtf8();
                }
                // Column, row and column span follow the name: the VIN field in column 0, row 1,
                // across 3 columns gives "juxTextField 0,1,3".
                cells.push_back(what + " " + std::to_string(control->GetCellColumn()) + "," +
                                std::to_string(control->GetCellRow()) + "," +
                                std::to_string(control->GetColumnSpan()));
            }
        });
        // Queued after the snapshot, so the controls are read while they are still showing.
        Click(dialog, dialog.GetCancelButton());
    });
    EXPECT_EQ(juxString(info.title), u"Vehicle Information");
    EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 360);
    EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 370);
    // The comparison is by position, so the order in which the showing children are listed matters
    // too.
    const std::vector<std::string> expected = {
        "VIN#: 0,0,1",
        "Show Vehicle Info|3|/garage/images/productinfo.gif 1,0,2",
        "juxTextField 0,1,3",
        "Make: 0,2,3",
        "juxTextField 0,3,1",
        "Model: 0,4,3",
        "juxTextField 0,5,1",
        "Engine Size: 0,6,3",
        "juxTextField 0,7,1",
        "Year: 0,8,3",
        "juxTextField 0,9,1",
        "OK|1|/garage/images/ok.gif 1,11,1",
        "Cancel|2|/garage/images/cancel.gif 2,11,1",
    };
    EXPECT_EQ(cells, expected);
    // Rows 0 to 11: row 10 holds no showing control but still counts, and the buttons sit in row
    // 11.
    EXPECT_EQ(dialog.GetContentPane()->GetRows().size(), 12u);
}

struct VehicleCase {
    const char* name;
    // Typed into the VIN field first; empty: nothing typed.
    const char16_t* vin;
    // The buttons pressed in order, by caption.
    std::vector<const char16_t*> presses;
    // "kind|title: text" of the boxes.
    std::vector<std::string> boxes;
    // Whether the dialog is still open once the presses have been played.
    bool open;
    // Compared only for cases that close the dialog; one left open is expected to give 0.
    int accepted;
};

const VehicleCase kVehicleCases[] = {
    {"ShowVehicleInfoWithoutAVinAsksForIt",
     u"",
     {u"Show Vehicle Info"},
     {"Error|: Please enter the vehicle vin#"},
     true,
     0},
    {"ShowVehicleInfoWithAVinDoesNothing", u"1FTRX18W1XKA12345", {u"Show Vehicle Info"}, {}, true, 0},
    {"OkWithAnEmptyVinClosesAccepted", u"", {u"OK"}, {}, false, 1},
    {"OkWithAVinClosesAccepted", u"1FTRX18W1XKA12345", {u"OK"}, {}, false, 1},
    {"CancelClosesNotAccepted", u"1FTRX18W1XKA12345", {u"Cancel"}, {}, false, 0},
    {"CancelAfterTheQuestionForAVinClosesNotAccepted",
     u"",
     {u"Show Vehicle Info", u"Cancel"},
     {"Error|: Please enter the vehicle vin#"},
     false,
     0},
};

TEST_F(VehicleInformationTest, TheButtonsAnswerAsTheCaseSays) {
    for (const VehicleCase& c : kVehicleCases) {
        SCOPED_TRACE(c.name);
        // Without this, the error box of the first case would be counted again in the second.
        m_scope->boxes.clear();
        App_VehicleInformationDialog dialog;
        const bool open = RunDialogOverFrame(P(), dialog, [&] {
            if (juxString(c.vin).GetLength() > 0) {
                P().Then([&] {
                    P().Advance(600);
                    ClickControl(P(), dialog, dialog.GetVinField());
                    P().TypeText(c.vin);
                });
            }
            for (const char16_t* caption : c.presses) {
                // The caption is copied because the loop variable is gone by the time the step
                // runs; the dialog and the case outlive the run, so references do for them.
                P().Then([&, caption] {
                    juxComponent* button = FindByCaption(dialog, caption);
                    // A failure here leaves only this step; the checks after the run still take
                    // place.
                    ASSERT_NE(button, nullptr);
                    P().Advance(600);
                    ClickControl(P(), dialog, *button);
                });
            }
        });
        EXPECT_EQ(open, c.open);
        EXPECT_EQ(dialog.IsAccepted(), c.open ? 0 : c.accepted);
        EXPECT_EQ(dialog.GetVinField().GetText(), juxString(c.vin));
        std::vector<std::string> boxes;
        for (const RecordedBox& box : m_scope->boxes) {
            const char* kind = box.kind == juxMessageBoxKind::Error     ? "Error"
                               : box.kind == juxMessageBoxKind::Warning ? "Warning"
                                                                        : "Other";
            // A box without a title leaves nothing between the bar and the colon, as in "Error|:
            // Please enter the vehicle vin#".
            boxes.push_back(std::string(kind) + "|" + box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        EXPECT_EQ(boxes, c.boxes);
    }
}

} // namespace
