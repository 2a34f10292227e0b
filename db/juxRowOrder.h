// The order a recordset sort gives its rows, shared by the record-file database and the recordset cache:
// keys compared as text without regard to case (juxString::CompareNoCase) or as numbers (ToDouble), and a
// stable order, so rows with equal keys keep their order. A descending sort is the ascending order
// reversed, so there rows with equal keys come in reverse order. Which text is a row's key, and moving
// the rows, is the caller's.
#pragma once

#include "core/juxString.h"

#include <cstdint>
#include <vector>

class juxRowOrder {
  public:
    enum class Keys { Text, Numeric };

    explicit juxRowOrder(Keys keys) : m_keys(keys) {}

    // The key of one row, rows added in any order: rows with equal keys keep the order of their
    // numbers. The second form takes the key's text over.
    void Add(const juxString& key, int64_t row);
    void Add(juxString&& key, int64_t row);
    int64_t GetCount() const { return static_cast<int64_t>(m_items.size()); }
    // The rows in ascending order of their keys.
    std::vector<int64_t> Ascending() const;
    // The place of the k-th row of the ascending order among count rows.
    static int64_t Place(int64_t k, int64_t count, bool ascending) { return ascending ? k : count - 1 - k; }

  private:
    struct Item {
        juxString key;
        double number = 0.0;
        int64_t row = 0;
    };
    Keys m_keys;
    std::vector<Item> m_items;
};
