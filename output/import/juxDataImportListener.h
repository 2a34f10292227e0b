// What receives the rows of an import file, one row at a time: the import dialog implements it.
#pragma once

#include "core/juxString.h"

#include <vector>

class juxDataImportListener {
  public:
    virtual ~juxDataImportListener() = default;
    // One row's cell or field texts in column order. 0 stops the import; any other value asks for the
    // next row.
    virtual int ImportRow(std::vector<juxString> row) = 0;
};
