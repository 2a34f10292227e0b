// The fixture of the dashboard's daily dialogs' tests: the station day on the back-end given as the
// parameter (StationDayTest), the headless window layer with the message boxes recorded and the
// questions answered as a test says, an images folder, a logged-in employee, scripted screens standing
// in for the setup dialogs still to come, and the steps of DialogSteps.h that drive the open host dialog
// and its panel as a user does.
#pragma once

#include "tests/station/StationDayFixture.h"
#include "tests/station/daily/DialogSteps.h"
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

class DailyDialogTest : public StationDayTest, public DialogSteps {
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

    platform::HeadlessPlatform& P() override { return m_scope->Platform(); }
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

    // The inventory row of the item gets that unit price, past the application's database.
    void SetUnitPrice(const juxString& item, const juxString& price) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, u"identityitemno", u"=", item, 0, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(id, u"inventory"), 1);
        ASSERT_EQ(m_db->RecordsetMoveFirst(id), 1);
        ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"unitprice", price, -1), 1);
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }

    ScriptedScreens m_screens;
    std::optional<WindowPlatformScope> m_scope;
};
