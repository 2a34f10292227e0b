// The payment dialog's layout, its grid of recorded payments and the totals, the invoice header's change.
#include "sales/payments/dialogs/Shared_PaymentDialog.h"

#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxRightsGate.h"
#include "db/juxScopedRecordset.h"
#include "sales/invoices/StoredInvoiceTotals.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"

namespace {

constexpr int kRight = 2;
constexpr int kAlignLeft = 0;
constexpr int kAlignRight = 2;
constexpr int kAlignCentre = 4;
// Room for a stored cipher text in the grid's store.
constexpr int kStoreWidth = 255;

constexpr const char16_t* kPaymentsTable = u"payments";

struct GridColumn {
    const char16_t* key;
    const char16_t* caption;
    int alignment;
    int kind;
    int visible;
};

constexpr GridColumn kColumns[] = {
    {u"paymenttype", u"Payment\nType", kAlignCentre, juxTable::KindText, 1},
    {u"paymentno", u"Reference\nNumber", kAlignLeft, juxTable::KindText, 1},
    {u"amount", u"Amount", kAlignRight, juxTable::KindText, 1},
    {u"sdate", u"Payment\nDate", kAlignRight, juxTable::KindDate, 1},
    {u"rowIndex", u"invisible", kAlignLeft, juxTable::KindText, 0},
    {u"identityPaymentNo", u"invisible", kAlignLeft, juxTable::KindText, 0},
    {u"paymentexpdate", u"invisible", kAlignLeft, juxTable::KindText, 0},
    {u"paymentauthcode", u"invisible", kAlignLeft, juxTable::KindText, 0},
    {u"paymenttranscode", u"invisible", kAlignLeft, juxTable::KindText, 0},
    {u"paymentgateway", u"invisible", kAlignLeft, juxTable::KindText, 0},
    {u"approvalstatus", u"invisible", kAlignLeft, juxTable::KindText, 0},
};

constexpr const char16_t* kCaptions[] = {u"Invoice Total:", u"Payments Total:", u"Balance Due:",
                                         u"Change Amount:"};
constexpr int kCaptionRows[] = {0, 1, 2, 4};

bool IsNumberSet(const juxString& number) {
    return number.ToDouble() > 0;
}

} // namespace

Shared_PaymentDialog::Shared_PaymentDialog(const juxString& customerNumber, const juxString& invoiceNumber,
                                           double invoiceTotal)
    : m_customerNumber(customerNumber), m_invoiceNumber(invoiceNumber), m_invoiceTotal(invoiceTotal) {
    // A card reader types into the focused field and ends with Enter: the keys never close the dialog.
    SetKeysGoToFocusedControl(1);
}

Shared_PaymentDialog::~Shared_PaymentDialog() = default;

juxString Shared_PaymentDialog::CurrencySymbol() const {
    GeneralSetupInfo setup;
    g_theApp().LoadGeneralSetup(setup);
    return setup.currencysymbol.IsEmpty() ? juxString(u"$") : setup.currencysymbol;
}

void Shared_PaymentDialog::Build(WindowEvent*) {
    SetSize(700, 720);
    SetCentered(1);
    SetTitle(IsNumberSet(m_invoiceNumber) ? juxString(u"Invoice ") + m_invoiceNumber + u" Payments"
                                          : juxString(u"Invoice Payments"));
    m_result = 0;

    juxSetUpImageButton(m_cashButton, u"CASH", 0, u"cash.gif", this);
    juxSetUpImageButton(m_checkButton, u"CHECK", 0, u"check.gif", this);
    juxSetUpImageButton(m_cardButton, u"CREDIT CARD", 0, u"creditcard.gif", this);
    juxSetUpImageButton(m_giftCardButton, u"GIFT CARD", 0, u"giftcard.gif", this);
    juxSetUpImageButton(m_otherButton, u"OTHER", 0, u"other.gif", this);
    juxSetUpImageButton(m_doneButton, u"Done", 0, u"cancel.gif", this);
    juxSetUpImageButton(m_referenceButton, u"Show Reference# of Selected Payment", 0, juxString(), this);
    GeneralSetupInfo setup;
    g_theApp().LoadGeneralSetup(setup);
    const juxString symbol = CurrencySymbol();
    for (int i = 0; i < kQuickCashCount; ++i) {
        juxSetUpImageButton(m_quickCashButtons[static_cast<size_t>(i)],
                            symbol + u" " + juxString::FromInt(kQuickCashAmounts[static_cast<size_t>(i)]), 0,
                            juxString(), this);
    }
    juxSetUpImageButton(m_exactButton, u"EXACT", 0, juxString(), this);

    for (size_t i = 0; i < m_captions.size(); ++i) {
        m_captions[i].SetText(juxString(kCaptions[i]));
        m_values[i].SetAlignment(kRight);
        m_values[i].SetUnderline(1);
    }
    for (juxLabel* red : {&m_values[2], &m_values[3]}) {
        red->SetForegroundColor(juxColor(200, 0, 0));
    }
    for (juxLabel* bold : {&m_captions[3], &m_values[3]}) {
        bold->SetFont(u"Arial", 9, 1, 0);
    }

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {200, 100, juxTablePanel::Fill, 80, 80}) {
        pane->AddColumn(column);
    }
    for (int i = 0; i < 5; ++i) {
        pane->AddRow(25);
    }
    pane->AddRow(15);
    for (int i = 0; i < 11; ++i) {
        pane->AddRow(30);
    }
    for (int row : {juxTablePanel::Fill, 10, 25}) {
        pane->AddRow(row);
    }
    int row = 0;
    for (juxButton* button :
         {&m_cashButton, &m_checkButton, &m_cardButton, &m_giftCardButton, &m_otherButton}) {
        pane->Add(button, 0, row++, 1, 1, -1);
    }
    for (size_t i = 0; i < m_captions.size(); ++i) {
        pane->Add(&m_captions[i], 2, kCaptionRows[i], 1, 1, -1);
        pane->Add(&m_values[i], 3, kCaptionRows[i], 2, 1, -1);
    }
    pane->Add(&m_grid, 0, 6, 4, 12, -1);
    for (int i = 0; i < kQuickCashCount; ++i) {
        pane->Add(&m_quickCashButtons[static_cast<size_t>(i)], 4, 6 + i, 1, 1, -1);
    }
    pane->Add(&m_exactButton, 4, 16, 1, 1, -1);
    pane->Add(&m_referenceButton, 0, 19, 2, 1, -1);
    pane->Add(&m_doneButton, 4, 19, 1, 1, -1);

    m_grid.SetTitle(juxString(u"Invoice# ") + m_invoiceNumber);
    for (const GridColumn& column : kColumns) {
        m_grid.AddColumn(column.key, column.caption, 100 * (juxString(column.key) == u"paymentno" ? 2 : 1),
                         column.alignment, 0, column.kind, juxString(), 9, 0, juxColor(255, 255, 255),
                         juxColor(0, 0, 0), column.visible, 0, 0, 0, 0, juxString(), juxString(),
                         kStoreWidth);
    }
    m_grid.SetSortingEnabled(0);
    // Decided once: a change of the setup or the rights counts from the next opening.
    if (setup.allowpaymentdeletion != 0 && (juxCurrentUserHoldsRight(&UserRights::IsAdministrator) ||
                                            juxCurrentUserHoldsRight(&UserRights::DeletePayments))) {
        m_grid.ShowDeleteButtons(this, 1);
    }

    if (IsNumberSet(m_invoiceNumber)) {
        LoadOldPayments();
    } else {
        juxShowWarning(this, u"Invoice# not set", juxString());
    }
    m_values[0].SetText(juxString::FromDouble(m_invoiceTotal, 2));
    m_values[3].SetText(u"0.00");
}

void Shared_PaymentDialog::LoadOldPayments() {
    m_grid.Close();
    m_grid.ClearFilters();
    // Compared as text, as the stored invoices are: the number never enters the condition unquoted.
    m_grid.AddFilter(u"identityinvoiceno", u"=", m_invoiceNumber, 0, 0);
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(kPaymentsTable, 1);
    double paid = 0.0;
    GetInvoicePaymentsTotal(m_invoiceNumber, paid);
    m_values[2].SetText(juxString::FromDouble(m_invoiceTotal - paid, 2));
    m_values[1].SetText(juxString::FromDouble(paid, 2));
}

void Shared_PaymentDialog::SaveChangeAmount(const juxString& invoiceNumber) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (!IsNumberSet(invoiceNumber) || database == nullptr) {
        return;
    }
    juxScopedRecordset header(*database);
    if (!header.IsCreated()) {
        return;
    }
    database->RecordsetAddFilterColumn(header.Id(), u"identityinvoiceno", u"=", invoiceNumber, 0, 0, 0);
    if (!header.OpenActiveRows(u"invoice_header")) {
        return;
    }
    if (database->RecordsetMoveFirst(header.Id()) == 1) {
        database->RecordsetSetFieldValue(header.Id(), u"lastChangeAmount", m_values[3].GetText(), -1);
        database->RecordsetUpdate(header.Id(), -1);
    }
}

void Shared_PaymentDialog::OnOK() {
    m_result = 1;
    Close();
}

void Shared_PaymentDialog::OnCancel() {
    m_result = 0;
    Close();
}
