// The named counters of table identitykeys, from which every screen takes new document and record
// numbers ("IDENTITYINVOICENO", "IDENTITYORDERNO", ...). A counter's rows hold the last number handed
// out in keyvalue and, enciphered with the field cipher, in csm; its value is the largest of them.
//
// On the SQL back-ends the read, the increment and the write-back run as one transaction that holds
// the counter's rows against every other connection (juxDbSQL::RunLocked), so two workstations never
// get the same number. The record-file database is opened by one program at a time and needs no lock.
#pragma once

#include "core/juxString.h"
#include "db/juxDatabase.h"

inline constexpr const char16_t* kIdentityKeysTable = u"identitykeys";

// 1 with the new number (the counter's value + 1) as decimal text in value, stored in keyvalue and csm
// of every row of the key. 0, with value untouched and nothing stored, when the key has no row, no
// row's keyvalue can be read, the counter is at its 64-bit limit, or any read or write fails.
int NextIdentityValue(juxDatabase& database, const juxString& keyName, juxString& value);
