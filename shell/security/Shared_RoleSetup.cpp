// The employee permissions dialog: layout, reading the stored row, saving it.
#include "shell/security/Shared_RoleSetup.h"

#include "core/Event.h"
#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "ui/controls/juxTablePanel.h"

#include <cstddef>

namespace {

// Where each right's box goes, in the order of kUserRightsColumns: caption, column, row, columns spanned.
struct RightBoxPlace {
    const char16_t* caption;
    int column;
    int row;
    int span;
};

constexpr std::array<RightBoxPlace, kUserRightsColumns.size()> kRightBoxPlaces = {{
    {u"Is Administrator", 0, 1, 5},
    {u"Can Setup Customers", 0, 3, 2},
    {u"Can Setup Employees", 0, 4, 2},
    {u"Can Setup Vendors", 0, 5, 2},
    {u"Can Setup Tax Codes", 0, 6, 2},
    {u"System Setup", 0, 2, 2},
    {u"Can Setup Categories", 0, 7, 2},
    {u"Can Setup Permissions", 0, 8, 2},
    {u"Can Setup Employees Schedule", 0, 9, 2},
    {u"Can Setup Job Titles", 0, 10, 2},
    {u"Can Setup Products", 0, 11, 2},
    {u"Can Setup Merchant Accounts", 0, 12, 2},
    {u"Can Setup Bank Accounts", 0, 13, 2},
    {u"Can View Reports", 2, 2, 3},
    {u"Can Delete Payments", 2, 3, 3},
    {u"Can Issue Refunds", 2, 4, 3},
    {u"Can Issue Credits", 2, 5, 3},
    {u"Can Create Gift Certificates", 2, 6, 3},
    {u"Can Issue Discounts", 2, 7, 3},
    {u"Can Process Sales", 2, 9, 3},
    {u"Can Process Returns", 2, 10, 3},
    {u"Can Create Purchase Orders", 2, 11, 3},
    {u"Can Process Layaways", 2, 12, 3},
}};

constexpr const char16_t* kReadFailed = u"Error loading the employee permissions";
constexpr const char16_t* kSaveFailed = u"Error saving the employee permissions";
constexpr const char16_t* kErrorTitle = u"Error";
constexpr const char16_t* kLimitTooHigh = u"Discount limit must not exceed 100";
constexpr const char16_t* kLimitTooHighTitle = u"Invalid discount limit";
constexpr const char16_t* kDeletionDisabled =
    u"Even though you are allowing this employee to delete payments, the employee will not be able to "
    u"delete payments because the payment deletion is disabled globally in the application. To enable "
    u"payment deletion globally so it becomes controllable at the employee level, enable it under the "
    u"General Setup";

} // namespace

Shared_RoleSetup::Shared_RoleSetup(const juxString& employeeNumber, const juxString& employeeName)
    : m_employeeNumber(employeeNumber), m_employeeName(employeeName) {
    // Enter and Escape have no action of their own in this dialog.
    SetKeysGoToFocusedControl(1);
}

Shared_RoleSetup::~Shared_RoleSetup() = default;

void Shared_RoleSetup::Build(WindowEvent*) {
    SetSize(600, 460);
    SetTitle(juxString(u"Employee Permissions Setup"));
    SetCentered(1);
    m_okButton.SetText(juxString(u"OK"));
    m_okButton.SetCommandId(kOkCommand);
    m_okButton.SetActionHandler(this);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetCommandId(kCancelCommand);
    m_cancelButton.SetActionHandler(this);
    m_employeeCaption.SetText(juxString(u"Employee:"));
    m_discountCaption.SetText(juxString(u"Discount Limit (1..100):"));

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {150, 120, juxTablePanel::Fill, 80, 80}) {
        pane->AddColumn(column);
    }
    pane->AddRow(25);
    pane->AddRow(45);
    for (int row = 0; row < 12; ++row) {
        pane->AddRow(25);
    }
    pane->Add(&m_employeeCaption, 0, 0, 1, 1, -1);
    pane->Add(&m_numberField, 1, 0, 1, 1, -1);
    pane->Add(&m_nameField, 2, 0, 3, 1, -1);
    for (size_t i = 0; i < m_rightBoxes.size(); ++i) {
        const RightBoxPlace& place = kRightBoxPlaces[i];
        m_rightBoxes[i].SetText(juxString(place.caption));
        pane->Add(&m_rightBoxes[i], place.column, place.row, place.span, 1, -1);
    }
    pane->Add(&m_discountCaption, 2, 8, 2, 1, -1);
    m_discountField.SetFocusPress(juxFocusPress::SelectsAll);
    pane->Add(&m_discountField, 4, 8, 1, 1, -1);
    pane->Add(&m_okButton, 3, 13, 1, 1, -1);
    pane->Add(&m_cancelButton, 4, 13, 1, 1, -1);

    m_numberField.SetEnabled(0);
    m_nameField.SetEnabled(0);
    m_numberField.SetText(m_employeeNumber);
    m_nameField.SetText(m_employeeName);
    m_saved = 0;
    m_readFailed = !LoadStoredRights();
    SetChanged(0);
}

void Shared_RoleSetup::Opened(WindowEvent*) {
    if (m_readFailed) {
        ShowError(juxString(kReadFailed), juxString(kErrorTitle));
    }
}

void Shared_RoleSetup::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kOkCommand) {
        Save();
    } else if (event->GetId() == kCancelCommand) {
        m_saved = 0;
        Close();
    }
}

juxCheckBox& Shared_RoleSetup::GetRightBox(int UserRights::*flag) {
    for (size_t i = 0; i < kUserRightsColumns.size(); ++i) {
        if (kUserRightsColumns[i].flag == flag) {
            return m_rightBoxes[i];
        }
    }
    return m_rightBoxes[0];
}

void Shared_RoleSetup::ReadRights(UserRights& rights) const {
    for (size_t i = 0; i < kUserRightsColumns.size(); ++i) {
        rights.*kUserRightsColumns[i].flag = m_rightBoxes[i].IsChecked() != 0 ? 1 : 0;
    }
    rights.DiscountLimit = DiscountLimitFromColumnText(m_discountField.GetText());
}

void Shared_RoleSetup::ShowRights(const UserRights& rights) {
    for (size_t i = 0; i < kUserRightsColumns.size(); ++i) {
        m_rightBoxes[i].SetChecked(rights.*kUserRightsColumns[i].flag != 0 ? 1 : 0);
    }
    m_discountField.SetText(DiscountLimitToColumnText(rights.DiscountLimit));
}

bool Shared_RoleSetup::LoadStoredRights() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(kUserPermissionsTable, kUserPermissionsEmployeeColumn, m_employeeNumber)) {
        return false;
    }
    if (!database->RecordsetMoveFirst(recordset.Id())) {
        return true;
    }
    // Shown as stored: the login's rule that 0 means 100 with discounts granted does not apply here.
    UserRights rights;
    ReadUserRightsColumns([&recordset](const char16_t* column) { return recordset.GetFieldValue(column); },
                          rights);
    ShowRights(rights);
    return true;
}

void Shared_RoleSetup::Save() {
    if (m_readFailed) {
        ShowError(juxString(kReadFailed), juxString(kErrorTitle));
        return;
    }
    UserRights rights;
    rights.Clear();
    ReadRights(rights);
    if (rights.DiscountLimit > kMaxDiscountLimit) {
        ShowError(juxString(kLimitTooHigh), juxString(kLimitTooHighTitle));
        return;
    }
    if (!WriteRights(rights)) {
        ShowError(juxString(kSaveFailed), juxString(kErrorTitle));
        return;
    }
    GeneralSetupInfo setup;
    if (rights.DeletePayments != 0 && g_theApp().LoadGeneralSetup(setup) == 1 &&
        setup.allowpaymentdeletion == 0) {
        ShowWarning(juxString(kDeletionDisabled), juxString(u"Warning"));
    }
    m_saved = 1;
    Close();
}

bool Shared_RoleSetup::WriteRights(const UserRights& rights) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset recordset(*database);
    const uint32_t id = recordset.Id();
    if (!recordset.OpenActiveRows(kUserPermissionsTable, kUserPermissionsEmployeeColumn, m_employeeNumber)) {
        return false;
    }
    if (!database->RecordsetMoveFirst(id)) {
        if (!database->RecordsetAddRow(id, -1) ||
            !database->RecordsetSetFieldValue(id, kUserPermissionsEmployeeColumn, m_employeeNumber, -1)) {
            return false;
        }
    }
    WriteUserRightsColumns(rights, [database, id](const char16_t* column, const juxString& text) {
        database->RecordsetSetFieldValue(id, column, text, -1);
    });
    return database->RecordsetUpdate(id, -1) != 0;
}
