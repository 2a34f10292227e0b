// One product's vendors and their prices: layout, binding, adding, removing and the save.
#include "inventory/vendors/Shared_ItemSuppliers.h"

#include "core/Event.h"
#include "core/juxColor.h"
#include "core/juxMessageBox.h"
#include "inventory/vendors/SupplierRecords.h"
#include "ui/controls/juxTablePanel.h"

namespace {

// Edits one product's vendor prices in a grid over item_suppliers, filtered by the product's
// number. ShowForItem stores the number and name, which Build turns into the titles and the
// filter. The buttons reach HandleAction as command ids, and edits stay in the grid until
// SaveChanges writes them. m_saved carries the outcome: Build resets it to 0, a successful write
// sets it to 1, and ShowForItem returns it after Show.
constexpr const char16_t* kItemSuppliersTable = u"item_suppliers";
constexpr const char16_t* kItemColumn = u"identityitemno";
constexpr const char16_t* kVendorColumn = u"identitysupplierno";

} // namespace

Shared_ItemSuppliers::Shared_ItemSuppliers() {
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, juxString(), this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, juxString(), this);
    juxSetUpImageButton(m_addButton, u"Add Vendor", kAddCommand, juxString(), this);
    juxSetUpImageButton(m_deleteButton, u"Delete Vendor", kDeleteCommand, juxString(), this);
}

Shared_ItemSuppliers::~Shared_ItemSuppliers() = default;

// The number and the name have to be stored before Show, because Build reads both of them.
int Shared_ItemSuppliers::ShowForItem(juxComponent* parent, const juxString& itemNumber,
                                      const juxString& caption) {
    m_itemNumber = itemNumber;
    m_caption = caption;
    Show(parent);
    return m_saved;
}

void Shared_ItemSuppliers::Build(WindowEvent*) {
    const juxString title = m_caption + u" cost by vendor";
    SetSize(600, 500);
    SetTitle(title);
    SetCentered(1);
    m_saved = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {juxTablePanel::Fill, juxTablePanel::Fill, 90, 90}) {
        pane->AddColumn(width);
    }
    for (int height : {juxTablePanel::Fill, 10, 30}) {
        pane->AddRow(height);
    }
    pane->Add(&m_grid, 0, 0, 4, 1, -1);
    pane->Add(&m_addButton, 0, 2, 1, 1, -1);
    pane->Add(&m_deleteButton, 1, 2, 1, 1, -1);
    pane->Add(&m_okButton, 2, 2, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 2, 1, 1, -1);

    m_grid.SetTitle(title);
    const juxColor grey(192, 192, 192);
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    m_grid.AddColumn(kVendorColumn, u"Vendor", 200, 0, 1, juxTable::KindChoice, juxString(), 9, 0, grey,
                     black, 1, 0, 0, 0, 0, juxString(), juxString(), 0);
    m_grid.AddColumn(u"price", u"Vendor\nPrice", 100, 2, 1, juxTable::KindNumber, juxString(), 9, 0, white,
                     black, 1, 0, 0, 0, 0, juxString(), juxString(), 0);
    // A text condition: the number compared as the table holds it.
    m_grid.AddFilter(kItemColumn, u"=", m_itemNumber, 0, 0);
    m_grid.OpenTable(kItemSuppliersTable, 0);
    // The column holds the vendor number; the lookup matches it against the suppliers table and
    // takes suppliername as its text.
    m_grid.SetColumnLookup(kVendorColumn, kSuppliersTable, kVendorColumn, u"suppliername", 0);
    m_grid.Repaint();
}

void Shared_ItemSuppliers::OnOK() {
    SaveChanges();
}

void Shared_ItemSuppliers::OnCancel() {
    Cancel();
}

void Shared_ItemSuppliers::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kOkCommand:
        SaveChanges();
        break;
    case kCancelCommand:
        Cancel();
        break;
    case kAddCommand:
        // The values are set only when AppendRow succeeded: SetValue names no row, so without a
        // new row they would have no row of their own to go to. The grid has no column for
        // discontinued, so its "N" has to come from here.
        if (HasProduct() && m_grid.AppendRow(0)) {
            m_grid.SetValue(kItemColumn, m_itemNumber);
            m_grid.SetValue(u"discontinued", u"N");
        }
        break;
    case kDeleteCommand: {
        juxString item;
        // The value read is not used; the call only tells whether there is a current row to
        // delete.
        if (!m_grid.GetValue(kItemColumn, item)) {
            ShowError(u"Please select the vendor you wish to delete from this list", u"Nothing selected");
            break;
        }
        m_grid.DeleteCurrentRow();
        break;
    }
    default:
        break;
    }
}

void Shared_ItemSuppliers::SaveChanges() {
    if (!HasProduct()) {
        return;
    }
    const int64_t rowCount = m_grid.GetRowCount();
    for (int64_t row = 0; row < rowCount; ++row) {
        // The product's number is not among the grid's columns, so it is stamped on the rows here.
        // For product "57" with three rows, rows 0 to 2 all get "57".
        m_grid.SetCellValue(row, kItemColumn, m_itemNumber);
    }
    if (!m_grid.SaveChanges()) {
        ShowWarning(u"Error saving changes", u"Database Error");
        return;
    }
    m_saved = 1;
    Close();
}

void Shared_ItemSuppliers::Cancel() {
    // Without a product SaveChanges would do nothing, so the question is skipped and the dialog
    // just closes.
    if (HasProduct() && m_grid.IsChanged() != 0 &&
        AskQuestion(u"Would you like to save the changes you have made?", juxString(), kQuestionYesNo) ==
            kAnswerYes) {
        // The return keeps the result of SaveChanges: falling through would reset m_saved to 0
        // after a good write, and would close the dialog after a refused one.
        SaveChanges();
        return;
    }
    m_saved = 0;
    Close();
}
