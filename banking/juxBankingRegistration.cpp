// Each banking screen adds its line here as it comes.
#include "banking/juxBankingRegistration.h"

#include "banking/accounts/Shared_BankAccountsList.h"
#include "banking/accounts/Shared_BankTransactions.h"
#include "banking/accounts/Shared_LoanCalculator.h"
#include "banking/cash/Shared_CashDrawerSetup.h"
#include "banking/cash/Shared_CashierOutReportDialog.h"
#include "banking/cash/Shared_CurrencyDenominationsSetup.h"
#include "banking/cash/Shared_EndOfDaySummaryReport.h"
#include "banking/payables/PayablesReport.h"
#include "banking/payables/Shared_Paidouts.h"
#include "core/juxRegisteredServices.h"

// Registers the module's screens and its payables report, each under the text name it is looked up
// by. A screen's name is paired with juxOpenOnStack instantiated for the dialog class of the same
// name, so a renamed class needs both halves of its line changed. Shared_PaidoutEntry has no line
// because it is opened through the bill payment slot that juxInstallBankingServices fills.
void juxRegisterBankingEntries() {
    juxRegisterScreen(u"Shared_BankAccountsList", juxOpenOnStack<Shared_BankAccountsList>);
    juxRegisterScreen(u"Shared_BankTransactions", juxOpenOnStack<Shared_BankTransactions>);
    juxRegisterScreen(u"Shared_LoanCalculator", juxOpenOnStack<Shared_LoanCalculator>);
    juxRegisterScreen(u"Shared_CashierOutReportDialog", juxOpenOnStack<Shared_CashierOutReportDialog>);
    juxRegisterScreen(u"Shared_CurrencyDenominationsSetup",
                      juxOpenOnStack<Shared_CurrencyDenominationsSetup>);
    juxRegisterScreen(u"Shared_CashDrawerSetup", juxOpenOnStack<Shared_CashDrawerSetup>);
    juxRegisterScreen(u"Shared_Paidouts", juxOpenOnStack<Shared_Paidouts>);
    juxRegisterScreen(u"Shared_EndOfDaySummaryReport", juxOpenOnStack<Shared_EndOfDaySummaryReport>);
    // A report is registered as a callable, not as a dialog type: the lambda unpacks start and
    // end, and PrintPayablesReport accepts either one empty.
    juxRegisterReport(u"PrintPayablesReport", [](juxComponent* parent, const juxReportArguments& arguments) {
        PrintPayablesReport(parent, arguments.start, arguments.end);
    });
}
