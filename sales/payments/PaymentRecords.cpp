// Reading an invoice's payments and writing its paid total.
#include "sales/payments/PaymentRecords.h"

#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "db/juxScopedRecordset.h"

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

PaymentTotalWrite WriteInvoicePaymentTotal(const juxString& invoiceNumber) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return PaymentTotalWrite::Failed;
    }
    PaymentTotalWrite outcome = PaymentTotalWrite::Failed;
    const auto work = [&] {
        outcome = PaymentTotalWrite::Failed;
        // The header first: inside a locked unit this read takes its row's lock.
        juxScopedRecordset header(*database);
        if (!header.OpenActiveRows(u"invoice_header", u"identityinvoiceno", invoiceNumber)) {
            return 0;
        }
        if (database->RecordsetMoveFirst(header.Id()) != 1) {
            outcome = PaymentTotalWrite::NoHeader;
            return 1;
        }
        double total = 0;
        if (!header.GetFieldValue(u"isQuote").EqualsNoCase(u"Y")) {
            juxScopedRecordset payments(*database);
            if (!payments.OpenActiveRows(u"payments", u"identityinvoiceno", invoiceNumber)) {
                return 0;
            }
            for (int more = database->RecordsetMoveFirst(payments.Id()); more == 1;
                 more = database->RecordsetMoveNext(payments.Id())) {
                total += payments.GetFieldValue(u"amount").ToDouble();
            }
        }
        juxString text = juxString::FromDouble(total, 2);
        if (text == u"-0.00") {
            text = u"0.00";
        }
        if (database->RecordsetSetFieldValue(header.Id(), u"paymentTotal", text, -1) != 1 ||
            database->RecordsetUpdate(header.Id(), -1) != 1) {
            return 0;
        }
        outcome = PaymentTotalWrite::Written;
        return 1;
    };
    if (database->RunUnitOfWork(u"the paid total of invoice " + invoiceNumber.Trimmed(), work) != 1) {
        return PaymentTotalWrite::Failed;
    }
    return outcome;
}

bool UpdateInvoicePaymentTotal(const juxString& invoiceNumber) {
    return WriteInvoicePaymentTotal(invoiceNumber) == PaymentTotalWrite::Written;
}
