// The names of categories (table categories) for the product pick list and the stock reports.
#pragma once

#include "core/juxString.h"

// categoryname of the active category of that identitycategoryno (compared as text, of any type) into
// nameOut. False, nameOut unchanged, when there is none or the table cannot be read.
bool GetCategoryName(const juxString& categoryNo, juxString& nameOut);
