// The names of the option group and selection tables (optionlist, optiondetail) and of the columns the
// option setup reads and writes. Column names match without regard to case, so the grid's keys reach
// the stored columns as they are spelt here.
#pragma once

inline constexpr const char16_t* kOptionListTable = u"optionlist";
inline constexpr const char16_t* kOptionDetailTable = u"optiondetail";
// The group's number, in both tables.
inline constexpr const char16_t* kGroupColumn = u"identityoptionno";
inline constexpr const char16_t* kSelectionColumn = u"identityselectionno";
inline constexpr const char16_t* kNameColumn = u"name";
inline constexpr const char16_t* kPriceDifferenceColumn = u"pricediff";
inline constexpr const char16_t* kWeightDifferenceColumn = u"weightdiff";
inline constexpr const char16_t* kQuantityColumn = u"quantity";
inline constexpr const char16_t* kDefaultColumn = u"IsDefaultSelection";
