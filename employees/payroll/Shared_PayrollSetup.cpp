// The payroll setup dialog: its layout, the load of the active row and its save.
#include "employees/payroll/Shared_PayrollSetup.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "employees/payroll/PayrollFormLayout.h"

namespace {

constexpr std::array<const char16_t*, kPayrollNameCount> kLabels = {
    u"Tax-1 Name:", u"Tax-2 Name:",       u"Tax-3 Name:",       u"Tax-4 Name:",
    u"Tax-5 Name:", u"Deduction-1 Name:", u"Deduction-2 Name:", u"Deduction-3 Name:"};

} // namespace

Shared_PayrollSetup::Shared_PayrollSetup() = default;

Shared_PayrollSetup::~Shared_PayrollSetup() = default;

void Shared_PayrollSetup::Build(WindowEvent*) {
    m_accepted = 0;
    juxTablePanel* pane = LayOutPayrollForm(*this, u"Payroll Setup", 340, static_cast<int>(kPayrollNameCount),
                                            m_okButton, m_cancelButton);
    for (std::size_t i = 0; i < kPayrollNameCount; ++i) {
        const int row = static_cast<int>(i);
        m_labels[i].SetText(juxString(kLabels[i]));
        m_labels[i].SetAlignment(2);
        pane->Add(&m_labels[i], 1, row, 1, 1, -1);
        pane->Add(&m_fields[i], 2, row, 2, 1, -1);
    }

    const PayrollNames names = ReadPayrollSetupNames();
    for (std::size_t i = 0; i < kPayrollNameCount; ++i) {
        m_fields[i].SetText(names[i]);
    }
}

void Shared_PayrollSetup::OnOK() {
    Save();
}

void Shared_PayrollSetup::OnCancel() {
    Cancel();
}

void Shared_PayrollSetup::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kOkCommand) {
        Save();
    } else if (event->GetId() == kCancelCommand) {
        Cancel();
    }
}

void Shared_PayrollSetup::Save() {
    bool saved = false;
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        juxScopedRecordset recordset(*database);
        // Without an active row the first one is added.
        const bool ready =
            OpenActivePayrollSetup(recordset) && (database->RecordsetMoveFirst(recordset.Id()) == 1 ||
                                                  database->RecordsetAddRow(recordset.Id(), -1) == 1);
        if (ready) {
            for (std::size_t i = 0; i < kPayrollNameCount; ++i) {
                database->RecordsetSetFieldValue(recordset.Id(), kPayrollNameColumns[i],
                                                 m_fields[i].GetText(), -1);
            }
            saved = database->RecordsetUpdate(recordset.Id(), -1) == 1;
        }
    }
    if (!saved) {
        ShowError(juxString(u"Error saving the changes"), juxString(u"Database Error"));
        return;
    }
    m_accepted = 1;
    Close();
}

void Shared_PayrollSetup::Cancel() {
    m_accepted = 0;
    Close();
}
