// The register of one bank account: the account picked from table bank (behind the account's own
// password when it has one), a period, the account's transactions of that period in a bank statement
// with their totals, and the commands that add, edit, delete and print them or add a bank category.
//
// The statement is bound to a recordset of bank_transactions that this panel opens and closes. Every
// change reaches the table at once: a cell edited in the statement is written by the statement, and each
// add, edit and delete here is followed by SaveTransactions, which stamps the selected account's key on
// every loaded row and writes the recordset back. There is nothing to save on closing.
//
// The account whose password was checked is the one whose rows are shown: the key chosen in
// SelectAccount is kept, and LoadTransactions only checks that it still names an active account (an
// account number is not unique, so it is never looked up by number).
#pragma once

#include "output/bank/juxBankStatement.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxActionHandler.h"

#include <cstdint>

class Shared_BankTransactionsPanel : public juxTablePanel, public juxActionHandler {
  public:
    static constexpr int kSelectAccountCommand = 1;
    static constexpr int kSelectDatesCommand = 2;
    static constexpr int kAddDepositCommand = 4;
    static constexpr int kAddDebitCommand = 5;
    static constexpr int kDeleteCommand = 6;
    static constexpr int kEditCommand = 7;
    static constexpr int kPrintAllCommand = 8;
    static constexpr int kPrintByCategoryCommand = 9;
    static constexpr int kPrintCheckCommand = 10;
    static constexpr int kPrintCategoryTotalsCommand = 11;
    static constexpr int kRetrieveCommand = 12;
    static constexpr int kAddCategoryCommand = 13;

    // Builds the controls: no account, only Select Account, Select Dates and Add Category enabled, the
    // period from 1 January 1900 to 31 December 2100 in the configured date order.
    Shared_BankTransactionsPanel();
    // Closes the transactions recordset.
    ~Shared_BankTransactionsPanel() override;

    // By command id (see the constants); Print Check (10) and unknown ids do nothing.
    void HandleAction(ActionEvent* event) override;

    // The account chosen from the active accounts; with a password, asked for it ("Account Password:",
    // letter case ignored). Cancel, an account no longer found and a wrong password ("Invalid password"
    // titled "Access denied!") keep the account loaded before. Otherwise the account becomes the
    // selected one and its transactions are loaded.
    void SelectAccount();
    // A period chosen into the two date fields; it takes effect on the next LoadTransactions.
    void SelectDates();
    // The selected account's active transactions of the period, ascending by date, into the statement;
    // afterwards every command is enabled. Without an account: "No account has been selected" titled
    // "Warning". An account no longer active: "Unable to retrieve selected account" titled "Error".
    void LoadTransactions();
    // Stamps the account's key on every loaded row and writes the recordset back; true when there is
    // nothing loaded. On failure the database's error text titled "Database Error", and false.
    bool SaveTransactions();
    // A new row at once: today, description "Deposit" (or "Debit", type "W"), empty amount, not posted.
    void AddDeposit();
    void AddDebit();
    // The current row in the deposit dialog (a row the statement counts as a deposit) or the debit
    // dialog; when accepted the row takes the dialog's values and keeps its posted flag.
    void EditTransaction();
    // Asks, then removes the current row from the table.
    void DeleteTransaction();
    void PrintAll();
    void PrintByCategory();
    void PrintCategoryTotals();
    // A new bank category; the statement offers it at once. Works without an account too.
    void AddCategory();

    juxBankStatement& GetStatement() { return m_statement; }
    juxTextField& GetAccountNumberField() { return m_accountNumberField; }
    juxTextField& GetFirstDateField() { return m_firstDateField; }
    juxTextField& GetLastDateField() { return m_lastDateField; }
    // identityaccountno of the selected account; empty before one was chosen.
    const juxString& GetSelectedAccountKey() const { return m_accountKey; }

  private:
    void BuildControls();
    // Whether a transactions recordset is open.
    bool IsConnected();
    void CloseTransactions();
    // Retrieve, the adds, the edits, the deletes and the prints.
    void EnableAccountCommands();

    uint32_t m_recordsetId = 0;
    juxBankStatement m_statement;
    juxString m_accountKey;
    juxTextField m_accountNumberField;
    juxTextField m_firstDateField;
    juxTextField m_lastDateField;
    juxButton m_selectAccountButton;
    juxButton m_selectDatesButton;
    juxButton m_retrieveButton;
    juxButton m_addDepositButton;
    juxButton m_addDebitButton;
    juxButton m_deleteButton;
    juxButton m_editButton;
    juxButton m_addCategoryButton;
    juxButton m_printAllButton;
    juxButton m_printCheckButton;
    juxButton m_printByCategoryButton;
    juxButton m_printCategoryTotalsButton;
};
