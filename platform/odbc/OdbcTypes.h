// The small value types of the ODBC connections: object states, time-outs, field kinds and the rows
// of the catalogue lists.
#pragma once

#include <cstdint>
#include <string>

// The numbers are those the back-ends compare with (closed 0, open 1).
enum class OdbcObjectState { Closed = 0, Open = 1 };

// Seconds; 0 waits without limit. The defaults are the ones connections of this kind have always
// had (15 s to log in, 30 s per statement). A driver that cannot apply a time-out ignores it.
struct OdbcTimeouts {
    int loginSeconds = 15;
    int commandSeconds = 30;
};

// What kind of value a field holds, from the driver's SQL type of the column. Every value is read as
// text whatever its kind; the kind lets a caller format dates or numbers its own way.
enum class OdbcFieldKind {
    Text,
    Integer,
    BigInteger,
    Decimal,
    Real,
    Boolean,
    Date,
    Time,
    Timestamp,
    Binary,
    Other
};

// One row of OdbcConnection::ListTables. type is the driver's word: "TABLE", "VIEW", "SYSTEM TABLE"...
struct OdbcTableInfo {
    std::u16string catalog;
    std::u16string schema;
    std::u16string name;
    std::u16string type;
};

// One row of OdbcConnection::ListColumns. size is the column size the driver reports: characters for
// character columns, digits for numbers; 0 when the driver reports none.
struct OdbcColumnInfo {
    std::u16string name;
    std::u16string typeName;
    int64_t size = 0;
};
