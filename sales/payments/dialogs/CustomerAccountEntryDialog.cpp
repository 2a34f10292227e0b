// The shared entries and checks of the customer credit and refund dialogs.
#include "sales/payments/dialogs/CustomerAccountEntryDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"

namespace {

constexpr int kRight = 2;
// The combo box's sorted insert: ascending, ignoring case.
constexpr int kSorted = 1;

} // namespace

CustomerAccountEntryDialog::CustomerAccountEntryDialog(const char16_t* word) : m_word(word) {
    m_amount.SetNumeric(2);
}

CustomerAccountEntryDialog::~CustomerAccountEntryDialog() = default;

void CustomerAccountEntryDialog::PrepareEntries() {
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    m_method.RemoveAllItems();
    for (const juxString& code :
         {juxApplication::GetPaymentTypeCash(), juxApplication::GetPaymentTypeCheck(),
          juxApplication::GetPaymentTypeCreditCard(), juxApplication::GetPaymentTypeWire(),
          juxApplication::GetPaymentTypeGiftCertificate(), juxApplication::GetPaymentTypeOther()}) {
        m_method.AddItem(code, code, kSorted);
    }
    m_method.SelectByValue(juxApplication::GetPaymentTypeCash());
    m_date.Clear();
    juxString today;
    GetTodayDate(today);
    m_date.SetDate(today);
    m_customer.SetEnabled(0);
    m_accepted = 0;
}

void CustomerAccountEntryDialog::AddCaption(const char16_t* text, int row) {
    juxLabel& label = m_captions.emplace_back();
    label.SetText(juxString(text));
    label.SetAlignment(kRight);
    GetContentPane()->Add(&label, 0, row, 1, 1, -1);
}

void CustomerAccountEntryDialog::Validate() {
    // A cleared date field reads as zeros.
    const juxString date = m_date.GetDate();
    if (date.IsEmpty() || date == u"00000000") {
        juxShowWarning(this, juxString(u"Please select the ") + m_word + u" date",
                       juxString(u"Missing Info"));
        return;
    }
    if (m_amount.GetValue().ToDouble() <= 0) {
        juxShowWarning(this, juxString(u"Please enter the ") + m_word + u" amount.",
                       juxString(u"Invalid amount"));
        return;
    }
    m_accepted = 1;
    Close();
}

void CustomerAccountEntryDialog::OnOK() {
    Validate();
}

void CustomerAccountEntryDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kOkCommand) {
        Validate();
    } else if (event->GetId() == kCancelCommand) {
        Close();
    }
}
