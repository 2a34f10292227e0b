// The fixture of the language screens: the language tables fixture with the headless window layer, the
// message boxes recorded and the shell's paint environment registered, as the program paints. A dialog
// or a menu runs inside a frame's loop; the test's steps click and type into it as a user would.
#pragma once

#include "core/juxApplication.h"
#include "shell/juxShellPaintEnvironment.h"
#include "core/juxRightsGate.h"
#include "tests/shell/language/LanguageTestDatabase.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/MenuFixture.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class LanguageDialogTest : public LanguageTest {
  protected:
    void SetUp() override {
        LanguageTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // A click in a narrow field would land on its keyboard button.
        g_theApp().SetOnScreenKeyboard(0);
        m_scope.emplace();
        juxInstallShellPaintEnvironment();
    }
    void TearDown() override {
        juxSetPaintEnvironment(juxPaintEnvironment());
        m_scope.reset();
        g_theApp().SetOnScreenKeyboard(1);
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        LanguageTest::TearDown();
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    std::vector<RecordedBox>& Boxes() { return m_scope->boxes; }

    // A user logged in with only the rights the flags name.
    void LogIn(std::initializer_list<int UserRights::*> rights) {
        UserRights granted;
        for (int UserRights::*right : rights) {
            granted.*right = 1;
        }
        g_theApp().SetUserRights(granted);
        juxSetUserLoggedIn(1);
    }

    // Runs the frame's loop with the steps; the frame closes last, so every step is played.
    void RunFrame(TestFrame& frame, const std::function<void()>& steps) {
        steps();
        P().RequestClose(frame.GetHandle());
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(P().GetScriptLength(), 0u);
    }
    // Shows the dialog over a frame and plays the steps inside its loop. Answers whether the dialog was
    // still open after them (then the close box ends it).
    bool RunDialog(juxDialog& dialog, const std::function<void()>& steps) {
        TestFrame frame;
        bool open = false;
        RunFrame(frame, [&] {
            P().Then([&dialog, &frame] { EXPECT_EQ(dialog.Show(&frame), 1); });
            steps();
            P().Then([this, &dialog, &open] {
                open = dialog.IsEnded() == 0;
                if (open) {
                    P().RequestClose(dialog.GetHandle());
                }
            });
        });
        return open;
    }
    // The showing control of that caption, clicked, far enough in time from the last click not to double.
    void ClickCaption(juxDialog& dialog, const juxString& caption) {
        P().Then([this, &dialog, caption] {
            juxComponent* control = FindByCaption(dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            P().Advance(600);
            ClickControl(P(), dialog, *control);
        });
    }

    // The boxes shown so far as "title: text".
    std::vector<std::string> BoxLines() const { return m_scope->BoxLines(); }

    std::optional<WindowPlatformScope> m_scope;
};

// The entries of the newest menu made after the handle mark (handles only grow), while it is shown.
inline std::vector<juxMenuEntry> NewestMenuEntries(juxMenuHandle mark) {
    std::vector<juxMenuEntry> entries;
    for (juxMenuHandle handle = mark + 1; handle < mark + 64; ++handle) {
        if (juxIsMenu(handle)) {
            entries = juxGetMenuEntries(handle);
        }
    }
    return entries;
}

// A handle below every menu made from now on.
inline juxMenuHandle MenuMark() {
    const juxMenuHandle mark = juxCreateMenuHandle();
    juxDestroyMenuHandle(mark);
    return mark;
}
