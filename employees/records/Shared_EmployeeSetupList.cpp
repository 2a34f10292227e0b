// The employee list: its grid, the row shown in the form and the writer of an employee row.
#include "employees/records/Shared_EmployeeSetupList.h"

#include "core/EMPLOYEEINFO.h"
#include "core/juxFieldCipher.h"
#include "db/sql/juxIdentityKeys.h"
#include "employees/records/EmployeeRecords.h"
#include "ui/controls/juxListFormControllerPanel.h"

namespace {

constexpr const char16_t* kNumberColumn = u"identityemployeeno";
constexpr const char16_t* kJobTitleColumn = u"IdentityJobTitleNo";

// The stored form of a secret; false when it cannot be enciphered (no key), so that it is never stored
// in the clear or lost as an empty text.
bool Encipher(const juxString& plain, juxString& cipher) {
    juxString text = plain;
    juxString copy;
    if (!EncryptText(copy, text)) {
        return false;
    }
    cipher = text;
    return plain.IsEmpty() || !cipher.IsEmpty();
}

} // namespace

Shared_EmployeeSetupList::Shared_EmployeeSetupList() {
    SetButtonImages(u"add.gif", u"edit.gif", u"delete.gif", u"select.gif", u"close.gif");
    m_grid.SetTitle(juxString(u"Employees"));
    AddTextColumn(u"firstname", u"First Name", 100);
    AddTextColumn(u"lastname", u"Last Name", 100);
    // The table keeps only the title's number; the column shows the title's name: a read-only choice
    // column paints what its lookup gives, where a text column would paint the number.
    AddTextColumn(kJobTitleColumn, u"Job Title", 100, juxTable::KindChoice);
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(kEmployeeTable, 0);
    m_grid.SetColumnLookup(kJobTitleColumn, u"job_titles", u"identityjobtitleno", u"JobTitleName", 0);
}

Shared_EmployeeSetupList::~Shared_EmployeeSetupList() = default;

void Shared_EmployeeSetupList::ShowRowInForm(int64_t row) {
    EMPLOYEEINFO employee;
    ReadEmployeeInfoFrom(
        [this, row](const juxString& column) {
            juxString value;
            m_grid.GetCellValue(row, column, value);
            return value;
        },
        employee);
    if (juxListFormControllerPanel* controller = GetController()) {
        controller->ShowEditForm(&employee);
    }
}

juxString Shared_EmployeeSetupList::NoRowsToSelectText() const {
    return u"There are no existing employees to select; please click on the <New> button to add an "
           u"employee first.";
}

juxString Shared_EmployeeSetupList::SelectKeyColumn() const {
    return kNumberColumn;
}

int Shared_EmployeeSetupList::SaveRecord(juxObject* record) {
    auto* employee = dynamic_cast<EMPLOYEEINFO*>(record);
    if (employee == nullptr) {
        return 0;
    }
    if (employee->firstname.IsEmpty() || employee->lastname.IsEmpty()) {
        ShowWarning(u"Please enter a first and a last name", u"Error");
        return 0;
    }
    juxString ssnCipher;
    juxString passwordCipher;
    if (!Encipher(employee->ssn, ssnCipher) || !Encipher(employee->userpassword, passwordCipher)) {
        return 0;
    }
    const bool isNew = employee->identityemployeeno.ToLong() < 1;
    const int wasChanged = m_grid.IsChanged();
    if (!StartSavedRow(employee->identityemployeeno, NextIdentityValue, u"IDENTITYEMPLOYEENO", kNumberColumn,
                       u"Error generating a new employee#")) {
        return 0;
    }
    WriteCells(*employee, ssnCipher, passwordCipher);
    if (m_grid.SaveChanges()) {
        return 1;
    }
    if (isNew) {
        // A row the table refused must not be written with the next save, beside its retry.
        int64_t row = -1;
        if (m_grid.GetCurrentRow(row)) {
            m_grid.DeleteRow(row);
        }
        if (wasChanged == 0) {
            m_grid.ClearChanged();
        }
    }
    return 0;
}

void Shared_EmployeeSetupList::WriteCells(EMPLOYEEINFO& employee, const juxString& ssnCipher,
                                          const juxString& passwordCipher) {
    for (const EmployeeColumn& column : EmployeeColumns()) {
        if (column.field == &EMPLOYEEINFO::identityemployeeno) {
            continue;
        }
        juxString value = employee.*column.field;
        if (column.field == &EMPLOYEEINFO::ssn) {
            value = ssnCipher;
        } else if (column.field == &EMPLOYEEINFO::userpassword) {
            value = passwordCipher;
        } else if (column.field == &EMPLOYEEINFO::picturefilename) {
            value = juxString(u"emp_") + employee.identityemployeeno + u".gif";
        }
        m_grid.SetValue(column.column, value);
    }
    m_grid.SetValue(u"userpassword_required", employee.userpassword_required != 0 ? u"Y" : u"N");
}
