// Reading, looking up, moving the balance of and importing customers rows.
#include "customers/records/CustomerRecords.h"

#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxDbSQL.h"
#include "db/sql/juxIdentityKeys.h"

#include <utility>

namespace {

constexpr const char16_t* kCustomersTable = u"customers";

// The record's fields in order with their columns; the card number is handled apart (enciphered).
constexpr CustomerColumn kFields[] = {
    {u"identitycustomerno", &CUSTOMERINFO::identitycustomerno},
    {u"accountno", &CUSTOMERINFO::accountno},
    {u"customerbalance", &CUSTOMERINFO::customerbalance},
    {u"initialbalance", &CUSTOMERINFO::initialbalance},
    {u"customername", &CUSTOMERINFO::customername},
    {u"customerfirstname", &CUSTOMERINFO::customerfirstname},
    {u"customerlastname", &CUSTOMERINFO::customerlastname},
    {u"isinternationaladdress", &CUSTOMERINFO::isinternationaladdress},
    {u"customeraddress", &CUSTOMERINFO::customeraddress},
    {u"customeraddressLine2", &CUSTOMERINFO::customeraddressLine2},
    {u"customercity", &CUSTOMERINFO::customercity},
    {u"customerstate", &CUSTOMERINFO::customerstate},
    {u"customerzipcode", &CUSTOMERINFO::customerzipcode},
    {u"customertelephone", &CUSTOMERINFO::customertelephone},
    {u"customerfax", &CUSTOMERINFO::customerfax},
    {u"email", &CUSTOMERINFO::email},
    {u"dateofbirth", &CUSTOMERINFO::dateofbirth},
    {u"isinternationalshiptoaddress", &CUSTOMERINFO::isinternationalshiptoaddress},
    {u"shiptoaddress", &CUSTOMERINFO::shiptoaddress},
    {u"shiptoaddressLine2", &CUSTOMERINFO::shiptoaddressLine2},
    {u"shiptocity", &CUSTOMERINFO::shiptocity},
    {u"shiptostate", &CUSTOMERINFO::shiptostate},
    {u"shiptozipcode", &CUSTOMERINFO::shiptozipcode},
    {u"contactname", &CUSTOMERINFO::contactname},
    {u"contactphone", &CUSTOMERINFO::contactphone},
    {u"contactextension", &CUSTOMERINFO::contactextension},
    {u"contactemail", &CUSTOMERINFO::contactemail},
    {u"paymentterm", &CUSTOMERINFO::paymentterm},
    {u"customersince", &CUSTOMERINFO::customersince},
    {u"credittype", &CUSTOMERINFO::credittype},
    {u"creditexpdate", &CUSTOMERINFO::creditexpdate},
    {u"creditcardowner", &CUSTOMERINFO::creditcardowner},
    {u"gender", &CUSTOMERINFO::gender},
    {u"customernote", &CUSTOMERINFO::customernote},
    {u"appointmentnote", &CUSTOMERINFO::appointmentnote},
    {u"tax_exempt", &CUSTOMERINFO::tax_exempt},
    {u"tax_exempt_reason", &CUSTOMERINFO::tax_exempt_reason},
    {u"picturefilename", &CUSTOMERINFO::picturefilename},
    {u"max_allowable_balance", &CUSTOMERINFO::max_allowable_balance},
    {u"includeinmailinglist", &CUSTOMERINFO::includeinmailinglist},
    {u"wholesalecustomer", &CUSTOMERINFO::wholesalecustomer},
    {u"customfield1label", &CUSTOMERINFO::customfield1label},
    {u"customfield1", &CUSTOMERINFO::customfield1},
    {u"customfield2label", &CUSTOMERINFO::customfield2label},
    {u"customfield2", &CUSTOMERINFO::customfield2},
    {u"customfield3label", &CUSTOMERINFO::customfield3label},
    {u"customfield3", &CUSTOMERINFO::customfield3},
    {u"customfield4label", &CUSTOMERINFO::customfield4label},
    {u"customfield4", &CUSTOMERINFO::customfield4},
    {u"override_defaulttax", &CUSTOMERINFO::override_defaulttax},
    {u"taxrate", &CUSTOMERINFO::taxrate},
    {u"customertype", &CUSTOMERINFO::customertype},
    {u"anniversary", &CUSTOMERINFO::anniversary},
    {u"donotcontact", &CUSTOMERINFO::donotcontact},
    {u"smsno", &CUSTOMERINFO::smsno},
    {u"smscarrierno", &CUSTOMERINFO::smscarrierno},
    {u"doNotConfirmAppointments", &CUSTOMERINFO::doNotConfirmAppointments},
};
// Kept out of kFields so that the loops over it never copy the number as it stands:
// ReadCustomerInfo passes it through ReadStoredSecret, and InsertImportedCustomer writes the
// cipher text.
constexpr const char16_t* kCardNumberColumn = u"creditcardno";

// Filters rows on the active customers row of number. The number is compared as the
// whole number it reads as, written in digits, so " 5001" finds 5001 and no other text reaches the
// filter; the comparison is a text one, since a value marked numeric names a column on the record-file
// database.
// OpenCustomerRows opens them (false when the read failed), OpenActiveCustomer also moves onto the row
// (false without one).
bool OpenCustomerRows(juxDatabase& database, juxScopedRecordset& rows, int32_t number) {
    if (!rows.IsCreated()) {
        return false;
    }
    database.RecordsetAddFilterColumn(rows.Id(), u"identitycustomerno", u"=", juxString::FromLong(number), 0, 0,
                                      0);
    // Only "N" marks a row as inactive here, so a row does not need a "Y" to be found.
    database.RecordsetAddFilterColumn(rows.Id(), u"isActive", u"<>", u"N", 0, 0, 0);
    return database.RecordsetOpen(rows.Id(), kCustomersTable) != 0;
}

// False covers both a failed read and a missing customer. AddToBalance has to tell these apart, so
// it calls OpenCustomerRows and moves to the row itself.
bool OpenActiveCustomer(juxDatabase& database, juxScopedRecordset& rows, int32_t number) {
    return OpenCustomerRows(database, rows, number) && database.RecordsetMoveFirst(rows.Id());
}

// The read, add and write of one balance: 1 when written, and when no active row has the number
// (nothing to move); 0 when the read failed or the write was refused.
int AddToBalance(juxDatabase& database, int32_t number, double amount) {
    juxScopedRecordset rows(database);
    if (!OpenCustomerRows(database, rows, number)) {
        return 0;
    }
    if (database.RecordsetMoveFirst(rows.Id()) != 1) {
        return 1;
    }
    // The balance is stored as text with two decimals: "100.50" and an amount of -25.25 give
    // "75.25".
    juxString sum = juxString::FromDouble(rows.GetFieldValue(u"customerbalance").ToDouble() + amount, 2);
    // A tiny negative remainder rounds to "-0.00": 0.30 less the sum of 0.1 and 0.2 is about
    // -0.00000000000000006 in binary floating point. It is stored as a plain zero.
    if (sum == u"-0.00") {
        sum = u"0.00";
    }
    // The row is updated only when the field took the new value, so a refused value ends in 0
    // without a write.
    return database.RecordsetSetFieldValue(rows.Id(), u"customerbalance", sum, -1) == 1 &&
                   database.RecordsetUpdate(rows.Id(), -1) == 1
               ? 1
               : 0;
}

// The first and last name taken from the full name when one of them is missing.
void SplitFullName(CUSTOMERINFO& record) {
    if ((!record.customerfirstname.IsEmpty() && !record.customerlastname.IsEmpty()) ||
        record.customername.IsEmpty()) {
        return;
    }
    // Trimmed first, because a leading blank would be found at position 0 and give an empty first
    // name.
    const juxString name = record.customername.Trimmed();
    const int blank = name.Find(u" ", 0, 1);
    // A name of one word, such as "Smith", serves as first and last name alike.
    if (blank < 0) {
        record.customerfirstname = name;
        record.customerlastname = name;
        return;
    }
    // From here only the missing part is filled. The split is at the first blank, so "Mary Ann
    // Smith" gives "Mary" and "Ann Smith".
    if (record.customerfirstname.IsEmpty()) {
        record.customerfirstname = name.Left(blank);
    }
    if (record.customerlastname.IsEmpty()) {
        // The rest after the blank: for "Ann Smith" the blank is at 3 and the length 9, so 9 - 3 -
        // 1 = 5 characters are taken from position 4, "Smith".
        record.customerlastname = name.Mid(blank + 1, name.GetLength() - blank - 1);
    }
}

// The number of an active customer with the record's first name, last name and address; empty when
// there is none or the search cannot be made.
juxString FindSamePerson(juxDatabase& database, const CUSTOMERINFO& record) {
    // All four filters must hold together, and when several customers fit, the first row of the
    // recordset gives the number. InsertImportedCustomer takes an empty result as "not there yet"
    // and goes on to add a row.
    juxScopedRecordset rows(database);
    if (!rows.IsCreated()) {
        return juxString();
    }
    database.RecordsetAddFilterColumn(rows.Id(), u"customerfirstname", u"=", record.customerfirstname, 0, 0, 0);
    database.RecordsetAddFilterColumn(rows.Id(), u"customerlastname", u"=", record.customerlastname, 0, 0, 0);
    database.RecordsetAddFilterColumn(rows.Id(), u"customeraddress", u"=", record.customeraddress, 0, 0, 0);
    database.RecordsetAddFilterColumn(rows.Id(), u"isActive", u"<>", u"N", 0, 0, 0);
    if (!database.RecordsetOpen(rows.Id(), kCustomersTable) || !database.RecordsetMoveFirst(rows.Id())) {
        return juxString();
    }
    return rows.GetFieldValue(u"identitycustomerno");
}

// Always returns false, so that InsertImportedCustomer can record the outcome and leave in one
// statement. The outcome may be null when the caller does not want to know the reason.
bool Refuse(ImportedCustomerOutcome* outcome, ImportedCustomerOutcome::Kind kind, const juxString& reason) {
    if (outcome != nullptr) {
        outcome->kind = kind;
        outcome->reason = reason;
    }
    return false;
}

} // namespace

// The span points into the constant table, so it stays valid for the whole run and nobody has to
// free it. The card number is not among these columns; whoever walks them must deal with it
// separately.
std::span<const CustomerColumn> CustomerRecordColumns() {
    return kFields;
}

// The recordset id must already stand on a customer's row. Every field of the table is
// overwritten, so nothing of a customer read earlier into the same record remains.
void ReadCustomerInfo(uint32_t id, CUSTOMERINFO& record) {
    juxDatabase* database = g_theApp().GetDatabase();
    // A column that cannot be read, or a missing database, gives an empty text and the reading
    // goes on with the next column.
    const auto read = [&](const char16_t* column) {
        juxString value;
        if (database == nullptr || !database->RecordsetGetFieldValue(id, column, value)) {
            return juxString();
        }
        return value;
    };
    // Each entry pairs a column with a member pointer, so a field added to kFields is read here
    // and written by InsertImportedCustomer without a change to either loop.
    for (const auto& [column, field] : kFields) {
        record.*field = read(column);
    }
    record.creditcardno = ReadStoredSecret(read(kCardNumberColumn));
}

// The record is filled only once the row has been found; on false it is left as the caller passed
// it.
bool LoadCustomerInfo(const juxString& number, CUSTOMERINFO& record) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (number.IsEmpty() || database == nullptr) {
        return false;
    }
    juxScopedRecordset rows(*database);
    if (!OpenActiveCustomer(*database, rows, number.ToLong())) {
        return false;
    }
    ReadCustomerInfo(rows.Id(), record);
    return true;
}

// Goes from the invoice to its customer number and leaves the rest to LoadCustomerInfo, so an
// invoice without a customer number, or with one that has no active row, also gives false.
bool LoadInvoiceCustomerInfo(const juxString& invoiceNumber, CUSTOMERINFO& record) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (invoiceNumber.IsEmpty() || database == nullptr) {
        return false;
    }
    juxString customer;
    {
        // The header recordset is destroyed at the end of this block, before LoadCustomerInfo
        // opens its own. The customer number is declared outside the block to outlive it.
        juxScopedRecordset header(*database);
        if (!header.OpenActiveRows(u"invoice_header", u"identityinvoiceno", invoiceNumber) ||
            !database->RecordsetMoveFirst(header.Id())) {
            return false;
        }
        customer = header.GetFieldValue(u"identitycustomerno");
    }
    return LoadCustomerInfo(customer, record);
}

// Works on the application's database and gives false without one; callers that hold a database
// use the other overload.
bool UpdateCustomerBalance(const juxString& number, double amount) {
    juxDatabase* database = g_theApp().GetDatabase();
    return database != nullptr && UpdateCustomerBalance(*database, number, amount);
}

// True means that nothing is left to do, not that a row was written: it also comes back when no
// active customer has the number.
bool UpdateCustomerBalance(juxDatabase& database, const juxString& number, double amount) {
    const int32_t customer = number.ToLong();
    // No customer has the number (the walk-in customer has no row either): nothing to move.
    if (customer <= 0) {
        return true;
    }
    // On this kind of database the read, the addition and the write are handed to RunLocked as one
    // piece. If amounts of 20 and 30 were both added to a balance read as 100.00, the later write
    // would leave 120.00 or 130.00 instead of 150.00.
    if (auto* sql = dynamic_cast<juxDbSQL*>(&database)) {
        return sql->RunLocked([&] { return AddToBalance(database, customer, amount); }) == 1;
    }
    return AddToBalance(database, customer, amount) == 1;
}

// The order matters: the search for the same person and the card number checks come before a new
// number is drawn, so a customer already there or a refused card uses up no number. The record is
// changed on the way, receiving its number, the completed names and the picture's file name. True
// means the customer is in the table, whether added now or found; the outcome, which may be null,
// tells which.
bool InsertImportedCustomer(CUSTOMERINFO& record, ImportedCustomerOutcome* outcome) {
    using Kind = ImportedCustomerOutcome::Kind;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return Refuse(outcome, Kind::Failed, juxString());
    }
    const juxString existing = FindSamePerson(*database, record);
    if (!existing.IsEmpty()) {
        // The caller gets the number of the customer found, whose stored row is left as it is.
        record.identitycustomerno = existing;
        if (outcome != nullptr) {
            *outcome = {Kind::AlreadyThere, juxString()};
        }
        return true;
    }
    // A cipher text longer than the column would be cut when written and never decipher again.
    if (EncipheredLength(record.creditcardno) > kCustomerCardNumberWidth) {
        return Refuse(outcome, Kind::Refused, u"The card number is too long.");
    }
    std::string cardCipher;
    if (!EncryptToBase64(record.creditcardno, cardCipher)) {
        return Refuse(outcome, Kind::Refused, u"The card number could not be enciphered.");
    }
    juxString number;
    if (NextIdentityValue(*database, u"IDENTITYCUSTOMERNO", number) != 1) {
        return Refuse(outcome, Kind::Failed, juxString());
    }
    juxScopedRecordset rows(*database);
    if (!rows.IsCreated()) {
        return Refuse(outcome, Kind::Failed, juxString());
    }
    // The rows are opened only to add one, and filtering on the number just drawn avoids loading
    // the other customers.
    database->RecordsetAddFilterColumn(rows.Id(), u"identitycustomerno", u"=", number, 0, 0, 0);
    database->RecordsetAddFilterColumn(rows.Id(), u"isActive", u"<>", u"N", 0, 0, 0);
    // Must come before the loop over kFields, which writes identitycustomerno from the record;
    // otherwise the row would carry whatever number came with the import.
    record.identitycustomerno = number;
    if (!database->RecordsetOpen(rows.Id(), kCustomersTable) || !database->RecordsetAddRow(rows.Id(), -1)) {
        return Refuse(outcome, Kind::Failed, juxString());
    }
    // Splitting comes before the full name is put together. The other way round, a record with
    // only the last name "Lee" would get a full name first and then "Lee" as its first name too.
    SplitFullName(record);
    if (record.customername.IsEmpty()) {
        record.customername = record.customerfirstname + u" " + record.customerlastname;
    }
    // Replaces any picture name that came with the import: number 5001 gives "cust_5001.gif". It
    // has to be set before the loop writes the column.
    record.picturefilename = u"cust_" + number + u".gif";
    for (const auto& [column, field] : kFields) {
        database->RecordsetSetFieldValue(rows.Id(), column, record.*field, -1);
    }
    // The cipher text is Base64, plain ASCII characters, so the conversion from UTF-8 keeps its
    // length and the width check above still holds.
    database->RecordsetSetFieldValue(rows.Id(), kCardNumberColumn, Utf8ToJuxString(cardCipher), -1);
    // isActive is not in kFields either, so the new row gets its flag here.
    database->RecordsetSetFieldValue(rows.Id(), u"isActive", u"Y", -1);
    // Success is reported only after this call, since the values set so far belong to a row that
    // has not been written yet.
    if (!database->RecordsetUpdate(rows.Id(), -1)) {
        return Refuse(outcome, Kind::Failed, juxString());
    }
    if (outcome != nullptr) {
        *outcome = {Kind::Inserted, juxString()};
    }
    return true;
}
