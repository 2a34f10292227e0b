// The filters of a record-file recordset as the open applies them to one row: every value is the
// column's text cut at its first zero character, stripped of blanks at both ends and in lower case;
// every comparison ignores letter case and orders as text (juxString::CompareNoCase), except the
// orderings ("<", "<=", ">", ">=") of a numeric filter. A filter on a column the table lacks holds for
// every row (older schemas rely on it). A numeric filter whose value names a column of the table
// compares with the row's value of that column; its orderings compare both sides as numbers, read as
// the grouped totals read them (empty or non-numeric text counts 0), against the other column or
// against the plain number its value holds.
//
// It also writes the part of the filters that the SQLite side index can answer exactly: the index
// mirrors each row with the same values, so "=", "<>" and the orderings on a value without characters
// at or above U+D800 give the same answer in SQLite as here. The other filters are left out of that
// condition, which therefore selects a superset of the matching rows; the caller tests every row it
// returns with Holds. Nothing here touches a file.
#pragma once

#include "core/juxString.h"
#include "db/juxFilterColumn.h"

#include <cstdint>
#include <string>
#include <vector>

class juxDbRowFilter {
  public:
    // columns: the table's columns in order (names and widths).
    juxDbRowFilter(const std::vector<juxFilterColumn>& filters, const std::vector<juxColumnRecord>& columns);

    // values: one per table column, as ScanValues gives them.
    bool Holds(const std::vector<juxString>& values) const;
    // True when Holds answers true for every row (no filter, or only filters on missing columns), so
    // a caller need not scan the row's values for it.
    bool HoldsForEveryRow() const;

    // The filter columns (as the filters name them) that the table does not have, once each.
    const std::vector<juxString>& GetMissingColumns() const { return m_missing; }

    // The condition for the side index (without WHERE); empty when no filter can be asked there. False
    // when a name cannot be written into SQL: then the side index is not asked at all.
    bool BuildIndexCondition(juxString& condition) const;

    // The values of every column of the row data as the filters compare them (with lowerCase false:
    // cut and stripped only); a column that starts beyond the data has the empty value.
    static void ScanValues(const std::u16string& data, const std::vector<juxColumnRecord>& columns,
                           std::vector<juxString>& values, bool lowerCase = true);
    // The same for the columns the filters read only, which is all Holds needs; the others' values are
    // left as they were (values has one per column).
    void ScanFilterValues(const std::u16string& data, std::vector<juxString>& values) const;
    // The column ScanValues gives from column characters at offset of the data (width characters).
    static void ScanValue(const std::u16string& data, size_t offset, size_t width, juxString& value,
                          bool lowerCase = true);

    // The table columns the filters compare (each once, in the order first named), and whether a filter
    // compares two columns of the row (a numeric filter whose value names a column).
    std::vector<int> GetFilterColumns() const;
    bool ComparesColumns() const;
    // Whether every filter that compares column with a fixed value holds for a row whose column has
    // that value (as ScanValues gives it); the other filters are not asked. Without ComparesColumns, a
    // row is kept by Holds exactly when this holds for each of GetFilterColumns.
    bool HoldsForValue(int column, const juxString& value) const;

  private:
    enum class Operator {
        Equal,
        NotEqual,
        Greater,
        GreaterOrEqual,
        Less,
        LessOrEqual,
        StartsWith,
        EndsWith,
        Contains,
        Prefix,
        Other
    };
    struct Compiled {
        int column = -1; // -1: the table lacks it, the filter holds
        Operator op = Operator::Other;
        juxString value; // the comparison value when other is -2
        int other = -2;  // numeric filter: the column its value names, -1 when there is none
        bool byNumber = false; // a numeric ordering: both sides compared as hundredths
        int64_t number = 0;    // the hundredths of a plain-number value (other -2)
        const juxFilterColumn* source = nullptr;
    };

    static bool Compare(Operator op, const juxString& row, const juxString& value);
    static bool CompareNumbers(Operator op, int64_t row, int64_t value);
    // One filter on the row's value of its column and the value it is compared with.
    static bool Passes(const Compiled& filter, const juxString& row, const juxString& value);

    std::vector<Compiled> m_compiled;
    // The columns the filters read (their own and the ones a numeric filter names): index, first
    // character and width, once each.
    struct Place {
        size_t index;
        size_t offset;
        size_t width;
    };
    std::vector<Place> m_places;
    std::vector<juxString> m_missing;
    std::vector<juxString> m_columnNames;
};
