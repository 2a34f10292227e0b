// A smoke test of the toolkit on a real X server through the SDL backend: the test starts its own Xvfb,
// opens a frame with a label and buttons, runs a modal dialog over the disabled frame and closes it with
// a click injected by xdotool, opens a popup menu at a screen point and chooses an item by an injected
// click, and writes a screenshot of the frame (PNG) into the build folder; a long combo box opens its
// popup window below the field and a click on the frame closes it. Skipped only when Xvfb cannot start.
#include "platform/canvas/CanvasDevice.h"
#include "platform/window/sdl/SdlPlatform.h"
#include "tests/support/juxTestFolder.h"
#include "tests/support/juxVirtualDisplay.h"
#include "tests/ui/window/OpenedFrame.h"
#include "tests/ui/window/SdlFrameShot.h"
#include "tests/ui/window/SdlScreenFixture.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/Win32Graphic.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxMenuTracker.h"
#include "ui/window/juxPopupMenu.h"
#include "ui/window/juxTimerManager.h"
#include "ui/window/juxToolkit.h"
#include "ui/window/juxWindowSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using juxtest::Child;

// Runs xdotool with the arguments and waits for it; the input it makes reaches us through the server.
bool Xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), args.begin(), args.end());
    std::unique_ptr<Child> child = Child::Spawn(command, false, false);
    return child && child->Wait() == 0;
}

bool ClickAt(int x, int y) {
    return Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

// The centre of the component on the screen.
juxPoint ScreenCentre(juxComponent& component) {
    juxPoint point(component.GetX() + component.GetWidth() / 2, component.GetY() + component.GetHeight() / 2);
    component.ClientToScreen(point);
    return point;
}

class SmokeDialog : public juxDialog {
  public:
    SmokeDialog() {
        SetTitle(juxString(u"Smoke Dialog"));
        SetSize(320, 160);
        m_close.SetText(juxString(u"Close"));
        m_close.SetActionHandler(this);
    }
    void Build(WindowEvent*) override {
        juxTablePanel* pane = GetContentPane();
        pane->SetInsets(20, 20, 20, 20);
        pane->AddColumn(juxTablePanel::Fill);
        pane->AddColumn(100);
        pane->AddRow(juxTablePanel::Fill);
        pane->AddRow(30);
        pane->Add(&m_close, 1, 1, 1, 1, -1);
    }
    void Opened(WindowEvent*) override {
        if (onOpened) {
            onOpened(*this);
        }
    }
    void HandleAction(ActionEvent* event) override {
        if (event->GetSourceId() == m_close.GetId()) {
            ++closedByButton;
            Close();
        }
    }

    juxButton& CloseButton() { return m_close; }
    std::function<void(SmokeDialog&)> onOpened;
    int closedByButton = 0;

  private:
    juxButton m_close;
};

class SmokeFrame : public OpenedFrame {
  public:
    SmokeFrame() {
        SetTitle(juxString(u"Toolkit Smoke"));
        m_label.SetText(juxString(u"Pump 3 - Regular"));
        m_label.SetAlignment(0);
        m_ok.SetText(juxString(u"OK"));
        m_cancel.SetText(juxString(u"Cancel"));
    }
    void Build(WindowEvent*) override {
        juxTablePanel* pane = GetContentPane();
        pane->SetInsets(20, 20, 20, 20);
        pane->AddColumn(200);
        pane->AddColumn(100);
        pane->AddColumn(100);
        pane->AddRow(30);
        pane->Add(&m_label, 0, 0, 1, 1, -1);
        pane->Add(&m_ok, 1, 0, 1, 1, -1);
        pane->Add(&m_cancel, 2, 0, 1, 1, -1);
    }

    juxLabel& Label() { return m_label; }
    juxButton& Ok() { return m_ok; }

  private:
    juxLabel m_label;
    juxButton m_ok;
    juxButton m_cancel;
};

// The first tick of a timer started before a blocking call runs the action inside that call's loop.
class OneShot : public juxTimerHandler {
  public:
    explicit OneShot(std::function<void()> action) : m_action(std::move(action)) {}
    void OnTimer(int id) override {
        juxGetTimerManager().KillTimer(this, id);
        if (m_action) {
            std::function<void()> action = std::move(m_action);
            m_action = nullptr;
            action();
        }
    }

  private:
    std::function<void()> m_action;
};

// A combo box that lets the test act right after its list opened and hear when the list gave up.
class SmokeComboBox : public juxComboBox {
  public:
    void MousePressed(MouseEvent* event) override {
        juxComboBox::MousePressed(event);
        if (onPressed) {
            onPressed();
        }
    }
    void ListCancelled() override {
        ++cancelled;
        if (onCancelled) {
            onCancelled();
        }
    }

    std::function<void()> onPressed;
    std::function<void()> onCancelled;
    int cancelled = 0;
};

class ComboFrame : public OpenedFrame {
  public:
    ComboFrame() {
        SetTitle(juxString(u"Combo Smoke"));
        m_label.SetText(juxString(u"Grade"));
        for (int i = 0; i < 25; ++i) {
            m_combo.AddItem(Utf8ToWide("Grade " + std::to_string(i)), juxString(), 0);
        }
    }
    void Build(WindowEvent*) override {
        juxTablePanel* pane = GetContentPane();
        pane->SetInsets(20, 20, 20, 20);
        pane->AddColumn(100);
        pane->AddColumn(180);
        pane->AddRow(30);
        pane->Add(&m_label, 0, 0, 1, 1, -1);
        pane->Add(&m_combo, 1, 0, 1, 1, -1);
    }

    juxLabel& Label() { return m_label; }
    SmokeComboBox& Combo() { return m_combo; }

  private:
    juxLabel m_label;
    SmokeComboBox m_combo;
};

using SdlToolkitTest = SdlScreenTest;

TEST_F(SdlToolkitTest, AFrameADialogOverItAPopupMenuAndAScreenshot) {
    SmokeFrame frame;
    SmokeDialog dialog;
    int dialogShown = -1;
    bool ownerEnabledDuringDialog = true;
    bool clickSent = false;
    int32_t chosen = -7;
    bool menuClickSent = false;
    std::string screenshotError;
    std::unique_ptr<CanvasDevice> shot;
    juxRect labelRect;
    juxRect okRect;

    dialog.onOpened = [&](SmokeDialog& self) {
        ownerEnabledDuringDialog = m_platform->IsWindowEnabled(frame.GetHandle());
        // The button is placed by the paint; paint now so that its place is known.
        self.Repaint();
        const juxPoint at = ScreenCentre(self.CloseButton());
        clickSent = ClickAt(at.x, at.y);
    };
    frame.onOpened = [&] {
        dialogShown = dialog.Show(&frame);

        juxPopupMenu menu;
        menu.AddItem(juxString(u"Regular"), 10, 1);
        menu.AddItem(juxString(u"Premium"), 11, 0);
        menu.AddSeparator();
        menu.AddItem(juxString(u"Diesel"), 12, 1);
        const std::vector<juxMenuEntry> entries = juxGetMenuEntries(menu.GetHandle());
        const int menuX = 300;
        const int menuY = 200;
        OneShot clickDiesel([&] {
            const juxRect diesel = juxMenuTracker::EntryRect(entries, 3, juxMenuTracker::kMinimumWidth);
            menuClickSent = ClickAt(menuX + diesel.x + 20, menuY + diesel.y + diesel.height / 2);
        });
        ASSERT_EQ(juxGetTimerManager().AddTimer(&clickDiesel, 1, 20), 1);
        chosen = menu.Show(menuX, menuY, &frame);
        juxGetTimerManager().KillTimers(&clickDiesel);

        frame.Repaint();
        labelRect = frame.Label().GetBounds();
        okRect = frame.Ok().GetBounds();
        shot = CaptureWindow(frame, screenshotError);
        frame.Close();
    };
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_TRUE(clickSent) << "xdotool is not installed (scripts/packages/shell.list)";
    EXPECT_EQ(dialogShown, 1);
    EXPECT_FALSE(ownerEnabledDuringDialog) << "the frame is disabled under its dialog";
    EXPECT_EQ(dialog.closedByButton, 1) << "the injected click closed the dialog";
    EXPECT_TRUE(menuClickSent);
    EXPECT_EQ(chosen, 12) << "the injected click chose Diesel";

    ASSERT_TRUE(shot) << screenshotError;
    ASSERT_TRUE(shot->SavePng(juxTestPicturePath("toolkit-smoke.png")));
    const uint32_t background = Win32Graphic::Pack(juxSchemeBackgroundColor());
    int labelInk = 0;
    for (int y = labelRect.y + 2; y < labelRect.y + labelRect.height - 2; ++y) {
        for (int x = labelRect.x + 2; x < labelRect.x + labelRect.width - 2; ++x) {
            labelInk += shot->GetPixel(x, y) != background;
        }
    }
    EXPECT_GT(labelInk, 20) << "the label's text is on the screen";
    EXPECT_NE(shot->GetPixel(okRect.x + 3, okRect.y + okRect.height / 2), background) << "the button's face";
}

TEST_F(SdlToolkitTest, ALongComboBoxOpensItsPopupWindowBelowTheFieldAndAClickOnTheFrameClosesIt) {
    ComboFrame frame;
    SmokeComboBox& combo = frame.Combo();
    bool comboClickSent = false;
    bool frameClickSent = false;
    bool openAfterPress = false;
    platform::Rect popupBounds;
    juxPoint expected;
    // Closes the frame once the list gave up, outside the dispatch of the press that closed it.
    OneShot closeFrame([&] { frame.Close(); });
    // Should the list never give up, the frame still closes and the test fails instead of hanging.
    OneShot giveUp([&] { frame.Close(); });

    frame.onOpened = [&] {
        frame.Repaint();
        ASSERT_EQ(juxGetTimerManager().AddTimer(&giveUp, 1, 10000), 1);
        const juxPoint at = ScreenCentre(combo);
        comboClickSent = ClickAt(at.x, at.y);
    };
    bool pressedOnce = false;
    combo.onPressed = [&] {
        if (pressedOnce) {
            return;
        }
        pressedOnce = true;
        juxDropdownList& list = combo.GetList();
        openAfterPress = list.IsOpen();
        m_platform->GetWindowBounds(list.GetPopupWindow(), popupBounds);
        expected = juxPoint(combo.GetX(), combo.GetY() + combo.GetHeight());
        combo.ClientToScreen(expected);
        const juxPoint label = ScreenCentre(frame.Label());
        frameClickSent = ClickAt(label.x, label.y);
    };
    combo.onCancelled = [&] { juxGetTimerManager().AddTimer(&closeFrame, 1, 10); };
    ASSERT_EQ(frame.Run(), 1);
    juxGetTimerManager().KillTimers(&giveUp);
    juxGetTimerManager().KillTimers(&closeFrame);

    EXPECT_TRUE(comboClickSent);
    EXPECT_TRUE(openAfterPress) << "25 items open a popup window of the list's own";
    EXPECT_EQ(popupBounds.x, expected.x) << "just below the field";
    EXPECT_EQ(popupBounds.y, expected.y);
    EXPECT_EQ(popupBounds.width, 300);
    EXPECT_GT(popupBounds.height, 0);
    EXPECT_TRUE(frameClickSent);
    EXPECT_EQ(combo.cancelled, 1) << "the click on the frame closed the list";
    EXPECT_FALSE(combo.GetList().IsOpen());
}

} // namespace

namespace {

class TypingFrame : public OpenedFrame {
  public:
    TypingFrame() { SetTitle(juxString(u"Typing")); }
    void Build(WindowEvent*) override {
        juxTablePanel* pane = GetContentPane();
        pane->SetInsets(20, 20, 20, 20);
        pane->AddColumn(300);
        pane->AddRow(30);
        pane->Add(&field, 0, 0, 1, 1, -1);
    }
    juxTextField field;
};

// Gives three keys of the server's keyboard that carry nothing the characters "€", "—" and "😀", as a
// layout with them would, so that xdotool types them without binding keys of its own while it types
// (the program might read such a key only after xdotool took it back). False when xkbcomp fails.
bool AddKeysForTypedCharacters() {
    std::unique_ptr<Child> dump = Child::Spawn({"xkbcomp", "-xkb", getenv("DISPLAY"), "-"}, false, true);
    if (!dump) {
        return false;
    }
    std::string keymap = dump->ReadAll();
    if (dump->Wait() != 0) {
        return false;
    }
    const size_t symbols = keymap.find("xkb_symbols");
    const size_t open = symbols == std::string::npos ? symbols : keymap.find('{', symbols);
    if (open == std::string::npos) {
        return false;
    }
    keymap.insert(open + 1, "\n    key <I120> { [ EuroSign ] };\n    key <I149> { [ emdash ] };\n"
                            "    key <I154> { [ U1F600 ] };\n");
    std::unique_ptr<Child> load = Child::Spawn({"xkbcomp", "-w", "0", "-", getenv("DISPLAY")}, true, false);
    if (!load) {
        return false;
    }
    load->Write(keymap);
    load->CloseInput();
    return load->Wait() == 0;
}

// Characters outside Latin-1 and outside the Basic Multilingual Plane, typed on the X server by another
// client, reach the focused text field through SDL's text input as their UTF-16 units.
TEST_F(SdlToolkitTest, CharactersTypedOnTheServerReachTheFocusedField) {
    TypingFrame frame;
    const std::u16string expected = u"\u20ac\u2014\U0001F600";
    bool keysAdded = false;
    bool typed = false;
    frame.onOpened = [&] {
        frame.SetFocusTo(&frame.field);
        keysAdded = AddKeysForTypedCharacters();
        std::unique_ptr<Child> xdotool = keysAdded
                                             ? Child::Spawn({"xdotool", "type", "--delay", "20",
                                                             "\xE2\x82\xAC\xE2\x80\x94\xF0\x9F\x98\x80"},
                                                            false, false)
                                             : nullptr;
        typed = xdotool != nullptr;
        // Waits for the characters, up to ten seconds without any event.
        platform::NativeEvent event;
        while (typed && frame.field.GetText().Str() != expected && m_platform->WaitEvent(event, 10000)) {
            juxDispatchNativeEvent(event);
        }
        if (xdotool) {
            xdotool->Wait();
        }
        frame.Close();
    };
    ASSERT_EQ(frame.Run(), 1);
    ASSERT_TRUE(keysAdded) << "xkbcomp is not installed (scripts/packages/window.list)";
    ASSERT_TRUE(typed) << "xdotool is not installed (scripts/packages/shell.list)";
    EXPECT_EQ(frame.field.GetText().Str(), expected);
}

} // namespace
