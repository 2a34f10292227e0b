// An SQL recordset: the description every database shares, with its rows packed in its row file.
#pragma once

#include "db/juxRecordsetInfo.h"
#include "db/sql/SqlRowStore.h"

#include <vector>

class SqlRecordset final : public juxRecordsetInfo {
  public:
    // Empty until the row file is made at an open.
    SqlRowStore rows;
    // Which columns are the key column, by the open's columns: the write-back asks it of every
    // column of every new row.
    std::vector<bool> keyColumns;
    // The places of the key, stamp and creation date columns, found at the open (index -1: the
    // recordset has no such column): every added row and every set value needs them.
    juxColumnPlace keyPlace;
    juxColumnPlace stampPlace;
    juxColumnPlace createdPlace;
};
