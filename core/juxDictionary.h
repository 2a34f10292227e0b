// The key-to-text store that screens, grids, reports and the databases use for small lookups (column
// names to values, labels to texts). Keys are matched without regard to case; an empty key is never
// stored. NormalizeKey builds the label keys of the language dictionary.
#pragma once

#include "core/juxHashMap.h"
#include "core/juxString.h"

class juxDictionary {
  public:
    juxDictionary() = default;
    virtual ~juxDictionary() = default;

    // Stores value under key, replacing an earlier value; an empty key changes nothing.
    void Set(const juxString& key, const juxString& value);
    // The key's value; the empty text for an empty or missing key.
    juxString Get(const juxString& key) const;
    // False for an empty key.
    bool Contains(const juxString& key) const;
    int GetCount() const;
    void Clear();

    // The lookup key of a screen label: ASCII letters, digits and the characters
    // ` ! @ # $ % * ( ) { } [ ] / \ < > ? : ; | _ - + = . , ~ are kept; every run of other characters
    // (blanks, "&", "^", quotes, letters outside ASCII ...) becomes one blank; blanks are trimmed at both
    // ends, and then one trailing ":" is removed. "Save & Close" gives "Save Close".
    static juxString NormalizeKey(const juxString& label);

  private:
    juxHashMap m_map;
};
