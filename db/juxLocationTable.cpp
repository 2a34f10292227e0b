// The company location table's columns and the second-address-line rule.
#include "db/juxLocationTable.h"

// Ties each column's name and size to a pointer to the LocationRecord member that holds its text,
// so one loop over the array can serve every column. The array is built on the first call and the
// same one is returned from then on. StoredAddress2 and ReadAddress2 share CityLine as their
// fallback, so a blank second line becomes the city line on the way in and on the way out.
const std::array<juxLocationTable::Column, 12>& juxLocationTable::Columns() {
    static const std::array<Column, 12> columns{{
        {u"locationid", 20, &LocationRecord::LocationId},
        {u"locationname", 100, &LocationRecord::LocationName},
        {u"companyname", 200, &LocationRecord::CompanyName},
        {u"companyaddress", 200, &LocationRecord::Address},
        {u"companyaddress2", 200, &LocationRecord::Address2},
        {u"companycity", 60, &LocationRecord::City},
        {u"companystate", 30, &LocationRecord::State},
        {u"companyzipcode", 30, &LocationRecord::ZipCode},
        {u"companytelephone", 30, &LocationRecord::Telephone},
        {u"companyfax", 30, &LocationRecord::Fax},
        {u"companyemail", 200, &LocationRecord::Email},
        {u"companywebsite", 200, &LocationRecord::WebSite},
    }};
    return columns;
}

juxString juxLocationTable::CityLine(const LocationRecord& record) {
    return record.City + u", " + record.State + u" " + record.ZipCode;
}

juxString juxLocationTable::StoredAddress2(const LocationRecord& record) {
    juxString trimmed = record.Address2;
    trimmed.Trim();
    // Only the test uses the trimmed copy: " Suite 4 " is stored with its blanks, and ReadAddress2
    // gives "Suite 4".
    return trimmed.IsEmpty() ? CityLine(record) : record.Address2;
}

juxString juxLocationTable::ReadAddress2(const juxString& stored, const LocationRecord& record) {
    juxString trimmed = stored;
    trimmed.Trim();
    return trimmed.IsEmpty() ? CityLine(record) : trimmed;
}
