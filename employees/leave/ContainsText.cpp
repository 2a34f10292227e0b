#include "employees/leave/ContainsText.h"

#include <algorithm>

bool ContainsText(const std::vector<juxString>& texts, const juxString& text) {
    return std::any_of(texts.begin(), texts.end(),
                       [&text](const juxString& element) { return element.CompareNoCase(text) == 0; });
}
