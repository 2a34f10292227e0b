// The active payroll setup row and the captions of the amounts.
#include "employees/payroll/PayrollSetupRow.h"

#include "core/juxApplication.h"

const std::array<const char16_t*, kPayrollNameCount> kPayrollNameColumns = {
    u"Tax1Name", u"Tax2Name",       u"Tax3Name",       u"Tax4Name",
    u"Tax5Name", u"Deduction1Name", u"Deduction2Name", u"Deduction3Name"};

const std::array<const char16_t*, kPayrollNameCount> kPayrollDefaultCaptions = {
    u"Tax-1", u"Tax-2", u"Tax-3", u"Tax-4", u"Tax-5", u"Ded-1", u"Ded-2", u"Ded-3"};

const std::array<const char16_t*, kPayrollAmountCount> kPayrollAmountColumns = {
    u"GrossPay",   u"NetPay",     u"Tax1Amount",       u"Tax2Amount",       u"Tax3Amount",
    u"Tax4Amount", u"Tax5Amount", u"Deduction1Amount", u"Deduction2Amount", u"Deduction3Amount"};

bool OpenActivePayrollSetup(juxScopedRecordset& recordset) {
    return recordset.OpenActiveRows(kPayrollSetupTable);
}

PayrollNames ReadPayrollSetupNames() {
    PayrollNames names;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return names;
    }
    juxScopedRecordset recordset(*database);
    if (!OpenActivePayrollSetup(recordset) || database->RecordsetMoveFirst(recordset.Id()) != 1) {
        return names;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = recordset.GetFieldValue(kPayrollNameColumns[i]);
    }
    return names;
}

PayrollNames PayrollCaptions() {
    PayrollNames captions = ReadPayrollSetupNames();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (captions[i].IsEmpty()) {
            captions[i] = juxString(kPayrollDefaultCaptions[i]);
        }
    }
    return captions;
}
