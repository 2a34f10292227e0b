// Helpers of the text field, masked field and on-screen keyboard tests: a field in a frame beside a
// second focusable control (for Tab), its action and change events recorded (the toolkit's install
// call makes the headless clipboard the application's); text widths in the fields' font; and the keyboard
// dialog that a field opened, found through the window layer, with its keys pressed by real clicks.
#pragma once

#include "core/juxApplication.h"
#include "tests/support/juxTestPrinters.h"
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxKeyboardDialog.h"
#include "ui/window/ChangeEvent.h"
#include "ui/window/juxDataChangeHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct RecordingChangeHandler : juxDataChangeHandler {
    void HandleDataChange(ChangeEvent* event) override { events.push_back(*event); }
    std::vector<ChangeEvent> events;
};

// Widths of text in the fields' font ("Courier New" at 9 points).
class FieldTextWidths {
  public:
    FieldTextWidths() : m_surface(10, 10) {
        m_surface.Surface().SetFont(juxString(u"Courier New"), 9, 0, 0, 0);
    }
    int Of(const juxString& text) { return m_surface.Surface().GetTextWidth(text); }
    // The x of the middle of character index of text drawn from left.
    int MiddleOf(const juxString& text, int index, int left) {
        return left + (Of(text.Left(index)) + Of(text.Left(index + 1))) / 2;
    }

  private:
    TestSurface m_surface;
};

// The field at (1, 1), 200 x 30, and the other control at (202, 1), 100 x 30.
template <typename Field> class FieldScene {
  public:
    static constexpr int kY = 15;

    FieldScene() {
        field.SetActionHandler(&actions);
        field.SetDataChangeHandler(&changes);
        frame.onBuild = [this] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(200);
            pane->AddColumn(100);
            pane->AddRow(30);
            pane->Add(&field, 0, 0, 1, 1, -1);
            pane->Add(&other, 1, 0, 1, 1, -1);
        };
    }
    ~FieldScene() { g_theApp().SetOnScreenKeyboard(1); }
    FieldScene(const FieldScene&) = delete;
    FieldScene& operator=(const FieldScene&) = delete;

    platform::HeadlessPlatform& P() { return scope.Platform(); }
    platform::WindowId Frame() const { return frame.GetHandle(); }

    // Runs the steps inside the frame's loop (the input they script plays after them), then closes it.
    void Run(const std::function<void()>& steps) {
        P().Then([this, steps] {
            steps();
            P().RequestClose(Frame());
        });
        ASSERT_EQ(frame.Run(), 1);
    }
    // The same, but the steps close the frame themselves (P().RequestClose(Frame())), after what they
    // script from inside a dialog.
    void RunUntilClosed(const std::function<void()>& steps) {
        P().Then(steps);
        ASSERT_EQ(frame.Run(), 1);
    }
    std::u16string Clipboard() {
        std::u16string content;
        P().GetClipboardText(content);
        return content;
    }
    // A press on the field's keyboard button as its last paint placed it.
    void ClickKeyboardButton() {
        const juxPoint at = Middle(field.GetKeyboardRect());
        P().Click(Frame(), at.x, at.y);
    }

    WindowPlatformScope scope;
    TestFrame frame;
    Field field;
    RecordingControl other;
    RecordingActionHandler actions;
    RecordingChangeHandler changes;
};

// The open keyboard dialog, null when none is open.
inline juxKeyboardDialog* OpenKeyboard(const platform::HeadlessPlatform& p) {
    for (platform::WindowId window : p.GetWindows()) {
        platform::HeadlessPlatform::WindowInfo info;
        if (p.GetWindowInfo(window, info) && info.kind == platform::WindowKind::Dialog) {
            return dynamic_cast<juxKeyboardDialog*>(juxFindWindowProcedure(window));
        }
    }
    return nullptr;
}

// Scripts a click on the key with that caption (letter grid first), far enough from the last click
// not to make a double click.
inline void PressKey(platform::HeadlessPlatform& p, juxKeyboardDialog& dialog,
                     const std::u16string& caption) {
    for (juxButtonGrid* grid : {&dialog.GetLetterGrid(), &dialog.GetNumberGrid()}) {
        for (const juxButtonGrid::Entry& entry : grid->GetEntries()) {
            if (!entry.captionLines.empty() && entry.captionLines.front() == juxString(caption)) {
                const juxPoint at = Middle(entry.bounds);
                p.Advance(600);
                p.Click(dialog.GetHandle(), at.x, at.y);
                return;
            }
        }
    }
    ADD_FAILURE() << "no key captioned " << std::string(caption.begin(), caption.end());
}

inline void ClickButton(platform::HeadlessPlatform& p, juxKeyboardDialog& dialog, juxButton& button) {
    const juxPoint at = Middle(button.GetBounds());
    p.Advance(600);
    p.Click(dialog.GetHandle(), at.x, at.y);
}
