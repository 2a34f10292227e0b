// Case-blind keyed lists: the storage of juxDictionary.
#include "core/juxHashMap.h"

bool juxHashMap::Put(const juxString& key, const std::vector<juxString>& texts) {
    if (texts.empty()) {
        return false;
    }
    // Erase first so that the key keeps the spelling of its latest Put.
    m_entries.erase(key);
    m_entries.emplace(key, texts);
    return true;
}

bool juxHashMap::Get(const juxString& key, std::vector<juxString>& out) const {
    out.clear();
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        return false;
    }
    out = found->second;
    return !out.empty();
}

bool juxHashMap::Contains(const juxString& key) const {
    return m_entries.contains(key);
}

int juxHashMap::GetCount() const {
    return static_cast<int>(m_entries.size());
}

void juxHashMap::Clear() {
    m_entries.clear();
}
