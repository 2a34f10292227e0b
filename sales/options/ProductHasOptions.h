// Whether a product can be sold with options: at least one active productoptions row attaches an option
// group to it. The sale screen asks before it opens the sale-time options dialog. A link to a group that
// was later deleted in the option setup still counts: only the next save of the product's options
// removes it.
#pragma once

#include "core/juxString.h"

// 1 when an active productoptions row has identityitemno = productNumber; 0 otherwise, also when the
// table cannot be read.
int ProductHasOptions(const juxString& productNumber);
