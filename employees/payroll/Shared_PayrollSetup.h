// The "Payroll Setup" dialog: the names of the five taxes and the three deductions, kept in the active
// row of Payroll_Setup (PayrollSetupRow.h). OK writes the eight names exactly as typed into that row,
// or adds the row when there is none; a failed write leaves the dialog open with its error box. Cancel
// and the close box write nothing. Enter presses OK and Escape Cancel.
//
// Tests no right: only administrators reach it (the administration panel).
#pragma once

#include "employees/payroll/PayrollSetupRow.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <array>
#include <cstdint>

class Shared_PayrollSetup : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    Shared_PayrollSetup();
    ~Shared_PayrollSetup() override;

    // 400 x 340, centred, not accepted; the fields show the active row's names (empty without one).
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // By the command id: 1 saves, 2 cancels.
    void HandleAction(ActionEvent* event) override;

    // Accepted and closed once the row is written; otherwise "Error saving the changes".
    void Save();
    void Cancel();

    int IsAccepted() const { return m_accepted; }
    juxTextField& GetNameField(std::size_t index) { return m_fields.at(index); }

  private:
    std::array<juxLabel, kPayrollNameCount> m_labels;
    std::array<juxTextField, kPayrollNameCount> m_fields;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int32_t m_accepted = 0;
};
