// The account register panel: layout, choosing the account and the period, loading and writing back the
// transactions, and the commands on them.
#include "banking/accounts/Shared_BankTransactionsPanel.h"

#include "banking/accounts/AddBankCategory.h"
#include "banking/accounts/BankPassword.h"
#include "banking/accounts/Shared_BankDebit.h"
#include "banking/accounts/Shared_BankDeposit.h"
#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/grids/search/Shared_ChoiceList.h"

namespace {

// Shows and edits one account's transactions through a recordset that is bound to the statement
// control. SelectAccount checks the password, keeps the account's key and calls LoadTransactions,
// which opens the rows for that key and the period in the two date fields. The add, edit and
// delete commands change rows through the statement and then call SaveTransactions to write them
// back. m_recordsetId ties these steps together: 0 means nothing is loaded, and a new load closes
// the old recordset first.
constexpr const char16_t* kAccountsTable = u"bank";
constexpr const char16_t* kTransactionsTable = u"bank_transactions";
constexpr const char16_t* kAccountKey = u"identityaccountno";
constexpr const char16_t* kDateColumn = u"transdate";
// The widest period; shown through the configured date order, so it reads back as these dates.
constexpr const char16_t* kFirstDay = u"19000101";
constexpr const char16_t* kLastDay = u"21001231";

// Returns the text of the database's last error, so it has to be called straight after the call
// that failed, before another one can replace that text.
juxString ErrorText(juxDatabase& database) {
    juxString text;
    database.GetLastErrorText(text);
    return text;
}

} // namespace

Shared_BankTransactionsPanel::Shared_BankTransactionsPanel() {
    BuildControls();
}

// The recordset is held only as a number, so nothing closes it automatically when the panel goes
// away.
Shared_BankTransactionsPanel::~Shared_BankTransactionsPanel() {
    CloseTransactions();
}

void Shared_BankTransactionsPanel::BuildControls() {
    juxSetUpImageButton(m_selectAccountButton, u"Select Account", kSelectAccountCommand, u"selectaccount.gif",
                        this);
    juxSetUpImageButton(m_selectDatesButton, u"Select Dates", kSelectDatesCommand, u"calendar.gif", this);
    juxSetUpImageButton(m_retrieveButton, u"Retrieve", kRetrieveCommand, u"retrieve.gif", this);
    juxSetUpImageButton(m_addDepositButton, u"Add Deposit", kAddDepositCommand, u"add.gif", this);
    juxSetUpImageButton(m_addDebitButton, u"Add Withdrawal", kAddDebitCommand, u"add.gif", this);
    juxSetUpImageButton(m_deleteButton, u"Delete Transaction", kDeleteCommand, u"delete.gif", this);
    juxSetUpImageButton(m_editButton, u"Edit Transaction", kEditCommand, u"edit.gif", this);
    juxSetUpImageButton(m_addCategoryButton, u"Add Category", kAddCategoryCommand, juxString(), this);
    juxSetUpImageButton(m_printAllButton, u"Print All", kPrintAllCommand, u"print.gif", this);
    juxSetUpImageButton(m_printCheckButton, u"Print Check", kPrintCheckCommand, u"print.gif", this);
    juxSetUpImageButton(m_printByCategoryButton, u"Print By Category", kPrintByCategoryCommand, u"print.gif",
                        this);
    juxSetUpImageButton(m_printCategoryTotalsButton, u"Print By Category Totals", kPrintCategoryTotalsCommand,
                        u"print.gif", this);

    SetInsets(0, 0, 0, 0);
    // Eighteen equal columns let rows with different buttons share one grid. The top row, for
    // example, uses 4 + 4 columns, leaves column 8 empty as a gap, then uses 3 + 2 + 2 + 2.
    for (int column = 0; column < 18; ++column) {
        AddColumn(Fill);
    }
    // Controls sit in rows 0, 2, 4 and 6; rows 1, 3 and 5 are gaps of 10, 10 and 3. The
    // statement's row 2 takes whatever height is left.
    for (int row : {25, 10, Fill, 10, 25, 3, 25}) {
        AddRow(row);
    }
    struct Cell {
        juxComponent* control;
        int column;
        int row;
        int span;
    };
    const Cell cells[] = {
        {&m_selectAccountButton, 0, 0, 4},
        {&m_accountNumberField, 4, 0, 4},
        {&m_selectDatesButton, 9, 0, 3},
        {&m_firstDateField, 12, 0, 2},
        {&m_lastDateField, 14, 0, 2},
        {&m_retrieveButton, 16, 0, 2},
        {&m_statement, 0, 2, 18},
        {&m_addDepositButton, 0, 4, 3},
        {&m_addDebitButton, 3, 4, 4},
        {&m_deleteButton, 8, 4, 3},
        {&m_editButton, 11, 4, 3},
        {&m_addCategoryButton, 14, 4, 4},
        {&m_printAllButton, 0, 6, 3},
        {&m_printCheckButton, 3, 6, 4},
        {&m_printByCategoryButton, 8, 6, 5},
        {&m_printCategoryTotalsButton, 13, 6, 5},
    };
    for (const Cell& cell : cells) {
        Add(cell.control, cell.column, cell.row, cell.span, 1, -1);
    }

    // Tells the statement which column of bank_transactions plays which part. This is done once,
    // before any recordset exists; later loads only hand over a new recordset id. The date column
    // is the same constant that the period filter and the sort use.
    m_statement.SetTypeColumn(u"transtype");
    m_statement.SetDateColumn(kDateColumn);
    m_statement.SetNumberColumn(u"transno");
    m_statement.SetPaidToColumn(u"paidto");
    m_statement.SetDescriptionColumn(u"description");
    m_statement.SetAmountColumn(u"transamount");
    m_statement.SetCategoryColumn(u"transcategory");
    m_statement.SetPostedColumn(u"posted");

    // These buttons need a loaded account. EnableAccountCommands repeats the list, and a button
    // added here but not there would stay disabled for good.
    for (juxButton* button :
         {&m_retrieveButton, &m_addDepositButton, &m_addDebitButton, &m_deleteButton, &m_editButton,
          &m_printAllButton, &m_printCheckButton, &m_printByCategoryButton, &m_printCategoryTotalsButton}) {
        button->SetEnabled(0);
    }
    // The fields hold the period in display form, and LoadTransactions parses it back from them;
    // there is no separate member for the dates.
    m_firstDateField.SetText(FormatStoredDate(kFirstDay));
    m_lastDateField.SetText(FormatStoredDate(kLastDay));
    // Disabled because their text must come from SelectAccount and SelectDates. An account number
    // typed by hand would no longer match m_accountKey, which is what the rows are loaded by.
    for (juxTextField* field : {&m_accountNumberField, &m_firstDateField, &m_lastDateField}) {
        field->SetEnabled(0);
    }
}

// Called at the end of a successful load. Nothing disables the buttons again, so if a later load
// fails, editing, deleting and printing rely on their own IsConnected test.
void Shared_BankTransactionsPanel::EnableAccountCommands() {
    for (juxButton* button :
         {&m_retrieveButton, &m_addDepositButton, &m_addDebitButton, &m_deleteButton, &m_editButton,
          &m_printAllButton, &m_printCheckButton, &m_printByCategoryButton, &m_printCategoryTotalsButton}) {
        button->SetEnabled(1);
    }
}

void Shared_BankTransactionsPanel::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kSelectAccountCommand:
        SelectAccount();
        break;
    case kSelectDatesCommand:
        SelectDates();
        break;
    case kAddDepositCommand:
        AddDeposit();
        break;
    case kAddDebitCommand:
        AddDebit();
        break;
    case kDeleteCommand:
        DeleteTransaction();
        break;
    case kEditCommand:
        EditTransaction();
        break;
    case kPrintAllCommand:
        PrintAll();
        break;
    case kPrintByCategoryCommand:
        PrintByCategory();
        break;
    case kPrintCategoryTotalsCommand:
        PrintCategoryTotals();
        break;
    case kRetrieveCommand:
        LoadTransactions();
        break;
    case kAddCategoryCommand:
        AddCategory();
        break;
    default:
        break;
    }
}

// The tests run from left to right: the id first, then the database pointer, and only then the
// call through that pointer.
bool Shared_BankTransactionsPanel::IsConnected() {
    juxDatabase* database = g_theApp().GetDatabase();
    return m_recordsetId != 0 && database != nullptr && database->RecordsetIsConnected(m_recordsetId) == 1;
}

// Can be called repeatedly, since an id of 0 returns at once. The id is cleared even when there is
// no database any more, so a stale number is not used again.
void Shared_BankTransactionsPanel::CloseTransactions() {
    if (m_recordsetId == 0) {
        return;
    }
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        database->RecordsetClose(m_recordsetId);
    }
    m_recordsetId = 0;
}

// Every check comes before the first change to the panel's own state, so each early return leaves
// the previous account, its header and its rows as they were.
void Shared_BankTransactionsPanel::SelectAccount() {
    Shared_ChoiceList accounts;
    accounts.SetTitle(u"Please select an account");
    accounts.SetTable(kAccountsTable);
    accounts.AddFilterColumn(u"isActive", u"<>", u"N", 0);
    accounts.AddGridColumn(u"accountno", u"Account#", 100, 1);
    accounts.AddGridColumn(u"bankname", u"Bank Name", 200, 1);
    accounts.AddGridColumn(u"address", u"Address", 200, 1);
    accounts.AddGridColumn(u"city", u"City", 150, 1);
    accounts.AddGridColumn(u"accounttype", u"Account Type", 100, 1);
    // Choose hands back this column's value, not the account number the user sees in the grid.
    accounts.SetKeyColumn(kAccountKey);
    juxString key;
    if (accounts.Choose(this, key) == 0) {
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    // The choice list yields only the key, so the row is opened here for the password and the
    // header fields. This also catches an account that stopped being active while the list was
    // open.
    juxScopedRecordset account(*database);
    if (!account.OpenActiveRows(kAccountsTable, kAccountKey, key) ||
        database->RecordsetMoveFirst(account.Id()) != 1) {
        return;
    }
    const juxString password = ReadBankPassword(account.GetFieldValue(u"userpassword"));
    // An account without a password is opened with no prompt.
    if (!password.IsEmpty()) {
        juxString typed;
        int passwordMode = 1;
        if (juxGetString(this, u"Account Password:", typed, passwordMode, juxString()) == 0) {
            return;
        }
        if (!typed.EqualsNoCase(password)) {
            ShowWarning(u"Invalid password", u"Access denied!");
            return;
        }
    }
    // The switch to the new account starts here. Both the key and the number field must be filled
    // before LoadTransactions runs, because it stops with a warning if either is empty.
    m_accountKey = key;
    const juxString accountNumber = account.GetFieldValue(u"accountno");
    m_accountNumberField.SetText(accountNumber);
    m_statement.SetAccountHeader(
        accountNumber, account.GetFieldValue(u"bankname"), account.GetFieldValue(u"address"),
        account.GetFieldValue(u"city"), account.GetFieldValue(u"state"), account.GetFieldValue(u"zipcode"),
        account.GetFieldValue(u"telephone"), account.GetFieldValue(u"accountname"),
        account.GetFieldValue(u"accountaddress"), account.GetFieldValue(u"accountcity"),
        account.GetFieldValue(u"accountstate"), account.GetFieldValue(u"accountzipcode"), juxString());
    // The period is not reset, so the new account opens with the dates currently shown.
    LoadTransactions();
}

// The chosen dates arrive in stored form and are converted for display, the form LoadTransactions
// expects to parse. Cancelling leaves both fields unchanged.
void Shared_BankTransactionsPanel::SelectDates() {
    juxString first;
    juxString last;
    if (juxGetDateRange(this, first, last, juxString()) == 0) {
        return;
    }
    m_firstDateField.SetText(FormatStoredDate(first));
    m_lastDateField.SetText(FormatStoredDate(last));
}

void Shared_BankTransactionsPanel::LoadTransactions() {
    if (m_accountNumberField.GetText().IsEmpty() || m_accountKey.IsEmpty()) {
        ShowWarning(u"No account has been selected", u"Warning");
        return;
    }
    // Closed before the steps that can fail, so any failure below leaves m_recordsetId at 0 and
    // IsConnected false, rather than keeping rows from an earlier load.
    CloseTransactions();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        ShowWarning(u"Unable to retrieve selected account", u"Error");
        return;
    }
    {
        // Only tests that the account can still be found; none of its fields are read. The block
        // ends this recordset's lifetime before the one for the transactions is created.
        juxScopedRecordset account(*database);
        if (!account.OpenActiveRows(kAccountsTable, kAccountKey, m_accountKey) ||
            database->RecordsetMoveFirst(account.Id()) != 1) {
            ShowWarning(u"Unable to retrieve selected account", u"Error");
            return;
        }
    }
    // The new id stays local until the open succeeds. Until then m_recordsetId remains 0, so
    // CloseTransactions knows nothing of it and the failure path has to close it itself.
    uint32_t id = 0;
    if (database->CreateRecordset(id) != 1) {
        ShowWarning(ErrorText(*database), u"Unable to retrieve account information");
        return;
    }
    // Back to year, month, day order, in which comparing values follows the calendar: 20240131
    // comes before 20240201. The display order need not have that property.
    const juxString first = ParseDisplayDate(m_firstDateField.GetText());
    const juxString last = ParseDisplayDate(m_lastDateField.GetText());
    database->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
    database->RecordsetAddFilterColumn(id, kAccountKey, u"=", m_accountKey, 0, 0, 0);
    // Both bounds are inclusive, so a row whose date equals the first or the last day is loaded.
    database->RecordsetAddFilterColumn(id, kDateColumn, u">=", first, 0, 0, 0);
    database->RecordsetAddFilterColumn(id, kDateColumn, u"<=", last, 0, 0, 0);
    if (database->RecordsetOpen(id, kTransactionsTable) != 1) {
        // The text is fetched before RecordsetClose, since that call could replace the last error.
        const juxString error = ErrorText(*database);
        database->RecordsetClose(id);
        ShowWarning(error, u"Unable to retrieve account information");
        return;
    }
    m_recordsetId = id;
    // Sorted before SetRecordset, so the statement receives the rows already in date order.
    database->RecordsetSort(id, kDateColumn, 1, 0);
    m_statement.SetStartDate(m_firstDateField.GetText());
    m_statement.SetEndDate(m_lastDateField.GetText());
    m_statement.SetRecordset(id);
    EnableAccountCommands();
}

bool Shared_BankTransactionsPanel::SaveTransactions() {
    if (!IsConnected()) {
        return true;
    }
    // Dereferenced without a test of its own because IsConnected has just established that the
    // database exists.
    juxDatabase& database = *g_theApp().GetDatabase();
    // The add commands do not pass the account's key to the statement, so a new row gets it here.
    // Without it the row would be missing from the next load, which filters on this column. Rows
    // that were loaded already hold the same key, so stamping them again changes nothing.
    for (int moved = database.RecordsetMoveFirst(m_recordsetId); moved == 1;
         moved = database.RecordsetMoveNext(m_recordsetId)) {
        database.RecordsetSetFieldValue(m_recordsetId, kAccountKey, m_accountKey, -1);
    }
    // One update writes the whole recordset. The add, edit and delete commands ignore the returned
    // value, as the user has already been told of a failure here.
    if (database.RecordsetUpdate(m_recordsetId, -1) != 1) {
        ShowWarning(ErrorText(database), u"Database Error");
        return false;
    }
    return true;
}

// Opens no dialog: the row is created with defaults and filled in afterwards, in the statement or
// through Edit Transaction. Today's date is not compared with the chosen period, so a later
// Retrieve leaves the row out if the period does not contain today.
void Shared_BankTransactionsPanel::AddDeposit() {
    juxString today;
    GetTodayDate(today);
    m_statement.AddDeposit(juxString(), today, u"Deposit", juxString(), juxString(), 0);
    SaveTransactions();
}

// Works as AddDeposit does, with one more argument: the payee, which only withdrawals have and
// which starts empty.
void Shared_BankTransactionsPanel::AddDebit() {
    juxString today;
    GetTodayDate(today);
    m_statement.AddWithdrawal(juxString(), today, juxString(), u"Debit", juxString(), juxString(), 0);
    SaveTransactions();
}

void Shared_BankTransactionsPanel::EditTransaction() {
    if (!IsConnected()) {
        ShowWarning(u"There was an error connecting to the database", u"Error");
        return;
    }
    int deposit = 0;
    int posted = 0;
    juxString number;
    juxString date;
    juxString paidTo;
    juxString description;
    juxString amount;
    juxString category;
    // Fills all the variables from the current row; 0 means there is none to edit. The posted flag
    // is not offered in the dialogs and is only carried through to SetCurrentTransaction.
    if (m_statement.GetCurrentTransaction(deposit, number, date, paidTo, description, amount, category,
                                          posted) == 0) {
        return;
    }
    Shared_BankDeposit depositDialog;
    Shared_BankDebit debitDialog;
    // Both dialogs exist but only one is shown. Working through the base class lets the shared
    // fields be filled and read once for either kind. The cast is needed because the two branches
    // have different derived types.
    BankEntryDialog& dialog = deposit != 0 ? static_cast<BankEntryDialog&>(depositDialog) : debitDialog;
    dialog.SetTransactionDate(date);
    dialog.SetAmount(amount);
    dialog.SetCategoryNo(category);
    dialog.GetNoteField().SetText(description);
    dialog.GetTransactionNumberField().SetText(number);
    if (deposit == 0) {
        debitDialog.GetPaidToField().SetText(paidTo);
    }
    dialog.Show(this);
    if (dialog.IsAccepted() == 0) {
        return;
    }
    // For a deposit, paidTo still holds the value read from the row, so writing it back leaves the
    // stored payee unchanged.
    if (deposit == 0) {
        paidTo = debitDialog.GetPaidToField().GetText();
    }
    // Painting is off while the row's values are replaced, and must be on again before Repaint so
    // that the finished row is drawn once.
    m_statement.SetPaintEnabled(0);
    m_statement.SetCurrentTransaction(deposit, dialog.GetTransactionNumberField().GetText(),
                                      dialog.GetTransactionDate(), paidTo, dialog.GetNoteField().GetText(),
                                      dialog.GetAmount(), dialog.GetCategoryNo(), posted);
    m_statement.SetPaintEnabled(1);
    m_statement.Repaint();
    SaveTransactions();
}

void Shared_BankTransactionsPanel::DeleteTransaction() {
    // Tested before the question, so the user is not asked to confirm a deletion that could not be
    // carried out.
    if (!IsConnected()) {
        ShowWarning(u"Not connected to a database", u"Error");
        return;
    }
    if (AskQuestion(u"Are you sure you want to delete the selected transaction?", u"Confirm Deletion",
                    kQuestionYesNo) != kAnswerYes) {
        return;
    }
    // The statement drops the row first; SaveTransactions then writes the recordset back.
    m_statement.DeleteCurrentTransaction();
    SaveTransactions();
}

void Shared_BankTransactionsPanel::PrintAll() {
    if (!IsConnected()) {
        ShowWarning(u"No account is currently selected", u"Error");
        return;
    }
    // No category is chosen here, whereas PrintByCategory passes a category's key to the same
    // call.
    m_statement.PrintStatement(juxString());
}

void Shared_BankTransactionsPanel::PrintByCategory() {
    if (!IsConnected()) {
        ShowWarning(u"There was an error connecting to the database", u"Error");
        return;
    }
    Shared_ChoiceList categories;
    categories.SetTitle(u"Please select a category");
    categories.SetTable(kCategoriesTable);
    categories.AddFilterColumn(u"isActive", u"<>", u"N", 0);
    // Restricts the choice to bank categories, since the table tells its kinds apart by
    // categorytype.
    categories.AddFilterColumn(u"categorytype", u"=", kBankCategoryType, 0);
    categories.AddGridColumn(u"categoryName", u"Category Name", 300, 1);
    categories.SetKeyColumn(u"identitycategoryno");
    juxString category;
    if (categories.Choose(this, category) == 0) {
        return;
    }
    m_statement.PrintStatement(category);
}

void Shared_BankTransactionsPanel::PrintCategoryTotals() {
    if (!IsConnected()) {
        ShowWarning(u"No account is currently selected", u"Error");
        return;
    }
    m_statement.PrintCategoryReport();
}

// Needs no open recordset, because categories do not belong to an account. The statement's list is
// reloaded only when a category was really added; the returned name and number are not used.
void Shared_BankTransactionsPanel::AddCategory() {
    juxString name;
    juxString number;
    if (AddBankCategory(this, name, number)) {
        m_statement.LoadCategories();
    }
}
