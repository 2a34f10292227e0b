// The name under which an asset number is shown: the daily assets list of the station dashboard labels
// each stored amount with it. It only reads the asset types of the application database.
#pragma once

#include "core/juxString.h"

inline constexpr const char16_t* kAssetTypesTable = u"assettypes";

// The assettype of the first active row (isActive other than "N") of assettypes whose identityassetno
// equals number, from g_theApp()'s database. The number text itself when no active row has it, when
// there is no database or when the table cannot be read, so a list always shows something.
juxString GetAssetTypeName(const juxString& number);
