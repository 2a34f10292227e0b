// The working record in which the dashboard's loaders sum one day's rows per item, department, asset
// type or vendor before they write a list: one entry per group, kept in the order in which the groups
// first occur among the rows read, and discarded when the loader returns.
#pragma once

#include "core/juxString.h"

#include <vector>

struct DayListEntry {
    // "ITEM" or "DEPARTMENT" where one list holds both kinds (store purchases); empty elsewhere.
    juxString kind;
    // The item, department, asset type or vendor number as stored.
    juxString key;
    double quantity = 0.0;
    double amount = 0.0;
};

inline constexpr const char16_t* kDayListItem = u"ITEM";
inline constexpr const char16_t* kDayListDepartment = u"DEPARTMENT";

// The entry of that kind and key (both compared without regard to case), appended with zero sums when
// there is none yet. Kind and number together make the key: department 10 and product 10 come from
// different counters and are two groups.
DayListEntry& FindOrAddDayListEntry(std::vector<DayListEntry>& entries, const juxString& kind,
                                    const juxString& key);
