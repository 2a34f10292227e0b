// Filter evaluation of the record-file recordset open and the side index condition.
#include "db/juxDbRowFilter.h"

#include "db/SqliteDatabase.h"
#include "db/juxDbGroupTotals.h"

#include <algorithm>

namespace {

// Names match ignoring case and the first match wins, so of two columns named "Id" and "ID" only
// the earlier is ever found. -1 means no such column.
int FindColumn(const std::vector<juxColumnRecord>& columns, const juxString& name) {
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.EqualsNoCase(name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// SQLite compares text by code point and this side by UTF-16 unit; the two orders agree as long as one
// side has no unit at or above U+D800. A zero character would end the SQL text early.
bool SafeForIndex(const juxString& value) {
    return std::none_of(value.View().begin(), value.View().end(),
                        [](char16_t ch) { return ch == 0 || ch >= 0xD800; });
}

} // namespace

// Works in two passes: first each filter is resolved to column indexes, an operator and, for
// numeric filters, a parsed number; then the columns those filters read get their place in the row
// text. After that, testing a row needs no name lookup.
juxDbRowFilter::juxDbRowFilter(const std::vector<juxFilterColumn>& filters,
                               const std::vector<juxColumnRecord>& columns) {
    for (const auto& column : columns) {
        m_columnNames.push_back(column.name);
    }
    for (const auto& filter : filters) {
        Compiled compiled;
        // Points into the caller's vector rather than at a copy. BuildIndexCondition reads the
        // operator text through it, so the filters must stay alive and unmoved until then.
        compiled.source = &filter;
        compiled.column = FindColumn(columns, filter.column);
        // A filter on an unknown column is still compiled, with a negative column that Holds and
        // BuildIndexCondition skip. Its name is reported once, however many filters use it and in
        // whatever letter case.
        if (compiled.column < 0) {
            const bool known = std::any_of(m_missing.begin(), m_missing.end(), [&](const juxString& name) {
                return name.EqualsNoCase(filter.column);
            });
            if (!known) {
                m_missing.push_back(filter.column);
            }
        }
        const juxString& op = filter.op;
        if (op == u"=") {
            compiled.op = Operator::Equal;
        } else if (op == u"<>") {
            compiled.op = Operator::NotEqual;
        } else if (op == u">") {
            compiled.op = Operator::Greater;
        } else if (op == u">=") {
            compiled.op = Operator::GreaterOrEqual;
        } else if (op == u"<") {
            compiled.op = Operator::Less;
        } else if (op == u"<=") {
            compiled.op = Operator::LessOrEqual;
        } else if (op.EqualsNoCase(u"startsWith")) {
            compiled.op = Operator::StartsWith;
        } else if (op.EqualsNoCase(u"endsWith")) {
            compiled.op = Operator::EndsWith;
        } else if (op.EqualsNoCase(u"contains")) {
            compiled.op = Operator::Contains;
        } else if (op == u"%") {
            compiled.op = Operator::Prefix;
        }
        const bool ordering = compiled.op == Operator::Greater || compiled.op == Operator::GreaterOrEqual ||
                              compiled.op == Operator::Less || compiled.op == Operator::LessOrEqual;
        compiled.value = filter.value;
        if (filter.numeric) {
            // The value is tried as a column name before it is tried as a number, so with a column
            // named "100" the value "100" means that column.
            const int other = FindColumn(columns, filter.value);
            int64_t number = 0;
            if (other >= 0) {
                compiled.other = other;
                // Only the four ordering operators compare two columns as numbers; "=" and "<>"
                // between columns still compare their texts.
                compiled.byNumber = ordering;
            } else if (juxDbGroupTotals::ParseHundredths(filter.value, number)) {
                // "=" and "<>" keep comparing the number's text; a value that is neither a column nor
                // a number is compared as text, as the SQL back-ends quote it.
                compiled.byNumber = ordering;
                compiled.number = number;
            }
        }
        m_compiled.push_back(compiled);
    }
    // Each column starts where the widths before it end, a negative width counting as zero: widths
    // 10, -1 and 5 give offsets 0, 10 and 10. ScanValues adds up widths the same way, and the two
    // must stay in step.
    std::vector<size_t> offsets(columns.size());
    size_t offset = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        offsets[i] = offset;
        offset += static_cast<size_t>(std::max(columns[i].width, 0));
    }
    // Adds a column's place once, even if several filters use it. A negative index, as a filter
    // without a second column has, is ignored.
    const auto read = [&](int column) {
        if (column < 0 || std::any_of(m_places.begin(), m_places.end(),
                                      [&](const Place& place) { return place.index == static_cast<size_t>(column); })) {
            return;
        }
        const auto index = static_cast<size_t>(column);
        m_places.push_back({index, offsets[index], static_cast<size_t>(std::max(columns[index].width, 0))});
    };
    // Places come in order of first use: a filter on column 3 followed by one comparing column 1
    // with column 3 gives 3, 1. An unresolved filter adds neither of its columns.
    for (const Compiled& compiled : m_compiled) {
        if (compiled.column >= 0) {
            read(compiled.column);
            read(compiled.other);
        }
    }
}

bool juxDbRowFilter::Compare(Operator op, const juxString& row, const juxString& value) {
    switch (op) {
    case Operator::Equal:
        return row.EqualsNoCase(value);
    case Operator::NotEqual:
        return !row.EqualsNoCase(value);
    case Operator::Greater:
        return row.CompareNoCase(value) > 0;
    case Operator::GreaterOrEqual:
        return row.CompareNoCase(value) >= 0;
    case Operator::Less:
        return row.CompareNoCase(value) < 0;
    case Operator::LessOrEqual:
        return row.CompareNoCase(value) <= 0;
    // The three text tests never hold for an empty value or one longer than the row value.
    case Operator::StartsWith:
        return row.StartsWith(value, 0);
    case Operator::EndsWith:
        return row.EndsWith(value, 0);
    case Operator::Contains:
        return row.Contains(value, 0);
    case Operator::Prefix:
        // Unlike the three tests above, this one holds for an empty value, since an empty prefix
        // equals an empty prefix. Row "Abc" passes for "ab"; row "a" fails on length.
        return value.GetLength() <= row.GetLength() && row.Left(value.GetLength()).EqualsNoCase(value);
    case Operator::Other:
        return true;
    }
    return true;
}

bool juxDbRowFilter::CompareNumbers(Operator op, int64_t row, int64_t value) {
    switch (op) {
    case Operator::Greater:
        return row > value;
    case Operator::GreaterOrEqual:
        return row >= value;
    case Operator::Less:
        return row < value;
    case Operator::LessOrEqual:
        return row <= value;
    // Not reached through Passes, because byNumber is set for the four ordering operators only.
    default:
        return true;
    }
}

bool juxDbRowFilter::Passes(const Compiled& filter, const juxString& row, const juxString& value) {
    if (filter.byNumber) {
        int64_t rowNumber = 0;
        // A constant was parsed once in the constructor; only a column's value has to be parsed
        // again for each row.
        int64_t other = filter.number;
        juxDbGroupTotals::ParseHundredths(row, rowNumber);
        if (filter.other != -2) {
            juxDbGroupTotals::ParseHundredths(value, other);
        }
        return CompareNumbers(filter.op, rowNumber, other);
    }
    return Compare(filter.op, row, value);
}

// Filters are joined by "and", and the first that fails ends the test. The values are indexed by
// column position, as ScanValues and ScanFilterValues fill them. With no filters every row passes.
bool juxDbRowFilter::Holds(const std::vector<juxString>& values) const {
    static const juxString empty;
    for (const auto& filter : m_compiled) {
        if (filter.column < 0 || static_cast<size_t>(filter.column) >= values.size()) {
            continue;
        }
        const juxString* value = &filter.value;
        if (filter.other != -2) {
            // A second column beyond the end of the values compares as empty text, whereas a
            // filter whose own column is beyond it is skipped.
            value = static_cast<size_t>(filter.other) < values.size() ? &values[static_cast<size_t>(filter.other)]
                                                                      : &empty;
        }
        if (!Passes(filter, values[static_cast<size_t>(filter.column)], *value)) {
            return false;
        }
    }
    return true;
}

std::vector<int> juxDbRowFilter::GetFilterColumns() const {
    std::vector<int> columns;
    for (const Place& place : m_places) {
        columns.push_back(static_cast<int>(place.index));
    }
    return columns;
}

bool juxDbRowFilter::ComparesColumns() const {
    return std::any_of(m_compiled.begin(), m_compiled.end(),
                       [](const Compiled& filter) { return filter.column >= 0 && filter.other != -2; });
}

// Tests one value against just the filters that compare this column with a constant; all others
// count as held. False therefore rules out every row with that value, but true does not yet mean
// that such a row passes Holds.
bool juxDbRowFilter::HoldsForValue(int column, const juxString& value) const {
    return std::all_of(m_compiled.begin(), m_compiled.end(), [&](const Compiled& filter) {
        return filter.column != column || filter.other != -2 || Passes(filter, value, filter.value);
    });
}

// True when there are no filters or none names a known column. One resolved filter makes it false,
// even if its operator lets everything through.
bool juxDbRowFilter::HoldsForEveryRow() const {
    return std::all_of(m_compiled.begin(), m_compiled.end(),
                       [](const Compiled& filter) { return filter.column < 0; });
}

// Filters the index can't answer are left out, which only widens the condition: it may select rows
// that Holds rejects, so Holds still has to decide on them.
bool juxDbRowFilter::BuildIndexCondition(juxString& condition) const {
    condition = juxString();
    std::vector<juxFilterColumn> exact;
    for (const auto& filter : m_compiled) {
        const bool comparable = filter.op == Operator::Equal || filter.op == Operator::NotEqual ||
                                filter.op == Operator::Greater || filter.op == Operator::GreaterOrEqual ||
                                filter.op == Operator::Less || filter.op == Operator::LessOrEqual;
        // A column-to-column filter stays out: two rows' units above U+D800 could meet as equal there.
        // A numeric ordering stays out too: the index orders text.
        if (filter.column < 0 || filter.other != -2 || filter.byNumber || !comparable) {
            continue;
        }
        // The index holds lower-case values, and comparing ignoring case is comparing lower cases.
        juxString value(filter.value);
        value.MakeLower();
        if (!SafeForIndex(value)) {
            continue;
        }
        // Takes the column's own spelling from the column list, not the one in the filter.
        exact.emplace_back(m_columnNames[static_cast<size_t>(filter.column)], filter.source->op, value, 0);
    }
    return BuildWhereClause(exact, 0, u"SQLITE", condition);
}

void juxDbRowFilter::ScanValue(const std::u16string& data, size_t offset, size_t width, juxString& value,
                               bool lowerCase) {
    // A row text shorter than its columns gives empty values for the missing ones; without this
    // check substr would throw for an offset past the end. A column cut off partway keeps the
    // characters it has.
    if (offset >= data.size()) {
        value = juxString();
        return;
    }
    std::u16string_view chars = std::u16string_view(data).substr(offset, width);
    // The value ends at the first zero character, so whatever follows it within the column's width
    // is dropped before trimming.
    chars = chars.substr(0, chars.find(u'\0'));
    value = juxString(chars);
    value.Trim();
    if (lowerCase) {
        value.MakeLower();
    }
}

void juxDbRowFilter::ScanValues(const std::u16string& data, const std::vector<juxColumnRecord>& columns,
                                std::vector<juxString>& values, bool lowerCase) {
    values.resize(columns.size());
    size_t offset = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const size_t width = static_cast<size_t>(std::max(columns[i].width, 0));
        ScanValue(data, offset, width, values[i], lowerCase);
        offset += width;
    }
}

// Fills only the columns the filters read, which is all Holds looks at. The other elements keep
// what they held before, so a reused vector may carry values of an earlier row there.
void juxDbRowFilter::ScanFilterValues(const std::u16string& data, std::vector<juxString>& values) const {
    values.resize(m_columnNames.size());
    for (const Place& place : m_places) {
        ScanValue(data, place.offset, place.width, values[place.index]);
    }
}
