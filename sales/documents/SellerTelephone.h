// The seller's telephone as a document shows it: through the program's telephone format when one is set.
#pragma once

#include "core/juxString.h"

juxString SellerTelephone(const juxString& telephone);
