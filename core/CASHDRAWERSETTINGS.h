// The cash drawer settings of this workstation as the point of sale reads them: how the drawer opens
// (through the receipt printer, or through a port with its opening codes) and the three options of the
// sale screen.
//
// A plain record filled by the registered reader of the settings file (juxLoadCashDrawerSettings in
// core/juxRegisteredServices.h); a flag is 1 or 0. The reader leaves the record as it was when the
// file is missing, so callers start the flags at 0.
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

#include <cstdint>

class CASHDRAWERSETTINGS : public juxObject {
  public:
    CASHDRAWERSETTINGS() = default;
    ~CASHDRAWERSETTINGS() override = default;

    int32_t connectedToReceiptPrinter = 0;
    juxString port;
    juxString portType;
    juxString openingCodes;
    juxString spareText;
    int32_t openOnInvoiceSave = 0;
    int32_t showOpenDrawerButton = 0;
    int32_t requireFullPayment = 0;
};
