// The body the five tender dialogs share: a panel of the tender's fields above "OK" and "Cancel", the
// accepted flag (0 when built, 1 once OK closed it) and the getters the payment dialog reads. Cash,
// check, gift card and other tenders check nothing: OK accepts; the payment dialog validates what they
// return. Enter in a field takes OK and Escape takes Cancel, as in every dialog; the card tender leaves
// both keys to its fields (see Shared_PaymentCreditCard).
#pragma once

#include "sales/payments/entry/PaymentEntryPanel.h"
#include "ui/controls/juxButton.h"
#include "ui/window/juxDialog.h"

#include <memory>

class PaymentEntryDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    ~PaymentEntryDialog() override;

    // The title and size, centred; the content pane's insets of 20 and its five columns; the panel above
    // the two buttons, which are the ones Enter and Escape press.
    void Build(WindowEvent* event) override;
    // As the OK button: Accept.
    void OnOK() override;
    // As the Cancel button: closes, not accepted.
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;

    // The text of the balance value.
    void SetBalance(const juxString& balance) { m_panel->SetBalance(balance); }
    // The amount as typed; "0" when not accepted.
    juxString GetAmount() const;
    // The date field's date, YYYYMMDD, accepted or not.
    juxString GetPaymentDate() const { return m_panel->GetPaymentDate(); }
    int IsAccepted() const { return m_accepted; }

    PaymentEntryPanel& GetEntryPanel() { return *m_panel; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  protected:
    enum class Layout { Cash, Reference };
    PaymentEntryDialog(std::unique_ptr<PaymentEntryPanel> panel, const char16_t* title, int width, int height,
                       Layout layout);

    // The tender's own OK; the default sets the accepted flag and closes.
    virtual void Accept();
    void SetAccepted() { m_accepted = 1; }

  private:
    std::unique_ptr<PaymentEntryPanel> m_panel;
    const char16_t* m_title;
    int m_width;
    int m_height;
    Layout m_layout;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int m_accepted = 0;
};
