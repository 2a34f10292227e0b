// The "Mail Merge" dialog: a form letter for the active customers (every customers row whose isActive
// is not "N", on the mailing list or not, in the database's order). The letter comes from a text file
// chosen with the open-file dialog; the preview (juxMailMerge) shows it merged with the current
// customer, whom the arrow, page and Home/End keys move. "Print Customer" prints the letter of the
// customer the preview shows, "Print All Customers" one letter per customer; neither prints before a
// letter is loaded. The sender block is the company profile's.
#pragma once

#include "customers/marketing/ActiveCustomersRecordset.h"
#include "output/mail/juxMailMerge.h"
#include "ui/controls/juxButton.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class Shared_CustomerMailMerge : public juxDialog {
  public:
    static constexpr int kPrintCustomerCommand = 1;
    static constexpr int kCloseCommand = 2;
    static constexpr int kLoadLetterCommand = 3;
    static constexpr int kPrintAllCommand = 4;

    Shared_CustomerMailMerge();
    ~Shared_CustomerMailMerge() override;

    // 900 x 1000, the buttons, the component given its columns and sender block and bound to the active
    // customers; an unbound component when the recordset cannot be made or opened.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;

    // The open-file dialog for one text file; a file that cannot be opened for reading shows "Cannot
    // open the selected file." titled "File Open Error" and keeps the previous letter.
    void LoadLetterFile();
    // Both close the customers recordset and the dialog.
    void CloseMerge();
    void CancelMerge();

    juxMailMerge& GetMailMerge() { return m_mailMerge; }

  private:
    ActiveCustomersRecordset m_customers;
    juxMailMerge m_mailMerge;
    juxButton m_loadButton;
    juxButton m_printAllButton;
    juxButton m_printCustomerButton;
    juxButton m_closeButton;
};
