// The "Payroll Entry" dialog: the employee and the ten amounts of one payroll entry (gross pay, net pay,
// five taxes, three deductions, captioned by the payroll setup). It reads and writes no entry: the
// caller presets the fields, shows it and, once it is accepted, takes the employee's number and the ten
// texts as typed. OK needs an employee, a gross and a net pay, and every amount typed to be a number
// (PayrollAmount.h); each refusal is an error box and the dialog stays open. The employee comes from
// the employee search ("...") or from a new employee added in the employee setup ("+"). Enter
// presses OK and Escape Cancel.
#pragma once

#include "employees/payroll/PayrollSetupRow.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxLookupField.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxListHandler.h"

#include <array>
#include <cstdint>

class Shared_PayrollEntry : public juxDialog, public juxListHandler {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    Shared_PayrollEntry();
    ~Shared_PayrollEntry() override;

    // 400 x 410, centred, not accepted; the preset values stay.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // By the command id: 1 validates, 2 cancels.
    void HandleAction(ActionEvent* event) override;
    // The Employee field's "+": a new employee through the employee setup in pick mode.
    void AddRequested(juxComponent* control) override;
    // The Employee field's "...": the employee search.
    void LookupRequested(juxComponent* control) override;

    // The first failing check's error box, or accepted and closed.
    void Validate();
    void Cancel();

    int IsAccepted() const { return m_accepted; }
    juxLookupField& GetEmployeeField() { return m_employeeField; }
    // 0 Gross Pay, 1 Net Pay, 2 to 6 the taxes, 7 to 9 the deductions.
    juxTextField& GetAmountField(std::size_t index) { return m_amountFields.at(index); }
    juxLabel& GetAmountLabel(std::size_t index) { return m_amountLabels.at(index); }

  private:
    juxLabel m_employeeLabel;
    std::array<juxLabel, kPayrollAmountCount> m_amountLabels;
    juxButton m_okButton;
    juxButton m_cancelButton;
    juxLookupField m_employeeField;
    std::array<juxTextField, kPayrollAmountCount> m_amountFields;
    int32_t m_accepted = 0;
};
