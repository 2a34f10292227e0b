// The installation-wide settings row (table generalsetup): 45 texts and six flags. Four texts per
// weekday from Monday (no suffix) to Sunday give the opening hours; the three unused texts are no column.
//
// A plain record: filled column by column by the reader of the subsystem that owns the table, read by
// screens, search dialogs and reports. Every text holds the column's value as the database returns it;
// a flag is 1 when the column holds "Y" (RecordFlag in juxBase.h). Fields follow the column order of
// table generalsetup; a field named unused... is one that no reader fills.
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

#include <cstdint>

class GeneralSetupInfo : public juxObject {
  public:
    GeneralSetupInfo() = default;
    ~GeneralSetupInfo() override = default;

    juxString starthour;
    juxString startminute;
    juxString endhour;
    juxString endminute;
    juxString starthourTuesday;
    juxString startminuteTuesday;
    juxString endhourTuesday;
    juxString endminuteTuesday;
    juxString starthourWednesday;
    juxString startminuteWednesday;
    juxString endhourWednesday;
    juxString endminuteWednesday;
    juxString starthourThursday;
    juxString startminuteThursday;
    juxString endhourThursday;
    juxString endminuteThursday;
    juxString starthourFriday;
    juxString startminuteFriday;
    juxString endhourFriday;
    juxString endminuteFriday;
    juxString starthourSaturday;
    juxString startminuteSaturday;
    juxString endhourSaturday;
    juxString endminuteSaturday;
    juxString starthourSunday;
    juxString startminuteSunday;
    juxString endhourSunday;
    juxString endminuteSunday;
    int32_t printsmallreceipts = 0;
    int32_t autoshipinvoices = 0;
    juxString appointmentincrement;
    juxString unused1;
    juxString unused2;
    juxString unused3;
    juxString dateformatpart1;
    juxString dateformatpart2;
    juxString dateformatpart3;
    juxString telephoneformat;
    juxString currencyname;
    juxString currencysymbol;
    juxString weeksPerSchedule;
    juxString invoicenote;
    int32_t useStandardDialogs = 0;
    int32_t allowpaymentdeletion = 0;
    int32_t employeePasswordRequired = 0;
    juxString printerMarginsLeft;
    juxString printerMarginsTop;
    juxString printerMarginsRight;
    juxString printerMarginsBottom;
    juxString creditcardFeePercent;
    int32_t creditcardApplyeFee = 0;
};
