// One shipping company row (table shipcompany): 11 texts.
//
// A plain record: filled column by column by the reader of the subsystem that owns the table, read by
// screens, search dialogs and reports. Every text holds the column's value as the database returns it;
// a flag is 1 when the column holds "Y" (RecordFlag in juxBase.h). Fields follow the column order of
// table shipcompany; a field named unused... is one that no reader fills.
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

#include <cstdint>

class SHIPPINGCOMPANYINFO : public juxObject {
  public:
    SHIPPINGCOMPANYINFO() = default;
    ~SHIPPINGCOMPANYINFO() override = default;

    juxString unused1;
    juxString identityshipcompanyno;
    juxString name;
    juxString address;
    juxString city;
    juxString state;
    juxString zipcode;
    juxString telephone;
    juxString fax;
    juxString email;
    juxString unused11;
};
