// One vendor row (table suppliers): 14 texts.
//
// A plain record: filled column by column by the reader of the subsystem that owns the table, read by
// screens, search dialogs and reports. Every text holds the column's value as the database returns it;
// a flag is 1 when the column holds "Y" (RecordFlag in juxBase.h). Fields follow the column order of
// table suppliers; a field named unused... is one that no reader fills.
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

#include <cstdint>

class SUPPLIERINFO : public juxObject {
  public:
    SUPPLIERINFO() = default;
    ~SUPPLIERINFO() override = default;

    juxString identitysupplierno;
    juxString accountno;
    juxString suppliername;
    juxString supplieraddress;
    juxString suppliercity;
    juxString supplierstate;
    juxString supplierzipcode;
    juxString suppliertelephone;
    juxString supplierfax;
    juxString contactname;
    juxString contactphone;
    juxString contactextension;
    juxString contactemail;
    juxString unused14;
};
