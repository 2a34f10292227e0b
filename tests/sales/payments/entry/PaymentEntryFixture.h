// The payment entry dialogs' world: the posting tests' tables and customer 5001 (saved cards are written
// with SaveCustomerCreditCard, the merchant account as a row), the headless backend with the message
// boxes recorded, the clock fixed at 2024-03-05 and the general setup's card fee set per case.
#pragma once

#include "core/GeneralSetupInfo.h"
#include "core/juxDateTime.h"
#include "tests/sales/payments/PaymentPostingFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class PaymentEntryTest : public PaymentPostingTest {
  protected:
    void SetUp() override {
        PaymentPostingTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The scope records the boxes from here on.
        m_boxes.reset();
        ASSERT_TRUE(SetFixedClock(2024, 3, 5, 10, 0, 0));
        g_theApp().SetOnScreenKeyboard(0);
        m_scope.emplace();
        SetCardFee(0, u"");
    }
    void TearDown() override {
        m_scope.reset();
        g_theApp().SetOnScreenKeyboard(1);
        ClearFixedClock();
        juxApplication::SetGeneralSetupReader({});
        PaymentPostingTest::TearDown();
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    std::vector<std::string> BoxLines() const { return m_scope->BoxLines(); }

    // The general setup the application reads from now on.
    void SetCardFee(int apply, const juxString& percent) {
        juxApplication::SetGeneralSetupReader([apply, percent](juxDatabase&, GeneralSetupInfo& row) {
            row.creditcardApplyeFee = apply;
            row.creditcardFeePercent = percent;
            return 1;
        });
        // A new database object reads the setup again.
        if (m_env.IsSql()) {
            AttachDatabaseItself();
        } else {
            AttachCountingDatabase(*m_db, SettingsPath());
        }
    }
    // A click on the showing control of that caption, as the next step.
    void Click(juxWindow& window, const juxString& caption) {
        P().Then([this, &window, caption] {
            juxComponent* control = FindByCaption(window, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            ClickControl(P(), window, *control);
        });
    }
    // A click into the field and the text typed over what it held.
    void TypeInto(juxWindow& window, juxComponent& field, const std::u16string& text) {
        Step([this, &window, &field, text] {
            ClickControl(P(), window, field);
            if (text.empty()) {
                P().Key(platform::vk::Delete);
            } else {
                P().TypeText(text);
            }
        });
    }
    bool Run(juxDialog& dialog, const std::function<void()>& steps) {
        return RunDialogOverFrame(P(), dialog, steps);
    }
    void Step(std::function<void()> step) { P().Then(std::move(step)); }

    std::optional<WindowPlatformScope> m_scope;
};

#define JUX_PAYMENT_ENTRY_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)
