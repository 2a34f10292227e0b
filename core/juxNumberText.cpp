// Number texts.
#include "core/juxNumberText.h"

namespace {

// ASCII digits only; the digits of other scripts are refused.
bool IsDigit(char16_t ch) {
    return ch >= u'0' && ch <= u'9';
}

} // namespace

bool juxIsDecimalNumber(const juxString& text) {
    const juxString trimmed = text.Trimmed();
    const std::u16string_view view = trimmed.View();
    size_t i = 0;
    if (i < view.size() && (view[i] == u'-' || view[i] == u'+')) {
        ++i;
    }
    // Tracks whether a digit was seen, because "-", "." and the empty text all pass the loop
    // without one; "5." and ".5" are accepted.
    bool digits = false;
    bool point = false;
    for (; i < view.size(); ++i) {
        if (IsDigit(view[i])) {
            digits = true;
        } else if (view[i] == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

bool juxIsWholeNumber(const juxString& text) {
    const juxString trimmed = text.Trimmed();
    const std::u16string_view view = trimmed.View();
    // Without this test the loop would run zero times and a blank text would count as a number.
    if (view.empty()) {
        return false;
    }
    for (const char16_t ch : view) {
        if (!IsDigit(ch)) {
            return false;
        }
    }
    return true;
}

juxString juxNotANumberText(const juxString& fieldName) {
    juxString name = fieldName.Trimmed();
    // Drops one colon, then the blanks before it: "Port No :" gives "Port No".
    if (name.EndsWith(u":", 1)) {
        name = name.Left(name.GetLength() - 1).Trimmed();
    }
    return name + u" must be a number.";
}
