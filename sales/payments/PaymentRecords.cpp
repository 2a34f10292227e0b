// Reading an invoice's payments and writing its paid total.
#include "sales/payments/PaymentRecords.h"

#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "db/juxScopedRecordset.h"
#include "sales/invoices/StoredInvoiceTotals.h"

void LoadPayments(const juxString& customerNumber, const juxString& invoiceNumber, double& total,
                  std::vector<PaymentMethod>& payments) {
    total = 0;
    payments.clear();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset rows(*database);
    const int32_t customer = customerNumber.ToLong();
    if (rows.IsCreated() && customer > 0) {
        database->RecordsetAddFilterColumn(rows.Id(), u"identitycustomerno", u"=", juxString::FromLong(customer),
                                           0, 0, 0);
    }
    if (!rows.OpenActiveRows(u"payments", u"identityinvoiceno", invoiceNumber)) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(rows.Id()); more == 1;
         more = database->RecordsetMoveNext(rows.Id())) {
        PaymentMethod payment;
        payment.identitypaymentno = rows.GetFieldValue(u"identitypaymentno");
        payment.identitypaymentmethodno = rows.GetFieldValue(u"identitypaymentmethodno");
        payment.sdate = rows.GetFieldValue(u"sdate");
        payment.amount = rows.GetFieldValue(u"amount");
        payment.paymenttype = rows.GetFieldValue(u"paymenttype");
        juxString number = rows.GetFieldValue(u"paymentno");
        if (!number.IsEmpty()) {
            juxString plain;
            DecryptText(plain, number);
            payment.paymentno = plain;
        }
        payment.paymentexpdate = rows.GetFieldValue(u"paymentexpdate");
        total += payment.amount.ToDouble();
        payments.push_back(payment);
    }
}

bool UpdateInvoicePaymentTotal(const juxString& invoiceNumber) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset header(*database);
    if (!header.OpenActiveRows(u"invoice_header", u"identityinvoiceno", invoiceNumber) ||
        !database->RecordsetMoveFirst(header.Id())) {
        return false;
    }
    double total = 0;
    GetInvoicePaymentsTotal(invoiceNumber, total);
    return database->RecordsetSetFieldValue(header.Id(), u"paymentTotal", juxString::FromDouble(total, 2), -1) &&
           database->RecordsetUpdate(header.Id(), -1);
}
