// The quantity prices setup of one product: loading, the row actions and the save.
#include "sales/pricing/Shared_VolumeDiscountSetupDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxMessageBox.h"
#include "db/juxDatabase.h"
#include "sales/pricing/ProductRows.h"
#include "sales/pricing/Shared_VolumeDiscountEditDialog.h"
#include "ui/controls/juxTablePanel.h"

namespace {

// Edits a product's quantity prices in a grid that serves as a draft. The stored rows are loaded
// into it when the dialog is built; adding, editing and deleting change the grid alone, and OK
// writes the whole list back in one go while Cancel drops it. The product number has to be set
// before the dialog is shown, since loading, adding, editing and saving do nothing without it. The
// column names double as grid keys and database field names, so cell texts pass between the two
// without a mapping.
constexpr const char16_t* kFromQuantityColumn = u"fromqty";
constexpr const char16_t* kRegularPriceColumn = u"unitprice";
constexpr const char16_t* kWholesalePriceColumn = u"wholesaleprice";

} // namespace

Shared_VolumeDiscountSetupDialog::Shared_VolumeDiscountSetupDialog() {
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    juxSetUpImageButton(m_addButton, u"Add", kAddCommand, juxString(), this);
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    // The third key is matched without regard to case: "wholesaleprice" reaches it.
    const struct {
        const char16_t* key;
        const char16_t* caption;
    } columns[] = {
        {u"fromqty", u"From\nQuantity"},
        {u"unitprice", u"Unit\nPrice"},
        {u"wholesalePrice", u"Wholesale\nPrice"},
    };
    for (const auto& column : columns) {
        m_grid.AddColumn(column.key, column.caption, 1, 2, 0, juxTable::KindNumber, juxString(), 9, 0, white,
                         black, 1, 0, 0, 0, 0, juxString(), juxString(), 255);
    }
    // With sorting off the rows keep their load and add order, which is the order SaveDiscounts
    // writes them in.
    m_grid.SetSortingEnabled(0);
    m_grid.OpenLocal(0);
    // Passing this dialog as the target brings the row buttons to DeleteRowRequested and
    // EditRowRequested.
    m_grid.ShowDeleteButtons(this, 1);
    m_grid.ShowEditButtons(this, 1);
}

Shared_VolumeDiscountSetupDialog::~Shared_VolumeDiscountSetupDialog() = default;

int Shared_VolumeDiscountSetupDialog::ShowForItem(juxComponent* parent, const juxString& productNumber,
                                                  const juxString& productName) {
    // Number and name are stored before Show because Build uses both: the name for the grid title,
    // the number for loading the rows.
    m_productNumber = productNumber;
    m_nameLabel.SetText(productName);
    Show(parent);
    return m_result;
}

void Shared_VolumeDiscountSetupDialog::Build(WindowEvent*) {
    SetSize(700, 500);
    SetTitle(juxString(u"Product Discounts Setup"));
    SetCentered(1);
    // Stays 0 until a save has succeeded, so the caller of ShowForItem sees 1 only when the table
    // was rewritten.
    m_result = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {100, 100, 100, juxTablePanel::Fill, 80, 80}) {
        pane->AddColumn(width);
    }
    for (int height : {25, 5, juxTablePanel::Fill, 10, 25}) {
        pane->AddRow(height);
    }
    // The grid covers all six columns and the first three rows; the buttons share the last row,
    // below a gap of 10.
    pane->Add(&m_grid, 0, 0, 6, 3, -1);
    pane->Add(&m_addButton, 0, 4, 1, 1, -1);
    pane->Add(&m_okButton, 4, 4, 1, 1, -1);
    pane->Add(&m_cancelButton, 5, 4, 1, 1, -1);
    m_nameLabel.SetEnabled(0);
    // The name is shown only through this title; the label itself is not placed on the pane and
    // just holds the text.
    m_grid.SetTitle(juxString(u"Volume Discounts For Product [ ") + m_nameLabel.GetText() + u" ]");
    LoadDiscounts();
}

void Shared_VolumeDiscountSetupDialog::OnOK() {
    // Does not close by itself: SaveDiscounts closes after a successful write, so a failed one
    // leaves the dialog open with the edits still in the grid.
    SaveDiscounts();
}

void Shared_VolumeDiscountSetupDialog::OnCancel() {
    m_result = 0;
    Close();
}

void Shared_VolumeDiscountSetupDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_okButton.GetId()) {
        SaveDiscounts();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        OnCancel();
    } else if (event->GetSourceId() == m_addButton.GetId()) {
        AddDiscount();
    }
}

void Shared_VolumeDiscountSetupDialog::EditRowRequested(juxTable*, int64_t row) {
    EditDiscount(row);
}

void Shared_VolumeDiscountSetupDialog::DeleteRowRequested(juxTable*, int64_t row) {
    DeleteDiscount(row);
}

void Shared_VolumeDiscountSetupDialog::LoadDiscounts() {
    // Emptying the grid first keeps a repeated load from doubling the rows, and the early returns
    // below then leave an empty list.
    m_grid.DeleteAllRows();
    if (!HasProduct()) {
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset rows(*database);
    if (!OpenProductRows(*database, rows, kVolumeDiscountTable, m_productNumber)) {
        return;
    }
    const uint32_t id = rows.Id();
    for (int more = database->RecordsetMoveFirst(id); more != 0; more = database->RecordsetMoveNext(id)) {
        const int64_t row = m_grid.AddRow(0, 0);
        if (row < 0) {
            return;
        }
        WriteRow(row, rows.GetFieldValue(kFromQuantityColumn), rows.GetFieldValue(kRegularPriceColumn),
                 rows.GetFieldValue(kWholesalePriceColumn));
    }
}

// A quantity already in the list is accepted; GetVolumePrice then uses whichever of the equal rows
// it reads first.
void Shared_VolumeDiscountSetupDialog::AddDiscount() {
    if (!HasProduct()) {
        return;
    }
    juxString fromQuantity;
    juxString regularPrice;
    juxString wholesalePrice;
    Shared_VolumeDiscountEditDialog editor;
    // The grid row is created only after the editor ended with OK, so cancelling leaves no blank
    // row behind. The quantity test repeats the editor's own rule.
    if (editor.ShowForDiscount(this, fromQuantity, regularPrice, wholesalePrice) != 1 ||
        fromQuantity.ToInt() <= 0) {
        return;
    }
    const int64_t row = m_grid.AddRow(0, 1);
    if (row >= 0) {
        WriteRow(row, fromQuantity, regularPrice, wholesalePrice);
    }
}

void Shared_VolumeDiscountSetupDialog::EditDiscount(int64_t row) {
    juxString fromQuantity;
    // Reading the quantity also tests the row: when the cell cannot be read, the edit ends before
    // an editor opens.
    if (!HasProduct() || !m_grid.GetCellValue(row, kFromQuantityColumn, fromQuantity)) {
        return;
    }
    juxString regularPrice;
    juxString wholesalePrice;
    m_grid.GetCellValue(row, kRegularPriceColumn, regularPrice);
    m_grid.GetCellValue(row, kWholesalePriceColumn, wholesalePrice);
    Shared_VolumeDiscountEditDialog editor;
    if (editor.ShowForDiscount(this, fromQuantity, regularPrice, wholesalePrice) == 1 &&
        fromQuantity.ToInt() > 0) {
        // Overwrites the same row, so an edited price keeps its place even when its quantity is
        // now larger than that of the next row.
        WriteRow(row, fromQuantity, regularPrice, wholesalePrice);
    }
}

// The stored row stays until the save. After deleting the second of three rows, the save writes
// the former third into the second stored row and trims the last.
void Shared_VolumeDiscountSetupDialog::DeleteDiscount(int64_t row) {
    if (AskQuestion(juxString(u"Delete selected discount?"), juxString(u"Confirm Deletion"),
                    kQuestionYesNo) == kAnswerYes) {
        m_grid.DeleteRow(row);
    }
}

void Shared_VolumeDiscountSetupDialog::SaveDiscounts() {
    if (!HasProduct()) {
        return;
    }
    // The count sets how many stored rows remain: an empty grid gives 0, which removes all of the
    // product's active rows.
    const int64_t rowCount = m_grid.GetRowCount();
    const bool saved = RewriteProductRows(
        kVolumeDiscountTable, m_productNumber, rowCount,
        [this](juxDatabase& database, uint32_t id, int64_t row) {
            // Only these three fields are written here; RewriteProductRows has already set the
            // product number on the current row. Grid row and stored row advance together, so the
            // row index needs no translation.
            for (const char16_t* column : {kFromQuantityColumn, kRegularPriceColumn, kWholesalePriceColumn}) {
                juxString text;
                m_grid.GetCellValue(row, column, text);
                database.RecordsetSetFieldValue(id, column, text, -1);
            }
        });
    if (!saved) {
        // Also when the rows could not be read: nothing was written, so the dialog must not report a save.
        ShowError(juxString(u"Error saving changes."), juxString(u"Database Error"));
        return;
    }
    m_result = 1;
    Close();
}

void Shared_VolumeDiscountSetupDialog::WriteRow(int64_t row, const juxString& fromQuantity,
                                                const juxString& regularPrice,
                                                const juxString& wholesalePrice) {
    // Loading, adding and editing all fill a row through here, so a new column needs its cell set
    // in this one place, besides being read in SaveDiscounts.
    m_grid.SetCellValue(row, kFromQuantityColumn, fromQuantity);
    m_grid.SetCellValue(row, kRegularPriceColumn, regularPrice);
    m_grid.SetCellValue(row, kWholesalePriceColumn, wholesalePrice);
}
