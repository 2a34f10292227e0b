// One employee row (table employee): 42 texts and one flag. The table keeps ssn and userpassword
// enciphered; this record holds them deciphered, so it is never logged or written out as a whole.
//
// A plain record: filled column by column by the reader of the subsystem that owns the table, read by
// screens, search dialogs and reports. Every text holds the column's value as the database returns it;
// a flag is 1 when the column holds "Y" (RecordFlag in juxBase.h). Fields follow the column order of
// table employee; a field named unused... is one that no reader fills.
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

#include <cstdint>

class EMPLOYEEINFO : public juxObject {
  public:
    EMPLOYEEINFO() = default;
    ~EMPLOYEEINFO() override = default;

    juxString gender;
    juxString identityemployeeno;
    juxString employeeid;
    juxString firstname;
    juxString lastname;
    juxString address;
    juxString city;
    juxString state;
    juxString zipcode;
    juxString telephone;
    juxString cellphone;
    juxString ssn;
    juxString dob;
    juxString username;
    juxString userpassword;
    int32_t userpassword_required = 0;
    juxString unused17;
    juxString IdentityJobTitleNo;
    juxString manager;
    juxString hiredate;
    juxString terminationdate;
    juxString payrate;
    juxString overtime_payrate;
    juxString employeestanding;
    juxString identityroleid;
    juxString contactname;
    juxString contactaddress;
    juxString contactcity;
    juxString contactstate;
    juxString contactzipcode;
    juxString contactphone;
    juxString contactcellphone;
    juxString relationtoemployee;
    juxString unused34;
    juxString worksoncommission;
    juxString overrideitemcommission;
    juxString excludeFromAppointmentBook;
    juxString commissionrate;
    juxString commissionMethod;
    juxString picturefilename;
    juxString marital_status;
    juxString number_of_allowances;
    juxString additional_withholding;
};
