// The customer list: the row shown in the form, the picks, the consent form and the writer of a
// customer row.
#include "customers/setup/Shared_CustomerSetupList.h"

#include "core/CUSTOMERINFO.h"
#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxFieldCipher.h"
#include "customers/printouts/ConsentFormPrinter.h"
#include "customers/records/CustomerRecords.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxDbSQL.h"
#include "db/sql/juxIdentityKeys.h"
#include "sales/payments/CustomerAccountPostings.h"
#include "ui/controls/juxListFormControllerPanel.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

constexpr const char16_t* kCustomersTable = u"customers";
constexpr const char16_t* kNumberColumn = u"identitycustomerno";
constexpr const char16_t* kBalanceColumn = u"customerbalance";
constexpr const char16_t* kCardNumberColumn = u"creditcardno";
constexpr int kCellFontSize = 9;
constexpr int kStoreWidth = 255;

// The columns the list writes from the record itself; the number, the balance, the card number and the
// picture name are written on their own, and the appointment note belongs to other screens.
bool WrittenFromRecord(const juxString& column) {
    for (const char16_t* own : {kNumberColumn, kBalanceColumn, u"picturefilename", u"appointmentnote"}) {
        if (column == own) {
            return false;
        }
    }
    return true;
}

// Two decimals, never "-0.00".
juxString Money(double amount) {
    juxString text = juxString::FromDouble(amount, 2);
    return text == u"-0.00" ? juxString(u"0.00") : text;
}

// The balance stored now for the active customer of that number; false when there is no such row.
bool ReadStoredBalance(juxDatabase& database, const juxString& number, juxString& balance) {
    juxScopedRecordset rows(database);
    if (!rows.IsCreated()) {
        return false;
    }
    database.RecordsetAddFilterColumn(rows.Id(), kNumberColumn, u"=", juxString::FromLong(number.ToLong()), 0, 0,
                                      0);
    database.RecordsetAddFilterColumn(rows.Id(), u"isActive", u"<>", u"N", 0, 0, 0);
    if (!database.RecordsetOpen(rows.Id(), kCustomersTable) || !database.RecordsetMoveFirst(rows.Id())) {
        return false;
    }
    balance = rows.GetFieldValue(kBalanceColumn);
    return true;
}

} // namespace

Shared_CustomerSetupList::Shared_CustomerSetupList(int selectMode) {
    SetButtonImages(u"add.gif", u"edit.gif", u"delete.gif", u"select.gif", u"close.gif");
    m_printConsent.SetText(juxString(u"Print Consent Form"));
    m_printConsent.SetCommandId(kPrintConsentCommand);
    m_printConsent.SetImage(juxGetImagePath(juxString(u"print.gif")), 0);
    m_printConsent.SetActionHandler(this);
    // The setup list leaves its fill column, between Delete and Select, to the screen.
    Add(&m_printConsent, 3, 2, 1, 1, -1);
    SetSelectMode(selectMode);
    m_grid.SetTitle(juxString(u"Customer List"));
    AddTextColumn(u"accountno", u"Account\nNumber", 120);
    AddTextColumn(u"customername", u"Customer", 150);
    AddTextColumn(u"customercity", u"City", 130);
    AddTextColumn(u"customerstate", u"State", 90);
    m_grid.AddColumn(u"customertelephone", u"Telephone", 100, 0, 0, juxTable::KindTelephone, juxString(),
                     kCellFontSize, 0, juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(),
                     juxString(), kStoreWidth);
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(kCustomersTable, 1);
}

Shared_CustomerSetupList::~Shared_CustomerSetupList() = default;

void Shared_CustomerSetupList::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kSelectCommand:
        if (GetSelectMode() != 0) {
            SelectRecord();
        } else {
            EditRecord();
        }
        break;
    case kPrintConsentCommand:
        PrintConsentForm();
        break;
    default:
        juxSetupListPanel::HandleAction(event);
        break;
    }
}

void Shared_CustomerSetupList::HandleMouse(MouseEvent* event) {
    if (event == nullptr || event->GetClickCount() <= 1) {
        return;
    }
    if (GetSelectMode() != 0) {
        SelectRecord();
    } else {
        EditRecord();
    }
}

void Shared_CustomerSetupList::EditRecord() {
    EditSelected();
}

void Shared_CustomerSetupList::SelectRecord() {
    if (m_grid.GetRowCount() == 0) {
        ShowWarning(NoRowsToSelectText(), u"No customers added");
        return;
    }
    int64_t row = -1;
    if (!m_grid.GetCurrentRow(row) || row < 0) {
        ShowWarning(u"Please select a customer first!", u"No customer selected");
        return;
    }
    juxString number;
    m_grid.GetCellValue(row, kNumberColumn, number);
    if (juxListFormControllerPanel* controller = GetController()) {
        controller->SetSelectedKeyAndClose(number.Trimmed());
    }
}

void Shared_CustomerSetupList::PrintConsentForm() {
    if (m_grid.GetRowCount() == 0) {
        ShowWarning(u"You have no existing customers.", u"No records found");
        return;
    }
    int64_t row = -1;
    if (!m_grid.GetCurrentRow(row) || row < 0) {
        ShowError(u"Please select a customer first!", u"Missing selection");
        return;
    }
    juxString number;
    m_grid.GetCellValue(row, kNumberColumn, number);
    ::PrintConsentForm(this, number.Trimmed());
}

void Shared_CustomerSetupList::ShowRowInForm(int64_t row) {
    CUSTOMERINFO customer;
    for (const CustomerColumn& column : CustomerRecordColumns()) {
        if (juxString(column.column) != u"appointmentnote") {
            m_grid.GetCellValue(row, column.column, customer.*column.field);
        }
    }
    juxString stored;
    m_grid.GetCellValue(row, kCardNumberColumn, stored);
    customer.creditcardno = ReadStoredSecret(stored);
    m_loadedInitialBalance = customer.initialbalance;
    if (juxListFormControllerPanel* controller = GetController()) {
        controller->ShowEditForm(&customer);
    }
}

juxString Shared_CustomerSetupList::NoRowsToSelectText() const {
    return u"There are no existing customers to select; please click on the <New> button to add a customer "
           u"first.";
}

juxString Shared_CustomerSetupList::SelectKeyColumn() const {
    return kNumberColumn;
}

int Shared_CustomerSetupList::SaveRecord(juxObject* record) {
    auto* customer = dynamic_cast<CUSTOMERINFO*>(record);
    if (customer == nullptr) {
        return 0;
    }
    if (customer->customername.IsEmpty()) {
        ShowWarning(u"Please enter a customer name", u"Error");
        return 0;
    }
    // A cipher text longer than the column would be cut when written and never decipher again.
    if (EncipheredLength(customer->creditcardno) > kCustomerCardNumberWidth) {
        ShowWarning(u"The card number is too long.", juxString());
        return 0;
    }
    std::string cardCipher;
    if (!EncryptToBase64(customer->creditcardno, cardCipher)) {
        ShowWarning(u"The card number could not be enciphered.", juxString());
        return 0;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    int saved = 0;
    if (customer->identitycustomerno.ToLong() <= 0) {
        juxString number;
        if (NextIdentityValue(*database, u"IDENTITYCUSTOMERNO", number) != 1) {
            ShowWarning(u"Error generating a new customer#", u"Database error");
            return 0;
        }
        if (!m_grid.AppendRow(0)) {
            return 0;
        }
        customer->identitycustomerno = number;
        m_grid.SetValue(kNumberColumn, number);
        m_grid.SetValue(kBalanceColumn, Money(customer->initialbalance.ToDouble()));
        WriteCells(*customer, Utf8ToJuxString(cardCipher));
        saved = m_grid.SaveChanges() ? 1 : 0;
    } else {
        if (!m_grid.SetCurrentRow(GetEditRow())) {
            return 0;
        }
        const juxString cipher = Utf8ToJuxString(cardCipher);
        if (auto* sql = dynamic_cast<juxDbSQL*>(database)) {
            saved = sql->RunLocked([&] { return WriteExisting(*customer, cipher); });
        } else {
            // The record-file database is opened by one program at a time.
            saved = WriteExisting(*customer, cipher);
        }
    }
    if (saved != 1) {
        return 0;
    }
    m_loadedInitialBalance = customer->initialbalance;
    SaveAddresses(*customer);
    return 1;
}

int Shared_CustomerSetupList::WriteExisting(const CUSTOMERINFO& customer, const juxString& cardCipher) {
    juxDatabase* database = g_theApp().GetDatabase();
    juxString stored;
    if (database == nullptr || !ReadStoredBalance(*database, customer.identitycustomerno, stored)) {
        return 0;
    }
    const double change = customer.initialbalance.ToDouble() - m_loadedInitialBalance.ToDouble();
    m_grid.SetValue(kBalanceColumn, Money(stored.ToDouble() + change));
    WriteCells(customer, cardCipher);
    return m_grid.SaveChanges() ? 1 : 0;
}

void Shared_CustomerSetupList::WriteCells(const CUSTOMERINFO& customer, const juxString& cardCipher) {
    for (const CustomerColumn& column : CustomerRecordColumns()) {
        if (WrittenFromRecord(column.column)) {
            m_grid.SetValue(column.column, customer.*column.field);
        }
    }
    m_grid.SetValue(kCardNumberColumn, cardCipher);
    m_grid.SetValue(u"picturefilename", u"cust_" + customer.identitycustomerno + u".gif");
}

void Shared_CustomerSetupList::SaveAddresses(const CUSTOMERINFO& customer) {
    if (!customer.customeraddress.IsEmpty()) {
        SaveAddress(u"C", customer.identitycustomerno, u"B", customer.customername, customer.customeraddress,
                    customer.customercity, customer.customerstate, customer.customerzipcode);
    }
    if (!customer.shiptoaddress.IsEmpty()) {
        SaveAddress(u"C", customer.identitycustomerno, u"S", customer.customername, customer.shiptoaddress,
                    customer.shiptocity, customer.shiptostate, customer.shiptozipcode);
    }
}
