// One customer row (table customers): 58 texts, flags such as tax_exempt kept as "Y"/"N" text.
//
// A plain record: filled column by column by the reader of the subsystem that owns the table, read by
// screens, search dialogs and reports. Every text holds the column's value as the database returns it;
// a flag is 1 when the column holds "Y" (RecordFlag in juxBase.h). Each field carries the column of
// its name, in the order in which the customer readers copy them (not the table's own column order).
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

#include <cstdint>

class CUSTOMERINFO : public juxObject {
  public:
    CUSTOMERINFO() = default;
    ~CUSTOMERINFO() override = default;

    juxString identitycustomerno;
    juxString accountno;
    juxString customerbalance;
    juxString initialbalance;
    juxString customername;
    juxString customerfirstname;
    juxString customerlastname;
    juxString isinternationaladdress;
    juxString customeraddress;
    juxString customeraddressLine2;
    juxString customercity;
    juxString customerstate;
    juxString customerzipcode;
    juxString customertelephone;
    juxString customerfax;
    juxString email;
    juxString dateofbirth;
    juxString isinternationalshiptoaddress;
    juxString shiptoaddress;
    juxString shiptoaddressLine2;
    juxString shiptocity;
    juxString shiptostate;
    juxString shiptozipcode;
    juxString contactname;
    juxString contactphone;
    juxString contactextension;
    juxString contactemail;
    juxString paymentterm;
    juxString customersince;
    juxString creditcardno;
    juxString credittype;
    juxString creditexpdate;
    juxString creditcardowner;
    juxString gender;
    juxString customernote;
    juxString appointmentnote;
    juxString tax_exempt;
    juxString tax_exempt_reason;
    juxString picturefilename;
    juxString max_allowable_balance;
    juxString includeinmailinglist;
    juxString wholesalecustomer;
    juxString customfield1label;
    juxString customfield1;
    juxString customfield2label;
    juxString customfield2;
    juxString customfield3label;
    juxString customfield3;
    juxString customfield4label;
    juxString customfield4;
    juxString override_defaulttax;
    juxString taxrate;
    juxString customertype;
    juxString anniversary;
    juxString donotcontact;
    juxString smsno;
    juxString smscarrierno;
    juxString doNotConfirmAppointments;
};
