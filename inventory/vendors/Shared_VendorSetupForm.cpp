// The vendors form: layout, loading a vendor, the ZIP code, the checks and Save.
#include "inventory/vendors/Shared_VendorSetupForm.h"

#include "core/Event.h"
#include "core/LookupZipCode.h"
#include "core/SUPPLIERINFO.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "db/juxScopedRecordset.h"
#include "inventory/vendors/SupplierRecords.h"
#include "ui/controls/juxListFormControllerPanel.h"
#include "ui/grids/setup/juxLookupComboBoxes.h"
#include "ui/window/ChangeEvent.h"
#include "ui/window/juxPaintEnvironment.h"

// Lays out the vendor form and carries a vendor between its fields and a SUPPLIERINFO record.
// LoadRecord fills the fields from a record; Save goes the other way through ValidateVendor, which
// checks the entries, builds a new record and passes it to the controller's SaveRecord. The number
// field is never placed on the panel, yet it decides the kind of save: below 1 means a new vendor.
// m_pickMode decides whether Save and Cancel close the dialog with a key or follow the normal path
// of the list and form.
Shared_VendorSetupForm::Shared_VendorSetupForm() {
    m_title.SetText(juxString(u"Vendor Information"));
    m_title.SetFont(juxString(u"Arial"), 18, 0, 0);
    m_title.SetForegroundColor(juxColor(53, 102, 153));
    m_title.SetAlignment(4);
    const struct {
        juxLabel& caption;
        const char16_t* text;
    } captions[] = {
        {m_accountCaption, u"Your Account No:"},
        {m_nameCaption, u"Vendor Name:"},
        {m_addressCaption, u"Vendor Address:"},
        {m_cityCaption, u"City:"},
        {m_stateCaption, u"State:"},
        {m_zipCaption, u"Zipcode:"},
        {m_telephoneCaption, u"Telephone:"},
        {m_faxCaption, u"Fax:"},
        {m_contactNameCaption, u"Contact Name:"},
        {m_emailCaption, u"Contact Email:"},
        {m_contactPhoneCaption, u"Contact Phone:"},
        {m_extensionCaption, u"Ext:"},
    };
    // The table holds references to the label members, so the loop changes the labels themselves
    // and not copies.
    for (const auto& entry : captions) {
        entry.caption.SetText(juxString(entry.text));
        entry.caption.SetAlignment(2);
    }
    m_saveButton.SetImage(juxGetImagePath(u"save.gif"), 0);
    m_cancelButton.SetImage(juxGetImagePath(u"cancel.gif"), 0);

    const int rowHeight = g_theApp().GetRowHeight();
    SetInsets(20, 20, 20, 20);
    for (int column : {Fill, 50, 50, 100, 100, 100, 100, 100, 100, Fill}) {
        AddColumn(column);
    }
    AddRow(Fill);
    AddRow(20);
    // These nine rows have the indexes 2 to 10, after the title row 0 and the separator row 1. The
    // fixed row numbers used further down depend on this count.
    for (int row = 0; row < 9; ++row) {
        AddRow(rowHeight);
    }
    AddRow(Fill);
    Add(&m_title, 0, 0, 10, 1, -1);
    Add(&m_separator, 0, 1, 10, 1, -1);
    const struct {
        juxLabel& caption;
        juxComponent& control;
        int span;
    } rows[] = {
        {m_accountCaption, m_accountField, 2},           {m_nameCaption, m_nameField, 4},
        {m_addressCaption, m_addressField, 6},           {m_zipCaption, m_zipField, 1},
        {m_telephoneCaption, m_telephoneField, 3},       {m_faxCaption, m_faxField, 3},
        {m_contactNameCaption, m_contactNameField, 4},   {m_emailCaption, m_emailField, 4},
        {m_contactPhoneCaption, m_contactPhoneField, 2},
    };
    // Rows follow the order of the table: account lands on 2, ZIP code on 5, e-mail on 9 and
    // contact phone on 10. Inserting or moving an entry shifts those after it, and the city,
    // state, extension and buttons placed by fixed row below must then be moved to match.
    int row = 2;
    for (const auto& entry : rows) {
        Add(&entry.caption, 1, row, 2, 1, -1);
        Add(&entry.control, 3, row, entry.span, 1, -1);
        ++row;
    }
    // City and state share row 5 with the ZIP code, whose field has a span of 1 and so leaves the
    // columns from 4 on free.
    Add(&m_cityCaption, 4, 5, 1, 1, -1);
    Add(&m_cityField, 5, 5, 2, 1, -1);
    Add(&m_stateCaption, 7, 5, 1, 1, -1);
    Add(&m_stateList, 8, 5, 1, 1, -1);
    Add(&m_saveButton, 8, 9, 1, 1, -1);
    // The extension's caption stands between the contact phone and its field.
    Add(&m_extensionCaption, 5, 10, 1, 1, -1);
    Add(&m_extensionField, 6, 10, 1, 1, -1);
    Add(&m_cancelButton, 8, 10, 1, 1, -1);

    // The states are loaded here, before a record can be shown, because LoadRecord and the ZIP
    // code lookup select a state by its value.
    LoadStateComboBox(&m_stateList);
    m_zipField.SetDataChangeHandler(this);
    m_telephoneField.SetTelephoneFormat();
    m_contactPhoneField.SetTelephoneFormat();
}

Shared_VendorSetupForm::~Shared_VendorSetupForm() = default;

void Shared_VendorSetupForm::ClearForm() {
    for (juxTextField* field :
         {&m_numberField, &m_accountField, &m_nameField, &m_addressField, &m_cityField, &m_zipField,
          &m_faxField, &m_contactNameField, &m_extensionField, &m_emailField}) {
        field->SetText(juxString());
    }
    // The masked fields are cleared with SetValue, the counterpart of the GetValue that
    // ValidateVendor reads them with.
    m_telephoneField.SetValue(juxString());
    m_contactPhoneField.SetValue(juxString());
    m_stateList.SelectIndex(-1);
}

void Shared_VendorSetupForm::LoadRecord(juxObject* record) {
    auto* vendor = dynamic_cast<SUPPLIERINFO*>(record);
    if (vendor == nullptr) {
        return;
    }
    // Keeping the number in the unplaced field makes the next save an update of this vendor
    // instead of a new one.
    m_numberField.SetText(vendor->identitysupplierno);
    m_accountField.SetText(vendor->accountno);
    m_nameField.SetText(vendor->suppliername);
    m_addressField.SetText(vendor->supplieraddress);
    m_cityField.SetText(vendor->suppliercity);
    m_stateList.SelectByValue(vendor->supplierstate);
    m_zipField.SetText(vendor->supplierzipcode);
    m_telephoneField.SetValue(vendor->suppliertelephone);
    m_faxField.SetText(vendor->supplierfax);
    m_contactNameField.SetText(vendor->contactname);
    m_contactPhoneField.SetValue(vendor->contactphone);
    m_extensionField.SetText(vendor->contactextension);
    m_emailField.SetText(vendor->contactemail);
}

void Shared_VendorSetupForm::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Only Cancel in pick mode is handled here, with an empty key meaning that no vendor was
    // chosen; every other action goes on to the base class.
    if (event->GetId() == kCancelCommand && m_pickMode != 0) {
        if (juxListFormControllerPanel* controller = GetController()) {
            controller->SetSelectedKeyAndClose(juxString());
        }
        return;
    }
    juxSetupFormPanel::HandleAction(event);
}

void Shared_VendorSetupForm::HandleDataChange(ChangeEvent* event) {
    // The source is compared by id, so changes reported by another control do not start a lookup.
    if (event == nullptr || event->GetSourceId() != m_zipField.GetId()) {
        return;
    }
    juxString city;
    juxString state;
    // City and state are replaced only when the lookup succeeds; after an unknown ZIP code the
    // user's own entries stay.
    if (LookupZipCode(m_zipField.GetText().ToUtf8().c_str(), city, state)) {
        m_cityField.SetText(city);
        m_stateList.SelectByValue(state);
    }
}

// The checks run in order and the first refusal returns 0 before a record is built, so SaveRecord
// sees only entries that passed. key is written only after a successful save.
int Shared_VendorSetupForm::ValidateVendor(juxString& key) {
    const juxString name = m_nameField.GetText();
    if (name.IsEmpty()) {
        ShowWarning(u"Please enter a supplier name", u"Error");
        return 0;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    // Only a new vendor is checked: an empty number or "0" leads to the search, while "12" skips
    // it, as an existing vendor's own row would otherwise count as the duplicate.
    if (m_numberField.GetText().ToInt64() < 1 && database != nullptr) {
        // Without a recordset the check is skipped.
        juxScopedRecordset sameName(*database);
        if (sameName.OpenActiveRows(kSuppliersTable, u"suppliername", name) &&
            database->RecordsetMoveFirst(sameName.Id()) == 1) {
            ShowWarning(u"Another supplier with the same name already exists!", u"Duplicate name found");
            return 0;
        }
    }
    SUPPLIERINFO vendor;
    vendor.identitysupplierno = m_numberField.GetText();
    vendor.accountno = m_accountField.GetText();
    vendor.suppliername = name;
    vendor.supplieraddress = m_addressField.GetText();
    vendor.suppliercity = m_cityField.GetText();
    vendor.supplierstate = m_stateList.GetSelectedValue();
    vendor.supplierzipcode = m_zipField.GetText();
    vendor.suppliertelephone = m_telephoneField.GetValue();
    vendor.supplierfax = m_faxField.GetText();
    vendor.contactname = m_contactNameField.GetText();
    vendor.contactphone = m_contactPhoneField.GetValue();
    vendor.contactextension = m_extensionField.GetText();
    vendor.contactemail = m_emailField.GetText();
    juxListFormControllerPanel* controller = GetController();
    const int saved = controller != nullptr ? controller->SaveRecord(&vendor) : 0;
    if (saved != 0) {
        // The number is taken from the record after SaveRecord and not from the field, which holds
        // none for a new vendor.
        key = vendor.identitysupplierno;
    }
    return saved;
}

void Shared_VendorSetupForm::Save() {
    juxString key;
    if (ValidateVendor(key) == 0) {
        return;
    }
    // No null check is needed, because ValidateVendor answers 0 without a controller and Save has
    // then already returned.
    juxListFormControllerPanel* controller = GetController();
    if (m_pickMode != 0) {
        controller->SetSelectedKeyAndClose(key);
    } else {
        controller->ShowListView();
    }
}
