// The fixture of the station setup lists' tests: one fresh database per test of the back-end given as
// the parameter (the record-file database or an SQLite file) with the station's fuel tables and the
// named counters, "IDENTITYTANKNO" at 0, handed to the application object through a CountingDatabase;
// the headless window layer with the message boxes recorded (questions answered as the test says); and
// steps that drive the newest open dialog by its controls' captions as a user would.
#pragma once

#include "db/sql/juxIdentityKeys.h"
#include "schema/CounterLookupLanguageTables.h"
#include "schema/FuelStationTables.h"
#include "schema/juxSchemaTable.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"
#include "tests/support/CountingDatabase.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "core/juxFieldKey.h"
#include "core/juxRegisteredServices.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using SetupColumnValue = std::pair<juxString, juxString>;

class SetupListTest : public SchemaBackendTest {
  protected:
    static constexpr const char16_t* kImages = u"/station/images";

    void SetUp() override {
        SchemaBackendTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        juxFieldKey::Install(juxFieldKey({3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3}));
        std::vector<juxSchemaTable> tables(FuelStationTables().begin(), FuelStationTables().end());
        tables.insert(tables.end(), CounterLookupLanguageTables().begin(), CounterLookupLanguageTables().end());
        ASSERT_TRUE(m_env.CreateTables(tables)) << m_env.Reason();
        m_db = m_env.Get();
        ResetTanks(true);
        AttachCountingDatabase(*m_db, SettingsPath());
        ASSERT_NE(g_theApp().GetDatabase(), nullptr);
        juxPaintEnvironment environment;
        environment.imagesFolder = kImages;
        juxSetPaintEnvironment(environment);
        // A click in a narrow field would land on its keyboard button.
        g_theApp().SetOnScreenKeyboard(0);
        m_platform.emplace(platform::Size{1280, 1024});
        m_platform->SetStallHandler([](const std::string& description) { ADD_FAILURE() << description; });
        juxInstallToolkit(&*m_platform);
        g_theApp().SetFocusedComponentId(0);
        m_boxes.emplace();
    }
    void TearDown() override {
        m_boxes.reset();
        if (m_platform) {
            juxInstallToolkit(nullptr);
            m_platform.reset();
        }
        g_theApp().SetOnScreenKeyboard(1);
        juxSetPaintEnvironment({});
        // Leaves the application object without a database object.
        g_theApp().CreateDatabaseObject(SettingsPath());
        juxFieldKey::Uninstall();
        SchemaBackendTest::TearDown();
    }

    juxString SettingsPath() const { return Utf8ToWide(m_folder.File("juxGas/juxGas.ini")); }
    CountingDatabase& Counting() { return static_cast<CountingDatabase&>(*g_theApp().GetDatabase()); }
    platform::HeadlessPlatform& P() { return *m_platform; }
    juxMessageBoxRecorder& Recorder() { return *m_boxes; }

    void AddRow(const juxString& table, const std::vector<SetupColumnValue>& values) {
        ::AddRow(*m_db, table, values);
    }
    // Removes every row of the table, past the wrapper.
    void DeleteAllRows(const juxString& table) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1) << table.ToUtf8();
        while (m_db->RecordsetMoveFirst(id) == 1) {
            ASSERT_EQ(m_db->RecordsetDeleteCurrentRow(id, -1), 1);
        }
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }
    // No tanks, and the tank counter at 0 or without its row.
    void ResetTanks(bool counterRow) {
        DeleteAllRows(u"fueltanks");
        DeleteAllRows(kIdentityKeysTable);
        if (counterRow) {
            AddRow(kIdentityKeysTable, {{u"keyname", u"IDENTITYTANKNO"}, {u"keyvalue", u"0"}});
        }
    }
    // Chosen columns of each row joined by "|", in stored order, read past the wrapper.
    std::vector<std::string> Rows(const juxString& table, const std::vector<juxString>& columns) {
        return ReadRows(*m_db, table, columns);
    }
    // The tank counter's stored value ("" when it has no row).
    std::string TankCounter() {
        for (const std::string& row : Rows(kIdentityKeysTable, {u"keyname", u"keyvalue"})) {
            if (row.rfind("IDENTITYTANKNO|", 0) == 0) {
                return row.substr(15);
            }
        }
        return "";
    }
    // The boxes shown so far as "title: text".
    std::vector<std::string> BoxLines() const {
        std::vector<std::string> lines;
        for (const juxRecordedBox& box : m_boxes->boxes) {
            lines.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        return lines;
    }

    // Shows the list over a frame and plays the steps inside its loop. Answers whether the list was still
    // open after them (then the close box ends it); the frame closes last, so every step is played.
    bool RunList(juxDialog& list, const std::function<void()>& steps) {
        TestFrame frame;
        bool open = false;
        P().Then([&list, &frame] { EXPECT_EQ(list.Show(&frame), 1); });
        steps();
        P().Then([this, &list, &frame, &open] {
            open = list.IsEnded() == 0;
            if (open) {
                P().RequestClose(list.GetHandle());
            }
            P().RequestClose(frame.GetHandle());
        });
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(P().GetScriptLength(), 0u);
        return open;
    }
    // The window's title and outer size as the window layer has them.
    void ExpectWindow(juxWindow& window, const char16_t* title, int width, int height) {
        platform::HeadlessPlatform::WindowInfo info;
        ASSERT_TRUE(P().GetWindowInfo(window.GetHandle(), info));
        EXPECT_EQ(info.title, title);
        EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, width);
        EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, height);
    }
    // A step of the test's own, run when the loop reaches it.
    void Step(std::function<void()> step) { P().Then(std::move(step)); }
    // The newest open dialog; null when none is.
    juxDialog* Top() { return FindOpenDialog<juxDialog>(P()); }
    // A click on the showing control of that caption in the newest open dialog, far enough in time
    // from the last click not to double.
    void ClickCaption(const juxString& caption) {
        Step([this, caption] {
            juxDialog* dialog = Top();
            ASSERT_NE(dialog, nullptr);
            juxComponent* control = FindByCaption(*dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            P().Advance(600);
            ClickControl(P(), *dialog, *control);
        });
    }
    // A click into the control of the newest open dialog that pick chooses, then the text typed.
    template <typename Dialog>
    void TypeInto(std::function<juxComponent&(Dialog&)> pick, const std::u16string& text) {
        Step([this, pick, text] {
            auto* dialog = FindOpenDialog<Dialog>(P());
            ASSERT_NE(dialog, nullptr);
            P().Advance(600);
            ClickControl(P(), *dialog, pick(*dialog));
            P().TypeText(text);
        });
    }
    // A double click in the middle of the grid's line of that row (as last painted).
    void DoubleClickRow(std::function<juxTable&()> grid, size_t row) {
        Step([this, grid, row] {
            const std::vector<juxRect>& lines = grid().GetRowRects();
            ASSERT_LT(row, lines.size());
            P().Advance(600);
            P().DoubleClick(Top()->GetHandle(), lines[row].x + lines[row].width / 2,
                            lines[row].y + lines[row].height / 2);
        });
    }

    // The screen the program opens by that name over a frame, left with its Cancel button: the title of
    // the dialog that opened ("" when none did), with found and the answer as juxOpenScreen gave them.
    std::u16string OpenByNameAndCancel(const juxString& name, bool& found, juxScreenAnswer& answer) {
        TestFrame frame;
        std::u16string title;
        Step([&] { answer = juxOpenScreen(name, &frame, {}, &found); });
        Step([&] {
            juxDialog* dialog = Top();
            ASSERT_NE(dialog, nullptr);
            platform::HeadlessPlatform::WindowInfo info;
            ASSERT_TRUE(P().GetWindowInfo(dialog->GetHandle(), info));
            title = info.title;
        });
        ClickCaption(u"Cancel");
        Step([&] { P().RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        return title;
    }

    juxTestFolder m_folder;
    std::optional<platform::HeadlessPlatform> m_platform;
    std::optional<juxMessageBoxRecorder> m_boxes;
};

// The dialog's showing buttons from left to right as last laid out, each as "caption command picture".
inline std::vector<std::string> ButtonLines(juxWindow& window) {
    std::vector<juxButton*> buttons = ControlsOf<juxButton>(window);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](juxButton* a, juxButton* b) { return a->GetBounds().x < b->GetBounds().x; });
    std::vector<std::string> lines;
    for (juxButton* button : buttons) {
        lines.push_back(button->GetText().ToUtf8() + " " + std::to_string(button->GetCommandId()) + " " +
                        button->GetImage().ToUtf8());
    }
    return lines;
}

inline std::string SetupBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}

#define JUX_SETUP_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)
