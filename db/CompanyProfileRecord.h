// The company profile as receipts, invoices and report headings print it: fixed-width UTF-16 fields,
// each ending at its first NUL, between two copies of a marker text. GetCompanyProfile
// (db/juxCompanyProfile.h) fills it; callers keep it on their stack. A field holds at most its width
// less two characters (kLongest), so a copied field always keeps a NUL after its text.
#pragma once

#include "core/juxString.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

struct CompanyProfileRecord {
    char16_t marker[100];
    char16_t companyName[100];
    char16_t address[100];
    // The line with city, state and ZIP code.
    char16_t address2[100];
    char16_t city[100];
    char16_t state[50];
    char16_t zipCode[50];
    char16_t telephone[50];
    char16_t fax[50];
    char16_t email[100];
    char16_t webSite[250];
    char16_t closingMarker[100];
};

// The longest text a field of that width holds: 98, 48 or 248 characters.
template <size_t Width> constexpr size_t CompanyProfileLongest(const char16_t (&)[Width]) {
    return Width - 2;
}

// The field's text, up to its first NUL (or its whole width when it has none).
template <size_t Width> juxString GetProfileText(const char16_t (&field)[Width]) {
    const std::u16string_view chars(field, Width);
    return juxString(chars.substr(0, std::min(chars.find(u'\0'), Width)));
}

// The text cut to the field's longest length (never inside a surrogate pair), then NULs to its end.
template <size_t Width> void SetProfileText(char16_t (&field)[Width], const juxString& text) {
    const size_t kept = juxString::CutLength(text.View(), Width - 2);
    std::fill(field, field + Width, u'\0');
    std::copy_n(text.View().begin(), kept, field);
}
