// An SQL recordset: the description every database shares, with its rows packed in its row file.
#pragma once

#include "db/juxRecordsetInfo.h"
#include "db/sql/SqlRowStore.h"

class SqlRecordset final : public juxRecordsetInfo {
  public:
    // Empty until the row file is made at an open.
    SqlRowStore rows;
};
