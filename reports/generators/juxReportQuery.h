// One query recordset of the application database for a report: created on construction, filtered,
// opened on a table, walked row by row and closed by Close or, on every other path, by the destructor.
// A recordset that could not be created or opened simply has no rows: reports show what they found and
// never report a database failure to the user.
#pragma once

#include "core/juxString.h"

#include <cstdint>

class juxDatabase;

class juxReportQuery {
  public:
    // A recordset of the application database; none when there is no database or it refused.
    juxReportQuery();
    ~juxReportQuery() { Close(); }
    juxReportQuery(const juxReportQuery&) = delete;
    juxReportQuery& operator=(const juxReportQuery&) = delete;

    // A filter compared as text; ignored without a recordset.
    void AddFilter(const juxString& column, const juxString& op, const juxString& value);
    // Opens the recordset on table, sorted by sortColumn (ascending, or descending when asked, as text
    // without regard to case) when one is given, and stands on the first row. False when there is no
    // row to read.
    bool Open(const juxString& table, const juxString& sortColumn = juxString(), bool descending = false);
    // Moves to the next row; false when there is none.
    bool Next();
    // The current row's value of column; empty when it cannot be read.
    juxString Value(const juxString& column);
    // Closes the recordset; once only.
    void Close();

  private:
    juxDatabase* m_database = nullptr;
    uint32_t m_id = 0;
    bool m_created = false;
};
