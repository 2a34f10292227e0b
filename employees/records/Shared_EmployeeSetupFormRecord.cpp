// The employee form's record: clearing, loading, the checks and the save.
#include "employees/records/Shared_EmployeeSetupForm.h"

#include "core/EMPLOYEEINFO.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "employees/records/EmployeeRecords.h"
#include "ui/controls/juxListFormControllerPanel.h"

namespace {

// Moves an employee between the controls and an EMPLOYEEINFO, and checks the entry before it is
// saved. LoadRecord and BuildRecord mirror each other, translating stored codes such as "M" or "P"
// to list texts and back. Save calls ValidateAndSave, which runs CheckEntry, builds a fresh record
// and passes it to the controller; only after success does the form close or return to the list.
// The number field ties it together: without a positive number the entry counts as a new employee.
constexpr const char16_t* kMarried = u"Married Filing Status";
constexpr const char16_t* kSingle = u"Single Filing Status";
constexpr const char16_t* kByAmount = u"By Amount";
constexpr const char16_t* kByPercent = u"By Percent";
constexpr int kMadeUserNameLength = 10;

// LoadRecord reads these flags the other way: "Y" in either case checks the box and anything else
// leaves it unchecked, so an empty stored flag is written back as "N".
juxString YesNo(const juxCheckBox& box) {
    return box.IsChecked() != 0 ? juxString(u"Y") : juxString(u"N");
}

} // namespace

// Emptying the number is what turns the form into a new entry: CheckEntry then looks for employees
// of the same name, and the photo and permission actions return at once. A control added to the
// form must be emptied here too, or its old value is saved with the next new employee.
void Shared_EmployeeSetupForm::ClearForm() {
    m_picture.SetImage(juxString(), 0);
    for (juxTextField* field :
         {&m_number, &m_firstName, &m_lastName, &m_photoPath, &m_userName, &m_password, &m_confirmation,
          &m_address, &m_zip, &m_city, &m_contactName, &m_contactAddress, &m_contactZip, &m_contactCity,
          &m_relation, &m_payRate, &m_overtimePayRate, &m_exemptions, &m_withholding, &m_manager, &m_standing,
          &m_commissionRate}) {
        field->SetText(juxString());
    }
    for (juxMaskedField* field : {&m_telephone, &m_otherPhone, &m_socialSecurity, &m_contactPhone, &m_contactCellPhone}) {
        field->SetValue(juxString());
    }
    for (juxDateTimeField* field : {&m_birthDate, &m_hireDate, &m_terminationDate}) {
        field->SetDate(juxString());
    }
    m_state.SelectByValue(juxString());
    m_contactState.SelectByValue(juxString());
    for (juxComboBox* list : {&m_jobTitle, &m_gender, &m_marital, &m_commissionMethod}) {
        list->SelectIndex(-1);
    }
    for (juxCheckBox* box : {&m_worksOnCommission, &m_useCommissionRate, &m_excludeFromAppointments}) {
        box->SetChecked(0);
    }
    m_tabs.SelectTab(juxString(u"Personal"));
    SetRecordButtonsEnabled(0);
}

void Shared_EmployeeSetupForm::LoadRecord(juxObject* record) {
    auto* employee = dynamic_cast<EMPLOYEEINFO*>(record);
    if (employee == nullptr) {
        return;
    }
    m_photoPath.SetText(employee->picturefilename);
    ShowPhoto(employee->picturefilename);
    // Pairs of references, not copies: they point into the form and the caller's record and are
    // used only in the loop below. A plain text field needs one line here, one in BuildRecord and
    // its place in ClearForm.
    const struct {
        juxTextField& field;
        const juxString& value;
    } texts[] = {
        {m_address, employee->address},
        {m_city, employee->city},
        {m_contactAddress, employee->contactaddress},
        {m_contactCity, employee->contactcity},
        {m_contactName, employee->contactname},
        {m_relation, employee->relationtoemployee},
        {m_number, employee->identityemployeeno},
        {m_manager, employee->manager},
        {m_standing, employee->employeestanding},
        {m_userName, employee->username},
        {m_lastName, employee->lastname},
        {m_firstName, employee->firstname},
        {m_contactZip, employee->contactzipcode},
        {m_zip, employee->zipcode},
        {m_commissionRate, employee->commissionrate},
        {m_withholding, employee->additional_withholding},
        {m_exemptions, employee->number_of_allowances},
        {m_payRate, employee->payrate},
        {m_overtimePayRate, employee->overtime_payrate},
        {m_password, employee->userpassword},
        {m_confirmation, employee->userpassword},
    };
    for (const auto& text : texts) {
        text.field.SetText(text.value);
    }
    m_passwordRequired.SetChecked(employee->userpassword_required != 0 ? 1 : 0);
    m_worksOnCommission.SetChecked(employee->worksoncommission.EqualsNoCase(u"Y") ? 1 : 0);
    m_useCommissionRate.SetChecked(employee->overrideitemcommission.EqualsNoCase(u"Y") ? 1 : 0);
    m_excludeFromAppointments.SetChecked(employee->excludeFromAppointmentBook.EqualsNoCase(u"Y") ? 1 : 0);
    m_birthDate.SetDate(employee->dob);
    m_hireDate.SetDate(employee->hiredate);
    m_terminationDate.SetDate(employee->terminationdate);
    m_socialSecurity.SetValue(employee->ssn);
    m_contactCellPhone.SetValue(employee->contactcellphone);
    m_contactPhone.SetValue(employee->contactphone);
    m_otherPhone.SetValue(employee->cellphone);
    m_telephone.SetValue(employee->telephone);

    // The selections below run only for some values, so the lists are cleared first. Otherwise an
    // employee without a gender would show the one of the employee loaded before, and BuildRecord
    // would save it.
    for (juxComboBox* list : {&m_gender, &m_commissionMethod, &m_marital, &m_state, &m_contactState, &m_jobTitle}) {
        list->SelectIndex(-1);
    }
    if (!employee->gender.IsEmpty()) {
        m_gender.SelectByText(employee->gender);
    }
    if (employee->commissionMethod.EqualsNoCase(u"P")) {
        m_commissionMethod.SelectByText(kByPercent);
    } else if (employee->commissionMethod.EqualsNoCase(u"A")) {
        m_commissionMethod.SelectByText(kByAmount);
    }
    // The code is replaced by its list text in the caller's record itself, so after the load that
    // record holds "Married Filing Status" where it held "M". Text that is neither code is looked
    // up in the list as it stands.
    if (employee->marital_status.EqualsNoCase(u"M")) {
        employee->marital_status = kMarried;
    } else if (employee->marital_status.EqualsNoCase(u"S")) {
        employee->marital_status = kSingle;
    }
    m_marital.SelectByText(employee->marital_status);
    if (!employee->state.IsEmpty()) {
        m_state.SelectByValue(employee->state);
    }
    if (!employee->contactstate.IsEmpty()) {
        m_contactState.SelectByValue(employee->contactstate);
    }
    if (!employee->IdentityJobTitleNo.IsEmpty()) {
        m_jobTitle.SelectByValue(employee->IdentityJobTitleNo);
    }
    SetRecordButtonsEnabled(1);
    m_tabs.SelectTab(juxString(u"Personal"));
}

// ClearForm switches the three buttons off and LoadRecord switches them on, since each needs an
// employee number. ImportPhoto and OpenPermissions test the number again themselves.
void Shared_EmployeeSetupForm::SetRecordButtonsEnabled(int enabled) {
    m_importPhoto.SetEnabled(enabled);
    m_capturePhoto.SetEnabled(enabled);
    m_permissions.SetEnabled(enabled);
}

// Runs the checks in order and stops at the first refusal, after its message. The user name and
// password come first, then the two names, and last the question about an employee of the same
// name, so the user is asked only about an entry that is otherwise complete. Without a database
// the two duplicate checks are skipped.
bool Shared_EmployeeSetupForm::CheckEntry() {
    juxString userName = m_userName.GetText().Trimmed();
    const juxString firstName = m_firstName.GetText();
    const juxString lastName = m_lastName.GetText();
    if (userName.IsEmpty() && !firstName.IsEmpty() && !lastName.IsEmpty()) {
        // "Anna" and "Smithson" join to "AnnaSmithson" and are cut to "AnnaSmiths". The result
        // goes into the field at once because BuildRecord reads the field, not this variable, and
        // it must pass the duplicate check below like a typed name.
        userName = (firstName + lastName).Left(kMadeUserNameLength);
        m_userName.SetText(userName);
    }
    juxDatabase* database = g_theApp().GetDatabase();
    // The user name is still empty here only when a first or last name is missing, and that is
    // refused further down. So an entry that passes this method has been through the password
    // checks.
    if (!userName.IsEmpty()) {
        const juxString password = m_password.GetText().Trimmed();
        const juxString confirmation = m_confirmation.GetText().Trimmed();
        // Two empty fields pass, so an employee may be saved without a password; one filled field
        // alone is a mismatch. Both are trimmed first, as BuildRecord trims the password it
        // stores.
        if ((!password.IsEmpty() || !confirmation.IsEmpty()) && password.Compare(confirmation) != 0) {
            ShowError(u"Confirmed password and password do not match.", u"Password mismatch");
            return false;
        }
        // The stored cipher text holds one block of 16 bytes.
        if (password.ToUtf8().size() > kMaxPasswordBytes) {
            ShowWarning(u"The password may not be longer than 16 characters.", juxString());
            return false;
        }
        if (database != nullptr) {
            juxScopedRecordset recordset(*database);
            const uint32_t id = recordset.Id();
            // Empty for a new employee, so a row with this user name and a number of its own is a
            // conflict. For a saved employee it lets his own row through: with 12 in the form, row
            // 12 is passed over and row 15 refuses the save.
            const juxString number = m_number.GetText().Trimmed();
            if (recordset.OpenActiveRows(kEmployeeTable, u"username", userName)) {
                // The walk goes on past a row with the form's own number, since another employee
                // with the same user name may follow it.
                for (int more = database->RecordsetMoveFirst(id); more == 1;
                     more = database->RecordsetMoveNext(id)) {
                    if (!recordset.GetFieldValue(u"identityemployeeno").Trimmed().EqualsNoCase(number)) {
                        ShowError(u"Another employee with the same username already exists, the username "
                                  u"must be unique.",
                                  u"Duplicate username found");
                        return false;
                    }
                }
            }
        }
    }
    if (firstName.IsEmpty()) {
        ShowWarning(u"Please enter a first name", u"Error");
        return false;
    }
    if (lastName.IsEmpty()) {
        ShowWarning(u"Please enter a last name", u"Error");
        return false;
    }
    // Asked for new employees only; a saved one would find his own row under the same name.
    if (m_number.GetText().ToLong() <= 0 && database != nullptr) {
        juxScopedRecordset recordset(*database);
        const uint32_t id = recordset.Id();
        if (recordset.IsCreated()) {
            // The first name is added as a filter before the rows are opened by last name, so a
            // found row matches on both. Two employees who share only a last name raise no
            // question.
            database->RecordsetAddFilterColumn(id, u"firstname", u"=", firstName, 0, 0, 0);
        }
        // The order of the conditions matters: the question appears only after a matching row was
        // found, and any answer but Yes refuses the save.
        if (recordset.OpenActiveRows(kEmployeeTable, u"lastname", lastName) && database->RecordsetMoveFirst(id) == 1 &&
            AskQuestion(u"Another employee with the same first and last name already exists, add this employee "
                        u"anyway?",
                        u"Duplicate name found", kQuestionYesNo) != kAnswerYes) {
            return false;
        }
    }
    return true;
}

// Fills a record that starts out empty, and the list then writes its columns from that record. A
// field left out here would therefore overwrite the stored value with an empty one, which is why
// the controls on no page are read as well.
void Shared_EmployeeSetupForm::BuildRecord(EMPLOYEEINFO& employee) {
    employee.address = m_address.GetText();
    employee.city = m_city.GetText();
    employee.contactaddress = m_contactAddress.GetText();
    employee.contactcity = m_contactCity.GetText();
    employee.contactname = m_contactName.GetText();
    employee.relationtoemployee = m_relation.GetText();
    employee.identityemployeeno = m_number.GetText();
    employee.manager = m_manager.GetText();
    employee.employeestanding = m_standing.GetText();
    // Stored as the login compares it: without blanks at its ends.
    employee.userpassword = m_password.GetText().Trimmed();
    employee.username = m_userName.GetText();
    employee.lastname = m_lastName.GetText();
    employee.firstname = m_firstName.GetText();
    employee.contactzipcode = m_contactZip.GetText();
    employee.zipcode = m_zip.GetText();
    employee.commissionrate = m_commissionRate.GetText();
    employee.additional_withholding = m_withholding.GetText();
    employee.number_of_allowances = m_exemptions.GetText();
    employee.payrate = m_payRate.GetText();
    employee.overtime_payrate = m_overtimePayRate.GetText();
    employee.picturefilename = m_photoPath.GetText();
    employee.userpassword_required = m_passwordRequired.IsChecked() != 0 ? 1 : 0;
    employee.worksoncommission = YesNo(m_worksOnCommission);
    employee.overrideitemcommission = YesNo(m_useCommissionRate);
    employee.excludeFromAppointmentBook = YesNo(m_excludeFromAppointments);
    employee.dob = m_birthDate.GetDate();
    employee.hiredate = m_hireDate.GetDate();
    employee.terminationdate = m_terminationDate.GetDate();
    employee.ssn = m_socialSecurity.GetValue();
    employee.contactcellphone = m_contactCellPhone.GetValue();
    employee.contactphone = m_contactPhone.GetValue();
    employee.cellphone = m_otherPhone.GetValue();
    employee.telephone = m_telephone.GetValue();
    employee.gender = m_gender.GetSelectedText();
    // Only two codes are written: "By Amount" gives "A", and any other selection, or none, gives
    // "P". The marital status below works the same way, with "M" for the married text and "S" for
    // the rest.
    employee.commissionMethod = m_commissionMethod.GetSelectedText().EqualsNoCase(kByAmount) ? u"A" : u"P";
    employee.marital_status = m_marital.GetSelectedText().EqualsNoCase(kMarried) ? u"M" : u"S";
    employee.state = m_state.GetSelectedValue();
    employee.contactstate = m_contactState.GetSelectedValue();
    employee.IdentityJobTitleNo = m_jobTitle.GetSelectedValue();
}

// CheckEntry must come before BuildRecord, because it may put a made user name into its field. On
// a refusal, by the checks or by the controller, the caller's number is left unchanged.
bool Shared_EmployeeSetupForm::ValidateAndSave(juxString& number) {
    if (!CheckEntry()) {
        return false;
    }
    EMPLOYEEINFO employee;
    BuildRecord(employee);
    juxListFormControllerPanel* controller = GetController();
    if (controller == nullptr || controller->SaveRecord(&employee) == 0) {
        return false;
    }
    // Taken from the record after the save and not from the number field, which is empty for a new
    // employee.
    number = employee.identityemployeeno;
    return true;
}

// The form is left only after a successful save, so a refused entry stays open for correction. In
// pick mode the saved number goes to the caller as the selected key.
void Shared_EmployeeSetupForm::Save() {
    juxString number;
    if (!ValidateAndSave(number)) {
        ShowError(u"Error saving changes", u"Save Error");
        return;
    }
    juxListFormControllerPanel* controller = GetController();
    if (controller == nullptr) {
        return;
    }
    if (m_pickMode != 0) {
        controller->SetSelectedKeyAndClose(number);
    } else {
        controller->ShowListView();
    }
}
