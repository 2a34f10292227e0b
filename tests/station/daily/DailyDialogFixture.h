// The fixture of the dashboard's daily dialogs' tests: the station day on the back-end given as the
// parameter (StationDayTest), the headless window layer with the message boxes recorded and the
// questions answered as a test says, an images folder, a logged-in employee, scripted screens standing
// in for the setup dialogs still to come, and steps that drive the open host dialog and its panel as a
// user does: clicks on captions, text typed over a field's text, the lookup field's two buttons, a
// grid's row and the search dialog's rows and buttons.
#pragma once

#include "tests/station/StationDayFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxLookupField.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/grids/search/Shared_SearchDialog.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/Win32Window.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class DailyDialogTest : public StationDayTest {
  protected:
    static constexpr const char16_t* kImages = u"/station/images";
    static constexpr const char16_t* kEmployee = u"12";

    void SetUp() override {
        StationDayTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        juxPaintEnvironment environment;
        environment.imagesFolder = kImages;
        juxSetPaintEnvironment(environment);
        // A click in a narrow field would land on its keyboard button.
        g_theApp().SetOnScreenKeyboard(0);
        juxInstallStandardDialogs();
        m_scope.emplace();
        g_theApp().SetCurrentUser(kEmployee, u"Jane Roe");
    }
    void TearDown() override {
        m_scope.reset();
        g_theApp().SetCurrentUser(juxString(), juxString());
        g_theApp().SetUserRights(UserRights());
        g_theApp().SetOnScreenKeyboard(1);
        juxSetPaintEnvironment({});
        StationDayTest::TearDown();
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    // The boxes shown so far as "title: text".
    std::vector<std::string> BoxLines() const { return m_scope->BoxLines(); }
    void ClearBoxes() { m_scope->boxes.clear(); }
    // From now on every question box answers this (kAnswerYes, kAnswerNo ...).
    void AnswerQuestions(int answer) { m_scope->SetQuestionAnswer(answer); }

    // Shows the host over a frame and plays the steps inside its loop. Answers whether the host was still
    // open after them (then its close box ends it).
    bool RunHost(juxDialog& host, const std::function<void()>& steps) {
        return RunDialogOverFrame(P(), host, steps);
    }
    // The open window's title and outer size.
    void ExpectWindow(juxWindow& window, const juxString& title, int width, int height) {
        const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(window.GetHandle());
        EXPECT_EQ(juxString(info.title), title);
        EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, width);
        EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, height);
    }

    // A step of the test's own, run when the loop reaches it.
    void Step(std::function<void()> step) { P().Then(std::move(step)); }
    // A click in the middle of a rectangle of the newest open dialog, far enough in time from the last
    // click not to double.
    void ClickArea(const juxRect& area, bool twice = false) {
        juxDialog* dialog = FindOpenDialog<juxDialog>(P());
        ASSERT_NE(dialog, nullptr);
        P().Advance(600);
        if (twice) {
            P().DoubleClick(dialog->GetHandle(), area.x + area.width / 2, area.y + area.height / 2);
        } else {
            P().Click(dialog->GetHandle(), area.x + area.width / 2, area.y + area.height / 2);
        }
    }
    // A click on the showing control of that caption in the newest open dialog.
    void ClickCaption(const juxString& caption) {
        Step([this, caption] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            ASSERT_NE(dialog, nullptr);
            juxComponent* control = FindByCaption(*dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            ClickArea(control->GetBounds());
        });
    }
    // A click into the field, its text selected whole (Ctrl+A) and replaced by text; an empty text
    // deletes it. The field keeps the focus until the next click elsewhere.
    void TypeOver(juxComponent& field, const std::u16string& text) {
        Step([this, &field, text] {
            ClickArea(field.GetBounds());
            P().TypeText(u"A", {false, true});
            if (text.empty()) {
                P().Key(platform::vk::Delete);
            } else {
                P().TypeText(text);
            }
        });
    }
    // The lookup field's "+" or "..." button as the last paint laid it out.
    enum class LookupButton { Add, Lookup };
    void ClickLookup(juxLookupField& field, LookupButton button) {
        Step([this, &field, button] {
            ClickArea(button == LookupButton::Add ? field.GetAddButton() : field.GetLookupButton());
        });
    }
    // A click on the grid's line of that row (it must be showing).
    void ClickRow(juxTable& grid, int64_t row) {
        Step([this, &grid, row] {
            const std::vector<juxRect>& lines = grid.GetRowRects();
            const int64_t line = row - grid.GetFirstVisibleRow();
            ASSERT_GE(line, 0);
            ASSERT_LT(static_cast<size_t>(line), lines.size());
            ClickArea(lines[static_cast<size_t>(line)]);
        });
    }
    // In the open search dialog: a double click on the listed row whose column holds value, or, for an
    // empty value, its Cancel button.
    void AnswerSearch(const juxString& column, const juxString& value) {
        Step([this, column, value] { AnswerSearchDialog(P(), column, value); });
    }

    // The grid's cells of the columns, row by row joined by "|", in the grid's order.
    static std::vector<std::string> GridRows(juxTable& grid, const std::vector<juxString>& columns) {
        std::vector<std::string> rows;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            std::string line;
            for (size_t i = 0; i < columns.size(); ++i) {
                juxString value;
                grid.GetCellValue(row, columns[i], value);
                line += (i == 0 ? "" : "|") + value.ToUtf8();
            }
            rows.push_back(line);
        }
        return rows;
    }
    // The field's shown text and key as "text|key".
    static std::string LookupValue(const juxLookupField& field) {
        juxString text;
        juxString key;
        field.GetValue(text, key);
        return text.ToUtf8() + "|" + key.ToUtf8();
    }

    ScriptedScreens m_screens;
    std::optional<WindowPlatformScope> m_scope;
};
