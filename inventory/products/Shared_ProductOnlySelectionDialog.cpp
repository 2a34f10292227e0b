// The product picker.
#include "inventory/products/Shared_ProductOnlySelectionDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "inventory/products/ProductRecords.h"
#include "ui/window/MouseEvent.h"

namespace {

void AddReadOnlyTextColumn(juxTable& grid, const char16_t* key, const char16_t* caption, int width) {
    grid.AddColumn(key, caption, width, 0, 0, juxTable::KindText, juxString(), 9, 0, juxColor(255, 255, 255),
                   juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(), 255);
}

} // namespace

Shared_ProductOnlySelectionDialog::Shared_ProductOnlySelectionDialog() {
    m_selectButton.SetText(juxString(u"Select Product"));
    m_selectButton.SetCommandId(kSelectCommand);
    m_selectButton.SetActionHandler(this);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetCommandId(kCancelCommand);
    m_cancelButton.SetActionHandler(this);
}

Shared_ProductOnlySelectionDialog::~Shared_ProductOnlySelectionDialog() = default;

void Shared_ProductOnlySelectionDialog::Build(WindowEvent*) {
    SetSize(900, 500);
    SetCentered(1);
    SetTitle(juxString(u"Select the product you received..."));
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
    m_grid.SetTitle(juxString(u"Product List"));
    AddReadOnlyTextColumn(m_grid, u"scancode", u"SKU", 150);
    AddReadOnlyTextColumn(m_grid, u"itemdescription", u"Description", 250);
    m_grid.SetMouseHandler(this);
    LoadProducts();
    m_chosen = 0;
}

void Shared_ProductOnlySelectionDialog::LoadProducts() {
    m_grid.Close();
    m_grid.ClearFilters();
    m_grid.AddFilter(u"isService", u"<>", u"Y", 0, 0);
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(kInventoryTable, 0);
    m_grid.SortByColumn(u"itemdescription", 1, 0);
}

void Shared_ProductOnlySelectionDialog::OnOK() {
    SelectProduct();
}

void Shared_ProductOnlySelectionDialog::OnCancel() {
    m_chosen = 0;
    Close();
}

void Shared_ProductOnlySelectionDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kSelectCommand) {
        SelectProduct();
    } else if (event->GetId() == kCancelCommand) {
        OnCancel();
    }
}

void Shared_ProductOnlySelectionDialog::HandleMouse(MouseEvent* event) {
    int64_t row = -1;
    if (event == nullptr || event->GetClickCount() <= 1 || !m_grid.GetCurrentRow(row)) {
        return;
    }
    SelectProduct();
}

void Shared_ProductOnlySelectionDialog::SelectProduct() {
    int64_t row = -1;
    if (!m_grid.GetCurrentRow(row) || row < 0) {
        ShowError(u"No product is selected", u"Please select a product");
        return;
    }
    m_grid.GetCellValue(row, u"identityitemno", m_chosenItemNo);
    if (m_chosenItemNo.ToLong() <= 0) {
        ShowWarning(u"Invalid product selection.", u"You have not selected a product");
        return;
    }
    m_chosen = 1;
    Close();
}
