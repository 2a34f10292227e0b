/*
 * Lists received lines in an editable grid and writes changed quantities, unit prices and dates
 * back, recomputing the vendor invoices they belong to. The three selection methods all go through
 * Select, which rebinds the grid and copies the values of its rows into m_loaded. WriteEdits
 * compares the grid with that copy to find the invoices concerned, so grid rows and m_loaded have
 * to stay in the same order between loading and saving. OnOK and OnCancel both write through
 * WriteEdits, but OnOK alone goes on to offer the stock rebuild.
 */
#include "inventory/purchasing/Shared_ReceivedInventoryViewer.h"

#include "core/Event.h"
#include "core/INVENTORYINFO.h"
#include "core/juxMessageBox.h"
#include "inventory/purchasing/ReceivedLineColumns.h"
#include "inventory/purchasing/VendorInvoices.h"
#include "inventory/stock/Shared_InventoryHelpers.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/grids/search/Shared_ChoiceList.h"

#include <set>
#include <utility>

namespace {

constexpr const char16_t* kTable = u"received_inventory";
constexpr const char16_t* kRebuildQuestion =
    u"Changes made to the received inventory might have affected the inventory counts, would you like the "
    u"system to rebuild the inventory counts so that the current inventory counts are up-to-date?";
constexpr const char16_t* kChangesQuestion = u"Changes have been made, would you like to save these changes?";

} // namespace

Shared_ReceivedInventoryViewer::Shared_ReceivedInventoryViewer() {
    // The entries hold references, so the loop sets up the member buttons themselves and not
    // copies of them.
    const struct {
        juxButton& button;
        const char16_t* caption;
        int command;
        const char16_t* image;
    } buttons[] = {{m_showAllButton, u"Show All", kShowAllCommand, u"view.gif"},
                   {m_byDateButton, u"By Date Range", kByDateRangeCommand, u"calendar.gif"},
                   {m_byProductButton, u"By Product", kByProductCommand, u"select.gif"},
                   {m_saveButton, u"Save", kSaveCommand, u"save.gif"},
                   {m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif"}};
    for (const auto& entry : buttons) {
        juxSetUpImageButton(entry.button, entry.caption, entry.command, entry.image, this);
    }
}

Shared_ReceivedInventoryViewer::~Shared_ReceivedInventoryViewer() = default;

// A command that matches none of the cases yields the Cancel button, so the result is a valid
// reference for any number.
juxButton& Shared_ReceivedInventoryViewer::GetButton(int command) {
    switch (command) {
    case kShowAllCommand:
        return m_showAllButton;
    case kByDateRangeCommand:
        return m_byDateButton;
    case kByProductCommand:
        return m_byProductButton;
    case kSaveCommand:
        return m_saveButton;
    default:
        return m_cancelButton;
    }
}

void Shared_ReceivedInventoryViewer::Build(WindowEvent*) {
    SetTitle(juxString(u"Received Inventory Viewer"));
    SetMaximized();
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {juxTablePanel::Fill, 10, 130}) {
        pane->AddColumn(width);
    }
    // Ten rows, all spanned by the grid in column 0. The buttons use rows 0 to 2 and 8 to 9 of
    // column 2; the Fill row 7 takes the spare height and so keeps Save and Cancel at the bottom.
    for (int height : {25, 25, 25, 25, 25, 25, 25, juxTablePanel::Fill, 25, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_grid, 0, 0, 1, 10, -1);
    pane->Add(&m_showAllButton, 2, 0, 1, 1, -1);
    pane->Add(&m_byDateButton, 2, 1, 1, 1, -1);
    pane->Add(&m_byProductButton, 2, 2, 1, 1, -1);
    pane->Add(&m_saveButton, 2, 8, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 9, 1, 1, -1);

    // The columns are set up once here; Select later changes just the title, the filters and the
    // rows.
    AddReceivedLineColumns(m_grid, ReceivedLinesGrid::Viewer);
}

void Shared_ReceivedInventoryViewer::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    // Buttons are matched by component id, not by command number, and each is paired with the
    // method it runs. A new button needs an entry here as well as in the constructor.
    const struct {
        juxButton& button;
        void (Shared_ReceivedInventoryViewer::*run)();
    } actions[] = {{m_showAllButton, &Shared_ReceivedInventoryViewer::ShowAll},
                   {m_byDateButton, &Shared_ReceivedInventoryViewer::ByDateRange},
                   {m_byProductButton, &Shared_ReceivedInventoryViewer::ByProduct},
                   {m_saveButton, &Shared_ReceivedInventoryViewer::OnOK},
                   {m_cancelButton, &Shared_ReceivedInventoryViewer::OnCancel}};
    for (const auto& action : actions) {
        if (source == action.button.GetId()) {
            (this->*action.run)();
            return;
        }
    }
}

// With no filters of its own, the selection is limited just by the isActive filter that Select
// adds.
void Shared_ReceivedInventoryViewer::ShowAll() {
    Select(u"All Received Products", {});
}

void Shared_ReceivedInventoryViewer::ByDateRange() {
    juxString first;
    juxString last;
    // Any answer but 1 leaves the current selection and its loaded values as they are.
    if (juxGetDateRange(this, first, last, u"Inventory Received By Date Range") != 1) {
        return;
    }
    // The day a line was entered, not its shipment date.
    Select(u"Products Received between " + first + u" and " + last,
           {{u"CreatedDate", u">=", first}, {u"CreatedDate", u"<=", last}});
}

void Shared_ReceivedInventoryViewer::ByProduct() {
    Shared_ChoiceList choices;
    INVENTORYINFO product;
    if (choices.ChooseProduct(this, product) != 1) {
        return;
    }
    Select(u"Product " + product.itemdescription + u" Received History",
           {{u"identityitemno", u"=", product.identityitemno}});
}

void Shared_ReceivedInventoryViewer::Select(const juxString& title,
                                            const std::vector<juxTable::Filter>& filters) {
    // The old table is closed and its filters dropped first; otherwise a product filter, for
    // example, would still narrow a later Show All.
    m_grid.Close();
    m_grid.ClearFilters();
    m_grid.SetTitle(title);
    for (const juxTable::Filter& filter : filters) {
        m_grid.AddFilter(filter.column, filter.op, filter.value, 0, filter.numeric);
    }
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    // Emptied before the open, so that a failed open leaves no values of the previous selection to
    // compare against.
    m_loaded.clear();
    if (m_grid.OpenTable(kTable, 1) == 1) {
        // From here on IsChanged speaks of edits made after loading, which is what OnOK and
        // OnCancel rely on.
        m_grid.ClearChanged();
        for (int64_t row = 0; row < m_grid.GetRowCount(); ++row) {
            m_loaded.push_back(ReadLine(m_grid, row));
        }
    }
}

Shared_ReceivedInventoryViewer::LoadedLine Shared_ReceivedInventoryViewer::ReadLine(juxTable& grid,
                                                                                    int64_t row) {
    LoadedLine line;
    grid.GetCellValue(row, u"identitysupplierno", line.vendor);
    grid.GetCellValue(row, u"invoicenumber", line.invoice);
    grid.GetCellValue(row, u"quantity", line.quantity);
    grid.GetCellValue(row, u"unitprice", line.unitPrice);
    grid.GetCellValue(row, u"sdate", line.date);
    return line;
}

// Collects the affected invoices, writes the grid, then recomputes. If rows 0, 2 and 5 were edited
// and belong to invoices A, B and A of one vendor, A and B are each recomputed once, in that
// order.
bool Shared_ReceivedInventoryViewer::WriteEdits() {
    // The invoices of the lines whose values differ from those loaded, in row order.
    std::set<std::pair<juxString, juxString>> invoices;
    // The set above rejects duplicates while this vector keeps the row order. The key is the pair,
    // since two vendors may use the same invoice number.
    std::vector<std::pair<juxString, juxString>> ordered;
    for (int64_t row = 0; row < m_grid.GetRowCount() && row < static_cast<int64_t>(m_loaded.size()); ++row) {
        const LoadedLine now = ReadLine(m_grid, row);
        const LoadedLine& was = m_loaded[static_cast<size_t>(row)];
        // The values are compared as text, so 5 retyped as 5.0 counts as an edit; that costs no
        // more than an extra recomputation.
        if (now.quantity == was.quantity && now.unitPrice == was.unitPrice && now.date == was.date) {
            continue;
        }
        const juxString vendor = now.vendor.Trimmed();
        const juxString invoice = now.invoice.Trimmed();
        if (invoices.insert({vendor, invoice}).second) {
            ordered.emplace_back(vendor, invoice);
        }
    }
    // On failure m_loaded keeps the old values, so a second Save still finds the same edited
    // lines.
    if (!m_grid.SaveChanges()) {
        return false;
    }
    for (const auto& [vendor, invoice] : ordered) {
        RecalculateVendorInvoice(vendor, invoice);
    }
    // The written values become the new basis for comparison, so a later write does not recompute
    // these invoices again.
    for (int64_t row = 0; row < static_cast<int64_t>(m_loaded.size()); ++row) {
        m_loaded[static_cast<size_t>(row)] = ReadLine(m_grid, row);
    }
    return true;
}

void Shared_ReceivedInventoryViewer::OnOK() {
    if (m_grid.IsChanged() == 0) {
        Close();
        return;
    }
    if (!WriteEdits()) {
        ShowError(u"Error saving the changes", u"Unknown Database Error");
        return;
    }
    if (AskQuestion(kRebuildQuestion, u"Rebuild Inventory?", kQuestionYesNo) == kAnswerYes) {
        Shared_InventoryHelpers::RebuildAllItems();
    }
    Close();
}

void Shared_ReceivedInventoryViewer::OnCancel() {
    if (m_grid.IsChanged() != 0 &&
        AskQuestion(kChangesQuestion, u"Confirmation Required", kQuestionYesNo) == kAnswerYes) {
        WriteEdits();
    }
    Close();
}
