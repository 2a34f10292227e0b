/*
 * Reads a UPC-E number, expands it to eleven UPC-A digits and compresses these again, so that
 * different spellings of one number give the same bars. The check digit is computed from the
 * expanded number and compared with the one given, if any. Number system and check digit are not
 * drawn as digits: together they choose the set, A or B, of each of the six drawn digits.
 */
#include "output/labels/EncodeUpcE.h"

#include "output/labels/BarString.h"
#include "output/labels/EanUpcTables.h"

#include <algorithm>

namespace {

// Margin 9, then the start guard bar, space, bar.
constexpr const char* kStart = "9a1a";
// The end guard: space, bar, space, bar, space, bar.
constexpr const char* kEnd = "1a1a1a";

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

bool AllZero(std::string_view text) {
    return text.find_first_not_of('0') == std::string_view::npos;
}

// The four widths (space, bar, space, bar) of a digit: its runs in set A, or the same reversed for
// set B.
std::string DigitWidths(char digit, char parity) {
    std::string widths;
    const char* modules = kEanUpcSetA[digit - '0'];
    for (const char* run = modules; *run != '\0';) {
        const char* end = run;
        // Stops at the terminator too, because *run is never zero here. The digit 0 has runs of 3,
        // 2, 1 and 1 modules, giving "3211" in set A and "1123" in set B.
        while (*end == *run) {
            ++end;
        }
        widths += static_cast<char>('0' + (end - run));
        run = end;
    }
    if (parity == '-') {
        std::reverse(widths.begin(), widths.end());
    }
    return widths;
}

} // namespace

int EanUpcCheckDigit(const char* digits) {
    const std::string_view text(digits);
    return EanUpcCheckDigitOf(text.substr(0, text.find(' ')));
}

bool VerifyUpcE(std::string_view mainPart, UpcEParts& parts) {
    if (mainPart.size() < 6 || mainPart.size() > 8 || !AllDigits(mainPart)) {
        return false;
    }
    const bool startsWithSystem = mainPart[0] == '0' || mainPart[0] == '1';
    // Drops values of an earlier call; number system 0 and "no check digit" stay in force unless a
    // case below sets them.
    parts = UpcEParts{};
    switch (mainPart.size()) {
    case 6:
        parts.digits = mainPart;
        return true;
    case 7:
        // Seven digits can be read two ways, and the first digit decides: "0123456" is number
        // system 0 with "123456", while "2345678" is "234567" with check digit 8.
        if (startsWithSystem) {
            parts.numberSystem = mainPart[0];
            parts.digits = mainPart.substr(1);
        } else {
            parts.digits = mainPart.substr(0, 6);
            parts.checkDigit = mainPart[6];
        }
        return true;
    default:
        if (!startsWithSystem) {
            return false;
        }
        parts.numberSystem = mainPart[0];
        parts.digits = mainPart.substr(1, 6);
        parts.checkDigit = mainPart[7];
        return true;
    }
}

std::string ExpandUpcE(char numberSystem, std::string_view d) {
    std::string upcA(1, numberSystem);
    // The last digit tells where the zeros were taken out. With number system 0, "123450" gives
    // 01200000345 and "123456" gives 01234500006. The digits must be six.
    switch (d[5]) {
    case '0':
    case '1':
    case '2':
        upcA += {d[0], d[1], d[5], '0', '0', '0', '0', d[2], d[3], d[4]};
        break;
    case '3':
        upcA += {d[0], d[1], d[2], '0', '0', '0', '0', '0', d[3], d[4]};
        break;
    case '4':
        upcA += {d[0], d[1], d[2], d[3], '0', '0', '0', '0', '0', d[4]};
        break;
    default:
        upcA += {d[0], d[1], d[2], d[3], d[4], '0', '0', '0', '0', d[5]};
        break;
    }
    return upcA;
}

bool CompressUpcA(std::string_view t, std::string& upcE) {
    if (t.size() != 11 || !AllDigits(t) || (t[0] != '0' && t[0] != '1')) {
        return false;
    }
    std::string digits;
    // The order of the tests makes the form canonical, since a number can fit several layouts.
    // "121343" expands to 01210000034, which fits the first two tests; the first wins and gives
    // "120341".
    if (t[3] <= '2' && AllZero(t.substr(4, 4))) {
        digits = {t[1], t[2], t[8], t[9], t[10], t[3]};
    } else if (AllZero(t.substr(4, 5))) {
        digits = {t[1], t[2], t[3], t[9], t[10], '3'};
    } else if (AllZero(t.substr(5, 5))) {
        digits = {t[1], t[2], t[3], t[4], t[10], '4'};
    } else if (t[5] != '0' && AllZero(t.substr(6, 4)) && t[10] >= '5') {
        digits = {t[1], t[2], t[3], t[4], t[5], t[10]};
    } else {
        return false;
    }
    upcE = t[0] + digits + static_cast<char>('0' + EanUpcCheckDigitOf(t));
    return true;
}

int EncodeUpcE(const char* text, juxString& barString) {
    if (text == nullptr) {
        return 0;
    }
    const std::string_view input(text);
    const size_t blank = input.find(' ');
    if (blank != std::string_view::npos) {
        // A blank at the very end counts as an add-on of length 0 and is refused.
        const size_t addOnLength = input.size() - blank - 1;
        if (addOnLength != 2 && addOnLength != 5) {
            return 0;
        }
    }
    UpcEParts parts;
    if (!VerifyUpcE(input.substr(0, blank), parts)) {
        return 0;
    }
    const std::string upcA = ExpandUpcE(parts.numberSystem, parts.digits);
    std::string canonical;
    if (!CompressUpcA(upcA, canonical)) {
        return 0;
    }
    const char checkDigit = canonical[7];
    // The zero here is the null character, not the digit '0', so a given check digit of 0 is still
    // compared.
    if (parts.checkDigit != 0 && parts.checkDigit != checkDigit) {
        return 0;
    }

    // For "123456" the canonical form is "01234565", so row 0 and column 5 are used.
    const char* parity = kUpcEParityPatterns[canonical[0] - '0'][checkDigit - '0'];
    std::string bars = kStart;
    for (int i = 0; i < 6; ++i) {
        bars += DigitWidths(canonical[1 + i], parity[i]);
    }
    bars += kEnd;
    return StoreBarString(bars, barString);
}
