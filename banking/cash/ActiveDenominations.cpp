// Finding and reading the active denominations row.
#include "banking/cash/ActiveDenominations.h"

#include "db/juxScopedRecordset.h"

// Stands on the first active row, so ReadDenominations, which reads whatever row is current, may
// be called only after Found; the open is tested first to keep a failed open apart from a table
// without an active row.
ActiveDenominations FindActiveDenominations(juxDatabase& database, juxScopedRecordset& recordset) {
    if (!recordset.OpenActiveRows(u"currency_denominations")) {
        return ActiveDenominations::Unreadable;
    }
    return database.RecordsetMoveFirst(recordset.Id()) != 0 ? ActiveDenominations::Found
                                                            : ActiveDenominations::Missing;
}

DenominationValues ReadDenominations(juxScopedRecordset& recordset) {
    DenominationValues values;
    for (int number = 1; number <= kDenominationCount; ++number) {
        // Numbers start at 1 and slots at 0: denomination1 goes to slot 0, denomination12 to slot
        // 11.
        values[static_cast<size_t>(number - 1)] = recordset.GetFieldValue(DenominationColumn(number));
    }
    return values;
}

juxString DenominationColumn(int number) {
    juxString column = u"denomination";
    column += juxString::FromInt(number);
    return column;
}
