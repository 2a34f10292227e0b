// The keyed storage under the dictionaries: an ordered map from a key to a list of texts, with keys
// compared without regard to case ("Name" and "NAME" are one key, as are "é" and "É").
//
// Each key holds the list exactly as it was put: a text that itself contains the list separator of the
// older joined form ("~|~") comes back whole. Nothing here is persisted.
#pragma once

#include "core/juxString.h"

#include <map>
#include <vector>

class juxHashMap {
  public:
    juxHashMap() = default;
    virtual ~juxHashMap() = default;

    // Stores the list under the key, replacing what the key held. An empty list stores nothing and
    // answers false.
    bool Put(const juxString& key, const std::vector<juxString>& texts);
    // Copies the key's list into out (emptied first); false when the key is missing.
    bool Get(const juxString& key, std::vector<juxString>& out) const;
    bool Contains(const juxString& key) const;
    int GetCount() const;
    void Clear();

  private:
    struct NoCaseLess {
        bool operator()(const juxString& a, const juxString& b) const { return a.CompareNoCase(b) < 0; }
    };
    std::map<juxString, std::vector<juxString>, NoCaseLess> m_entries;
};
