// Some columns of a record-file table as whole walks of its row chain found them: the live rows'
// record offsets, newest first as the chain gives them, and for each summarized column every row's
// value, cut at its first zero and stripped of blanks (juxDbRowFilter::ScanValue without lower case).
// A filtered or grouped open whose columns are all summarized is answered from memory, without
// reading a row; the others walk the chain and summarize the columns they lacked on the way.
//
// Every walk that adds columns must have found the same rows (the database forgets a table's summary
// whenever a row of the table is written: juxDb::ForgetTableSummaries); one that found others
// replaces the summary. Each distinct value of a column is kept once, in one pool of characters: a
// row costs its offset and, per column, the number of its value.
#pragma once

#include "core/juxString.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class juxDbTableSummary {
  public:
    // The summarized column of that name (any letter case) and width, -1 when there is none: a column
    // added or widened since is another column.
    int FindColumn(const juxString& name, int width) const;

    size_t GetRowCount() const { return m_offsets.size(); }
    int64_t GetOffset(size_t row) const { return m_offsets[row]; }
    // Column c's value of a row, as the number of the value (0 .. GetValueCount(c) - 1).
    uint32_t GetValueNumber(int column, size_t row) const {
        return m_columns[static_cast<size_t>(column)].numbers[row];
    }
    size_t GetValueCount(int column) const {
        return m_columns[static_cast<size_t>(column)].starts.size() - 1;
    }
    std::u16string_view GetValue(int column, uint32_t number) const;

    // One walk's values of the columns it summarizes, row by row, then kept by Merge.
    class Walk {
      public:
        // The columns, by name and width, in the order Add gives their values.
        void AddColumn(const juxString& name, int width);
        bool IsEmpty() const { return m_columns.empty(); }
        // The next row of the chain (older than those added before), one value per column.
        void Add(int64_t offset, const std::vector<juxString>& values);

      private:
        friend class juxDbTableSummary;
        struct Building {
            juxString name;
            int width = 0;
            std::vector<uint32_t> numbers;
            std::u16string pool;
            std::vector<uint32_t> starts{0};
            std::unordered_map<std::u16string, uint32_t> lookup;
        };
        std::vector<int64_t> m_offsets;
        std::vector<Building> m_columns;
    };
    // The walk's columns join the others when it found the same rows; else they replace them all.
    void Merge(Walk&& walk);

    // The bytes the rows and values take, as allocated.
    size_t GetMemoryBytes() const;

  private:
    struct Column {
        juxString name;
        int width = 0;
        std::vector<uint32_t> numbers;
        std::u16string pool;
        // Value n is pool[starts[n], starts[n + 1]).
        std::vector<uint32_t> starts;
    };
    std::vector<int64_t> m_offsets;
    std::vector<Column> m_columns;
};
