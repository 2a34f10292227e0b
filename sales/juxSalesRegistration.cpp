// Each sales screen adds its line here as it comes. The invoice document opens nowhere on its own: the
// sale screen holds it.
#include "sales/juxSalesRegistration.h"

#include "core/juxRegisteredServices.h"
#include "sales/giftcertificates/Shared_GiftCertificate.h"
#include "sales/invoices/StoredInvoiceTotals.h"
#include "sales/options/Shared_OptionSetup.h"
#include "sales/options/Shared_ProductOptionsDialog.h"
#include "sales/payments/PaymentRecords.h"
#include "sales/payments/dialogs/CustomerAccountDialogs.h"
#include "sales/payments/dialogs/Shared_PaymentDialog.h"
#include "sales/payments/setup/Shared_MerchantSetupDialog.h"
#include "sales/pos/App_InvoiceDialog.h"
#include "sales/repair/App_GarageRepairInvoiceDialog.h"
#include "sales/returns/Shared_ReturnsInvoice.h"

void juxRegisterSalesEntries() {
    // The payment services the invoice document and the customer module reach through the table.
    juxSetPaymentsLoader([](const juxString& customer, const juxString& invoice, double& total) {
        std::vector<PaymentMethod> payments;
        LoadPayments(customer, invoice, total, payments);
        return true;
    });
    juxSetInvoicePaymentTotalUpdater(UpdateInvoicePaymentTotal);
    // The sale lines' "Item Options": one dialog per call.
    juxSetProductOptionsChooser([](juxComponent* parent, const juxString& number, const juxString& name,
                                   juxString& options, double& optionsPrice) {
        Shared_ProductOptionsDialog dialog;
        return dialog.ChooseOptions(parent, number, name, options, optionsPrice);
    });
    juxRegisterReport(u"RebuildInvoiceTotals",
                      [](juxComponent*, const juxReportArguments&) { RebuildInvoiceTotals(); });
    juxRegisterScreen(u"App_GarageRepairInvoiceDialog", juxOpenOnStack<App_GarageRepairInvoiceDialog>);
    juxRegisterScreen(u"Shared_OptionSetup", juxOpenOnStack<Shared_OptionSetup>);
    juxRegisterScreen(u"Shared_GiftCertificate", juxOpenOnStack<Shared_GiftCertificate>);
    juxRegisterScreen(u"Shared_MerchantSetupDialog", juxOpenOnStack<Shared_MerchantSetupDialog>);
    juxRegisterScreen(u"Shared_ReturnsInvoice", juxOpenOnStack<Shared_ReturnsInvoice>);
    juxRegisterScreen(u"App_InvoiceDialog", [](juxComponent* parent, const juxScreenArguments& arguments) {
        App_InvoiceDialog screen(arguments.mode, 0);
        juxScreenAnswer answer;
        answer.result = screen.Show(parent);
        return answer;
    });
    // An invoice's payments (number: the customer, secondNumber: the invoice, amount: its total), and the
    // customer's credit and refund (number: the customer).
    juxRegisterScreen(u"Shared_PaymentDialog", [](juxComponent* parent, const juxScreenArguments& arguments) {
        Shared_PaymentDialog screen(arguments.number, arguments.secondNumber, arguments.amount.ToDouble());
        juxScreenAnswer answer;
        answer.result = screen.Show(parent) == 1 ? screen.GetResult() : 0;
        return answer;
    });
    juxRegisterScreen(u"ShowCustomerCreditDialog",
                      [](juxComponent* parent, const juxScreenArguments& arguments) {
                          juxScreenAnswer answer;
                          answer.result = ShowCustomerCreditDialog(parent, arguments.number) ? 1 : 0;
                          return answer;
                      });
    juxRegisterScreen(u"ShowCustomerRefundDialog",
                      [](juxComponent* parent, const juxScreenArguments& arguments) {
                          juxScreenAnswer answer;
                          answer.result = ShowCustomerRefundDialog(parent, arguments.number) ? 1 : 0;
                          return answer;
                      });
}
