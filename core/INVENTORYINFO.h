// One product or service row (table inventory): 34 texts and eight whole numbers. taxpercent is not
// a column: the reader looks up the percentage of the sales tax named by identitysalestaxno.
//
// A plain record: filled column by column by the reader of the subsystem that owns the table, read by
// screens, search dialogs and reports. Every text holds the column's value as the database returns it;
// a flag is 1 when the column holds "Y" (RecordFlag in juxBase.h). Fields follow the column order of
// table inventory; a field named unused... is one that no reader fills.
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

#include <cstdint>

class INVENTORYINFO : public juxObject {
  public:
    INVENTORYINFO() = default;
    ~INVENTORYINFO() override = default;

    juxString picturefilename;
    juxString identityitemno;
    juxString scancode;
    juxString manufacturerCode;
    juxString vendorCode;
    juxString itemdescription;
    int32_t isService = 0;
    int32_t groupitem = 0;
    juxString make;
    juxString style;
    juxString weight;
    juxString itemsize;
    juxString color;
    juxString iconbkcolor;
    juxString iconfgcolor;
    juxString location;
    juxString identitysalestaxno;
    juxString taxpercent;
    int32_t taxable = 0;
    juxString identitydeptno;
    juxString identitycategoryno;
    juxString commissionrate;
    juxString CommissionMethod;
    int32_t commissionable = 0;
    int32_t allowModifiers = 0;
    juxString unitprice;
    juxString wholesalePrice;
    juxString lastcost;
    juxString returnprice;
    int32_t unusedNumber = 0;
    juxString unusedText;
    juxString initialinventory;
    juxString actualinventory;
    juxString calculatedinventory;
    juxString onorderinventory;
    juxString maxquantity;
    juxString minquantity;
    juxString reorderlevel_aboveminimum;
    juxString lastvendorno;
    juxString sortorder;
    int32_t unusedNumber2 = 0;
    int32_t doNotPrintToKitchen = 0;
};
