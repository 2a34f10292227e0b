// Each banking screen adds its line here as it comes.
#include "banking/juxBankingRegistration.h"

#include "banking/accounts/Shared_BankAccountsList.h"
#include "banking/accounts/Shared_BankTransactions.h"
#include "banking/accounts/Shared_LoanCalculator.h"
#include "banking/cash/Shared_CashDrawerSetup.h"
#include "banking/cash/Shared_CashierOutReportDialog.h"
#include "banking/cash/Shared_CurrencyDenominationsSetup.h"
#include "core/juxRegisteredServices.h"

void juxRegisterBankingEntries() {
    juxRegisterScreen(u"Shared_BankAccountsList", juxOpenOnStack<Shared_BankAccountsList>);
    juxRegisterScreen(u"Shared_BankTransactions", juxOpenOnStack<Shared_BankTransactions>);
    juxRegisterScreen(u"Shared_LoanCalculator", juxOpenOnStack<Shared_LoanCalculator>);
    juxRegisterScreen(u"Shared_CashierOutReportDialog", juxOpenOnStack<Shared_CashierOutReportDialog>);
    juxRegisterScreen(u"Shared_CurrencyDenominationsSetup",
                      juxOpenOnStack<Shared_CurrencyDenominationsSetup>);
    juxRegisterScreen(u"Shared_CashDrawerSetup", juxOpenOnStack<Shared_CashDrawerSetup>);
}
