// The "Unpaid Vendor Invoices" screen: the active vendor invoices whose payments total is below their
// invoice total (compared as numbers, whatever the paid flag says), and "Add Payment", which records a
// paid-out against the current one through the bill-payment dialog and recomputes it. The grid is read
// when the screen opens and after each recorded payment; it is never written back.
#pragma once

#include "core/juxRegisteredServices.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"

class Shared_VendorDueInvoices : public juxDialog {
  public:
    static constexpr int kCloseCommand = 2;
    static constexpr int kAddPaymentCommand = 7;

    Shared_VendorDueInvoices();
    ~Shared_VendorDueInvoices() override;

    // Maximized, the grid bound to the unpaid invoices.
    void Build(WindowEvent* event) override;
    void HandleAction(ActionEvent* event) override;
    // Both close without writing anything.
    void OnOK() override;
    void OnCancel() override;

    void AddPayment();
    // The grid (re)bound to the unpaid invoices.
    void LoadInvoices();

    juxTable& GetGrid() { return m_grid; }
    juxButton& GetAddPaymentButton() { return m_addPaymentButton; }
    juxButton& GetCloseButton() { return m_closeButton; }

    // The registered opener: the screen over the parent; the answer is Show's.
    static juxScreenAnswer Open(juxComponent* parent, const juxScreenArguments& arguments);

  private:
    juxLabel m_title;
    juxTable m_grid;
    juxButton m_addPaymentButton;
    juxButton m_closeButton;
};
