// The saved-card list: its layout, the rows and the selection.
#include "sales/payments/entry/Shared_CustomerCreditCards.h"

#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "core/juxMessageBox.h"
#include "db/juxScopedRecordset.h"
#include "sales/payments/entry/ObfuscateCardNumber.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"

namespace {

constexpr const char16_t* kShownColumn = u"obfuscatedCardNo";
constexpr const char16_t* kExpiryColumn = u"expirationDate";
constexpr const char16_t* kCipherColumn = u"realCardNo";
constexpr const char16_t* kTitle = u"Customer Saved Credit Cards";

struct GridColumn {
    const char16_t* key;
    const char16_t* caption;
    int width;
    int visible;
};

constexpr GridColumn kColumns[] = {
    {kShownColumn, u"Card Number", 400, 1},
    {kExpiryColumn, u"Expiration Date", 120, 0},
    {kCipherColumn, u"Card Number", 400, 0},
};

// Room for a stored cipher text in the grid's store.
constexpr int kStoreWidth = 200;

} // namespace

Shared_CustomerCreditCards::Shared_CustomerCreditCards(const juxString& customerNumber)
    : m_customerNumber(customerNumber) {}

Shared_CustomerCreditCards::~Shared_CustomerCreditCards() = default;

void Shared_CustomerCreditCards::Build(WindowEvent*) {
    SetSize(550, 400);
    SetTitle(juxString(kTitle));
    SetCentered(1);
    m_accepted = 0;
    juxSetUpImageButton(m_selectButton, u"Select", kSelectCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {juxTablePanel::Fill, 10, 25}) {
        pane->AddRow(row);
    }
    pane->Add(&m_table, 0, 0, 3, 1, -1);
    pane->Add(&m_selectButton, 1, 2, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 2, 1, 1, -1);

    m_table.SetTitle(juxString(kTitle));
    for (const GridColumn& column : kColumns) {
        m_table.AddColumn(column.key, column.caption, column.width, 0, 0, juxTable::KindText, juxString(), 9,
                          0, juxColor(255, 255, 255), juxColor(0, 0, 0), column.visible, 0, 0, 0, 0,
                          juxString(), juxString(), kStoreWidth);
    }
    LoadCards();
}

void Shared_CustomerCreditCards::LoadCards() {
    m_table.OpenLocal(0);
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset cards(*database);
    if (!cards.IsCreated()) {
        return;
    }
    database->RecordsetAddFilterColumn(cards.Id(), u"identitycustomerno", u"=", m_customerNumber, 0, 0, 0);
    if (!cards.OpenActiveRows(u"customercreditcards")) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(cards.Id()); more == 1;
         more = database->RecordsetMoveNext(cards.Id())) {
        juxString stored = cards.GetFieldValue(u"creditcardno");
        juxString shown;
        juxString cipher = stored;
        DecryptText(shown, cipher);
        ObfuscateCardNumber(shown);
        const int64_t row = m_table.AddRow(0, 0);
        if (row < 0) {
            return;
        }
        m_table.SetCellValue(row, kCipherColumn, stored);
        m_table.SetCellValue(row, kExpiryColumn, cards.GetFieldValue(u"creditcardexpdate"));
        m_table.SetCellValue(row, kShownColumn, shown);
        // Each row becomes current as it is added: without a pick, Select takes the last one.
        m_table.SetCurrentRow(row);
    }
}

void Shared_CustomerCreditCards::AcceptSelection() {
    juxString stored;
    if (!m_table.GetValue(kCipherColumn, stored)) {
        juxShowError(this, u"Please select the credit card you wish to use", juxString(u"Nothing selected"));
        return;
    }
    juxString number;
    DecryptText(number, stored);
    m_selectedCard = number;
    m_table.GetValue(kExpiryColumn, m_selectedExpiry);
    m_accepted = 1;
    Close();
}

juxString Shared_CustomerCreditCards::GetSelectedCardNo(int masked) const {
    juxString number = m_selectedCard;
    if (masked != 0) {
        ObfuscateCardNumber(number);
    }
    return number;
}

void Shared_CustomerCreditCards::OnOK() {
    AcceptSelection();
}

void Shared_CustomerCreditCards::OnCancel() {
    m_accepted = 0;
    Close();
}

void Shared_CustomerCreditCards::HandleAction(ActionEvent* event) {
    juxRouteOkCancel(*this, event, kSelectCommand, kCancelCommand);
}
