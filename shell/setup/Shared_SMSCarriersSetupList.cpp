// The carriers list: its grid, the row shown in the form and the save of a carrier.
#include "shell/setup/Shared_SMSCarriersSetupList.h"

#include "db/sql/juxIdentityKeys.h"
#include "shell/setup/CARRIERINFO.h"
#include "ui/controls/juxListFormControllerPanel.h"

namespace {

// Moves carriers between the smscarrier table and the form. ShowRowInForm reads the chosen grid
// row into a CARRIERINFO and passes it to the controller; SaveRecord takes such a record back and
// writes it through the grid. The carrier's number links the two directions, since it decides
// whether a save starts a new row or returns to an edited one.
constexpr const char16_t* kNumberColumn = u"identitycarrierno";
constexpr const char16_t* kNameColumn = u"carriername";
constexpr const char16_t* kPrefixColumn = u"prefix";
constexpr const char16_t* kDomainColumn = u"emaildomain";
constexpr const char16_t* kCarrierCounter = u"IDENTITYCARRIERNO";

} // namespace

Shared_SMSCarriersSetupList::Shared_SMSCarriersSetupList() {
    m_grid.SetTitle(juxString(u"SMS Carrier List"));
    // Shares of the grid's width: two fifths each for the name and the domain.
    AddTextColumn(kNameColumn, u"Carrier", 2);
    AddTextColumn(kPrefixColumn, u"Prefix", 1);
    AddTextColumn(kDomainColumn, u"domain", 2);
    m_grid.OpenTable(u"smscarrier", 0);
}

Shared_SMSCarriersSetupList::~Shared_SMSCarriersSetupList() = default;

void Shared_SMSCarriersSetupList::ShowRowInForm(int64_t row) {
    CARRIERINFO carrier;
    // The number is read from the row although the list displays no column for it; without it the
    // form would take the edited carrier for a new one.
    m_grid.GetCellValue(row, kNumberColumn, carrier.identitycarrierno);
    m_grid.GetCellValue(row, kNameColumn, carrier.carriername);
    m_grid.GetCellValue(row, kPrefixColumn, carrier.prefix);
    m_grid.GetCellValue(row, kDomainColumn, carrier.emaildomain);
    if (juxListFormControllerPanel* controller = GetController()) {
        // The record is a local that ends with this method, so the form has to copy what it needs,
        // as its LoadRecord does by setting the field texts.
        controller->ShowEditForm(&carrier);
    }
}

juxString Shared_SMSCarriersSetupList::NoRowsToSelectText() const {
    return u"There are no existing carriers to select; please click on the <New> button to add a carrier "
           u"first.";
}

juxString Shared_SMSCarriersSetupList::SelectKeyColumn() const {
    return kNumberColumn;
}

int Shared_SMSCarriersSetupList::SaveRecord(juxObject* record) {
    auto* carrier = dynamic_cast<CARRIERINFO*>(record);
    if (carrier == nullptr) {
        return 0;
    }
    if (carrier->carriername.IsEmpty()) {
        ShowWarning(u"Please enter a carrier name", u"Error");
        return 0;
    }
    if (carrier->emaildomain.IsEmpty()) {
        ShowWarning(u"Please enter a domain", u"Error");
        return 0;
    }
    // Has to succeed before any SetValue below, because it settles the row those values go into.
    // It also settles the number, which is why the number is not among the columns set afterwards.
    if (!StartSavedRow(carrier->identitycarrierno, NextIdentityValue, kCarrierCounter, kNumberColumn,
                       u"Error generating a new carrier#")) {
        return 0;
    }
    m_grid.SetValue(kNameColumn, carrier->carriername);
    m_grid.SetValue(kPrefixColumn, carrier->prefix);
    m_grid.SetValue(kDomainColumn, carrier->emaildomain);
    return m_grid.SaveChanges() ? 1 : 0;
}
