// What the two company profile screens share: the longest texts they accept, and the store of a change.
//
// The longest texts. A field of CompanyProfileRecord holds 48, 98 or
// 248 characters; the stored value is the field cipher's base64 of the UTF-8 text padded to whole
// 16-byte blocks, and the narrowest columns of the location table on the SQL back-ends hold the cipher
// text of at most 144 bytes (the 200-character columns) or 64 bytes (the 90-character columns of the
// telephone and fax). A longer text would be cut where it is stored and never decipher again, so it is
// refused before anything is written.
#pragma once

#include "core/juxString.h"
#include "db/CompanyProfileRecord.h"

#include <functional>

class juxComponent;

struct CompanyProfileLimit {
    // The field's caption as shown, with its colon.
    const char16_t* caption;
    int characters;
    int utf8Bytes;
};

inline constexpr CompanyProfileLimit kTelephoneLimit{u"Telephone:", 48, 64};
inline constexpr CompanyProfileLimit kFaxLimit{u"Fax:", 48, 64};
inline constexpr CompanyProfileLimit kEmailLimit{u"Email Address:", 98, 144};
inline constexpr CompanyProfileLimit kCompanyNameLimit{u"Company Name:", 98, 144};
inline constexpr CompanyProfileLimit kAddressLimit{u"Address:", 98, 144};
inline constexpr CompanyProfileLimit kAddress2Limit{u"City, State, ZIP:", 98, 144};
inline constexpr CompanyProfileLimit kWebSiteLimit{u"Web Site:", 248, 144};

// True when the text fits. Else the warning "<caption without its colon> is too long." titled "Invalid
// entry", owned by the component's window, and false.
bool FitsCompanyProfileLimit(juxComponent& owner, const CompanyProfileLimit& limit, const juxString& text);

// The profile read afresh (GetCompanyProfile), changed by change, and stored (SaveCompanyProfile) in
// the application database. True when stored; else the warning "Database error" / "Error saving the
// information to the database", owned by the component's window, and false.
bool StoreCompanyProfileChange(juxComponent& owner, const std::function<void(CompanyProfileRecord&)>& change);
