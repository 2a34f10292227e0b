// The shipping company and shipping code of a saved invoice, read by number from tables shipcompany and
// shipcodes for the invoice screen. They read only and show nothing; a row whose isActive is "N" counts
// as missing. The tables are filled by the shipping setup screens.
#pragma once

#include "core/SHIPPINGCOMPANYINFO.h"
#include "core/juxString.h"

// 1 when an active shipcompany row has identityshipcompanyno = companyNumber: record gets the number as
// passed and name, address, city, state, zipcode, telephone, fax and email of the first such row (its
// other fields stay as the caller built them). 0 with record untouched otherwise.
int LoadShipCompanyRecord(const juxString& companyNumber, SHIPPINGCOMPANYINFO& record);

// 1 when an active shipcodes row has both numbers: code and description of the first such row. 0 with
// both outs untouched otherwise (a code number of another company does not match).
int LoadShipCodeRecord(const juxString& companyNumber, const juxString& codeNumber, juxString& code,
                       juxString& description);
