// The tables a return writes besides the sale's: returns_header, returns and refunds, with the refund
// counter "IDENTITYREFUNDNO" at 30.
#pragma once

#include "schema/CardPaymentCashTables.h"
#include "schema/ChargeReturnShipmentTables.h"
#include "schema/juxSchemaTable.h"
#include "tests/schema/TableRows.h"

inline void AddReturnTables(juxDatabase& database) {
    for (const juxSchemaTable& table : ChargeReturnShipmentTables()) {
        if (juxString(table.name) == u"returns_header" || juxString(table.name) == u"returns") {
            CreateSchemaTable(database, table);
        }
    }
    for (const juxSchemaTable& table : CardPaymentCashTables()) {
        if (juxString(table.name) == u"refunds") {
            CreateSchemaTable(database, table);
        }
    }
    AddRow(database, u"identitykeys",
           {{u"keyname", u"IDENTITYREFUNDNO"}, {u"keyvalue", u"30"}, {u"isActive", u"Y"}});
}
