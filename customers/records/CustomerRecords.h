// The customer record: the customers row read into CUSTOMERINFO, the lookups by customer number and by
// invoice, the balance mover and the insert of an imported customer. The functions keep nothing between
// calls, work on the application's database unless given one, close every recordset they create and
// report by their result only (none shows a message). Every lookup takes the row whose
// identitycustomerno is the number (a numeric filter) and whose isActive differs from "N". The walk-in
// customer ("99999999") has no row, so nothing here finds it.
#pragma once

#include "core/CUSTOMERINFO.h"
#include "core/juxString.h"
#include "db/juxDatabase.h"

#include <cstdint>
#include <span>

// The width in characters of customers.creditcardno on every back-end (text 30).
inline constexpr int kCustomerCardNumberWidth = 90;

// One column of the customers row and the CUSTOMERINFO field that carries it.
struct CustomerColumn {
    const char16_t* column;
    juxString CUSTOMERINFO::*field;
};
// Every column of the record in field order (gender in field 34), except creditcardno, which is stored
// enciphered and handled apart by each reader and writer.
std::span<const CustomerColumn> CustomerRecordColumns();

// Copies the current row of the open recordset id on customers (application database) into record,
// field by field; creditcardno comes back in the clear (ReadStoredSecret: a value that an older database
// stored as typed is read as it stands). A column that cannot be read gives an empty field.
void ReadCustomerInfo(uint32_t id, CUSTOMERINFO& record);

// True with record filled when the active row of that number was found; false for an empty number
// (no database work at all), when no recordset could be created or opened and when no active row has
// the number (record then as it was).
bool LoadCustomerInfo(const juxString& number, CUSTOMERINFO& record);

// The customer of the active invoice_header row of that invoice, through LoadCustomerInfo; false when
// there is no such invoice.
bool LoadInvoiceCustomerInfo(const juxString& invoiceNumber, CUSTOMERINFO& record);

// Adds the signed amount to customerbalance of the customer's active row and stores the sum with two
// decimals (never "-0.00"). True when written, and when no active row has the number (the walk-in
// customer, a number that is not above 0 as a whole number, a missing or deleted customer: nothing to
// move); false, with nothing changed, when the row cannot be read or its write is refused. On the SQL
// back-ends the read, the sum and the write run as one locked step (juxDbSQL::RunLocked), so two
// workstations posting to one customer at once lose neither posting; inside a unit of work the step
// joins the unit's transaction, and a refusal fails the unit.
bool UpdateCustomerBalance(const juxString& number, double amount);
bool UpdateCustomerBalance(juxDatabase& database, const juxString& number, double amount);

// What InsertImportedCustomer did with a record.
struct ImportedCustomerOutcome {
    enum class Kind {
        Inserted,
        AlreadyThere, // an active customer of the same first name, last name and address
        Refused,      // reason says why; nothing was written
        Failed,       // a database step or the counter failed; nothing was written
    };
    Kind kind = Kind::Failed;
    juxString reason;
};

// Stores one customer of an import unless the same person (first name, last name and address as the
// record holds them, before any name is split) is already an active customer; record.identitycustomerno
// receives the customer's number either way. A new customer's number comes from the counter
// "IDENTITYCUSTOMERNO"; a missing first or last name is taken from the full name (one word: it is first
// and last name), an empty full name from first and last name; picturefilename becomes "cust_" + number
// + ".gif", isActive "Y", and the card number is stored enciphered. True when the customer exists or was
// inserted. A card number whose cipher text would not fit its column is refused ("The card number is too
// long."), as is any card number while no field key is installed: nothing is written then.
bool InsertImportedCustomer(CUSTOMERINFO& record, ImportedCustomerOutcome* outcome = nullptr);
