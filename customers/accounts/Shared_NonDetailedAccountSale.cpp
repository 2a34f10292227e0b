// The account sale dialog: its layout, the OK checks and the customer picked from the setup list.
#include "customers/accounts/Shared_NonDetailedAccountSale.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "customers/setup/Shared_CustomerSetup.h"
#include "ui/controls/juxTablePanel.h"

#include <cstddef>

namespace {

// Paired by position with kLabelRows in Build, so a caption added or moved here needs the matching
// row there.
constexpr std::array<const char16_t*, 5> kLabelTexts = {u"Customer", u"Item Description", u"Buyer Name",
                                                        u"Amount", u"Entered By"};
constexpr int kRightAligned = 2;
constexpr const char16_t* kMissingInformation = u"Missing information";

void SetUpButton(juxButton& button, const char16_t* caption, int command, juxActionHandler* handler) {
    button.SetText(caption);
    button.SetCommandId(command);
    button.SetActionHandler(handler);
}

} // namespace

Shared_NonDetailedAccountSale::Shared_NonDetailedAccountSale() {
    // Done in the constructor because a caller may set the amount before Show; the field is then
    // already numeric when SetValue reaches it.
    m_amountField.SetNumeric(2);
}

Shared_NonDetailedAccountSale::~Shared_NonDetailedAccountSale() = default;

void Shared_NonDetailedAccountSale::Build(WindowEvent*) {
    SetSize(600, 260);
    SetCentered(1);
    SetTitle(juxString(u"Account Sale"));
    // Clears an earlier acceptance, so a dialog built again reports a sale only after a new OK.
    m_accepted = 0;
    SetUpButton(m_okButton, u"OK", kOkCommand, this);
    SetUpButton(m_cancelButton, u"Cancel", kCancelCommand, this);
    SetUpButton(m_selectCustomerButton, u"Select Customer", kSelectCustomerCommand, this);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {150, juxTablePanel::Fill, juxTablePanel::Fill, juxTablePanel::Fill}) {
        pane->AddColumn(width);
    }
    const int rowHeight = g_theApp().GetRowHeight();
    for (int height : {rowHeight, rowHeight, rowHeight, rowHeight, rowHeight, rowHeight, 15, rowHeight}) {
        pane->AddRow(height);
    }
    // Grid row of each caption, in kLabelTexts order: "Amount" (index 3) sits in row 3 and
    // "Entered By" (index 4) in row 5, which leaves row 4 empty. Row 6 is the 15-unit gap above
    // the buttons in row 7.
    constexpr int kLabelRows[] = {0, 1, 2, 3, 5};
    for (size_t line = 0; line < kLabelTexts.size(); ++line) {
        m_labels[line].SetText(kLabelTexts[line]);
        m_labels[line].SetAlignment(kRightAligned);
        pane->Add(&m_labels[line], 0, kLabelRows[line], 1, 1, -1);
    }
    pane->Add(&m_customerField, 1, 0, 2, 1, -1);
    pane->Add(&m_selectCustomerButton, 3, 0, 1, 1, -1);
    pane->Add(&m_descriptionField, 1, 1, 3, 1, -1);
    pane->Add(&m_buyerNameField, 1, 2, 2, 1, -1);
    pane->Add(&m_amountField, 1, 3, 1, 1, -1);
    pane->Add(&m_enteredByField, 1, 5, 2, 1, -1);
    pane->Add(&m_okButton, 2, 7, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 7, 1, 1, -1);
    // The number has to be set before this runs. The field only displays m_customerNo, and
    // disabling it leaves SelectCustomer as the user's way to change the customer.
    m_customerField.SetText(m_customerNo);
    m_customerField.SetEnabled(0);
}

void Shared_NonDetailedAccountSale::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kOkCommand:
        OnOK();
        break;
    case kCancelCommand:
        Close();
        break;
    case kSelectCustomerCommand:
        SelectCustomer();
        break;
    default:
        break;
    }
}

// The checks run in order and stop at the first gap, so the user sees one warning at a time.
void Shared_NonDetailedAccountSale::OnOK() {
    if (m_descriptionField.GetText().IsEmpty()) {
        ShowWarning(u"Please enter the Item Description.", kMissingInformation);
        return;
    }
    if (m_amountField.GetValue().IsEmpty()) {
        ShowWarning(u"Please enter the Item Amount.", kMissingInformation);
        return;
    }
    // Set before closing, because the caller reads IsAccepted once Show has returned.
    m_accepted = 1;
    Close();
}

bool Shared_NonDetailedAccountSale::SelectCustomer() {
    Shared_CustomerSetup picker(1);
    picker.Show(this);
    // Read after Show has returned and while the picker still exists. A pick of " 42 " is kept as
    // "42"; a result that converts to 0 or less changes nothing.
    const juxString number = picker.GetSelectedCustomerNo().Trimmed();
    if (number.ToLong() <= 0) {
        return false;
    }
    // The member and the field change together: the sales list stores GetCustomerNo, not the text
    // on screen.
    m_customerNo = number;
    m_customerField.SetText(number);
    return true;
}
