// The one way a bank category comes to be: a row of table categories of type "BANK" from a name the user
// types. The deposit and debit dialogs and the account register call it; the caller shows the new
// category among its choices.
#pragma once

#include "core/juxString.h"

class juxComponent;

inline constexpr const char16_t* kCategoriesTable = u"categories";
inline constexpr const char16_t* kBankCategoryType = u"BANK";

// Asks for the name ("Please enter the new transaction category:") over the parent. A name that an
// active BANK category carries already is refused with "Category already exists, please select it from
// the drop down list!"; otherwise a row is stored at once with the next number of "IDENTITYCATEGORYNO",
// the name exactly as typed (an empty one too), an empty description and white on black icon colours.
// True with the name and the number as text after a stored row; false when the user cancelled, when the
// name was refused, and when the row could not be added or stored ("Error adding a new record to the
// database" titled "Error"); name and number are then unchanged.
bool AddBankCategory(juxComponent* parent, juxString& name, juxString& number);
