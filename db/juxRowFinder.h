// How a recordset finds a row by a column value, the rule the record-file database and the recordset
// cache share: the rows are offered in row order; a value equal to the sought text (ignoring case) ends
// the search at once, and until one turns up the first value that begins with the sought text stands in.
// An empty sought text matches only an empty value. Reading the values is the caller's.
#pragma once

#include "core/juxString.h"

#include <cstdint>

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
