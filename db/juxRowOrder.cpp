// The sort order shared by the recordsets that keep their rows in local files.
#include "db/juxRowOrder.h"

#include <algorithm>

void juxRowOrder::Add(const juxString& key, int64_t row) {
    Add(juxString(key), row);
}

void juxRowOrder::Add(juxString&& key, int64_t row) {
    const double number = m_keys == Keys::Numeric ? key.ToDouble() : 0.0;
    // CompareNoCase compares the units folded to lower case, then the lengths: the same order as the
    // texts folded once and compared unit by unit.
    if (m_keys == Keys::Text) {
        key.MakeLower();
    }
    m_items.push_back({std::move(key), number, row});
}

std::vector<int64_t> juxRowOrder::Ascending() const {
    std::vector<const Item*> items;
    items.reserve(m_items.size());
    for (const Item& item : m_items) {
        items.push_back(&item);
    }
    // Equal keys by row number: the order of a stable sort of the rows in their present order,
    // whatever order they were added in (the merge sort compares the fewest times).
    if (m_keys == Keys::Numeric) {
        std::stable_sort(items.begin(), items.end(), [](const Item* a, const Item* b) {
            return a->number < b->number || (!(b->number < a->number) && a->row < b->row);
        });
    } else {
        std::stable_sort(items.begin(), items.end(), [](const Item* a, const Item* b) {
            const int compared = a->key.Str().compare(b->key.Str());
            return compared < 0 || (compared == 0 && a->row < b->row);
        });
    }
    std::vector<int64_t> rows;
    rows.reserve(items.size());
    for (const Item* item : items) {
        rows.push_back(item->row);
    }
    return rows;
}
