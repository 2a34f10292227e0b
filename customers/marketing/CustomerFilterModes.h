// The filter modes that the marketing screens share: one option group whose option values are also the
// command ids their selection sends, and the rule of which entry fields each mode leaves enabled. The
// matching itself belongs to each screen (the labels compare in memory, the campaign filters the
// query).
#pragma once

#include "core/juxString.h"
#include "ui/controls/juxTablePanel.h"

#include <array>
#include <initializer_list>

class juxCheckBox;
class juxLabel;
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

// The captions beside the zip code, state and area code fields.
struct CustomerFilterCaptions {
    juxLabel* zipcode = nullptr;
    juxLabel* state = nullptr;
    juxLabel* areaCode = nullptr;
};

// The content pane's columns of both screens: the option group in column 1, the captions in 4, the
// entries in 5 and 6.
inline constexpr std::array<int, 8> kCustomerFilterColumns = {
    10, 140, 10, juxTablePanel::Fill, juxTablePanel::Fill, 90, 140, 10};

// Names the captions and the two gender boxes, and places the zip code, state and area code rows (rows
// 1 to 3, caption and field) and the boxes (row 4) in the pane.
void PlaceCustomerFilterEntries(juxTablePanel& pane, const CustomerFilterEntries& entries,
                                const CustomerFilterCaptions& captions);
// Adds the options of the modes given, in that order, selects "All Customers" and sends the group's
// actions to handler (not owned).
void AddCustomerFilterModes(juxRadioButton& group, std::initializer_list<CustomerFilterMode> modes,
                            juxActionHandler* handler);
// The mode's own entries enabled, every other one disabled ("All Customers": none). False for a
// command that is no mode.
bool EnableCustomerFilterEntries(const CustomerFilterEntries& entries, int mode);

// "M" when only male is ticked, "F" when only female, empty (no filter) for both or neither.
juxString SingleGenderCode(const juxCheckBox& male, const juxCheckBox& female);
