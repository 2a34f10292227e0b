// The marketing screens' filter modes: captions, values and the entries each enables.
#include "customers/marketing/CustomerFilterModes.h"

#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxRadioButton.h"
#include "ui/controls/juxTextField.h"

namespace {

const char16_t* ModeCaption(CustomerFilterMode mode) {
    switch (mode) {
    case kAllCustomersMode:
        return u"All Customers";
    case kByZipcodeMode:
        return u"By Zipcode";
    case kByStateMode:
        return u"By State";
    case kByAreaCodeMode:
        return u"By Area Code";
    case kByGenderMode:
        return u"By Gender";
    case kInactiveCustomersMode:
        return u"Inactive Customers";
    }
    return u"";
}

template <typename Control> void EnableIf(Control* control, bool enabled) {
    if (control != nullptr) {
        control->SetEnabled(enabled ? 1 : 0);
    }
}

} // namespace

void PlaceCustomerFilterEntries(juxTablePanel& pane, const CustomerFilterEntries& entries,
                                const CustomerFilterCaptions& captions) {
    const struct {
        juxLabel* caption;
        const char16_t* text;
        juxTextField* field;
    } rows[] = {{captions.zipcode, u"Zipcode:", entries.zipcode},
                {captions.state, u"State:", entries.state},
                {captions.areaCode, u"Area Code:", entries.areaCode}};
    int row = 1;
    for (const auto& entry : rows) {
        entry.caption->SetText(juxString(entry.text));
        pane.Add(entry.caption, 4, row, 1, 1, -1);
        pane.Add(entry.field, 5, row, 1, 1, -1);
        ++row;
    }
    entries.male->SetText(juxString(u"Male"));
    entries.female->SetText(juxString(u"Female"));
    pane.Add(entries.male, 5, row, 1, 1, -1);
    pane.Add(entries.female, 6, row, 1, 1, -1);
}

void AddCustomerFilterModes(juxRadioButton& group, std::initializer_list<CustomerFilterMode> modes,
                            juxActionHandler* handler) {
    for (CustomerFilterMode mode : modes) {
        group.AddOption(juxString(ModeCaption(mode)), mode);
    }
    group.SelectByText(juxString(ModeCaption(kAllCustomersMode)));
    group.SetActionHandler(handler);
}

bool EnableCustomerFilterEntries(const CustomerFilterEntries& entries, int mode) {
    if (mode < kAllCustomersMode || mode > kInactiveCustomersMode) {
        return false;
    }
    EnableIf(entries.zipcode, mode == kByZipcodeMode);
    EnableIf(entries.state, mode == kByStateMode);
    EnableIf(entries.areaCode, mode == kByAreaCodeMode);
    EnableIf(entries.inactiveSince, mode == kInactiveCustomersMode);
    EnableIf(entries.male, mode == kByGenderMode);
    EnableIf(entries.female, mode == kByGenderMode);
    return true;
}

juxString SingleGenderCode(const juxCheckBox& male, const juxCheckBox& female) {
    if ((male.IsChecked() != 0) == (female.IsChecked() != 0)) {
        return juxString();
    }
    return juxString(male.IsChecked() != 0 ? u"M" : u"F");
}
