/*
 * Looks things up in open recordsets: a recordset by id, a column's place by name, and a row by
 * its value in one column. The two later lookups keep what they worked out in the recordset
 * itself, column places by exact spelling and one sorted index for the column last searched.
 * FindRowByIndex rebuilds that index when it no longer fits, then moves the cursor to the row
 * found.
 */
#include "db/juxRecordsetInfo.h"

#include <algorithm>
#include <cstring>

juxRecordsetInfo::juxRecordsetInfo() : rowFile(std::make_unique<juxRowFile>()) {}

juxRecordsetInfo* FindRecordset(const juxRecordsetList& recordsets, uint32_t id) {
    for (const auto& recordset : recordsets) {
        if (recordset && recordset->id == id) {
            return recordset.get();
        }
    }
    return nullptr;
}

juxColumnPlace juxFindColumnPlace(juxRecordsetInfo& recordset, const juxString& name) {
    const std::u16string_view spelt = name.View();
    // Equal spellings are equal bytes: compared as such, not character by character.
    for (const auto& [known, place] : recordset.columnPlaces) {
        // A hit is returned without looking at the columns again, so remembered places hold only
        // while the columns' order and widths stay the same.
        if (known.size() == spelt.size() &&
            std::memcmp(known.data(), spelt.data(), spelt.size() * sizeof(char16_t)) == 0) {
            return place;
        }
    }
    juxColumnPlace place;
    int offset = 0;
    for (size_t i = 0; i < recordset.columns.size(); ++i) {
        if (recordset.columns[i].name.EqualsNoCase(name)) {
            place.index = static_cast<int>(i);
            place.offset = offset;
            place.width = recordset.columns[i].width;
            // Spellings of names are few; a caller that makes up new ones only rebuilds the table.
            if (recordset.columnPlaces.size() >= 4 * recordset.columns.size() + 64) {
                recordset.columnPlaces.clear();
            }
            recordset.columnPlaces.emplace_back(name.Str(), place);
            return place;
        }
        // The offset is the sum of the widths before the column: after widths 20 and 100 the third
        // starts at 120.
        offset += recordset.columns[i].width;
    }
    return place;
}

int64_t juxFindIndex::Find(const juxString& sought) const {
    juxString search = sought;
    search.MakeLower();
    // Needs entries sorted, with lower-case text. Row -1 sorts before every real row, so with
    // ("smith", 2) and ("smith", 7) the search lands on row 2, the first match.
    const auto first = std::lower_bound(entries.begin(), entries.end(), std::make_pair(search, int64_t{-1}));
    if (first != entries.end() && first->first == search) {
        return first->second;
    }
    // An empty text would otherwise count as a prefix of every value.
    if (search.IsEmpty()) {
        return -1;
    }
    // The prefix folds as StartsWith does (by upper case), which is wider than equal lower case: every
    // value is asked.
    int64_t found = -1;
    // Entries are in text order, not row order, so the whole list is walked to keep the lowest
    // matching row.
    for (const auto& [text, n] : entries) {
        if ((found < 0 || n < found) && text.StartsWith(search, 0)) {
            found = n;
        }
    }
    return found;
}

int FindRowByIndex(juxRecordsetInfo& recordset, int column, uint64_t changeMark, const juxString& value,
                   const juxFindIndexFill& fill) {
    juxFindIndex* index = recordset.findIndex.get();
    // One index is kept per recordset, so searching another column replaces it, as does a
    // different row count or change mark.
    if (index == nullptr || index->column != column || index->rowCount != recordset.rowCount ||
        index->changeMark != changeMark) {
        recordset.findIndex = std::make_unique<juxFindIndex>();
        index = recordset.findIndex.get();
        index->column = column;
        index->rowCount = recordset.rowCount;
        index->changeMark = changeMark;
        index->entries.reserve(static_cast<size_t>(std::max<int64_t>(recordset.rowCount, 0)));
        fill(index->entries);
        std::sort(index->entries.begin(), index->entries.end());
    }
    const int64_t found = index->Find(value);
    if (found < 0) {
        // On a miss the cursor stays where it was.
        return 0;
    }
    recordset.currentRow = found;
    return 1;
}
