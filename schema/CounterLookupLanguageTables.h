// The named counters (identitykeys, read and advanced by NextIdentityValue of db/sql/juxIdentityKeys.h),
// the two lookup lists that setup screens keep and combo boxes offer (states, smscarrier) and the two
// tables of the label translation (language_settings, language_dictionary). Made near the end of
// CreateCommonTables; the default rows fill identitykeys, states and smscarrier.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The five tables in creation order.
std::span<const juxSchemaTable> CounterLookupLanguageTables();
