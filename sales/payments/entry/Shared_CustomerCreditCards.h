// "Customer Saved Credit Cards": the customer's active rows of customercreditcards, each number shown
// masked, from which "Select" takes the current row's card. The grid's local store lives in a file of
// the temporary folder, so its hidden "realCardNo" column holds each row's stored cipher text, never the
// plain number; only the chosen row is deciphered, by AcceptSelection.
#pragma once

#include "sales/payments/entry/PaymentKeysDialog.h"
#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"

class Shared_CustomerCreditCards : public PaymentKeysDialog {
  public:
    static constexpr int kSelectCommand = 1;
    static constexpr int kCancelCommand = 2;

    explicit Shared_CustomerCreditCards(const juxString& customerNumber);
    ~Shared_CustomerCreditCards() override;

    // 550 x 400, centred; the grid above "Select" and "Cancel"; the customer's cards loaded.
    void Build(WindowEvent* event) override;
    // As "Select".
    void OnOK() override;
    // As "Cancel": not accepted, closed.
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;

    // The current row's card (deciphered) and expiry taken, accepted and closed; without a current row
    // the error "Please select the credit card you wish to use" and the dialog stays.
    void AcceptSelection();

    // The accepted card's number, masked when asked; empty when none was accepted.
    juxString GetSelectedCardNo(int masked) const;
    // The accepted card's expiry as stored.
    const juxString& GetSelectedExpirationDate() const { return m_selectedExpiry; }
    int IsAccepted() const { return m_accepted; }

    juxTable& GetTable() { return m_table; }
    juxButton& GetSelectButton() { return m_selectButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    void LoadCards();

    juxString m_customerNumber;
    juxString m_selectedCard;
    juxString m_selectedExpiry;
    juxTable m_table;
    juxButton m_selectButton;
    juxButton m_cancelButton;
    int m_accepted = 0;
};
