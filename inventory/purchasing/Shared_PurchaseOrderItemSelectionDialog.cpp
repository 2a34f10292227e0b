// The purchase-order line picker.
#include "inventory/purchasing/Shared_PurchaseOrderItemSelectionDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/MouseEvent.h"

Shared_PurchaseOrderItemSelectionDialog::Shared_PurchaseOrderItemSelectionDialog(const juxString& orderNumber)
    : m_orderNumber(orderNumber) {
    m_selectButton.SetText(juxString(u"Select Item"));
    m_selectButton.SetCommandId(kSelectCommand);
    m_selectButton.SetActionHandler(this);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetCommandId(kCancelCommand);
    m_cancelButton.SetActionHandler(this);
}

Shared_PurchaseOrderItemSelectionDialog::~Shared_PurchaseOrderItemSelectionDialog() = default;

void Shared_PurchaseOrderItemSelectionDialog::Build(WindowEvent*) {
    SetSize(900, 500);
    SetTitle(juxString(u"Select an item from the purchase order..."));
    SetCentered(1);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(width);
    }
    const int rowHeight = g_theApp().GetRowHeight();
    for (int height : {rowHeight, 5, juxTablePanel::Fill, 10, rowHeight}) {
        pane->AddRow(height);
    }
    pane->Add(&m_grid, 0, 0, 3, 3, -1);
    pane->Add(&m_selectButton, 1, 4, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 4, 1, 1, -1);
    m_grid.SetTitle(u"Purchase Order# " + m_orderNumber);
    const struct {
        const char16_t* key;
        const char16_t* caption;
        int width;
        int alignment;
    } columns[] = {{u"identityitemno", u"Item#", 100, 0},
                   {u"itemdescription", u"Description", 250, 0},
                   {u"quantity", u"Quantity", 100, 2}};
    for (const auto& column : columns) {
        m_grid.AddColumn(column.key, column.caption, column.width, column.alignment, 0, juxTable::KindText,
                         juxString(), 9, 0, juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0,
                         juxString(), juxString(), 255);
    }
    m_grid.SetMouseHandler(this);
    LoadLines();
}

void Shared_PurchaseOrderItemSelectionDialog::LoadLines() {
    m_grid.AddFilter(u"identityorderno", u"=", m_orderNumber, 0, 0);
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(u"purchase_order", 1);
}

void Shared_PurchaseOrderItemSelectionDialog::OnOK() {
    SelectCurrentItem();
}

void Shared_PurchaseOrderItemSelectionDialog::OnCancel() {
    CancelSelection();
}

void Shared_PurchaseOrderItemSelectionDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kSelectCommand) {
        SelectCurrentItem();
    } else if (event->GetId() == kCancelCommand) {
        CancelSelection();
    }
}

void Shared_PurchaseOrderItemSelectionDialog::HandleMouse(MouseEvent* event) {
    int64_t row = -1;
    if (event == nullptr || event->GetClickCount() <= 1 || !m_grid.GetCurrentRow(row) || row < 0) {
        return;
    }
    SelectCurrentItem();
}

void Shared_PurchaseOrderItemSelectionDialog::SelectCurrentItem() {
    int64_t row = -1;
    if (!m_grid.GetCurrentRow(row) || row < 0) {
        ShowError(u"No item is selected", u"Please select an item");
        return;
    }
    m_grid.GetCellValue(row, u"identityitemno", m_selectedItemNo);
    if (m_selectedItemNo.ToLong() <= 0) {
        ShowWarning(u"Invalid item selection.", u"You have not selected an item");
        return;
    }
    m_accepted = 1;
    Close();
}

void Shared_PurchaseOrderItemSelectionDialog::CancelSelection() {
    m_accepted = 0;
    Close();
}
