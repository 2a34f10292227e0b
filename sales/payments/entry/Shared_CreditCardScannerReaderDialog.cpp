// The card swipe dialog: its layout and its two-step OK.
#include "sales/payments/entry/Shared_CreditCardScannerReaderDialog.h"

#include "core/Event.h"
#include "core/juxUtilities.h"
#include "sales/payments/entry/ObfuscateCardNumber.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"

namespace {

// Reads a swiped card in two steps. The first OK parses the scan, shows a masked number, the name
// and the expiry, and renames the button to "Accept"; the next one copies the shown result into
// the result members and closes. The full number is kept apart in m_parsedNumber, since the
// visible field holds just the masked form.
constexpr int kLeft = 0;
constexpr const char16_t* kAcceptCaption = u"Accept";

} // namespace

Shared_CreditCardScannerReaderDialog::Shared_CreditCardScannerReaderDialog() = default;

Shared_CreditCardScannerReaderDialog::~Shared_CreditCardScannerReaderDialog() = default;

void Shared_CreditCardScannerReaderDialog::Build(WindowEvent*) {
    SetSize(350, 330);
    SetTitle(juxString(u"Credit Card Scanner"));
    SetCentered(1);
    m_accepted = 0;
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(column);
    }
    for (int row = 0; row < 9; ++row) {
        pane->AddRow(25);
    }
    const struct {
        juxLabel& label;
        const char16_t* text;
        int row;
    } captions[] = {
        {m_scanCaption, u"Scan Credit Card:", 0},
        {m_numberCaption, u"Credit Card#:", 3},
        {m_nameCaption, u"Name:", 5},
        {m_expiryCaption, u"Expiration Date:", 7},
    };
    for (const auto& caption : captions) {
        caption.label.SetText(juxString(caption.text));
        caption.label.SetAlignment(kLeft);
        pane->Add(&caption.label, 0, caption.row, 3, 1, -1);
    }
    pane->Add(&m_scan, 0, 1, 3, 1, -1);
    pane->Add(&m_separator, 0, 2, 3, 1, -1);
    pane->Add(&m_number, 0, 4, 3, 1, -1);
    pane->Add(&m_name, 0, 6, 3, 1, -1);
    pane->Add(&m_expiry, 0, 8, 1, 1, -1);
    pane->Add(&m_okButton, 1, 8, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 8, 1, 1, -1);
    // The result fields are disabled because their contents come from the parse, not from typing.
    for (juxTextField* result : {&m_number, &m_name, &m_expiry}) {
        result->SetEnabled(0);
    }
    // The reader types into whichever control has focus, so the scan field must have it from the
    // start.
    m_scan.RequestFocus();
}

void Shared_CreditCardScannerReaderDialog::AcceptScan() {
    // The button's caption is the dialog's state: "Accept" means that a parsed card is on show.
    // Changing the caption text elsewhere would change which step runs.
    if (m_okButton.GetText().EqualsNoCase(juxString(kAcceptCaption))) {
        AcceptShown();
    } else {
        ParseScan();
    }
}

void Shared_CreditCardScannerReaderDialog::ShowInvalidScan(juxComponent* owner) {
    juxShowError(owner, u"Scanned credit card information could not be parsed, please try again.",
                 juxString(u"Invalid scan detected."));
}

void Shared_CreditCardScannerReaderDialog::AcceptShown() {
    // All four parts must be present. The name, for example, may be empty after a parse, and then
    // the card is refused and the dialog stays open.
    if (m_parsedNumber.IsEmpty() || m_number.GetText().IsEmpty() || m_name.GetText().IsEmpty() ||
        m_expiry.GetText().IsEmpty()) {
        ShowInvalidScan(this);
        return;
    }
    // The result takes the unmasked number; m_number would give a text such as "XXXX5678".
    m_resultNumber = m_parsedNumber;
    m_resultName = m_name.GetText();
    m_resultExpiry = m_expiry.GetText();
    m_accepted = 1;
    Close();
}

void Shared_CreditCardScannerReaderDialog::ParseScan() {
    // The track is copied out first, because the field is cleared before the outcome is checked.
    const juxString track = m_scan.GetScanText();
    if (track.IsEmpty()) {
        m_scan.Clear();
        juxShowError(this, u"Please run the credit card through the card reader.",
                     juxString(u"Nothing has been scanned yet"));
        return;
    }
    juxString number;
    juxString expiry;
    juxString name;
    const int parsed = ParseCardTrack1(track, number, expiry, name);
    // Track data never stays, whatever the parse gave.
    m_scan.Clear();
    // A failed parse leaves the result fields and the caption as they were, so the next OK parses
    // again.
    if (parsed != 1) {
        ShowInvalidScan(this);
        return;
    }
    m_parsedNumber = number;
    // Masking works in place, so it is done on a copy and m_parsedNumber stays whole.
    juxString shown = number;
    ObfuscateCardNumber(shown);
    m_number.SetText(shown);
    m_name.SetText(name);
    // The track holds YYMM; the card panel takes MMYY.
    const std::u16string& yymm = expiry.Str();
    // "2912" becomes "1229". The swap relies on a successful parse giving all four digits.
    m_expiry.SetText(juxString(yymm.substr(2, 2) + yymm.substr(0, 2)));
    // Renamed last, once the fields are filled, so that the next OK finds a complete result.
    m_okButton.SetText(juxString(kAcceptCaption));
}

void Shared_CreditCardScannerReaderDialog::OnOK() {
    AcceptScan();
}

void Shared_CreditCardScannerReaderDialog::OnCancel() {
    // Cancelling after a good parse still counts as not accepted, and the result members are not
    // filled.
    m_accepted = 0;
    Close();
}

void Shared_CreditCardScannerReaderDialog::HandleAction(ActionEvent* event) {
    juxRouteOkCancel(*this, event, kOkCommand, kCancelCommand);
    // The routed action may have closed the dialog. If it is still open, after an error or a first
    // OK, focus leaves the button and returns to the scan field.
    if (IsEnded() == 0) {
        m_scan.RequestFocus();
    }
}
