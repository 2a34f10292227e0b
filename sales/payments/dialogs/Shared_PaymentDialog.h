// The payments of one invoice: the recorded ones in a grid with the invoice, payments, balance and change
// totals beside it, a button per tender (each opens its entry dialog), quick cash for round amounts and
// the exact balance, the deciphered reference of a selected payment, and, where the setup and the
// user's rights allow it, a delete button per payment. Every accepted tender is posted at once; closing
// saves nothing. Cash above the balance gives change: only the balance is recorded, and the change is
// shown and kept in the invoice header once the payment was recorded.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxTableListener.h"

#include <array>

class Shared_PaymentDialog : public juxDialog, public juxTableListener {
  public:
    static constexpr int kQuickCashCount = 10;
    static constexpr std::array<int, kQuickCashCount> kQuickCashAmounts = {5,  10, 20,  40,  50,
                                                                           60, 80, 100, 500, 1000};

    // The invoice total is the invoice's full total before any payment.
    Shared_PaymentDialog(const juxString& customerNumber, const juxString& invoiceNumber,
                         double invoiceTotal);
    ~Shared_PaymentDialog() override;

    // 700 x 720, centred; the buttons, totals and grid; the payments loaded when the invoice is set.
    void Build(WindowEvent* event) override;
    // Closes with result 1.
    void OnOK() override;
    // Closes with result 0, as "Done".
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;

    void EditRowRequested(juxTable*, int64_t) override {}
    // The delete button of a payment: asked, then DeletePayment, then reloaded when it succeeded.
    void DeleteRowRequested(juxTable* table, int64_t row) override;
    void ButtonCellClicked(juxTable*, int64_t, const juxString&) override {}

    // The grid bound to the invoice's active payments; the Payments Total and Balance Due texts.
    void LoadOldPayments();
    // The Change Amount text into lastChangeAmount of the invoice's active header.
    void SaveChangeAmount(const juxString& invoiceNumber);

    int GetResult() const { return m_result; }
    juxTable& GetGrid() { return m_grid; }
    const juxLabel& GetInvoiceTotalLabel() const { return m_values[0]; }
    const juxLabel& GetPaymentsTotalLabel() const { return m_values[1]; }
    const juxLabel& GetBalanceDueLabel() const { return m_values[2]; }
    const juxLabel& GetChangeAmountLabel() const { return m_values[3]; }

  private:
    enum class Tender { Cash, Check, Card, GiftCard, Other };

    // Invoice Total less Payments Total as shown; 0 when that is not above one cent.
    double Balance() const;
    // The checks every tender starts with; false after their box.
    bool MayTender(double balance);
    void TakeTender(Tender tender);
    void QuickCash(int index);
    // Cash of that amount: change above the balance, the balance posted; the change shown and stored
    // only once the payment was recorded.
    void PostCash(const juxString& date, double amount, double balance);
    void ShowReference();
    juxString CurrencySymbol() const;

    juxString m_customerNumber;
    juxString m_invoiceNumber;
    double m_invoiceTotal;
    int m_result = 0;

    std::array<juxLabel, 4> m_captions;
    std::array<juxLabel, 4> m_values;
    juxTable m_grid;
    juxButton m_cashButton;
    juxButton m_checkButton;
    juxButton m_cardButton;
    juxButton m_giftCardButton;
    juxButton m_otherButton;
    std::array<juxButton, kQuickCashCount> m_quickCashButtons;
    juxButton m_exactButton;
    juxButton m_referenceButton;
    juxButton m_doneButton;
};

// Records one payment of the invoice through SavePayment: false for an invoice number below 1; a date
// that is not eight characters becomes today. The authorization and transaction codes are dropped.
bool PostPayment(const juxString& customerNumber, const juxString& invoiceNumber, const juxString& date,
                 const juxString& type, const juxString& amount, const juxString& reference,
                 const juxString& expiryDate, const juxString& zipCode, const juxString& securityCode,
                 const juxString& fee);
