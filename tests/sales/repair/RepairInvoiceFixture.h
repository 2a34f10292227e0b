// The fixture of the repair invoice tests: the sale fixture's tables and rows (on SQLite) with the
// customer loader over them, the headless window layer with the message boxes recorded and the questions
// answered as a test says, an images folder, today fixed at 14 March 2026, and steps that drive the open
// dialog by its controls as a user does. Each step is queued on the script and acts when the loop reaches
// it, so a step queued after a click that opens a modal dialog acts inside that dialog.
#pragma once

#include "core/juxDateTime.h"
#include "sales/repair/App_GarageRepairInvoiceDialog.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/sales/WorkedSale.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/window/Win32Window.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char16_t* kRepairImages = u"/garage/images";
inline constexpr const char16_t* kRepairToday = u"20260314";

class RepairInvoiceTest : public SalesTablesTest {
  protected:
    void SetUp() override {
        SalesTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddWorkedSaleRows(*m_db);
        juxPaintEnvironment environment;
        environment.imagesFolder = kRepairImages;
        juxSetPaintEnvironment(environment);
        // A click in a narrow field would land on its keyboard button.
        g_theApp().SetOnScreenKeyboard(0);
        ASSERT_TRUE(SetFixedClock(2026, 3, 14, 9, 30));
        juxInstallStandardDialogs();
        m_scope.emplace();
        Counting().ResetCounts();
    }
    void TearDown() override {
        m_scope.reset();
        ClearFixedClock();
        g_theApp().SetOnScreenKeyboard(1);
        juxSetPaintEnvironment({});
        SalesTablesTest::TearDown();
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    const std::vector<RecordedBox>& Boxes() const { return m_scope->boxes; }
    // The boxes shown so far as "title: text".
    std::vector<std::string> BoxLines() const { return m_scope->BoxLines(); }
    // From now on every question box answers this (kAnswerYes, kAnswerNo ...).
    void AnswerQuestions(int answer) { m_scope->SetQuestionAnswer(answer); }

    // Shows the dialog over a frame and plays the steps inside its loop; true when it was still open after
    // them (its close box then ends it).
    bool Run(juxDialog& dialog, const std::function<void()>& steps) {
        return RunDialogOverFrame(P(), dialog, steps);
    }

    void Step(std::function<void()> step) { P().Then(std::move(step)); }
    // A click in the middle of a control of the newest open dialog, far enough in time from the last
    // click not to double with it.
    void ClickNow(juxComponent& control) {
        juxDialog* dialog = FindOpenDialog<juxDialog>(P());
        ASSERT_NE(dialog, nullptr);
        P().Advance(600);
        ClickControl(P(), *dialog, control);
    }
    void Click(juxComponent& control) {
        Step([this, &control] { ClickNow(control); });
    }
    // A click on the showing button or label of that caption in the newest open dialog.
    void ClickCaption(const juxString& caption) {
        Step([this, caption] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            ASSERT_NE(dialog, nullptr);
            juxComponent* control = FindByCaption(*dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            ClickNow(*control);
        });
    }
    // A click into the field, then the text typed after what it holds.
    void TypeInto(juxComponent& field, const std::u16string& text) {
        Step([this, &field, text] {
            ClickNow(field);
            P().TypeText(text);
        });
    }
    // Enter pressed in the field, after a click into it.
    void PressEnterIn(juxComponent& field) {
        Step([this, &field] {
            ClickNow(field);
            P().Key(platform::vk::Return);
        });
    }

    // The open window's title and outer size.
    platform::HeadlessPlatform::WindowInfo Info(juxWindow& window) const {
        return m_scope->Info(window.GetHandle());
    }

    std::optional<WindowPlatformScope> m_scope;
};

// What the screen shows, one "what=value" line each, for comparing a screen before and after an action.
inline std::vector<std::string> ScreenState(App_GarageRepairInvoiceDialog& screen) {
    std::vector<std::string> state;
    const std::pair<const char*, juxTextField*> fields[] = {
        {"customer", &screen.GetCustomerField()},
        {"vehicle", &screen.GetVehicleField()},
        {"odometerIn", &screen.GetOdometerInField()},
        {"odometerOut", &screen.GetOdometerOutField()},
        {"invoiceNumber", &screen.GetInvoiceNumberField()},
        {"employee", &screen.GetEmployeeField()},
        {"sku", &screen.GetSkuField()}};
    for (const auto& [name, field] : fields) {
        state.push_back(std::string(name) + "=" + field->GetText().ToUtf8());
    }
    state.push_back("jobStart=" + screen.GetJobStartDateField().GetDate().ToUtf8());
    state.push_back("jobCompletion=" + screen.GetJobCompletionDateField().GetDate().ToUtf8());
    juxTable& grid = screen.GetGrid();
    for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
        std::string line = "row=";
        for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
            juxString value;
            grid.GetCellValue(row, column.key, value);
            line += value.ToUtf8() + "|";
        }
        state.push_back(line);
    }
    state.push_back("accepted=" + std::to_string(screen.IsAccepted()));
    return state;
}

// Two item lines put into the screen's grid as its opener could, the second one current.
inline void AddTwoItemLines(juxTable& grid) {
    const char16_t* const lines[][3] = {{u"1001", u"Widget A", u"2"}, {u"2001", u"Service S", u"1"}};
    for (const auto& line : lines) {
        const int64_t row = grid.AddRow(0, 1);
        ASSERT_GE(row, 0);
        grid.SetCellValue(row, u"sku", line[0]);
        grid.SetCellValue(row, u"description", line[1]);
        grid.SetCellValue(row, u"quantity", line[2]);
    }
}
