// The one-text-per-key dictionary over juxHashMap, and the label key normalisation.
#include "core/juxDictionary.h"

#include <string_view>
#include <vector>

namespace {

bool IsKeptInKey(char16_t ch) {
    if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9')) {
        return true;
    }
    constexpr std::u16string_view kept = u"`!@#$%*(){}[]/\\<>?:;|_-+=.,~";
    return kept.find(ch) != std::u16string_view::npos;
}

} // namespace

void juxDictionary::Set(const juxString& key, const juxString& value) {
    if (key.IsEmpty()) {
        return;
    }
    m_map.Put(key, {value});
}

juxString juxDictionary::Get(const juxString& key) const {
    std::vector<juxString> texts;
    if (key.IsEmpty() || !m_map.Get(key, texts)) {
        return juxString();
    }
    return texts.front();
}

bool juxDictionary::Contains(const juxString& key) const {
    return !key.IsEmpty() && m_map.Contains(key);
}

int juxDictionary::GetCount() const {
    return m_map.GetCount();
}

void juxDictionary::Clear() {
    m_map.Clear();
}

juxString juxDictionary::NormalizeKey(const juxString& label) {
    std::u16string key;
    bool inRun = false;
    for (const char16_t ch : label.View()) {
        if (IsKeptInKey(ch)) {
            key.push_back(ch);
            inRun = false;
        } else if (!inRun) {
            key.push_back(u' ');
            inRun = true;
        }
    }
    juxString result(key);
    result.Trim();
    // Trimmed before the colon goes, so "Name :" keeps its blank: stored keys depend on this order.
    if (result.EndsWith(u":", 1)) {
        result.DeleteAt(result.GetLength() - 1);
    }
    return result;
}
