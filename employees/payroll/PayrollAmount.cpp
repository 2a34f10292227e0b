// The payroll amount rule and reader.
#include "employees/payroll/PayrollAmount.h"

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

bool IsPayrollAmount(const juxString& text) {
    const juxString amount = text.Trimmed();
    const int length = amount.GetLength();
    int i = 0;
    if (i < length && amount.GetAt(i) == u'-') {
        ++i;
    }
    // The whole part: a first group of one to three digits when commas follow, any run of digits when
    // none does.
    int groupDigits = 0;
    bool commas = false;
    int wholeDigits = 0;
    for (; i < length; ++i) {
        const char16_t c = amount.GetAt(i);
        if (IsDigit(c)) {
            ++groupDigits;
            ++wholeDigits;
        } else if (c == u',') {
            if (groupDigits == 0 || (commas ? groupDigits != 3 : groupDigits > 3)) {
                return false;
            }
            commas = true;
            groupDigits = 0;
        } else {
            break;
        }
    }
    if (wholeDigits == 0 || (commas && groupDigits != 3)) {
        return false;
    }
    if (i == length) {
        return true;
    }
    if (amount.GetAt(i) != u'.' || i + 1 == length) {
        return false;
    }
    for (++i; i < length; ++i) {
        if (!IsDigit(amount.GetAt(i))) {
            return false;
        }
    }
    return true;
}

double PayrollAmountValue(const juxString& text) {
    juxString plain;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        const char16_t c = text.GetAt(i);
        if (c == u',' && i > 0 && i + 1 < length && IsDigit(text.GetAt(i - 1)) &&
            IsDigit(text.GetAt(i + 1))) {
            continue;
        }
        plain += c;
    }
    return plain.ToDouble();
}
