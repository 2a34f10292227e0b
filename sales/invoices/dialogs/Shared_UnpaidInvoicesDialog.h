// The list of the stored invoices that are not fully paid, of one customer or of all, from which the
// user picks an invoice (OK or a double click) or takes a payment for one through the payment screen
// "Shared_PaymentDialog". An invoice is listed when it is active and its invoice total exceeds its
// payment total (IsInvoiceUnpaid), in the database's order; the list is read once per opening and the
// dialog writes nothing itself.
//
// Make Payment is hidden until ShowPaymentButton. After Show, IsChosen and GetChosenInvoice tell what
// OK picked; Cancel, the close box and a payment leave nothing chosen.
#pragma once

#include "core/juxString.h"
#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

class Shared_UnpaidInvoicesDialog : public juxDialog, public juxMouseHandler {
  public:
    // The name of the payment screen Make Payment opens.
    static constexpr const char16_t* kPaymentScreen = u"Shared_PaymentDialog";

    // An empty customer number, or one whose whole-number value is not above 0, lists every customer.
    explicit Shared_UnpaidInvoicesDialog(const juxString& customerNumber = juxString());
    ~Shared_UnpaidInvoicesDialog() override;

    // Makes Make Payment visible; called before Show.
    void ShowPaymentButton();

    // 800 x 600, "Unpaid Invoices...", the grid of the listed invoices above OK, Cancel and Make Payment.
    void Build(WindowEvent* event) override;
    // OK, Cancel and Make Payment, by the button that fired.
    void HandleAction(ActionEvent* event) override;
    // A double click on a row of the grid: as OK.
    void HandleMouse(MouseEvent* event) override;

    // The current row's invoice chosen and the dialog closed; without a current row the error box
    // "Please select a ticket first" and the dialog stays.
    void SelectCurrentInvoice();
    // Nothing chosen; the dialog closes.
    void CancelSelection();
    // The payment screen over this dialog for the current row's customer, invoice and invoice total,
    // when the invoice is still due; then the dialog closes unchosen. Without a current row the error
    // box "Please select an invoice first".
    void MakePayment();

    int IsChosen() const { return m_chosen; }
    const juxString& GetChosenInvoice() const { return m_chosenInvoice; }
    juxTable& GetTable() { return m_table; }
    juxButton& GetPaymentButton() { return m_paymentButton; }

  private:
    // The listed invoices into the grid's own store.
    void LoadInvoices();

    juxString m_chosenInvoice;
    juxString m_customerNumber;
    juxTable m_table;
    juxButton m_okButton;
    juxButton m_cancelButton;
    juxButton m_paymentButton;
    int m_chosen = 0;
};
