// The fixture of the shell's security dialogs: the employee tables fixture over an installation set up
// by Init (its settings file, its field key), the employees module's readers registered as the program
// registers them, and the headless window layer with the message boxes recorded. A dialog runs over a
// frame; the test's steps click and type into it as a user would.
#pragma once

#include "employees/juxEmployeeServices.h"
#include "tests/employees/EmployeeTablesFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "core/juxRegisteredServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class SecurityDialogTest : public EmployeeTablesTest {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(m_folder.File("juxGas"));
        EmployeeTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        juxInstallEmployeeServices();
        // A click in a narrow field would land on its keyboard button.
        g_theApp().SetOnScreenKeyboard(0);
        m_scope.emplace();
    }
    void TearDown() override {
        m_scope.reset();
        g_theApp().SetOnScreenKeyboard(1);
        juxSetEmployeeInfoLoader({});
        juxSetEmployeeByUserNameLoader({});
        juxSetUserPermissionsLoader({});
        EmployeeTablesTest::TearDown();
    }
    void InstallFieldKey() override {
        const juxString folder = Utf8ToWide(m_folder.File("juxGas"));
        g_theApp().Init(u"GASSTATION", folder, folder + u"/images", SettingsPath());
        ASSERT_NE(juxFieldKey::GetInstalled(), nullptr);
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    std::vector<RecordedBox>& Boxes() { return m_scope->boxes; }

    // Shows the dialog over a frame and plays the steps inside its loop. Answers whether the dialog was
    // still open after them (then the close box ends it); the frame closes last, so every step is played.
    bool RunDialog(juxDialog& dialog, const std::function<void()>& steps) {
        return RunDialogOverFrame(P(), dialog, steps);
    }
    // A click in the middle of the control, far enough in time from the last one not to double.
    void ClickOn(juxDialog& dialog, const juxComponent& control) {
        P().Then([this, &dialog, &control] { ClickNow(dialog, control); });
    }
    // The showing control of that caption, clicked.
    void ClickCaption(juxDialog& dialog, const juxString& caption) {
        P().Then([this, &dialog, caption] {
            juxComponent* control = FindByCaption(dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            ClickNow(dialog, *control);
        });
    }
    void ClickNow(juxDialog& dialog, const juxComponent& control) {
        const juxRect bounds = control.GetBounds();
        P().Advance(600);
        P().Click(dialog.GetHandle(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    // Clicks into the field, empties it as a user selecting its text would, and types the text.
    void TypeInto(juxDialog& dialog, juxTextField& field, const std::u16string& text) {
        ClickOn(dialog, field);
        P().Then([this, &field, text] {
            field.SetText(juxString());
            P().TypeText(text);
        });
    }

    // The boxes shown so far as "title: text".
    std::vector<std::string> BoxLines() const { return m_scope->BoxLines(); }

    std::optional<WindowPlatformScope> m_scope;
};
