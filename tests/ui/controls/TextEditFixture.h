// Helpers of the editing engine's tests: a small host component wired to the engine as its header
// asks (keys, mouse, focus and paint), alone in a frame on the headless backend whose clipboard is the
// application's, and the pixel positions of the host's characters as its last paint measured them.
#pragma once

#include "platform/window/VirtualKey.h"
#include "tests/support/juxTestPrinters.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxTextFieldHelper.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxMenuTracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The host's text area is its rectangle less 1 pixel at each side; the engine draws 2 pixels further in.
class TextEditHost : public juxComponent {
  public:
    TextEditHost() { m_className = juxString(u"TextEditHost"); }

    void Paint(juxDrawable* surface, juxRect rect) override {
        surface->SetFont(juxString(u"Courier New"), 9, 0, 0, 0);
        surface->SetTextColor(juxInputTextColor(IsEnabled()));
        const juxRect area(rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2);
        editor.Paint(surface, area, text, IsFocused(), this);
        m_textLeft = area.x + 2;
        m_prefixWidths.clear();
        for (int i = 0; i <= text.GetLength(); ++i) {
            m_prefixWidths.push_back(surface->GetTextWidth(text.Left(i)));
        }
    }
    void MousePressed(MouseEvent* event) override {
        RequestFocus();
        Handle(editor.MousePress(juxPoint(event->GetX(), event->GetY()), 0, this), false);
    }
    void MouseMoved(MouseEvent* event) override {
        if (IsFocused() != 0) {
            Handle(editor.MouseDrag(juxPoint(event->GetX(), event->GetY()), 0, this), false);
        }
    }
    void MouseReleased(MouseEvent* event) override {
        Handle(editor.MouseRelease(juxPoint(event->GetX(), event->GetY()), text, this), false);
    }
    void RightMousePressed(MouseEvent* event) override {
        Handle(editor.ShowContextMenu(juxPoint(event->GetScreenX(), event->GetScreenY()), text), true);
    }
    void KeyTyped(KeyEvent* event) override {
        Handle(editor.KeyTyped(text, event->GetKeyCode(), this), true);
    }
    void KeyBackspace(KeyEvent*) override { Handle(editor.KeyBackspace(text, this), true); }
    void KeyDelete(KeyEvent*) override { Handle(editor.KeyDelete(text, this), true); }
    void KeyLeft(KeyEvent*) override { Handle(editor.KeyLeft(text, this), false); }
    void KeyRight(KeyEvent*) override { Handle(editor.KeyRight(text, this), false); }
    void KeyHome(KeyEvent*) override { Handle(editor.KeyHome(text, this), false); }
    void KeyEnd(KeyEvent*) override { Handle(editor.KeyEnd(text, this), false); }
    void KeyInsert(KeyEvent*) override { Handle(editor.KeyInsert(text, this), false); }
    void FocusGained(FocusEvent*) override {
        editor.SelectAllOnFocus(this);
        Repaint();
    }
    void FocusLost(FocusEvent*) override {
        editor.ResetOnFocusLost(0);
        Repaint();
    }

    void SetValue(const juxString& value) {
        text = value;
        editor.ResetCaret(text);
        Repaint();
    }
    // The window x of the boundary before character index (from the text's start, unscrolled), as
    // measured by the last paint.
    int BoundaryX(int index) const { return m_textLeft + m_prefixWidths.at(static_cast<size_t>(index)); }
    // A point on the left or the right half of character index.
    int LeftHalfX(int index) const { return BoundaryX(index) + 1; }
    int RightHalfX(int index) const { return BoundaryX(index + 1) - 1; }

    juxTextFieldHelper editor;
    juxString text;
    // Operations that answered 1 for an editing key or the menu: where a real host marks its window.
    int edits = 0;

  private:
    void Handle(int result, bool editing) {
        if (result != 0) {
            edits += editing ? 1 : 0;
            Repaint();
        }
    }

    int m_textLeft = 0;
    std::vector<int> m_prefixWidths;
};

// Kinds for tables of cases.
inline void Number2(juxTextFieldHelper& editor) {
    editor.SetNumeric(2);
}
inline void Email(juxTextFieldHelper& editor) {
    editor.SetEmail();
}
inline void Telephone(juxTextFieldHelper& editor) {
    editor.SetTelephoneMask();
}
inline void Plain(juxTextFieldHelper& editor) {
    editor.SetPlainText();
}

inline constexpr platform::Modifiers kShift{true, false};
inline constexpr platform::Modifiers kCtrl{false, true};
// The host fills the frame's one cell: x 1 to 300, y 1 to 30.
inline constexpr int kHostY = 15;

// The host alone in a frame (the toolkit's install call makes the headless clipboard the application's), for
// one case. The test gives the host its kind and value (before the frame opens and focuses it), scripts input
// on P(), and calls Run.
class TextEditScene {
  public:
    TextEditScene() {
        frame.onBuild = [this] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(300);
            pane->AddRow(30);
            pane->Add(&host, 0, 0, 1, 1, -1);
        };
    }
    TextEditScene(const TextEditScene&) = delete;
    TextEditScene& operator=(const TextEditScene&) = delete;

    platform::HeadlessPlatform& P() { return m_scope.Platform(); }
    platform::WindowId Frame() const { return frame.GetHandle(); }

    // Plays what was scripted and closes the frame.
    void Run() {
        P().RequestClose(Frame());
        ASSERT_EQ(frame.Run(), 1);
    }

    // A right click on the host, then a click on the context menu's entry (0 Copy, 1 Paste, 2 Cut) or,
    // for -1, Escape.
    void ChooseFromMenu(int entry) {
        P().RightClick(Frame(), 100, kHostY);
        P().Then([this, entry] {
            platform::WindowId popup = 0;
            for (platform::WindowId window : P().GetWindows()) {
                platform::HeadlessPlatform::WindowInfo info;
                if (P().GetWindowInfo(window, info) && info.kind == platform::WindowKind::Popup) {
                    popup = window;
                }
            }
            ASSERT_NE(popup, 0u) << "the context menu is open";
            if (entry < 0) {
                P().Key(platform::vk::Escape, {}, popup);
                return;
            }
            const int y = juxMenuTracker::kBorder + juxMenuTracker::kItemHeight * entry +
                          juxMenuTracker::kItemHeight / 2;
            P().Click(popup, 40, y);
        });
    }

    std::u16string Clipboard() {
        std::u16string content;
        P().GetClipboardText(content);
        return content;
    }

    WindowPlatformScope m_scope;
    TestFrame frame;
    TextEditHost host;
};
