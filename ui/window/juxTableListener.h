// What a screen implements to serve the table grid's row buttons ("Edit", "X") and its button cells.
// Rows are the grid's 64-bit row numbers; the column key names the button cell's column.
#pragma once

#include "core/juxString.h"

#include <cstdint>

class juxTable;

class juxTableListener {
  public:
    virtual ~juxTableListener() = default;
    virtual void EditRowRequested(juxTable* table, int64_t row) = 0;
    virtual void DeleteRowRequested(juxTable* table, int64_t row) = 0;
    virtual void ButtonCellClicked(juxTable* table, int64_t row, const juxString& columnKey) = 0;
};
