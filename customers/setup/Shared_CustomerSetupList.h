// The list card of the customer setup: the active rows of table customers under the buttons New, Edit,
// Delete, "Print Consent Form", Select and Close, and the writer of a customer row. Edit (and a double
// click outside pick mode) reads the current row into a CUSTOMERINFO for the form; Select (and a double
// click in pick mode) hands the row's identitycustomerno to the controller, which closes the dialog;
// Delete removes the row from the table.
//
// The write never puts a balance shown on the form over the stored one: a new customer starts with its
// initial balance; for an existing one the balance stored at the moment of the save moves by the change
// of the initial balance since Edit read it. On the SQL back-ends that read and the row's write run as
// one locked transaction, so a posting from another workstation cannot fall between them. The card
// number is stored enciphered.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/grids/setup/juxSetupListPanel.h"

class CUSTOMERINFO;

class Shared_CustomerSetupList : public juxSetupListPanel {
  public:
    static constexpr int kPrintConsentCommand = 6;

    // The grid "Customer List" bound to every active row of customers.
    explicit Shared_CustomerSetupList(int selectMode);
    ~Shared_CustomerSetupList() override;

    // The setup list's commands with the customer texts for Select, and 6 "Print Consent Form".
    void HandleAction(ActionEvent* event) override;
    // A double click selects in pick mode and edits otherwise.
    void HandleMouse(MouseEvent* event) override;

    // No rows, no current row: the warnings of the setup list; else the row goes to the form.
    void EditRecord();
    // No rows: "No customers added"; no current row: "No customer selected"; else the row's number goes
    // to the controller, which closes the dialog.
    void SelectRecord();
    // No rows: "No records found" / "You have no existing customers."; no current row: the error
    // "Missing selection" / "Please select a customer first!"; else the consent form of the row's
    // customer.
    void PrintConsentForm();

    // record: a CUSTOMERINFO. An empty name: "Error" / "Please enter a customer name". A card number whose
    // cipher text would not fit its column: "The card number is too long." (nothing written). A number
    // of 0 or less takes the next "IDENTITYCUSTOMERNO" ("Database error" / "Error generating a new
    // customer#" when none comes) into the record and a new row; an existing one is written into the row
    // Edit opened. The billing and the shipping address are kept when their street is given. 1 once the
    // grid wrote the row.
    int SaveRecord(juxObject* record) override;

    juxButton& GetPrintConsentButton() { return m_printConsent; }

  protected:
    void ShowRowInForm(int64_t row) override;
    juxString NoRowsToSelectText() const override;
    juxString SelectKeyColumn() const override;

  private:
    // Every column but the number, the balance and the card number into the grid's current row.
    void WriteCells(const CUSTOMERINFO& customer, const juxString& cardCipher);
    // The existing customer's cells with the balance stored now moved by the initial balance's change;
    // 1 once the grid wrote them.
    int WriteExisting(const CUSTOMERINFO& customer, const juxString& cardCipher);
    void SaveAddresses(const CUSTOMERINFO& customer);

    // The initial balance of the row as Edit read it.
    juxString m_loadedInitialBalance;
    juxButton m_printConsent;
};
