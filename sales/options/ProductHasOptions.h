// Whether a product can be sold with options: at least one active productoptions row attaches an option
// group to it. The sale screen asks before it opens the sale-time options dialog. A link to a group that
// was later deleted in the option setup still counts: only the next save of the product's options
// removes it. Beside it, the reading of those links and the check of the product number that both
// options dialogs make before they open.
#pragma once

#include "core/juxString.h"

#include <functional>
#include <vector>

class juxComponent;
class juxScopedRecordset;

// 1 when an active productoptions row has identityitemno = productNumber; 0 otherwise, also when the
// table cannot be read.
int ProductHasOptions(const juxString& productNumber);

// The identityoptionno of each active productoptions row of the product in stored order, blanks
// trimmed; none when the table cannot be read.
std::vector<juxString> ReadAttachedGroups(const juxString& productNumber);

// visit(row, group) for every active optionlist row in stored order whose identityoptionno can be read
// (blanks trimmed), row positioned on it; nothing when the table cannot be read.
void ForEachActiveOptionGroup(
    const std::function<void(juxScopedRecordset& row, const juxString& group)>& visit);

// True for a product number that reads as a whole number of at least 1; otherwise false after the box
// "Invalid product Number", whose text is the number as given, over owner.
bool CheckProductNumber(juxComponent& owner, const juxString& productNumber);
