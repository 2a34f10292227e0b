// The fixture of the e-mail and printer setup screens: an installation set up by Init in a fresh station
// root (its application folder, its field key, its log), the headless window layer with the message
// boxes recorded, and the printing layer's services installed as the program installs them. A dialog
// runs over a frame; the test's steps click and type into it as a user would.
#pragma once

#include "core/juxApplication.h"
#include "core/juxFieldKey.h"
#include "output/print/juxPrinterRecordManager.h"
#include "support/juxTestFolder.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class MailPrinterSetupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(m_folder.File("juxGas/images"));
        const juxString folder = Utf8ToWide(AppFolder());
        g_theApp().Init(u"GASSTATION", folder, folder + u"/images", folder + u"/juxGas.ini");
        ASSERT_NE(juxFieldKey::GetInstalled(), nullptr);
        juxInstallPrinterServices();
        // A click in a narrow field would land on its keyboard button.
        g_theApp().SetOnScreenKeyboard(0);
        m_scope.emplace();
    }
    void TearDown() override {
        m_scope.reset();
        g_theApp().SetOnScreenKeyboard(1);
        juxFieldKey::Uninstall();
    }

    std::string AppFolder() const { return m_folder.File("juxGas"); }
    std::string AppFile(const std::string& name) const { return AppFolder() + "/" + name; }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    std::vector<std::string> BoxLines() const { return m_scope->BoxLines(); }
    void ClearBoxes() { m_scope->boxes.clear(); }

    // Shows the dialog over a frame and plays the steps inside its loop; whether it was still open after
    // them (then the close box ends it).
    bool RunDialog(juxDialog& dialog, const std::function<void()>& steps) {
        return RunDialogOverFrame(P(), dialog, steps);
    }
    // A click in the middle of the control, far enough in time from the last one not to double.
    void ClickOn(juxDialog& dialog, juxComponent& control) {
        P().Then([this, &dialog, &control] {
            P().Advance(600);
            ClickControl(P(), dialog, control);
        });
    }
    // Clicks into the field, empties it as a user selecting its text would, and types the text.
    void TypeInto(juxDialog& dialog, juxTextField& field, const std::u16string& text) {
        ClickOn(dialog, field);
        P().Then([this, &field, text] {
            field.SetText(juxString());
            P().TypeText(text);
        });
    }

    juxTestFolder m_folder;
    juxScopedEnv m_root{"JUXGAS_ROOT", m_folder.Path()};
    std::optional<WindowPlatformScope> m_scope;
};
