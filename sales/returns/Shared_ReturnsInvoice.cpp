// The returns screen: its controls, its buttons and states, saving, viewing, voiding and closing.
#include "sales/returns/Shared_ReturnsInvoice.h"

#include "core/Event.h"
#include "core/UserRights.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxRightsGate.h"
#include "db/juxCompanyProfile.h"
#include "sales/invoices/FormatRatePercent.h"
#include "sales/returns/ReturnLimit.h"
#include "sales/returns/ReturnRefund.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/search/Shared_ChoiceList.h"

#include <optional>
#include <utility>

namespace {

constexpr const char16_t* kTitle = u"Returns Invoice";
constexpr int kCentred = 4;

} // namespace

Shared_ReturnsInvoice::Shared_ReturnsInvoice() {
    CreateControls();
}

Shared_ReturnsInvoice::~Shared_ReturnsInvoice() = default;

// Lays out five columns: the document spans the first three over all sixteen rows, the fourth is a
// gap of 10, and the fifth holds the buttons and the receipt number. Runs once, from the
// constructor, and leaves the screen in its Empty state.
void Shared_ReturnsInvoice::CreateControls() {
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {juxTablePanel::Fill, 50, juxTablePanel::Fill, 10, 170}) {
        pane->AddColumn(width);
    }
    const int standard = g_theApp().GetRowHeight();
    for (int row = 0; row < 16; ++row) {
        // Rows 7, 9 and 13 hold no control in the button column. They take up the spare height and
        // so split the buttons into groups; a control moved into one of them would stretch with
        // the window.
        const bool fill = row == 7 || row == 9 || row == 13;
        pane->AddRow(fill ? juxTablePanel::Fill : standard);
    }

    // The entries refer to the member buttons themselves, so the loop below sets up the real
    // controls. New Walkin Return has no image and is therefore set up by hand after the loop,
    // with the command number 2 left out here.
    const struct {
        juxButton& button;
        const char16_t* caption;
        int command;
        const char16_t* image;
    } buttons[] = {
        {m_newCustomerReturnButton, u"New Customer Return", 1, u"add.gif"},
        {m_viewReturnButton, u"View Return", 3, u"edit.gif"},
        {m_returnItemButton, u"Return Item", 4, u"add.gif"},
        {m_deleteItemButton, u"Delete Item", 5, u"delete.gif"},
        {m_editItemButton, u"Edit Item", 6, u"edit.gif"},
        {m_voidReturnButton, u"Void Return", 7, u"delete.gif"},
        {m_printReceiptButton, u"Print Receipt", 8, u"print.gif"},
        {m_saveButton, u"Save", 9, u"save.gif"},
        {m_closeButton, u"Close", 10, u"close.gif"},
    };
    for (const auto& entry : buttons) {
        juxSetUpImageButton(entry.button, entry.caption, entry.command, entry.image, this);
    }
    m_newWalkinReturnButton.SetText(u"New Walkin Return");
    m_newWalkinReturnButton.SetCommandId(2);
    m_newWalkinReturnButton.SetActionHandler(this);

    m_receiptLabel.SetText(u"Receipt Number");
    m_receiptLabel.SetFont(u"Arial", 10, 1, 0);
    m_receiptLabel.SetAlignment(kCentred);
    // Disabled because its text is also data: StartReturn and LoadReturn read the sale's number
    // back from it, so only a number accepted at the prompt may get in.
    m_receiptField.SetEnabled(0);

    const struct {
        juxComponent* control;
        int row;
    } column4[] = {
        {&m_newCustomerReturnButton, 0}, {&m_newWalkinReturnButton, 1}, {&m_viewReturnButton, 2},
        {&m_receiptLabel, 3},            {&m_receiptField, 4},          {&m_returnItemButton, 5},
        {&m_deleteItemButton, 6},        {&m_editItemButton, 8},        {&m_voidReturnButton, 11},
        {&m_printReceiptButton, 12},     {&m_saveButton, 14},           {&m_closeButton, 15},
    };
    pane->Add(&m_document, 0, 0, 3, 16, -1);
    for (const auto& place : column4) {
        pane->Add(place.control, 4, place.row, 1, 1, -1);
    }

    // A profile that cannot be read is no error here: the document then simply gets no company
    // block.
    CompanyProfileRecord profile{};
    if (GetCompanyProfile(g_theApp().GetDatabase(), &profile)) {
        m_document.SetCompanyInfo(GetProfileText(profile.companyName), GetProfileText(profile.address),
                                  GetProfileText(profile.address2),
                                  MaskedTelephone(GetProfileText(profile.telephone)));
    }
    m_document.ClearModified();
    m_document.SetReturnInvoiceMode();
    m_document.SetEditable(0);
    m_document.SetListener(this);
    SetButtons(false, false);
}

void Shared_ReturnsInvoice::Build(WindowEvent*) {
    SetSize(1024, 738);
    SetTitle(juxString(kTitle));
    SetMaximized();
    m_result = 0;
    if (!juxCurrentUserHoldsRight(&UserRights::ProcessReturns)) {
        ShowError(u"No access allowed", u"Permission denied");
        CancelOpen();
    }
}

void Shared_ReturnsInvoice::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // The sender is matched by its control id, not by the command numbers given in CreateControls.
    // A new button therefore needs a branch here, or its clicks do nothing.
    const int64_t source = event->GetSourceId();
    if (source == m_saveButton.GetId()) {
        SaveReturn();
    } else if (source == m_closeButton.GetId()) {
        Close();
    } else if (source == m_newCustomerReturnButton.GetId()) {
        NewCustomerReturn();
    } else if (source == m_newWalkinReturnButton.GetId()) {
        NewWalkinReturn();
    } else if (source == m_viewReturnButton.GetId()) {
        ViewReturn();
    } else if (source == m_voidReturnButton.GetId()) {
        VoidReturn();
    } else if (source == m_printReceiptButton.GetId()) {
        PrintReceipt();
    } else if (source == m_returnItemButton.GetId()) {
        ReturnItem();
    } else if (source == m_deleteItemButton.GetId()) {
        DeleteItem();
    } else if (source == m_editItemButton.GetId()) {
        EditItem();
    }
}

// Three combinations are in use: neither (empty or voided), entering alone (new return), saved
// alone (saved or viewed). OfferToSave and OnOK read the Save button's flag as the screen's state,
// so a change here also changes when a return is stored.
void Shared_ReturnsInvoice::SetButtons(bool saved, bool entering) {
    for (juxButton* button : {&m_voidReturnButton, &m_printReceiptButton}) {
        button->SetEnabled(saved ? 1 : 0);
    }
    for (juxButton* button : {&m_returnItemButton, &m_deleteItemButton, &m_editItemButton, &m_saveButton}) {
        button->SetEnabled(entering ? 1 : 0);
    }
}

// The members are set to 0 first, so no amount of an earlier document can remain in them. They are
// a snapshot: each method that changes lines has to call this again.
void Shared_ReturnsInvoice::ComputeTotals() {
    m_subtotal = 0;
    m_tax = 0;
    m_discount = 0;
    m_total = 0;
    m_document.GetTotals(m_subtotal, m_tax, m_discount, m_total);
}

bool Shared_ReturnsInvoice::GetTotals(double& total, double& paid, double& subtotal, double& tax,
                                      double& discount) {
    // Read afresh from the document, so the caller does not depend on an earlier call of
    // ComputeTotals.
    ComputeTotals();
    total = m_total;
    paid = 0;
    subtotal = m_subtotal;
    tax = m_tax;
    discount = m_discount;
    return true;
}

bool Shared_ReturnsInvoice::LoadOriginalInvoiceLines(const juxString& invoiceNumber) {
    // An empty number is the way to drop the price source: without the Clear, the sale of an
    // earlier return would go on pricing items of the next one.
    if (invoiceNumber.IsEmpty()) {
        m_pricing.Clear();
        return false;
    }
    return m_pricing.LoadOriginalInvoiceLines(invoiceNumber);
}

bool Shared_ReturnsInvoice::GetReturnPrice(const juxString& customerNumber, const juxString& itemNumber,
                                           double& price, double& taxRate, double& discountPercent) {
    return m_pricing.GetReturnPrice(customerNumber, itemNumber, price, taxRate, discountPercent);
}

// A missing line and the blank typing line give the same null, so callers need one test. The
// pointer belongs to the document; copy the line before doing anything that may change the
// document.
const juxOrderComponent::Line* Shared_ReturnsInvoice::ItemLineAt(int index) const {
    const juxOrderComponent::Line* line = m_document.FindLine(index);
    // The document keeps a blank last line while it is edited: it is no line of the return.
    return line != nullptr && !line->sku.IsEmpty() ? line : nullptr;
}

// Builds the rows from what the document shows at this moment, in its order. The default -1 for
// without matches no index, as the count starts at 0, so every line with an item is taken.
std::vector<RETURNLINE> Shared_ReturnsInvoice::DocumentLines(int without) const {
    std::vector<RETURNLINE> lines;
    for (int index = 0; index < m_document.GetLineCount(); ++index) {
        const juxOrderComponent::Line* line = ItemLineAt(index);
        if (line == nullptr || index == without) {
            continue;
        }
        RETURNLINE stored;
        stored.identityitemno = line->itemNumber;
        stored.scancode = line->sku;
        stored.partnumber = line->partNumber;
        stored.itemdescription = line->description;
        stored.quantity = line->quantity;
        // Goes through a number to give the text two decimals, whatever form the document holds it
        // in.
        stored.unitprice = juxString::FromDouble(line->unitPrice.ToDouble(), 2);
        stored.optionsprice = juxString::FromDouble(line->optionsPrice, 2);
        // The rates as the lines hold them, so the stored rows give the total that moved the balance.
        stored.taxrate = FormatRatePercent(line->taxPercent);
        stored.discountpercent = FormatRatePercent(line->discountPercent);
        stored.sdate = line->rowDate;
        stored.identityemployeeno = line->employeeNumber;
        lines.push_back(stored);
    }
    return lines;
}

// Counts the item as it would stand after the change: the other lines of the item from the
// document plus one row with the new quantity. With 5 left on the sale and lines of 2 and 1,
// changing the second to 3 counts 2 + 3 = 5 and passes; changing it to 4 counts 6 and is refused.
int Shared_ReturnsInvoice::AcceptQuantity(int index, const juxString& itemNumber, const juxString& quantity) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (m_stored.OriginalInvoice().IsEmpty() || database == nullptr) {
        return 1;
    }
    // Only the item's own lines: a product already beyond its limit does not block another one.
    std::vector<RETURNLINE> lines;
    // The line being changed is left out, otherwise its old quantity would be counted along with
    // the new one. For a new line, index is -1 and nothing is left out.
    for (RETURNLINE& line : DocumentLines(index)) {
        if (line.identityitemno.EqualsNoCase(itemNumber)) {
            lines.push_back(std::move(line));
        }
    }
    RETURNLINE changed;
    changed.identityitemno = itemNumber;
    changed.quantity = quantity;
    lines.push_back(changed);
    ReturnLimit limit;
    // A sale that cannot be read now is left to the save, which counts again.
    if (!limit.Load(*database, m_stored.OriginalInvoice(), m_stored.RowsNumber())) {
        return 1;
    }
    const std::optional<ReturnExcess> excess = limit.FindExcess(lines);
    if (!excess) {
        return 1;
    }
    ShowError(ReturnExcessText(*excess), kReturnExcessTitle);
    return 0;
}

// Hands the document's lines to the stored return and locks the screen when they were stored. With
// any other result the document stays editable and Save enabled, so the user can correct the
// return and try again.
bool Shared_ReturnsInvoice::SaveReturn() {
    ComputeTotals();
    if (m_stored.Save(DocumentLines()) != StoredReturn::SaveResult::Saved) {
        return false;
    }
    m_document.ClearModified();
    m_document.SetEditable(0);
    SetButtons(true, false);
    // Comes after the screen is locked, so Save is already disabled while the refund question is
    // open. Its answer is not used: a refund declined or failed does not undo the save.
    OfferReturnRefund(m_stored);
    return true;
}

bool Shared_ReturnsInvoice::ViewReturn() {
    Shared_ChoiceList list;
    juxString number;
    // A list closed without a choice and an empty number both end here, before anything on the
    // screen has changed.
    if (list.ChooseReturnInvoice(this, number) == 0 || number.IsEmpty()) {
        return false;
    }
    m_receiptField.SetText(juxString());
    if (!LoadReturn(number)) {
        return false;
    }
    m_document.ClearModified();
    // No lines of a sale stay loaded as a price source while a stored return is shown.
    LoadOriginalInvoiceLines(juxString());
    SetButtons(true, false);
    return true;
}

// Replaces the return on screen by a stored one. The question about unsaved lines has to come
// first, because the lines are cleared before the load is tried.
bool Shared_ReturnsInvoice::LoadReturn(const juxString& numberAsked) {
    // A copy: the number asked for may be the stored return's own, which the load empties first.
    const juxString number = numberAsked;
    if (!OfferToSave()) {
        return false;
    }
    m_document.ClearLines();
    if (!m_stored.Load(number)) {
        ComputeTotals();
        return false;
    }
    ShowCustomer(m_stored.Customer());
    m_document.SetHeader(m_stored.Number(), m_stored.Date(), u"New Invoice");
    m_document.SetShipVia(juxString(), juxString(), juxString(), juxString());
    m_document.SetEditable(0);
    // Painting is off while the lines are added, so the document is not redrawn for each. Any exit
    // added inside this stretch must turn it on again.
    m_document.SetPaintEnabled(0);
    for (const RETURNLINE& line : m_stored.Lines()) {
        // The line is rebuilt from the stored row alone and not priced again, so it shows the
        // amounts as saved even when the product's price has changed since. Tax code and
        // pass-through text are given as empty, the service flag as 0.
        m_document.AddLine(line.identityitemno, line.scancode, line.partnumber, line.itemdescription, line.quantity,
                           line.unitprice, juxString(), line.taxrate.ToDouble(), line.discountpercent.ToDouble(),
                           juxString(), line.optionsprice.ToDouble(), 0, line.sdate, line.identityemployeeno, 1);
    }
    m_document.SetPaintEnabled(1);
    ComputeTotals();
    LoadOriginalInvoiceLines(m_receiptField.GetText());
    SetButtons(true, false);
    return true;
}

bool Shared_ReturnsInvoice::VoidReturn() {
    // A return without a number has not been stored, so there is nothing to void.
    if (m_stored.Number().ToLong() == 0) {
        return false;
    }
    // A walk-in return is refused (with its message) before anything is asked.
    if (!m_stored.IsWalkIn() && AskQuestion(u"Are you sure you want to void this invoice?", u"Void Confirmation",
                                            kQuestionYesNo) != kAnswerYes) {
        return false;
    }
    m_stored.Void();
    // The rows were written once the stored return lost its number, even when its header was not.
    const bool voided = m_stored.Number().IsEmpty();
    if (voided) {
        m_document.ClearLines();
        m_receiptField.SetText(juxString());
        ComputeTotals();
    }
    LoadOriginalInvoiceLines(juxString());
    // When the void did not go through, the buttons stay as they were and the return can still be
    // printed.
    if (voided) {
        SetButtons(false, false);
    }
    return voided;
}

bool Shared_ReturnsInvoice::PrintReceipt() {
    // The blank line the document keeps for typing is no line to print on its own.
    for (int index = 0; index < m_document.GetLineCount(); ++index) {
        if (ItemLineAt(index) != nullptr) {
            m_document.Print();
            // One line with an item is enough: the whole document is printed once, however many
            // lines it has.
            break;
        }
    }
    return true;
}

// True means that the caller may go on, not that something was saved: it is also the answer when
// nothing is modified or the user says no. The tests run left to right, so the question appears
// only for a modified new return.
bool Shared_ReturnsInvoice::OfferToSave() {
    if (m_saveButton.IsEnabled() == 0 || m_document.IsModified() == 0 ||
        AskQuestion(u"Would you like to save the current invoice?", u"Save Confirmation", kQuestionYesNo) !=
            kAnswerYes) {
        return true;
    }
    return SaveReturn();
}

int Shared_ReturnsInvoice::CanClose(WindowEvent*) {
    // A failed save keeps the return on screen rather than losing it with the dialog.
    return OfferToSave() ? 1 : 0;
}

void Shared_ReturnsInvoice::OnOK() {
    // With Save disabled there is nothing to store, and the result stays as it was.
    if (m_saveButton.IsEnabled() == 0) {
        Close();
        return;
    }
    if (SaveReturn()) {
        // Set only on this path: a return saved by the Save button or by the question on closing
        // leaves the result at 0. After the save the Save button is disabled, so OfferToSave has
        // no question left to ask.
        m_result = 1;
        Close();
    }
}
