// One column of a record-file table as a whole walk of its row chain found it: the live rows' record
// offsets, newest first as the chain gives them, each with the row's value of the column as the filters
// compare it (juxDbRowFilter::ScanValues: cut, stripped, lower case). A filtered open on that column
// reads only the rows whose value can match, not every row's record; it still reads and tests each of
// those rows whole, so a summary can only narrow the rows read, never decide one alone.
//
// Each distinct value is kept once, in one pool of characters: a row costs its offset and the number
// of its value. The database forgets a table's summaries whenever a row of the table is written, so a
// summary is never older than the data file's rows (juxDb::ForgetColumnSummaries).
#pragma once

#include "core/juxString.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class juxDbColumnSummary {
  public:
    // The column by its name (as the table names it) and width.
    juxDbColumnSummary(juxString column, int width);

    // Whether this summary is of that column: a column added or widened since means a new summary.
    bool Describes(const juxString& column, int width) const;

    // The next row of the chain (older than those added before).
    void Add(int64_t offset, const juxString& value);
    // The walk is over: the lookup the adds used is dropped.
    void Finish();

    // The offsets of the rows whose value accept answers true for, newest first; accept is asked once
    // per distinct value.
    void Select(const std::function<bool(const juxString& value)>& accept, std::vector<int64_t>& offsets) const;

    size_t GetRowCount() const { return m_offsets.size(); }
    size_t GetValueCount() const { return m_starts.size() - 1; }
    // The bytes the rows and values take, as allocated.
    size_t GetMemoryBytes() const;

  private:
    juxString m_column;
    int m_width;
    std::vector<int64_t> m_offsets;
    std::vector<uint32_t> m_valueNumbers;
    // Value n is m_pool[m_starts[n], m_starts[n + 1]).
    std::u16string m_pool;
    std::vector<uint32_t> m_starts{0};
    std::unordered_map<std::u16string, uint32_t> m_lookup;
};
