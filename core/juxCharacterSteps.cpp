// Caret steps over whole characters.
#include "core/juxCharacterSteps.h"

#include <algorithm>
#include <cstddef>

namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Whether the units at index - 1 and index are the two halves of one pair.
bool SplitsAPair(std::u16string_view text, int index) {
    const auto at = static_cast<size_t>(index);
    // The order of the tests keeps both reads inside the text: index 0 and the index at the end
    // split nothing.
    return index > 0 && at < text.size() && IsHighSurrogate(text[at - 1]) && IsLowSurrogate(text[at]);
}

} // namespace

int juxCharacterStartBefore(std::u16string_view text, int index) {
    index = std::clamp(index, 0, static_cast<int>(text.size()));
    if (index == 0) {
        return 0;
    }
    --index;
    // With "a" and one pair the length is 3: from 3 the step lands on 2, between the halves, and
    // goes on to 1.
    return SplitsAPair(text, index) ? index - 1 : index;
}

int juxCharacterEndAfter(std::u16string_view text, int index) {
    const int length = static_cast<int>(text.size());
    index = std::clamp(index, 0, length);
    if (index == length) {
        return length;
    }
    ++index;
    // In the same text the step from 1 lands on 2 and goes on to 3.
    return SplitsAPair(text, index) ? index + 1 : index;
}
