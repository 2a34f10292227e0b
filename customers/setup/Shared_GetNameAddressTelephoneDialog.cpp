// The quick customer entry: its captions, layout, the customer pick and the check of the required fields.
#include "customers/setup/Shared_GetNameAddressTelephoneDialog.h"

#include "core/Event.h"
#include "core/NAMEADDRESSTELEPHONE.h"
#include "core/CUSTOMERINFO.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/search/Shared_ChoiceList.h"

namespace {

// Build shows either the required or the plain caption, depending on the field's flag;
// ValidateAndClose shows the missing text when a required field is empty.
struct FieldTexts {
    const char16_t* required;
    const char16_t* plain;
    const char16_t* missing;
};

// In the order of the fields and of the check.
constexpr FieldTexts kFieldTexts[Shared_GetNameAddressTelephoneDialog::kFieldCount] = {
    {u"First Name (*):", u"First Name:", u"First name is required"},
    {u"Last Name (*):", u"Last Name:", u"Last name is required"},
    {u"Address (*):", u"Address:", u"Address is required"},
    {u"City (*):", u"City:", u"City is required"},
    {u"State (*):", u"State:", u"State is required"},
    {u"Zipcode (*):", u"Zipcode:", u"Zipcode is required"},
    {u"Telephone (*):", u"Telephone:", u"Telephone is required"},
    {u"Email (*):", u"Email:", u"Email is required"},
};

using EntryText = juxString NAMEADDRESSTELEPHONE::*;
// Index n here, in kFieldTexts, in m_fields and in the values of SelectCustomer means the same
// field, so a reordering has to be made in all of them. Fewer initializers than kFieldCount would
// still compile and leave null member pointers, which GetEntry would then use.
constexpr EntryText kEntryTexts[Shared_GetNameAddressTelephoneDialog::kFieldCount] = {
    &NAMEADDRESSTELEPHONE::firstname, &NAMEADDRESSTELEPHONE::lastname, &NAMEADDRESSTELEPHONE::address,
    &NAMEADDRESSTELEPHONE::city,      &NAMEADDRESSTELEPHONE::state,    &NAMEADDRESSTELEPHONE::zipcode,
    &NAMEADDRESSTELEPHONE::telephone, &NAMEADDRESSTELEPHONE::email,
};

} // namespace

Shared_GetNameAddressTelephoneDialog::Shared_GetNameAddressTelephoneDialog() {
    juxSetUpImageButton(m_selectCustomerButton, u"Select Customer", kSelectCustomerCommand, u"", this);
    m_selectCustomerButton.SetImage(juxString(), 0);
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    for (juxLabel& caption : m_captions) {
        caption.SetAlignment(0);
    }
}

Shared_GetNameAddressTelephoneDialog::~Shared_GetNameAddressTelephoneDialog() = default;

// Call this before Build: the captions take their " (*)" from the flags there, while
// ValidateAndClose reads the flags at the moment of OK. A later call would change the check but
// not the captions.
void Shared_GetNameAddressTelephoneDialog::SetRequiredFields(int name, int address, int city, int state,
                                                             int zipcode, int telephone, int email) {
    const int flags[7] = {name, address, city, state, zipcode, telephone, email};
    for (int index = 0; index < 7; ++index) {
        m_required[index] = flags[index];
    }
}

int32_t Shared_GetNameAddressTelephoneDialog::IsRequired(int field) const {
    // Fields 0 and 1 (first and last name) share flag 0; the others follow one flag each.
    return m_required[field <= 1 ? 0 : field - 1];
}

void Shared_GetNameAddressTelephoneDialog::Build(WindowEvent*) {
    SetTitle(juxString(u"Customer Information"));
    SetSize(700, 270);
    SetCentered(1);
    // A new run starts unconfirmed, so closing the window without OK cannot leave the 1 of an
    // earlier run.
    m_confirmed = 0;
    for (int field = 0; field < kFieldCount; ++field) {
        const FieldTexts& texts = kFieldTexts[field];
        m_captions[field].SetText(juxString(IsRequired(field) != 0 ? texts.required : texts.plain));
    }

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // Seven columns shared by all rows: the fields of the upper rows span several of them, so a
    // changed width moves more than one row. The Fill column lets the first name, address, city,
    // telephone and e-mail fields take the spare width.
    for (int width : {150, 100, static_cast<int>(juxTablePanel::Fill), 80, 80, 80, 80}) {
        pane->AddColumn(width);
    }
    // The Fill rows at top and bottom share the spare height and keep the block centred. Between
    // them lie rows 1 to 5 for the fields, row 6 as a gap of 10 and row 7 for the buttons; the row
    // numbers in the Add calls below count the top Fill row as 0.
    pane->AddRow(juxTablePanel::Fill);
    for (int row = 0; row < 5; ++row) {
        pane->AddRow(25);
    }
    pane->AddRow(10);
    pane->AddRow(30);
    pane->AddRow(juxTablePanel::Fill);

    // Row 1: first and last name.
    pane->Add(&m_captions[0], 0, 1, 1, 1, -1);
    pane->Add(&m_fields[0], 1, 1, 2, 1, -1);
    pane->Add(&m_captions[1], 3, 1, 2, 1, -1);
    pane->Add(&m_fields[1], 5, 1, 2, 1, -1);
    // Row 2: address.
    pane->Add(&m_captions[2], 0, 2, 1, 1, -1);
    pane->Add(&m_fields[2], 1, 2, 6, 1, -1);
    // Row 3: city, state, ZIP code.
    pane->Add(&m_captions[3], 0, 3, 1, 1, -1);
    pane->Add(&m_fields[3], 1, 3, 2, 1, -1);
    pane->Add(&m_captions[4], 3, 3, 1, 1, -1);
    pane->Add(&m_fields[4], 4, 3, 1, 1, -1);
    pane->Add(&m_captions[5], 5, 3, 1, 1, -1);
    pane->Add(&m_fields[5], 6, 3, 1, 1, -1);
    // Row 4: telephone; row 5: e-mail.
    pane->Add(&m_captions[6], 0, 4, 1, 1, -1);
    pane->Add(&m_fields[6], 1, 4, 2, 1, -1);
    pane->Add(&m_captions[7], 0, 5, 1, 1, -1);
    pane->Add(&m_fields[7], 1, 5, 6, 1, -1);
    // Row 7: the buttons.
    pane->Add(&m_selectCustomerButton, 0, 7, 1, 1, -1);
    pane->Add(&m_okButton, 5, 7, 1, 1, -1);
    pane->Add(&m_cancelButton, 6, 7, 1, 1, -1);
}

void Shared_GetNameAddressTelephoneDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Buttons are told apart by the identity of the control that sent the event, not by the
    // command number it was set up with; events from other sources are ignored.
    if (event->GetSourceId() == m_selectCustomerButton.GetId()) {
        SelectCustomer();
    } else if (event->GetSourceId() == m_okButton.GetId()) {
        ValidateAndClose();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        CancelAndClose();
    }
}

void Shared_GetNameAddressTelephoneDialog::OnOK() {
    ValidateAndClose();
}

void Shared_GetNameAddressTelephoneDialog::OnCancel() {
    CancelAndClose();
}

void Shared_GetNameAddressTelephoneDialog::SelectCustomer() {
    Shared_ChoiceList list;
    CUSTOMERINFO customer;
    // Any answer but 1 leaves the fields as the user typed them.
    if (list.ChooseCustomer(this, customer) != 1) {
        return;
    }
    // Pointers into the local customer, listed in the order of the fields; they are used only in
    // the loop below, while customer still exists.
    const juxString* values[kFieldCount] = {
        &customer.customerfirstname, &customer.customerlastname, &customer.customeraddress,
        &customer.customercity,      &customer.customerstate,    &customer.customerzipcode,
        &customer.customertelephone, &customer.email,
    };
    // Every field is overwritten, also with an empty text, so nothing typed earlier is mixed with
    // the picked customer's data. The user still has to press OK, which runs the usual check.
    for (int field = 0; field < kFieldCount; ++field) {
        m_fields[field].SetText(*values[field]);
    }
}

void Shared_GetNameAddressTelephoneDialog::ValidateAndClose() {
    // The check stops at the first gap, so the user sees one message at a time. With the default
    // flags and only the first name filled, field 0 passes, field 1 reads flag 0, which is 1, and
    // "Last name is required" appears; the dialog stays open and unconfirmed.
    for (int field = 0; field < kFieldCount; ++field) {
        if (IsRequired(field) != 0 && m_fields[field].GetText().IsEmpty()) {
            ShowError(juxString(kFieldTexts[field].missing), juxString(u"Missing Field"));
            return;
        }
    }
    // Set before Close, so the flag is already in place when the caller gets control back.
    m_confirmed = 1;
    Close();
}

void Shared_GetNameAddressTelephoneDialog::CancelAndClose() {
    m_confirmed = 0;
    Close();
}

void Shared_GetNameAddressTelephoneDialog::GetEntry(NAMEADDRESSTELEPHONE& entry) const {
    for (int field = 0; field < kFieldCount; ++field) {
        // The texts are taken as they stand in the fields, whether or not the dialog was
        // confirmed; the caller checks IsConfirmed first.
        entry.*kEntryTexts[field] = m_fields[field].GetText();
    }
}
