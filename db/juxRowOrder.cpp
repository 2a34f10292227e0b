// The sort order shared by the recordsets that keep their rows in local files.
#include "db/juxRowOrder.h"

#include <algorithm>

void juxRowOrder::Add(const juxString& key, int64_t row) {
    m_items.push_back({key, m_keys == Keys::Numeric ? key.ToDouble() : 0.0, row});
}

std::vector<int64_t> juxRowOrder::Ascending() const {
    std::vector<const Item*> items;
    items.reserve(m_items.size());
    for (const Item& item : m_items) {
        items.push_back(&item);
    }
    if (m_keys == Keys::Numeric) {
        std::stable_sort(items.begin(), items.end(),
                         [](const Item* a, const Item* b) { return a->number < b->number; });
    } else {
        std::stable_sort(items.begin(), items.end(),
                         [](const Item* a, const Item* b) { return a->key.CompareNoCase(b->key) < 0; });
    }
    std::vector<int64_t> rows;
    rows.reserve(items.size());
    for (const Item* item : items) {
        rows.push_back(item->row);
    }
    return rows;
}
