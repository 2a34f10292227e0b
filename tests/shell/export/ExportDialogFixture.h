// What the export dialogs' tests share: a station root with its application folder and settings file,
// the application object started there, the database services registered (with the SQL objects of the
// export recording their calls, tests/db/sql/ExportDestinations.h), the headless window layer under the
// toolkit, message boxes recorded and answered, and the dialog's controls found by their captions and
// driven with injected clicks and keys.
#pragma once

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxFieldKey.h"
#include "core/juxFile.h"
#include "core/juxLog.h"
#include "db/juxDb.h"
#include "db/sql/ExportDestinations.h"
#include "platform/window/VirtualKey.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "support/juxMessageBoxRecorder.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxToolkit.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

// The caption of a label, button or check box; empty for other components.
inline juxString CaptionOf(juxComponent& component) {
    if (auto* label = dynamic_cast<juxLabel*>(&component)) {
        return label->GetText();
    }
    if (auto* button = dynamic_cast<juxButton*>(&component)) {
        return button->GetText();
    }
    if (auto* box = dynamic_cast<juxCheckBox*>(&component)) {
        return box->GetText();
    }
    return juxString();
}

inline void CollectComponents(juxContainer& container, std::vector<juxComponent*>& out) {
    for (juxComponent* child : container.GetChildren()) {
        out.push_back(child);
        if (auto* inner = dynamic_cast<juxContainer*>(child)) {
            CollectComponents(*inner, out);
        }
    }
}

class ExportDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        juxFile::CreateFolder(AppFolder() + u"/");
        m_platform.SetStallHandler([](const std::string& description) { ADD_FAILURE() << description; });
        juxInstallToolkit(&m_platform);
        g_theApp().SetFocusedComponentId(0);
        m_destinations.emplace();
        g_theApp().Init(u"GASSTATION", AppFolder(), AppFolder() + u"/images", SettingsPath());
    }
    void TearDown() override {
        if (juxDatabase* database = g_theApp().GetDatabase()) {
            database->CloseDatabase();
        }
        m_destinations.reset();
        // No factory now: the application object gives its database up.
        g_theApp().CreateDatabaseObject(SettingsPath());
        juxInstallToolkit(nullptr);
        juxSetApplicationLogPath(juxString());
        juxFieldKey::Uninstall();
        SetDateFormatPartsProvider({});
    }

    juxString Root() const { return Utf8ToWide(m_folder.Path()); }
    juxString AppFolder() const { return Root() + u"/juxGas"; }
    juxString SettingsPath() const { return AppFolder() + u"/juxGas.ini"; }
    std::string SettingsFile() const { return m_folder.File("juxGas/juxGas.ini"); }
    juxString DataFilePath() const { return AppFolder() + u"/juxGas.jdb"; }
    void WriteSettings(const std::string& text) const { m_folder.Write("juxGas/juxGas.ini", text); }
    std::string ReadSettings() const { return juxTestFolder::ReadAll(SettingsFile()); }
    int SettingsMode() const {
        struct stat status {};
        return ::stat(SettingsFile().c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
    }
    std::string LogText() const {
        return juxTestFolder::ReadAll(m_folder.File("juxGas/juxApplicationLog.txt"));
    }

    // The record-file database of the settings (made first), opened as the application's database.
    juxDatabase& OpenApplicationDatabase() {
        {
            juxDb maker;
            EXPECT_EQ(maker.CreateDatabase(DataFilePath(), u"", u"", -1, u"", u""), 1);
        }
        g_theApp().CreateDatabaseObject(SettingsPath());
        juxDatabase* database = g_theApp().GetDatabase();
        EXPECT_NE(database, nullptr);
        EXPECT_EQ(database->OpenDatabase(DataFilePath(), u"", -1, u"", u""), 1);
        return *database;
    }

    // Runs the dialog over a frame; the steps run inside the dialog's loop, then the frame closes.
    void RunDialog(juxDialog& dialog, const std::function<void()>& steps) {
        TestFrame frame;
        auto& p = m_platform;
        p.Then([&] { dialog.Show(&frame); });
        p.Then(steps);
        p.Then([&] { p.RequestClose(frame.GetHandle()); });
        ASSERT_EQ(frame.Run(), 1);
    }

    // The component of that caption in the dialog; null when none.
    juxComponent* Find(juxDialog& dialog, const juxString& caption) {
        std::vector<juxComponent*> all;
        CollectComponents(*dialog.GetContentPane(), all);
        for (juxComponent* component : all) {
            if (CaptionOf(*component) == caption) {
                return component;
            }
        }
        return nullptr;
    }
    // The text field beside the label of that caption (in its row), or in the row below it.
    juxTextField* FieldOf(juxDialog& dialog, const juxString& caption) {
        juxComponent* label = Find(dialog, caption);
        if (label == nullptr) {
            return nullptr;
        }
        std::vector<juxComponent*> all;
        CollectComponents(*dialog.GetContentPane(), all);
        for (const int row : {label->GetCellRow(), label->GetCellRow() + 1}) {
            for (juxComponent* component : all) {
                if (auto* field = dynamic_cast<juxTextField*>(component);
                    field && field->GetCellRow() == row) {
                    return field;
                }
            }
        }
        return nullptr;
    }

    // Injected input, played right after the step that asks for it.
    void Click(juxDialog& dialog, juxComponent& component) {
        const juxRect bounds = component.GetBounds();
        m_platform.Click(dialog.GetHandle(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    void ClickCaption(juxDialog& dialog, const juxString& caption) {
        juxComponent* component = Find(dialog, caption);
        ASSERT_NE(component, nullptr) << caption.ToUtf8();
        Click(dialog, *component);
    }
    // The field's text replaced by the typed text.
    void Type(juxDialog& dialog, const juxString& label, const juxString& text) {
        juxTextField* field = FieldOf(dialog, label);
        ASSERT_NE(field, nullptr) << label.ToUtf8();
        Click(dialog, *field);
        m_platform.TypeText(u"A", {.shift = false, .ctrl = true});
        m_platform.Key(platform::vk::Delete);
        if (!text.IsEmpty()) {
            m_platform.TypeText(text.View());
        }
    }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const juxRecordedBox& box : m_boxes.boxes) {
            titles.push_back(box.title.ToUtf8());
        }
        return titles;
    }

    juxTestFolder m_folder;
    juxScopedEnv m_root{"JUXGAS_ROOT", m_folder.Path()};
    platform::HeadlessPlatform m_platform{platform::Size{1280, 1024}};
    juxMessageBoxRecorder m_boxes;
    std::optional<ExportDestinations> m_destinations;
};
