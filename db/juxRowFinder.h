// How a recordset finds a row by a column value, the rule the record-file database and the recordset
// cache share: the rows are offered in row order; a value equal to the sought text (ignoring case) ends
// the search at once, and until one turns up the first value that begins with the sought text stands in.
// An empty sought text matches only an empty value. Reading the values is the caller's.
//
// That rule suits a search as the user types; a caller that looks up a key ("1" is not "10", "Drink" is
// not "Drinks") asks for the exact find, juxFindExactRow, which serves every back-end and the cache.
#pragma once

#include "core/juxString.h"

#include <cstdint>

class juxDatabase;

class juxRowFinder {
  public:
    explicit juxRowFinder(const juxString& sought);

    // Offers the value of the next row. True when it equals the sought text: that row is the answer
    // and no further row needs to be offered.
    bool Offer(int64_t row, const juxString& value);
    bool HasMatch() const { return m_row >= 0; }
    // The matching row, -1 when none.
    int64_t GetRow() const { return m_row; }

  private:
    juxString m_sought;
    int64_t m_row = -1;
};

// RecordsetFindRow on the open recordset, kept only when the row found holds the value itself
// (ignoring case and the blanks around it): 1 with that row current; 0 when no row holds it (the
// current row may then have moved). Every back-end's find tries an equal value before a prefix, so an
// equal row is never missed.
int juxFindExactRow(juxDatabase& database, uint32_t id, const juxString& column, const juxString& value);
