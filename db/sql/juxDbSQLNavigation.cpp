// The SQL database object's recordset navigation, bookmarks, counts, finding, selection and sort.
#include "db/sql/juxDbSQL.h"

#include "core/juxDateTime.h"
#include "core/juxLog.h"
#include "db/juxFilterColumn.h"
#include "db/sql/SqlStatementText.h"
#include "db/sql/juxDbSQLParts.h"

#include <algorithm>
#include <numeric>
#include <utility>

using namespace juxDbSQLParts;

// ---- Navigation, bookmarks, counts ---------------------------------------------------------------------

int juxDbSQL::RecordsetMoveFirst(uint32_t id) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr || recordset->rowCount <= 0) {
        return 0;
    }
    recordset->currentRow = 0;
    return 1;
}

int juxDbSQL::RecordsetMoveNext(uint32_t id) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr || recordset->rowCount <= 0 ||
        recordset->currentRow >= recordset->rowCount - 1) {
        return 0;
    }
    ++recordset->currentRow;
    return 1;
}

int juxDbSQL::RecordsetMovePrev(uint32_t id) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr || recordset->rowCount <= 0 || recordset->currentRow <= 0) {
        return 0;
    }
    --recordset->currentRow;
    return 1;
}

int juxDbSQL::RecordsetMoveLast(uint32_t id) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr || recordset->rowCount <= 0 ||
        recordset->currentRow >= recordset->rowCount - 1) {
        return 0;
    }
    recordset->currentRow = recordset->rowCount - 1;
    return 1;
}

int juxDbSQL::RecordsetCanBookmark(uint32_t id) {
    return FindConnected(id) != nullptr ? 1 : 0;
}

int juxDbSQL::RecordsetGetBookmark(uint32_t id, int64_t& bookmark) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!HasCurrentRow(*recordset)) {
        recordset->currentRow = 0;
        return 0;
    }
    bookmark = recordset->currentRow;
    return 1;
}

int juxDbSQL::RecordsetSetBookmark(uint32_t id, int64_t bookmark) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr || !IsVisibleRow(*recordset, bookmark)) {
        return 0;
    }
    recordset->currentRow = bookmark;
    return 1;
}

int juxDbSQL::RecordsetGetRowCount(uint32_t id, int64_t& count) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    count = recordset->rowCount;
    return 1;
}

int juxDbSQL::RecordsetGetSelectedRowCount(uint32_t id, int64_t& count) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    count = recordset->selectedRowCount;
    return 1;
}

int juxDbSQL::RecordsetGetFilteredCount(uint32_t id, int64_t& count) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    count = recordset->filteredRowCount;
    return 1;
}

int juxDbSQL::RecordsetFindRow(uint32_t id, const juxString& column, const juxString& value) {
    if (!m_connected) {
        m_lastErrorText = kNoConnection;
        return 0;
    }
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    const ColumnPlace place = FindColumnPlace(*recordset, column);
    if (place.index < 0) {
        return RecordsetFail(*recordset, u"RecordsetFindRow", u"Invalid column name: " + column);
    }
    // The SQL recordset drops its index at any write to its rows: no change mark is needed.
    return FindRowByIndex(*recordset, place.index, 0, value,
                          [&](std::vector<std::pair<juxString, int64_t>>& entries) {
                              SqlRow row(recordset->rowLength);
                              for (int64_t n = 0; n < recordset->rowCount; ++n) {
                                  // Rows that cannot be read, or are outside the filter, are never found.
                                  if (!ReadRow(*recordset, n, row) || !row.GetFlag(SqlRow::InFilterFlag)) {
                                      continue;
                                  }
                                  juxString text = row.GetValue(place.offset, place.width);
                                  text.MakeLower();
                                  entries.emplace_back(std::move(text), n);
                              }
                          });
}

// ---- Selection -------------------------------------------------------------------------------------

int juxDbSQL::SelectOneRow(SqlRecordset& recordset, int64_t n, int select, SqlRow& row, bool& failed) {
    failed = false;
    if (!ReadRow(recordset, n, row)) {
        failed = true;
        return 0;
    }
    const bool on = select != 0;
    if (row.GetFlag(SqlRow::SelectedFlag) == on) {
        return 0;
    }
    row.SetFlag(SqlRow::SelectedFlag, on);
    if (!WriteRow(recordset, n, row)) {
        failed = true;
        return 0;
    }
    recordset.selectedRowCount += on ? 1 : -1;
    return 1;
}

int juxDbSQL::RecordsetSelectRow(uint32_t id, int64_t row, int select) {
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetSelectRow", kInvalidRow);
    }
    SqlRow buffer(recordset->rowLength);
    bool failed = false;
    return SelectOneRow(*recordset, row, select, buffer, failed);
}

int juxDbSQL::RecordsetSelectRowsRange(uint32_t id, int64_t first, int64_t last, int select) {
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (first > last) {
        return RecordsetFail(*recordset, u"RecordsetSelectRowsRange",
                             u"starting row is greater than the ending row!");
    }
    if (!IsVisibleRow(*recordset, first)) {
        return RecordsetFail(*recordset, u"RecordsetSelectRowsRange", u"Invalid start row for the range!");
    }
    if (!IsVisibleRow(*recordset, last)) {
        return RecordsetFail(*recordset, u"RecordsetSelectRowsRange", u"Invalid end row for the range!");
    }
    int result = 1;
    SqlRow row(recordset->rowLength);
    for (int64_t n = first; n <= last; ++n) {
        bool failed = false;
        if (SelectOneRow(*recordset, n, select, row, failed) == 0 && !failed) {
            result = 0;
        }
    }
    return result;
}

int juxDbSQL::RecordsetSelectAllRows(uint32_t id, int select) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (recordset->rowCount <= 0) {
        return 1;
    }
    return RecordsetSelectRowsRange(id, 0, recordset->rowCount - 1, select);
}

int juxDbSQL::RecordsetIsRowSelected(uint32_t id, int64_t row) {
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetIsRowSelected", u"Invalid row!");
    }
    SqlRow buffer(recordset->rowLength);
    if (!ReadRow(*recordset, row, buffer)) {
        return 0;
    }
    return buffer.GetFlag(SqlRow::SelectedFlag) ? 1 : 0;
}

// ---- Sort --------------------------------------------------------------------------------------------

namespace {

// A row's key for the sort: where its folded characters lie in SortKeys' buffer, or its number.
struct SortItem {
    size_t start = 0;
    size_t length = 0;
    double number = 0.0;
    int64_t row = 0;
};

// The keys of one sort, each folded to lower case once, in one buffer. Less gives the order of
// SortKeyLess on the keys padded with blanks to the column's width: a key that is the beginning of
// another goes on with blanks, so what decides is the longer one's first character that is not a
// blank (below a blank, as a tab is, it comes first).
class SortKeys {
  public:
    explicit SortKeys(int width) : m_width(static_cast<size_t>(std::max(width, 0))) {}

    SortItem Add(std::u16string_view key, bool numeric, int64_t row) {
        SortItem item;
        item.row = row;
        if (numeric) {
            // Blanks after a number do not change it: the padded key's number is the key's.
            item.number = juxString(key).ToDouble();
            return item;
        }
        item.start = m_folded.size();
        item.length = key.size();
        for (const char16_t unit : key) {
            m_folded.push_back(juxString::ToLowerChar(unit));
        }
        return item;
    }

    bool Less(const SortItem& a, const SortItem& b) const {
        const std::u16string_view x(m_folded.data() + a.start, a.length);
        const std::u16string_view y(m_folded.data() + b.start, b.length);
        const int order =
            std::char_traits<char16_t>::compare(x.data(), y.data(), std::min(x.size(), y.size()));
        if (order != 0) {
            return order < 0;
        }
        return x.size() <= y.size() ? PaddedOrder(x, y) < 0 : PaddedOrder(y, x) > 0;
    }

  private:
    // shorter is the beginning of longer: the order of the two padded.
    int PaddedOrder(std::u16string_view shorter, std::u16string_view longer) const {
        const size_t padded = std::max(shorter.size(), m_width);
        for (size_t i = shorter.size(); i < longer.size(); ++i) {
            if (i >= padded) {
                return -1;
            }
            if (longer[i] != u' ') {
                return u' ' < longer[i] ? -1 : 1;
            }
        }
        // Both go on with blanks to the same width.
        return 0;
    }

    size_t m_width;
    std::u16string m_folded;
};

} // namespace

bool juxDbSQL::SortKeyLess(const juxString& a, const juxString& b, int numeric) {
    if (numeric != 0) {
        return a.ToDouble() < b.ToDouble();
    }
    const int order = a.CompareNoCase(b);
    return order < 0 || (order == 0 && a.GetLength() < b.GetLength());
}

int juxDbSQL::RecordsetSort(uint32_t id, const juxString& column, int ascending, int numeric) {
    if (!m_connected) {
        m_lastErrorText = kNoConnection;
        return 0;
    }
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!recordset->sortColumn.IsEmpty() && recordset->sortColumn.EqualsNoCase(column) &&
        recordset->sortAscending == ascending) {
        return 1;
    }
    const ColumnPlace place = FindColumnPlace(*recordset, column);
    if (place.index < 0) {
        return RecordsetFail(*recordset, u"RecordsetSort", u"Invalid column name: " + column);
    }
    const int64_t rows = recordset->rowCount;
    // Each key is read once, trimmed ("!" when empty), folded to lower case and kept with the others
    // in one buffer; the order is that of the keys padded with blanks to the column's width, compared
    // ignoring case (SortKeyLess), which SortKeys gives without making the padded texts.
    SortKeys keys(place.width);
    std::vector<SortItem> items(static_cast<size_t>(rows));
    // The keys are read in the order of the rows' places in the file, so that the pages are read
    // once each, in order, whatever order earlier sorts left.
    std::vector<int64_t> byPlace(static_cast<size_t>(rows));
    std::iota(byPlace.begin(), byPlace.end(), int64_t{0});
    std::sort(byPlace.begin(), byPlace.end(), [recordset](int64_t a, int64_t b) {
        return RowPlace(*recordset, a) < RowPlace(*recordset, b);
    });
    int64_t read = 0;
    std::u16string value;
    for (const int64_t n : byPlace) {
        if (!ReadValue(*recordset, n, place, value)) {
            continue;
        }
        std::u16string_view key = Trimmed(std::u16string_view(value));
        if (key.empty()) {
            key = u"!";
        }
        items[static_cast<size_t>(n)] = keys.Add(key, numeric != 0, n);
        ++read;
    }
    // A sort that could not read every row has not sorted: it says so, keeps the order and no sort
    // state.
    if (read != rows) {
        recordset->sortColumn = juxString();
        recordset->sortAscending = 0;
        RecordsetMoveFirst(id);
        return RecordsetFail(*recordset, u"RecordsetSort", u"Some rows could not be sorted.");
    }
    if (numeric != 0) {
        std::stable_sort(items.begin(), items.end(),
                         [](const SortItem& a, const SortItem& b) { return a.number < b.number; });
    } else {
        std::stable_sort(items.begin(), items.end(),
                         [&keys](const SortItem& a, const SortItem& b) { return keys.Less(a, b); });
    }
    // The rows move by their places alone; the rows waiting for deletion stay behind them.
    MapRowPlaces(*recordset, rows + recordset->deletedRowCount);
    std::vector<int64_t> places(static_cast<size_t>(rows));
    for (int64_t j = 0; j < rows; ++j) {
        const int64_t target = ascending != 0 ? j : rows - 1 - j;
        places[static_cast<size_t>(target)] =
            recordset->rowPlaces[static_cast<size_t>(items[static_cast<size_t>(j)].row)];
    }
    std::copy(places.begin(), places.end(), recordset->rowPlaces.begin());
    recordset->findIndex.reset();
    RecordsetMoveFirst(id);
    recordset->sortColumn = column;
    recordset->sortAscending = ascending;
    return 1;
}
