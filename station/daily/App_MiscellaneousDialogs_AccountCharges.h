// The customer activity panel of one day: the charges put on customers' accounts (table
// customer_other_charges), listed in a grid bound to the day's rows, with a customer, a description and
// an amount to add one more, and the deletion of the selected one; no right is needed for it. Each add
// or delete is written at once and changes no customer balance: charges enter the balance only when the
// balances are recomputed from the history tables. The customer stays chosen after an add.
//
// For the chosen customer the panel also opens the payment, refund and credit screens of the payments
// and customer modules, which write their own rows and balances; it reaches them, and the customer
// setup behind "+", by their registered names. A name nobody registered opens nothing and writes one
// log line.
#pragma once

#include "core/juxString.h"
#include "station/daily/DailyEntryPanel.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxLookupField.h"
#include "ui/controls/juxTextField.h"

class App_MiscellaneousDialogs_AccountCharges : public DailyEntryPanel {
  public:
    static constexpr int kAddChargeCommand = 1;
    static constexpr int kDeleteCommand = 2;
    static constexpr int kAddPaymentCommand = 3;
    static constexpr int kAddRefundCommand = 4;
    static constexpr int kAddCreditCommand = 5;
    static constexpr const char16_t* kTable = u"customer_other_charges";
    // The screens the panel opens. The payment screen gets the customer as number and secondNumber and
    // the amount due kPaymentAmountDue; refund and credit the customer as number; the customer setup
    // selectMode 1 and pickMode, its answer's picked number being the customer to show.
    static constexpr const char16_t* kPaymentScreen = u"Shared_PaymentDialog";
    static constexpr const char16_t* kRefundScreen = u"ShowCustomerRefundDialog";
    static constexpr const char16_t* kCreditScreen = u"ShowCustomerCreditDialog";
    static constexpr const char16_t* kCustomerSetupScreen = u"Shared_CustomerSetup";
    // Payments of the customer's account are not held to an invoice's balance.
    static constexpr double kPaymentAmountDue = 9999999.0;

    // Builds every control and the grid's columns; nothing is read until SetDate.
    App_MiscellaneousDialogs_AccountCharges();
    ~App_MiscellaneousDialogs_AccountCharges() override;

    // Refuses a missing customer, an amount that is not a number or one below 0.05 with an error box;
    // after a yes to the confirmation appends the charge, saves it (the grid reports a failed save) and
    // empties the entry.
    void AddCharge();
    // The grid's current row, after a yes/no confirmation.
    void DeleteCharge();
    // The chosen customer's payment, refund or credit screen; an error box when none is chosen.
    void AddPayment();
    void AddRefund();
    void AddCredit();
    // Empties the description and the amount; the customer stays.
    void ClearEntry() override;

    // The four add buttons by their source, then command 2 deletes.
    void HandleAction(ActionEvent* event) override;
    // The customer field's "+" and "..." (or F4); another control's request is ignored.
    void AddRequested(juxComponent* control) override;
    void LookupRequested(juxComponent* control) override;

    juxLookupField& GetCustomerField() { return m_customerField; }
    juxTextField& GetDescriptionField() { return m_descriptionField; }
    juxTextField& GetAmountField() { return m_amountField; }

  private:
    // The chosen customer's number, or empty after the error box.
    juxString ChosenCustomer();
    // After the customer check, the screen with the customer, for a payment also the amount due.
    void OpenCustomerScreen(const char16_t* screen, bool payment);

    juxLabel m_customerCaption;
    juxLabel m_descriptionCaption;
    juxLabel m_amountCaption;
    juxLookupField m_customerField;
    juxTextField m_descriptionField;
    juxTextField m_amountField;
    juxButton m_deleteButton;
    juxButton m_addChargeButton;
    juxButton m_addPaymentButton;
    juxButton m_addRefundButton;
    juxButton m_addCreditButton;
};
