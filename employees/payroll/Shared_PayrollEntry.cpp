// The payroll entry dialog: its layout, the employee pick and the checks of OK.
#include "employees/payroll/Shared_PayrollEntry.h"

#include "core/EMPLOYEEINFO.h"
#include "core/Event.h"
#include "employees/payroll/PayrollAmount.h"
#include "employees/payroll/PayrollFormLayout.h"
#include "employees/records/EmployeeRecords.h"
#include "employees/records/Shared_EmployeeSetup.h"
#include "ui/grids/search/Shared_ChoiceList.h"

namespace {

juxString FullName(const EMPLOYEEINFO& employee) {
    juxString name = employee.firstname;
    name += u" ";
    name += employee.lastname;
    return name;
}

// The field's name in a refusal: its caption without a trailing colon.
juxString AmountName(const juxLabel& label) {
    juxString name = label.GetText();
    if (name.GetLength() > 0 && name.GetAt(name.GetLength() - 1) == u':') {
        name = name.Left(name.GetLength() - 1);
    }
    return name;
}

} // namespace

Shared_PayrollEntry::Shared_PayrollEntry() = default;

Shared_PayrollEntry::~Shared_PayrollEntry() = default;

void Shared_PayrollEntry::Build(WindowEvent*) {
    m_accepted = 0;
    // The employee and the ten amounts.
    juxTablePanel* pane = LayOutPayrollForm(*this, u"Payroll Entry", 410, 11, m_okButton, m_cancelButton);

    const PayrollNames captions = PayrollCaptions();
    m_employeeLabel.SetText(juxString(u"Employee:"));
    m_amountLabels[0].SetText(juxString(u"Gross Pay:"));
    m_amountLabels[1].SetText(juxString(u"Net Pay:"));
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // The names caption exactly as set up, with no colon added.
        m_amountLabels[i + 2].SetText(captions[i]);
    }

    m_employeeLabel.SetAlignment(2);
    pane->Add(&m_employeeLabel, 1, 0, 1, 1, -1);
    pane->Add(&m_employeeField, 2, 0, 2, 1, -1);
    for (std::size_t i = 0; i < kPayrollAmountCount; ++i) {
        const int row = static_cast<int>(i) + 1;
        m_amountLabels[i].SetAlignment(2);
        pane->Add(&m_amountLabels[i], 1, row, 1, 1, -1);
        m_amountFields[i].SetFocusPress(juxFocusPress::SelectsAll);
        pane->Add(&m_amountFields[i], 2, row, 1, 1, -1);
    }

    m_employeeField.SetListHandler(this);
    m_employeeField.SetShowAddButton(1);
}

void Shared_PayrollEntry::OnOK() {
    Validate();
}

void Shared_PayrollEntry::OnCancel() {
    Cancel();
}

void Shared_PayrollEntry::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kOkCommand) {
        Validate();
    } else if (event->GetId() == kCancelCommand) {
        Cancel();
    }
}

void Shared_PayrollEntry::AddRequested(juxComponent* control) {
    if (control == nullptr || control->GetId() != m_employeeField.GetId()) {
        return;
    }
    Shared_EmployeeSetup setup(1);
    setup.SetPickMode();
    setup.Show(GetWindow());
    const juxString number = setup.GetSelectedKey();
    EMPLOYEEINFO employee;
    if (!number.IsEmpty() && LoadEmployeeInfo(number, employee)) {
        m_employeeField.SetValue(FullName(employee), number);
    }
}

void Shared_PayrollEntry::LookupRequested(juxComponent* control) {
    if (control == nullptr || control->GetId() != m_employeeField.GetId()) {
        return;
    }
    Shared_ChoiceList chooser;
    EMPLOYEEINFO employee;
    if (chooser.ChooseEmployee(GetWindow(), employee) == 1) {
        m_employeeField.SetValue(FullName(employee), employee.identityemployeeno.Trimmed());
    }
}

void Shared_PayrollEntry::Validate() {
    juxString employee;
    juxString number;
    m_employeeField.GetValue(employee, number);
    if (number.IsEmpty()) {
        ShowError(juxString(u"Please select an employee"), juxString(u"Selection missing"));
        return;
    }
    if (m_amountFields[0].GetText().IsEmpty()) {
        ShowError(juxString(u"Please enter the Gross Pay amount"), juxString(u"Entry missing"));
        return;
    }
    if (m_amountFields[1].GetText().IsEmpty()) {
        ShowError(juxString(u"Please enter the Net Pay amount"), juxString(u"Entry missing"));
        return;
    }
    // The report sums these texts: each typed amount must be a number. Gross and net pay must be typed;
    // a tax or deduction may stay empty.
    for (std::size_t i = 0; i < kPayrollAmountCount; ++i) {
        const juxString text = m_amountFields[i].GetText();
        const bool optional = i >= 2;
        if ((optional && text.Trimmed().IsEmpty()) || IsPayrollAmount(text)) {
            continue;
        }
        juxString message = AmountName(m_amountLabels[i]);
        message += u" must be a number, such as 1150.00 or 1,150.00";
        ShowError(message, juxString(u"Invalid amount"));
        return;
    }
    m_accepted = 1;
    Close();
}

void Shared_PayrollEntry::Cancel() {
    m_accepted = 0;
    Close();
}
