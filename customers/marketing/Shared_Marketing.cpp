// The marketing mailing labels: layout, the in-memory filter over the customers recordset, printing.
#include "customers/marketing/Shared_Marketing.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "customers/marketing/CustomerFilterModes.h"
#include "db/juxDatabase.h"
#include "ui/controls/juxTablePanel.h"

#include <vector>

namespace {

// Case does not matter, but an empty flag is not a yes: a customer with an empty
// includeinmailinglist gets no label, and one with an empty isinternationaladdress gets the city
// line.
bool IsYes(const juxString& flag) {
    return flag.CompareNoCase(u"Y") == 0;
}

} // namespace

Shared_Marketing::Shared_Marketing() = default;

Shared_Marketing::~Shared_Marketing() = default;

void Shared_Marketing::Build(WindowEvent*) {
    SetSize(900, 1000);
    SetTitle(juxString(u"Marketing Mailing Labels"));
    juxSetUpImageButton(m_printButton, u"Print", kPrintCommand, u"print.gif", this);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_filterButton, u"Filter", kFilterCommand, u"filter.gif", this);
    // The mode numbers must stay clear of the command ids 1 to 3, because HandleAction receives
    // both and tells them apart by number alone.
    AddCustomerFilterModes(
        m_modes, {kAllCustomersMode, kByZipcodeMode, kByStateMode, kByAreaCodeMode, kByGenderMode}, this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : kCustomerFilterColumns) {
        pane->AddColumn(column);
    }
    // Ten rows, counted from 0: the modes span rows 1 to 5, the label sheet takes the stretching
    // row 7 and the buttons sit in row 9, so a row added here moves the numbers used below.
    for (int row : {10, 25, 25, 25, 25, 25, 15, juxTablePanel::Fill, 10, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_modes, 1, 1, 1, 5, -1);
    PlaceCustomerFilterEntries(*pane, Entries(), {&m_zipcodeCaption, &m_stateCaption, &m_areaCodeCaption});
    pane->Add(&m_filterButton, 5, 5, 2, 1, -1);
    pane->Add(&m_labels, 0, 7, 8, 1, -1);
    pane->Add(&m_printButton, 0, 9, 2, 1, -1);
    pane->Add(&m_closeButton, 6, 9, 2, 1, -1);

    m_printButton.SetEnabled(0);
    EnableCustomerFilterEntries(Entries(), kAllCustomersMode);

    // Without the recordset every filter finds nobody.
    m_customers.Open();
}

int Shared_Marketing::CanClose(WindowEvent* event) {
    m_customers.Close();
    return juxDialog::CanClose(event);
}

void Shared_Marketing::OnOK() {
    Close();
}

void Shared_Marketing::OnCancel() {
    Close();
}

void Shared_Marketing::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int command = static_cast<int>(event->GetId());
    switch (command) {
    case kPrintCommand:
        PrintLabels();
        return;
    case kCloseCommand:
        Close();
        return;
    case kFilterCommand:
        FilterCustomers();
        return;
    default:
        // Every id that is not one of the three commands is taken as a filter mode.
        EnableCustomerFilterEntries(Entries(), command);
    }
}

void Shared_Marketing::FilterCustomers() {
    int count = 0;
    // Painting stays off while the sheet is rebuilt and comes back on the last line, so a return
    // added in between would leave the sheet unpainted.
    m_labels.SetPaintEnabled(0);
    m_labels.ClearLabels();
    m_labels.SetAddressLayout();
    const juxString zipcode = m_zipcodeField.GetText();
    const juxString state = m_stateField.GetText();
    const juxString areaCode = m_areaCodeField.GetText();
    const int mode = m_modes.GetSelectedValue();
    juxDatabase* database = g_theApp().GetDatabase();
    // With the recordset closed, no database or no first row, the loop is skipped: the sheet stays
    // empty and "Print" is disabled.
    if (m_customers.IsOpen() && database != nullptr &&
        database->RecordsetMoveFirst(m_customers.GetId()) == 1) {
        do {
            if (!IsYes(Field(u"includeinmailinglist")) || !Matches(mode, zipcode, state, areaCode)) {
                // In a do-while loop this jumps to the RecordsetMoveNext condition, so a skipped
                // customer still moves the walk on.
                continue;
            }
            const juxString name = Field(u"customername");
            const juxString street = Field(u"customeraddress");
            if (IsYes(Field(u"isinternationaladdress"))) {
                m_labels.AddTextLabel(name, street, Field(u"customeraddressLine2"), juxString(), 1);
            } else {
                // Field trims each part, so a city stored as "Austin    " still gives "Austin, TX
                // 78701" without a gap before the comma.
                const juxString cityLine = Field(u"customercity") + u", " + Field(u"customerstate") + u" " +
                                           Field(u"customerzipcode");
                m_labels.AddTextLabel(name, street, cityLine, juxString(), 1);
            }
            ++count;
        } while (database->RecordsetMoveNext(m_customers.GetId()) == 1);
    }
    m_printButton.SetEnabled(count > 0 ? 1 : 0);
    m_labels.SetPaintEnabled(1);
}

// Tests the recordset's current row, so it may only be called while the walk stands on one. Zip
// code and state must be equal as a whole, apart from case: "12345" does not find "12345-6789".
bool Shared_Marketing::Matches(int mode, const juxString& zipcode, const juxString& state,
                               const juxString& areaCode) {
    switch (mode) {
    case kByZipcodeMode:
        return Field(u"customerzipcode").CompareNoCase(zipcode) == 0;
    case kByStateMode:
        return Field(u"customerstate").CompareNoCase(state) == 0;
    case kByAreaCodeMode:
        // Every telephone starts with an empty text, so without the first test an empty entry
        // would list everybody. "212" finds "212-555-0100".
        return !areaCode.IsEmpty() && Field(u"customertelephone").StartsWith(areaCode, 1);
    case kByGenderMode: {
        const juxString gender = Field(u"gender");
        // Both boxes ticked give M and F together, none ticked gives nobody, and a customer
        // without a stored gender is not found in this mode.
        return (m_maleBox.IsChecked() != 0 && gender.CompareNoCase(u"M") == 0) ||
               (m_femaleBox.IsChecked() != 0 && gender.CompareNoCase(u"F") == 0);
    }
    default:
        return true;
    }
}

juxString Shared_Marketing::Field(const char16_t* column) {
    juxString value;
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        database->RecordsetGetFieldValue(m_customers.GetId(), column, value);
    }
    // The record-file database pads texts to their width.
    return value.Trimmed();
}

void Shared_Marketing::PrintLabels() {
    // A 0 ends the method before the labels are touched, and EndPrint is not called for it.
    if (m_labels.BeginPrint() == 0) {
        return;
    }
    // The sheet empties itself as it prints; the labels of the last filter stay on the screen and for
    // the next "Print".
    const std::vector<juxMailingLabels::MailingLabel> filtered = m_labels.GetLabels();
    m_labels.PrintLabels();
    m_labels.EndPrint();
    m_labels.SetPaintEnabled(0);
    // Clearing before the copies go back keeps a label from standing on the sheet twice.
    m_labels.ClearLabels();
    for (const juxMailingLabels::MailingLabel& label : filtered) {
        m_labels.AddTextLabel(label.line1, label.line2, label.line3, label.line4, label.copies);
    }
    m_labels.SetPaintEnabled(1);
}
