// What the gift certificate tests share on top of the sale fixture's tables: the field key the payments'
// numbers are enciphered with, the schema's gift_certificate table, and a payments row that carries a
// certificate number as the payment save stores it (enciphered).
#pragma once

#include "core/juxFieldCipher.h"
#include "core/juxFieldKey.h"
#include "db/juxDatabase.h"
#include "schema/ShiftGiftPrepaidTables.h"
#include "schema/juxSchemaTable.h"
#include "tests/sales/WorkedSale.h"
#include "tests/schema/TableRows.h"

// Before the fixture's database opens; juxFieldKey::Uninstall after it closed.
inline void InstallGiftCertificateTestKey() {
    juxFieldKey::Install(juxFieldKey({9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 12, 13, 14, 15, 16}));
}

inline void CreateGiftCertificateTable(juxDatabase& db) {
    for (const juxSchemaTable& table : ShiftGiftPrepaidTables()) {
        if (juxString(table.name) == u"gift_certificate") {
            CreateSchemaTable(db, table);
        }
    }
}

// One payment of invoice 1234 on 2024-03-05 carrying the number.
inline void AddCertificatePayment(juxDatabase& db, const char16_t* type, const char16_t* amount,
                                  const char16_t* number, const char16_t* active) {
    AddRow(db, u"payments",
           {{u"identityinvoiceno", u"1234"},
            {u"identitycustomerno", kWorkedSaleCustomer},
            {u"sdate", u"20240305"},
            {u"amount", amount},
            {u"paymenttype", type},
            {u"paymentno", Utf8ToJuxString(EncryptToBase64(number))},
            {u"isActive", active}});
}
