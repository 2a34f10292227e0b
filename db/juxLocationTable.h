// The company location table that every database keeps (system_locations_table1234): its columns, the
// LocationRecord field each one holds, and the rule for the second address line. The database
// implementations create the table from Columns() and store and read its one row with these rules.
#pragma once

#include "core/juxString.h"
#include "db/LocationRecord.h"

#include <array>

class juxLocationTable {
  public:
    static constexpr const char16_t* TableName = u"system_locations_table1234";

    struct Column {
        const char16_t* name;
        // Requested size in characters (type 4, text); each implementation sets its own storage width.
        int size;
        juxString LocationRecord::*field;
    };
    // locationid first, then the company columns, in the order they are added and stored.
    static const std::array<Column, 12>& Columns();

    // city + ", " + state + " " + zip code: what stands in for an empty second address line.
    static juxString CityLine(const LocationRecord& record);
    // The second address line as stored: the record's own when it holds more than blanks (kept
    // untrimmed), else the city line.
    static juxString StoredAddress2(const LocationRecord& record);
    // The second address line as read: the stored text trimmed of blanks, the city line when empty.
    static juxString ReadAddress2(const juxString& stored, const LocationRecord& record);
};
