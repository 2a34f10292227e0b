// Masking a card number for display.
#include "sales/payments/entry/ObfuscateCardNumber.h"

#include <cwctype>
#include <string>

// Scans from the end so that the characters to keep are met first: "1234-5678" becomes
// "XXXX-5678".
void ObfuscateCardNumber(juxString& cardNumber) {
    std::u16string text = cardNumber.Str();
    int kept = 0;
    for (size_t index = text.size(); index-- > 0;) {
        const auto unit = static_cast<wint_t>(text[index]);
        // Separators are skipped without using up one of the four kept places.
        if (std::iswalnum(unit) == 0) {
            continue;
        }
        if (kept < 4) {
            ++kept;
        } else {
            text[index] = u'X';
        }
    }
    cardNumber = juxString(text);
}
