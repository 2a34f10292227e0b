// The shipping lookups over tables shipcompany and shipcodes.
#include "db/juxShippingLookups.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"

#include <cstdint>

namespace {

// Both lookups filter on this column: shipcompany holds it as its own number, shipcodes as the
// number of the company a code belongs to.
constexpr const char16_t* kCompanyNumberColumn = u"identityshipcompanyno";

} // namespace

int LoadShipCompanyRecord(const juxString& companyNumber, SHIPPINGCOMPANYINFO& record) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    // Closes the recordset on every return below, so the early exits need no cleanup of their own.
    juxScopedRecordset recordset(*database);
    // The open has to succeed before the move to the first row, and a failed move means no row
    // matched. The record is written after both, which keeps it untouched on failure.
    if (!recordset.OpenActiveRows(u"shipcompany", kCompanyNumberColumn, companyNumber) ||
        !database->RecordsetMoveFirst(recordset.Id())) {
        return 0;
    }
    record.identityshipcompanyno = companyNumber;
    record.name = recordset.GetFieldValue(u"name");
    record.address = recordset.GetFieldValue(u"address");
    record.city = recordset.GetFieldValue(u"city");
    record.state = recordset.GetFieldValue(u"state");
    record.zipcode = recordset.GetFieldValue(u"zipcode");
    record.telephone = recordset.GetFieldValue(u"telephone");
    record.fax = recordset.GetFieldValue(u"fax");
    record.email = recordset.GetFieldValue(u"email");
    return 1;
}

int LoadShipCodeRecord(const juxString& companyNumber, const juxString& codeNumber, juxString& code,
                       juxString& description) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    juxScopedRecordset recordset(*database);
    const uint32_t id = recordset.Id();
    // OpenActiveRows makes this check too, but here a filter is added before that call and needs a
    // valid id.
    if (!recordset.IsCreated()) {
        return 0;
    }
    // Added before the open, so it joins the code number and isActive filters that OpenActiveRows
    // adds to the same recordset.
    database->RecordsetAddFilterColumn(id, kCompanyNumberColumn, u"=", companyNumber, 0, 0, 0);
    if (!recordset.OpenActiveRows(u"shipcodes", u"identityshipcodeno", codeNumber) ||
        !database->RecordsetMoveFirst(id)) {
        return 0;
    }
    code = recordset.GetFieldValue(u"code");
    description = recordset.GetFieldValue(u"description");
    return 1;
}
