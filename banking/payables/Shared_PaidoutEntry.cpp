// The bill payment dialog: its layout, the OK checks and the date picked on the calendar.
#include "banking/payables/Shared_PaidoutEntry.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxGetValue.h"

#include <cstddef>

namespace {

// Runs the bill payment dialog as a small form whose outcome is m_accepted. The constructor
// presets today's date, the caller then fills the fields, and Build lays them out without touching
// their contents. Button commands arrive in HandleAction; OK goes through Validate, the one place
// that sets m_accepted to 1, while Cancel just closes. The caller reads the fields after Show,
// once IsAccepted gives 1.
constexpr std::array<const char16_t*, 5> kLabelTexts = {u"Paid To:", u"Payment Date:", u"Payment Amount:",
                                                        u"Payment Reason:", u"Reference#:"};
constexpr int kRightAligned = 2;
// What the date field gives when it holds no date.
constexpr const char16_t* kNoDate = u"00000000";
constexpr const char16_t* kMissingInfo = u"Missing Info";

// A button with a caption and no picture.
void SetUpButton(juxButton& button, const char16_t* caption, int command, juxActionHandler* handler) {
    button.SetText(caption);
    button.SetCommandId(command);
    button.SetActionHandler(handler);
}

} // namespace

Shared_PaidoutEntry::Shared_PaidoutEntry() {
    m_paymentAmountField.SetNumeric(2);
    // Today is set here and not in Build, which would overwrite a date the caller passed to
    // SetPaymentDate before showing the dialog.
    ResetDate();
}

Shared_PaidoutEntry::~Shared_PaidoutEntry() = default;

void Shared_PaidoutEntry::Build(WindowEvent*) {
    SetSize(450, 260);
    SetCentered(1);
    SetTitle(juxString(u"Bill Payment"));
    // Clearing the flag on each Build keeps an earlier acceptance from being read as the answer of
    // a later, cancelled showing.
    m_accepted = 0;
    LayOut();
}

void Shared_PaidoutEntry::LayOut() {
    SetUpButton(m_okButton, u"OK", kOkCommand, this);
    SetUpButton(m_cancelButton, u"Cancel", kCancelCommand, this);
    SetUpButton(m_selectDateButton, u"Select Date", kSelectDateCommand, this);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {juxTablePanel::Fill, 150, 100}) {
        pane->AddColumn(width);
    }
    const int rowHeight = g_theApp().GetRowHeight();
    for (int row = 0; row < 5; ++row) {
        pane->AddRow(rowHeight);
    }
    // Row 5 is a gap, so the buttons sit in row 6.
    pane->AddRow(10);
    pane->AddRow(rowHeight);
    // These fields, kSpans and kLabelTexts are matched by index, so a new line must go into all
    // three at the same position. The date spans one column to leave column 2 of row 1 for Select
    // Date.
    juxComponent* const fields[] = {&m_paidToField, &m_paymentDateField, &m_paymentAmountField,
                                    &m_paymentReasonField, &m_referenceField};
    constexpr int kSpans[] = {2, 1, 1, 2, 2};
    for (size_t line = 0; line < kLabelTexts.size(); ++line) {
        const int row = static_cast<int>(line);
        m_labels[line].SetText(kLabelTexts[line]);
        m_labels[line].SetAlignment(kRightAligned);
        pane->Add(&m_labels[line], 0, row, 1, 1, -1);
        pane->Add(fields[line], 1, row, kSpans[line], 1, -1);
    }
    pane->Add(&m_selectDateButton, 2, 1, 1, 1, -1);
    pane->Add(&m_okButton, 1, 6, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 6, 1, 1, -1);
}

void Shared_PaidoutEntry::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kOkCommand:
        Validate();
        break;
    case kCancelCommand:
        Close();
        break;
    case kSelectDateCommand:
        ChooseDate();
        break;
    default:
        break;
    }
}

// The first failing check shows its warning and returns, so the user sees one message at a time
// and m_accepted stays 0.
void Shared_PaidoutEntry::Validate() {
    if (m_paidToField.GetText().IsEmpty()) {
        ShowWarning(u"Please enter a value in the \"paid to\" field", kMissingInfo);
        return;
    }
    if (m_paymentReasonField.GetText().IsEmpty()) {
        ShowWarning(u"Please enter a reason for the payment", kMissingInfo);
        return;
    }
    if (m_paymentDateField.GetDate() == kNoDate) {
        ShowWarning(u"Please select a date", kMissingInfo);
        return;
    }
    // Written as "not above zero" so that a NaN is refused along with 0 and negative amounts; 0.01
    // passes.
    if (!(m_paymentAmountField.GetValue().ToDouble() > 0.0)) {
        ShowWarning(u"Please enter a valid amount.", u"Invalid amount");
        return;
    }
    m_accepted = 1;
    Close();
}

void Shared_PaidoutEntry::ChooseDate() {
    juxString date;
    int day = 0;
    int month = 0;
    int year = 0;
    // Any result other than 1 leaves the date already in the field.
    if (juxGetDate(this, date, day, month, year, u"Select the payment date") == 1) {
        m_paymentDateField.SetDate(date);
    }
}

void Shared_PaidoutEntry::SetPaymentDate(const juxString& date) {
    // An empty date from the caller is ignored, so the field keeps the constructor's today.
    if (date.GetLength() == 8) {
        m_paymentDateField.SetDate(date);
    }
}

void Shared_PaidoutEntry::ResetDate() {
    juxString today;
    GetTodayDate(today);
    m_paymentDateField.SetDate(today);
}
