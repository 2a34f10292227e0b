// The payment dialog's world: the entry dialogs' (the posting tables, customer 5001 owing 100.00, invoice
// 1001 of 100.00, the fake gateway, the headless backend, the clock at 2024-03-05) with the general setup
// set per case (payment deletion, card fee, an empty currency symbol), the current user's rights, payments
// already recorded as rows, and the dialog driven by the captions of its buttons.
#pragma once

#include "core/juxRightsGate.h"
#include "sales/payments/dialogs/Shared_PaymentDialog.h"
#include "sales/payments/entry/Shared_PaymentCash.h"
#include "sales/payments/entry/Shared_PaymentCheck.h"
#include "sales/payments/entry/Shared_PaymentCreditCard.h"
#include "sales/payments/entry/Shared_PaymentGiftCard.h"
#include "sales/payments/entry/Shared_PaymentOther.h"
#include "tests/sales/payments/entry/PaymentEntryFixture.h"

#include <string>
#include <vector>

class PaymentDialogTest : public PaymentEntryTest {
  protected:
    void SetUp() override {
        PaymentEntryTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        SetSetup(0, 0, u"");
    }
    void TearDown() override {
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        PaymentEntryTest::TearDown();
    }

    // The general setup from now on: payment deletion, the card fee, no currency symbol of its own.
    void SetSetup(int allowDeletion, int applyFee, const juxString& feePercent) {
        juxApplication::SetGeneralSetupReader([=](juxDatabase&, GeneralSetupInfo& row) {
            row.allowpaymentdeletion = allowDeletion;
            row.creditcardApplyeFee = applyFee;
            row.creditcardFeePercent = feePercent;
            row.currencysymbol = juxString();
            return 1;
        });
        if (m_env.IsSql()) {
            AttachDatabaseItself();
        } else {
            AttachCountingDatabase(*m_db, SettingsPath());
        }
    }
    void LogIn(int administrator, int deletePayments) {
        UserRights rights;
        rights.IsAdministrator = administrator;
        rights.DeletePayments = deletePayments;
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }

    // A payment row already recorded, its reference stored enciphered as the posting stores it.
    void AddPayment(const juxString& number, const juxString& type, const juxString& reference,
                    const juxString& amount, const juxString& invoice = kPostingInvoice) {
        AddRow(
            u"payments",
            {{u"identitypaymentno", number},
             {u"identityinvoiceno", invoice},
             {u"identitycustomerno", kWorkedSaleCustomer},
             {u"paymenttype", type},
             {u"paymentno", reference.IsEmpty() ? juxString() : Utf8ToJuxString(EncryptToBase64(reference))},
             {u"amount", amount},
             {u"sdate", u"20240301"},
             {u"isActive", u"Y"}});
    }
    // Back to the start of a case: no payments, nothing owed on the header, no change, no boxes.
    void StartDialogCase() {
        // The scope goes on recording the boxes.
        StartCaseRows();
        SetColumn(u"invoice_header", u"", u"", u"lastChangeAmount", u"");
        m_scope->boxes.clear();
        m_scope->SetQuestionAnswer(kAnswerYes);
    }

    // Each active payment of the invoice as "type|amount|reference (deciphered)|date".
    std::vector<std::string> InvoicePayments(const char16_t* invoice = kPostingInvoice) {
        std::vector<std::string> lines;
        for (const std::string& row : Rows(u"payments", {u"identityinvoiceno", u"paymenttype", u"amount",
                                                         u"paymentno", u"sdate", u"isActive"})) {
            std::vector<std::string> parts = Split(row);
            if (parts[0] != juxString(invoice).ToUtf8() || parts[5] == "N") {
                continue;
            }
            const std::string reference = parts[3].empty() ? "" : DecryptFromBase64(parts[3]).ToUtf8();
            lines.push_back(parts[1] + "|" + parts[2] + "|" + reference + "|" + parts[4]);
        }
        return lines;
    }
    std::string LastChange() {
        const std::vector<std::string> rows = Rows(u"invoice_header", {u"lastChangeAmount"});
        return rows.empty() ? "<none>" : rows.front();
    }
    // The totals as shown: "invoice|payments|balance|change".
    static std::string Totals(const Shared_PaymentDialog& dialog) {
        return dialog.GetInvoiceTotalLabel().GetText().ToUtf8() + "|" +
               dialog.GetPaymentsTotalLabel().GetText().ToUtf8() + "|" +
               dialog.GetBalanceDueLabel().GetText().ToUtf8() + "|" +
               dialog.GetChangeAmountLabel().GetText().ToUtf8();
    }
    // The grid's rows as "type|amount".
    static std::vector<std::string> GridPayments(Shared_PaymentDialog& dialog) {
        std::vector<std::string> lines;
        juxTable& grid = dialog.GetGrid();
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString type;
            juxString amount;
            grid.GetCellValue(row, u"paymenttype", type);
            grid.GetCellValue(row, u"amount", amount);
            lines.push_back(type.ToUtf8() + "|" + amount.ToUtf8());
        }
        return lines;
    }

    // The open entry dialog of that kind filled in and closed with OK, as the next step.
    template <typename Entry>
    void FillEntry(const std::u16string& amount, const std::u16string& reference = u"",
                   const juxString& date = juxString()) {
        Step([this, amount, reference, date] {
            Entry* entry = FindOpenDialog<Entry>(P());
            ASSERT_NE(entry, nullptr);
            TypeNow(*entry, entry->GetEntryPanel().GetAmountField(), amount);
            if constexpr (std::is_base_of_v<Shared_PaymentCheck, Entry>) {
                TypeNow(*entry, entry->GetPanel().GetReferenceField(), reference);
            }
            if (!date.IsEmpty()) {
                entry->GetEntryPanel().GetDateField().SetDate(date);
            }
            ClickControl(P(), *entry, *FindByCaption(*entry, u"OK"));
        });
    }
    // The open card dialog filled with the card and closed with OK.
    void FillCard(const std::u16string& amount, const std::u16string& card) {
        Step([this, amount, card] {
            auto* entry = FindOpenDialog<Shared_PaymentCreditCard>(P());
            ASSERT_NE(entry, nullptr);
            Shared_PaymentCreditCardPanel& panel = entry->GetPanel();
            TypeNow(*entry, panel.GetAmountField(), amount);
            TypeNow(*entry, panel.GetCardNumberField(), card);
            TypeNow(*entry, panel.GetExpiryField(), u"1227");
            ClickControl(P(), *entry, *FindByCaption(*entry, u"OK"));
        });
    }
    void TypeNow(juxWindow& window, juxComponent& field, const std::u16string& text) {
        ClickControl(P(), window, field);
        if (!text.empty()) {
            P().TypeText(text);
        }
    }
};
