// Appending a payment to a vendor.
#include "banking/payables/SavePaidout.h"

#include "core/juxApplication.h"
#include "db/juxScopedRecordset.h"

// Appends one paidouts row through a scoped recordset: open the table, add a row, fill its fields,
// then update. The date must be YYYYMMDD, because the payables report filters and formats sdate in
// that form. The amount is stored as the text given, with no range check here; the bill payment
// dialog makes that check before its values are used.
bool SavePaidout(const juxString& date, const juxString& vendorNumber, const juxString& referenceNumber,
                 const juxString& description, const juxString& amount, const juxString& employeeNumber,
                 const juxString& paymentType) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset paidouts(*database);
    if (!paidouts.OpenActiveRows(kPaidoutsTable)) {
        return false;
    }
    const uint32_t id = paidouts.Id();
    if (database->RecordsetAddRow(id, -1) != 1) {
        return false;
    }
    database->RecordsetSetFieldValue(id, u"CreatedDate", date, -1);
    database->RecordsetSetFieldValue(id, u"sdate", date, -1);
    database->RecordsetSetFieldValue(id, u"identityemployeeno", employeeNumber, -1);
    database->RecordsetSetFieldValue(id, u"identityvendorno", vendorNumber, -1);
    database->RecordsetSetFieldValue(id, u"description", description, -1);
    database->RecordsetSetFieldValue(id, u"amount", amount, -1);
    database->RecordsetSetFieldValue(id, u"referenceno", referenceNumber, -1);
    database->RecordsetSetFieldValue(id, u"paymentType", paymentType, -1);
    // The result is that of the final write, so an added row alone does not count as a saved
    // payment.
    return database->RecordsetUpdate(id, -1) == 1;
}
