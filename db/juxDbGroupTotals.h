// The totals of a grouped record-file recordset: one result row per distinct combination of the
// group-by columns' values (compared ignoring letter case, after stripping blanks), holding those
// values and one SUM, AVG or COUNT per aggregate, as the SQL back-end computes them: each value is read
// as a decimal number with two places (empty or non-numeric text counts 0), sums and averages are
// given with two decimals, a count as a whole number. Without group-by columns there is one row of
// totals, also over no rows (its sums and averages
// empty, as SQL's NULL reads). Results come in the order of the group values. Nothing here touches a file.
#pragma once

#include "core/juxString.h"
#include "db/juxFilterColumn.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class juxDbGroupTotals {
  public:
    enum class Function { Sum, Average, Count };
    struct Aggregate {
        Function function = Function::Count;
        int column = -1; // the table column read, -1 when the table lacks it (its values are empty)
    };

    // groupColumns: per group-by column the table column read (-1: the table lacks it).
    juxDbGroupTotals(std::vector<int> groupColumns, std::vector<Aggregate> aggregates);

    // The function of an aggregate word ("SUM", "AVG", "COUNT" in any case); false for any other word.
    static bool ParseFunction(const juxString& word, Function& function);

    // values: one per table column, the row's text stripped of blanks. A group shows the values of the
    // row added last (the open adds the rows newest first, so that is the group's earliest row).
    void Add(const std::vector<juxString>& values);

    // The result rows: group values, then one text per aggregate.
    std::vector<std::vector<juxString>> Rows() const;

    // The text as hundredths: an optional sign, digits and one optional decimal point, rounded half
    // away from zero to two places; at most 16 digits before the point. False (and 0) for anything
    // else, the empty text included.
    static bool ParseHundredths(const juxString& text, int64_t& hundredths);
    static juxString FormatHundredths(int64_t hundredths);

  private:
    struct Group {
        std::vector<juxString> shown; // the values of the row added last, stripped of blanks
        std::vector<int64_t> sums;
        int64_t rows = 0;
    };

    std::vector<int> m_groupColumns;
    std::vector<Aggregate> m_aggregates;
    // Keyed by the lower-case group values, so the map's order is the order of CompareNoCase.
    std::map<std::vector<std::u16string>, Group> m_groups;
};
