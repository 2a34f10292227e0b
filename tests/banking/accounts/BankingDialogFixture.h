// The fixture of the bank account screens' tests: the setup lists' fixture (a fresh database of the
// back-end given as the parameter behind a CountingDatabase, the headless window layer with the message
// boxes recorded, controls driven by caption) with the bank, category and state tables, the counters
// "IDENTITYACCOUNTNO" and "IDENTITYCATEGORYNO" at 0, two states, and a user logged in who holds
// SetupAndManageBankAccounts.
#pragma once

#include "banking/accounts/Shared_AccountInformation.h"
#include "core/UserRights.h"
#include "core/juxFieldCipher.h"
#include "core/juxRightsGate.h"
#include "schema/BankMerchantAppointmentTables.h"
#include "schema/DepartmentShippingCategoryTables.h"
#include "tests/station/setup/SetupListFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class BankingDialogTest : public SetupListTest {
  protected:
    void SetUp() override {
        SetupListTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateTableOf(BankMerchantAppointmentTables(), u"Bank");
        CreateTableOf(DepartmentShippingCategoryTables(), u"categories");
        AddRow(kIdentityKeysTable, {{u"keyname", u"IDENTITYACCOUNTNO"}, {u"keyvalue", u"0"}});
        AddRow(kIdentityKeysTable, {{u"keyname", u"IDENTITYCATEGORYNO"}, {u"keyvalue", u"0"}});
        AddRow(u"states", {{u"abbreviation", u"OR"}, {u"statename", u"Oregon"}, {u"isActive", u"Y"}});
        AddRow(u"states", {{u"abbreviation", u"WA"}, {u"statename", u"Washington"}, {u"isActive", u"Y"}});
        LogIn(true);
    }
    void TearDown() override {
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        SetupListTest::TearDown();
    }

    // Of a group, only the table the screens use: every table made costs time on the file back-ends.
    void CreateTableOf(std::span<const juxSchemaTable> group, std::u16string_view name) {
        for (const juxSchemaTable& table : group) {
            if (name == table.name) {
                CreateSchemaTable(*m_db, table);
            }
        }
    }
    // A click into the control of the newest open dialog of that class, its text emptied as a user
    // selecting it would, then the text typed.
    template <typename Dialog>
    void ReplaceText(std::function<juxTextField&(Dialog&)> pick, const std::u16string& text) {
        Step([this, pick, text] {
            auto* dialog = FindOpenDialog<Dialog>(P());
            ASSERT_NE(dialog, nullptr);
            juxTextField& field = pick(*dialog);
            P().Advance(600);
            ClickControl(P(), *dialog, field);
            field.SetText(juxString());
            P().TypeText(text);
        });
    }
    // Each text typed in place of its column's field of the open account dialog.
    void FillAccount(const std::vector<std::pair<const char16_t*, std::u16string>>& texts) {
        for (const auto& [column, text] : texts) {
            const juxString key = column;
            ReplaceText<Shared_AccountInformation>(
                [key](Shared_AccountInformation& dialog) -> juxTextField& { return *dialog.FieldOf(key); },
                text);
        }
    }
    // A user logged in, with or without the bank accounts right.
    static void LogIn(bool holdsBankRight) {
        UserRights rights;
        rights.SetupAndManageBankAccounts = holdsBankRight ? 1 : 0;
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }

    // The dialog shown over a frame by a user without the bank accounts right: the refusal box on the
    // main frame and no window.
    void ExpectRefusedWithoutTheRight(juxDialog& dialog) {
        LogIn(false);
        TestFrame frame;
        Step([&] { EXPECT_EQ(dialog.Show(&frame), 1); });
        Step([&] {
            EXPECT_EQ(Top(), nullptr);
            P().RequestClose(frame.GetHandle());
        });
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(BoxLines(), std::vector<std::string>{"Permission denied: No access allowed"});
    }

    // The answer to the questions asked from this point of the script on.
    void AnswerQuestions(int answer) {
        Step([this, answer] { Recorder().SetQuestionAnswer(answer); });
    }
    // The newest open dialog of that class, or a failure.
    template <typename Dialog> Dialog& Open() {
        Dialog* dialog = FindOpenDialog<Dialog>(P());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Whether a dialog of that class is open at this point of the script.
    template <typename Dialog> void ExpectOpen(bool open) {
        Step([this, open] { EXPECT_EQ(FindOpenDialog<Dialog>(P()) != nullptr, open); });
    }
    // The stored cipher text's plain text under the fixture's key.
    static std::string Deciphered(const std::string& stored) { return DecryptFromBase64(stored).ToUtf8(); }
    static juxString Cipher(const juxString& plain) { return Utf8ToWide(EncryptToBase64(plain)); }
};
