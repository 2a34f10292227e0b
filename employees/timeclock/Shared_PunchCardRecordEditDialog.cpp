// The punch record editor: its layout and the checks of OK.
#include "employees/timeclock/Shared_PunchCardRecordEditDialog.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"

namespace {

// Edits the date and the two times of one punch record in memory. The caller fills the three texts
// through the setters, Build copies them into the fields, and Validate copies the fields back
// after the checks have passed. m_accepted tells the caller, after Show, whether to take the
// texts, which makes the order setters, Show, IsAccepted, getters binding.
constexpr const char16_t* kErrorTitle = u"Error";

} // namespace

bool IsPunchTime(const juxString& time) {
    // The length is tested first, so the four GetAt calls below stay inside the text.
    if (time.GetLength() != 4) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (time.GetAt(i) < u'0' || time.GetAt(i) > u'9') {
            return false;
        }
    }
    // Built digit by digit: "0960" gives 9 and 60 and fails on the minutes, "2400" fails on the
    // hours, "2359" passes.
    const int hours = (time.GetAt(0) - u'0') * 10 + (time.GetAt(1) - u'0');
    const int minutes = (time.GetAt(2) - u'0') * 10 + (time.GetAt(3) - u'0');
    return hours <= 23 && minutes <= 59;
}

Shared_PunchCardRecordEditDialog::Shared_PunchCardRecordEditDialog() = default;

Shared_PunchCardRecordEditDialog::~Shared_PunchCardRecordEditDialog() = default;

void Shared_PunchCardRecordEditDialog::Build(WindowEvent*) {
    SetSize(400, 200);
    SetTitle(juxString(u"Punching In/Out record..."));
    SetCentered(1);
    m_okButton.SetText(juxString(u"OK"));
    m_okButton.SetCommandId(kOkCommand);
    m_okButton.SetActionHandler(this);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetCommandId(kCancelCommand);
    m_cancelButton.SetActionHandler(this);
    // The struct holds references, so the loop changes the member labels themselves and not
    // copies.
    const struct {
        juxLabel& label;
        const char16_t* text;
    } labels[] = {{m_dateLabel, u"Date:"}, {m_inLabel, u"Punch-In Time:"}, {m_outLabel, u"Punch-Out Time:"}};
    for (const auto& entry : labels) {
        entry.label.SetText(juxString(entry.text));
        entry.label.SetAlignment(2);
    }

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {juxTablePanel::Fill, 150, 90, 90, juxTablePanel::Fill}) {
        pane->AddColumn(column);
    }
    for (int row : {25, 25, 25, 15, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_dateLabel, 1, 0, 1, 1, -1);
    pane->Add(&m_dateField, 2, 0, 2, 1, -1);
    pane->Add(&m_inLabel, 1, 1, 1, 1, -1);
    pane->Add(&m_inField, 2, 1, 1, 1, -1);
    pane->Add(&m_outLabel, 1, 2, 1, 1, -1);
    pane->Add(&m_outField, 2, 2, 2, 1, -1);
    pane->Add(&m_okButton, 2, 4, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 4, 1, 1, -1);

    m_dateField.Clear();
    // The masks are set before the values: the members hold plain digits such as 0930, and the
    // colon belongs to the display.
    m_inField.SetMask(juxString(u"##:##"));
    m_outField.SetMask(juxString(u"##:##"));
    m_dateField.SetDate(m_recordDate);
    m_inField.SetValue(m_inTime);
    m_outField.SetValue(m_outTime);
    // Cleared on each build, so an earlier acceptance of the same object does not carry over.
    m_accepted = 0;
}

void Shared_PunchCardRecordEditDialog::OnOK() {
    Validate();
}

void Shared_PunchCardRecordEditDialog::OnCancel() {
    Cancel();
}

void Shared_PunchCardRecordEditDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const auto source = event->GetSourceId();
    if (source == m_okButton.GetId()) {
        Validate();
    } else if (source == m_cancelButton.GetId()) {
        Cancel();
    }
}

void Shared_PunchCardRecordEditDialog::Validate() {
    const juxString date = m_dateField.GetDate();
    // Eight zeros count as no date too, so the date field may report an empty date in either form.
    if (date.IsEmpty() || date == juxString(u"00000000")) {
        ShowWarning(juxString(u"Please enter the punch in/out date"), juxString(kErrorTitle));
        return;
    }
    const juxString inValue = m_inField.GetValue();
    const juxString outValue = m_outField.GetValue();
    const juxString in = inValue.Trimmed();
    const juxString out = outValue.Trimmed();
    // With four digits, text order is time order: "0930" is before "1015". Equal times are
    // refused, and so is 2200 to 0600. An empty punch-out sorts before any digits and is refused
    // here, as are two empty fields. An empty punch-in with "0900" gets past this test and is
    // stopped by IsPunchTime below.
    if (in.CompareNoCase(out) >= 0) {
        ShowWarning(juxString(u"The Punch-In time must be earlier than the Punch-Out time."),
                    juxString(kErrorTitle));
        return;
    }
    // Text order alone lets "0930" to "0999" through, and the labour report computes hours from it.
    if (!IsPunchTime(in) || !IsPunchTime(out)) {
        ShowWarning(
            juxString(u"Please enter the punch-in and punch-out times as HH:MM, from 00:00 to 23:59."),
            juxString(kErrorTitle));
        return;
    }
    // The three texts change together and after the last check, so a refusal leaves the caller's
    // values in place. The trimmed copies served the checks; the field values themselves are kept.
    m_recordDate = date;
    m_inTime = inValue;
    m_outTime = outValue;
    m_accepted = 1;
    Close();
}

// The three texts still hold what they held before, since Validate writes them just on acceptance.
// The button and OnCancel both end here.
void Shared_PunchCardRecordEditDialog::Cancel() {
    m_accepted = 0;
    Close();
}
