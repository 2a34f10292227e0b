// The "Bank Accounts" list: the active accounts of table bank in a grid, with Add Account, Modify
// Account, Delete Account and OK. Open only to a user who holds SetupAndManageBankAccounts.
//
// Accounts are edited in the grid's recordset and reach the table only when the grid is saved: on Yes to
// "Do you wish to save the changes?" when the list closes (OK and the close box ask the same), and by
// Delete Account, whose save also stores every other pending change. No on closing drops them (numbers
// already drawn from the counter stay drawn). An account is never removed: deleting sets isActive "N".
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

class BANKPROFILE;

class Shared_BankAccountsList : public juxDialog, public juxMouseHandler {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kAddCommand = 2;
    static constexpr int kModifyCommand = 3;
    static constexpr int kDeleteCommand = 4;
    static constexpr const char16_t* kTable = u"bank";
    static constexpr const char16_t* kCounter = u"IDENTITYACCOUNTNO";

    Shared_BankAccountsList();
    ~Shared_BankAccountsList() override;

    // 800 x 400, centred, the grid of the active accounts; without the right the refusal box and no
    // window.
    void Build(WindowEvent* event) override;
    void OnOK() override { CloseList(); }
    void OnCancel() override { CloseList(); }
    // The close box asks as OK does.
    void CloseRequested() override { CloseList(); }
    // 1 CloseList, 2 AddAccount, 3 ModifyAccount, 4 DeleteAccount.
    void HandleAction(ActionEvent* event) override;
    // A double click on a row of the grid modifies that account; single clicks only move the current
    // row.
    void HandleMouse(MouseEvent* event) override;

    // Pending changes saved first (a failed save loads nothing), then the grid bound to the active rows
    // of bank.
    void LoadAccounts();
    // The account dialog on a new profile; when accepted, a new current row with the next number of
    // "IDENTITYACCOUNTNO", the profile's values, the password enciphered and isActive "Y". A counter that
    // fails shows "Error adding a new record to the database" titled "Error" and takes the appended row
    // out again, so nothing of it is ever stored.
    void AddAccount();
    // The current row into the account dialog (the password deciphered); when accepted, back into the
    // row (the number stays). Nothing without a current row.
    void ModifyAccount();
    // Asks "Are you sure you wish to delete the selected account?"; on Yes the current row's isActive
    // becomes "N", the grid is saved and, when that succeeded, loaded again. Nothing without a current
    // row.
    void DeleteAccount();
    // With pending changes asks whether to save them; a save that fails keeps the list open after
    // "Error saving changes". Otherwise closes.
    void CloseList();

    juxTable& GetGrid() { return m_grid; }

  private:
    // The profile's values into the current row, the password enciphered.
    void WriteProfile(const BANKPROFILE& profile);

    juxTable m_grid;
    juxButton m_okButton;
    juxButton m_addButton;
    juxButton m_modifyButton;
    juxButton m_deleteButton;
};
