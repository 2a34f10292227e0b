// The rates of the sales tax types (table taxcodes) as the sale, item and invoice screens read them, and
// the lookup of a tax type by its name that the tax type setup uses to refuse a second active type of
// one name. Only rows whose isActive differs from "N" count. They read the application database and
// show nothing: failure is the result 0.
#pragma once

#include "core/juxString.h"

// rate := "0"; then, when number read as a whole number is above 0 and an active row has that
// identitysalestaxno, rate := its taxpercent exactly as stored (empty too) and the result is 1. A number
// of 0 or less does not reach the database. 0 (rate "0") when no active row has it or the table cannot
// be read.
int GetTaxPercent(juxString number, juxString& rate);
// The same lookup under the name other subsystems call.
int LookupTaxPercent(juxString number, juxString& rate);

// number := "0", rate := "0"; then, for a name that is not empty, the first active row whose taxname
// equals name without regard to letter case (letters outside ASCII folded too, the same on every back-end)
// gives its identitysalestaxno and taxpercent and the result 1. 0 when none does.
int FindTaxByName(const juxString& name, juxString& number, juxString& rate);
