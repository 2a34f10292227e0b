// The filter modes that the marketing screens share: one option group whose option values are also the
// command ids their selection sends, and the rule of which entry fields each mode leaves enabled. The
// matching itself belongs to each screen (the labels compare in memory, the campaign filters the
// query).
#pragma once

#include "core/juxString.h"

#include <initializer_list>

class juxCheckBox;
class juxActionHandler;
class juxRadioButton;
class juxTextField;

enum CustomerFilterMode {
    kAllCustomersMode = 2001,
    kByZipcodeMode = 2002,
    kByStateMode = 2003,
    kByAreaCodeMode = 2004,
    kByGenderMode = 2005,
    kInactiveCustomersMode = 2006,
};

// The entry controls a mode may enable; a screen without the inactive-since field passes null.
struct CustomerFilterEntries {
    juxTextField* zipcode = nullptr;
    juxTextField* state = nullptr;
    juxTextField* areaCode = nullptr;
    juxTextField* inactiveSince = nullptr;
    juxCheckBox* male = nullptr;
    juxCheckBox* female = nullptr;
};

// Adds the options of the modes given, in that order, selects "All Customers" and sends the group's
// actions to handler (not owned).
void AddCustomerFilterModes(juxRadioButton& group, std::initializer_list<CustomerFilterMode> modes,
                            juxActionHandler* handler);
// The mode's own entries enabled, every other one disabled ("All Customers": none). False for a
// command that is no mode.
bool EnableCustomerFilterEntries(const CustomerFilterEntries& entries, int mode);

// "M" when only male is ticked, "F" when only female, empty (no filter) for both or neither.
juxString SingleGenderCode(const juxCheckBox& male, const juxCheckBox& female);
