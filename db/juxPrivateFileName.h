// The names of the files a database object keeps, one per recordset, in the private temporary folder.
#pragma once

#include "core/juxString.h"

#include <cstdint>
#include <functional>

// Creates a file named pathOf(number) through create, which must make it exclusively (and fail when the
// name is taken). A process forked from this one shares the private folder and continues the same
// recordset counter, so the name may be taken: by that process's file, or by one it left behind when it
// was killed. A taken name is stepped over to the next counter value (juxDatabase::NextRecordsetId),
// never reused, trying at most attempts names. The path made; empty when no name was free or the create
// failed for another reason.
juxString CreateUnderFreeName(uint32_t number, int attempts, const std::function<juxString(uint32_t)>& pathOf,
                              const std::function<bool(const juxString&)>& create);
