// Each customers screen that the shell opens adds its line here as it comes.
#include "customers/juxCustomerRegistration.h"

#include "core/juxRegisteredServices.h"
#include "customers/accounts/Shared_NonDetailedAccountSales.h"
#include "customers/histories/Shared_AccountChargesHistory.h"
#include "customers/histories/Shared_CreditHistory.h"
#include "customers/histories/Shared_PaymentHistory.h"
#include "customers/histories/Shared_RefundHistory.h"
#include "customers/marketing/Shared_CustomerMailMerge.h"
#include "customers/marketing/Shared_EmailCampaign.h"
#include "customers/marketing/Shared_Marketing.h"
#include "customers/reports/App_CustomerSummaryReport.h"
#include "customers/reports/CustomerPrintouts.h"
#include "customers/reports/CustomerReports.h"
#include "customers/reports/Shared_CustomerBillingReport.h"
#include "customers/setup/Shared_CustomerConsentTermsSetup.h"
#include "customers/setup/Shared_CustomerSetup.h"

void juxRegisterCustomerEntries() {
    juxRegisterScreen(u"Shared_CustomerConsentTermsSetup", juxOpenOnStack<Shared_CustomerConsentTermsSetup>);
    juxRegisterScreen(u"Shared_CustomerSetup", Shared_CustomerSetup::Open);
    juxRegisterScreen(u"Shared_CustomerMailMerge", juxOpenOnStack<Shared_CustomerMailMerge>);
    juxRegisterScreen(u"Shared_EmailCampaign", juxOpenOnStack<Shared_EmailCampaign>);
    juxRegisterScreen(u"Shared_Marketing", juxOpenOnStack<Shared_Marketing>);
    juxRegisterScreen(u"Shared_RefundHistory", juxOpenOnStack<Shared_RefundHistory>);
    juxRegisterScreen(u"Shared_PaymentHistory", Shared_PaymentHistory::Open);
    juxRegisterScreen(u"Shared_CreditHistory", juxOpenOnStack<Shared_CreditHistory>);
    juxRegisterScreen(u"Shared_AccountChargesHistory", juxOpenOnStack<Shared_AccountChargesHistory>);
    juxRegisterScreen(u"Shared_NonDetailedAccountSales", juxOpenOnStack<Shared_NonDetailedAccountSales>);
    juxRegisterScreen(u"App_CustomerSummaryReport", juxOpenOnStack<App_CustomerSummaryReport>);
    juxRegisterScreen(u"Shared_CustomerBillingReport", juxOpenOnStack<Shared_CustomerBillingReport>);
    juxRegisterReport(u"PrintCustomerListReport", [](juxComponent* parent, const juxReportArguments&) {
        PrintCustomerListReport(parent);
    });
    juxRegisterReport(u"PrintCustomerHistoryReport", [](juxComponent* parent, const juxReportArguments&) {
        PrintCustomerHistoryReport(parent);
    });
    juxRegisterReport(u"PrintCustomerPurchasesReport",
                      [](juxComponent* parent, const juxReportArguments& arguments) {
                          PrintCustomerPurchasesReport(parent, arguments.start, arguments.end);
                      });
    juxRegisterReport(u"PrintAcquiredCustomersReport",
                      [](juxComponent* parent, const juxReportArguments& arguments) {
                          PrintAcquiredCustomersReport(parent, arguments.start, arguments.end);
                      });
    juxRegisterReport(u"PrintInactiveCustomersReport", [](juxComponent* parent, const juxReportArguments&) {
        PrintInactiveCustomersReport(parent);
    });
    juxRegisterReport(u"PrintDueCustomersReport", [](juxComponent* parent, const juxReportArguments&) {
        PrintDueCustomersReport(parent);
    });
}
