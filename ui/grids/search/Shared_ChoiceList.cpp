// The choice list: its configuration, the search dialog it builds, and the preset choices with their
// record loaders.
#include "ui/grids/search/Shared_ChoiceList.h"

#include "core/juxRegisteredServices.h"
#include "ui/grids/search/Shared_CustomerSearchDialog.h"
#include "ui/grids/search/Shared_EmployeeSearchDialog.h"
#include "ui/grids/search/Shared_InvoiceSearchDialog.h"
#include "ui/grids/search/Shared_ProductSearchDialog.h"
#include "ui/grids/search/Shared_ReturnInvoiceSearchDialog.h"
#include "ui/grids/search/Shared_SearchDialog.h"
#include "ui/grids/search/Shared_SupplierSearchDialog.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxWindow.h"

// Holds the description of a record search and runs it in a modal dialog, in one of two ways. Run
// builds a general dialog from the stored table, columns, filters and key column and keeps the
// chosen key and flag in the list; Choose and ChooseCategory go through it. The other searches
// pass a ready dialog to RunPreset, which adds the title and the fixed filters and leaves the kept
// key and flag alone; four of them then load the record for the key. The configuration must be in
// place before one of these calls, and it stays afterwards.
Shared_ChoiceList::Shared_ChoiceList() = default;

Shared_ChoiceList::~Shared_ChoiceList() = default;

// Columns reach the dialog in the order they were added. A repeated key is not refused, but
// SetGridColumnLookup then finds only the first of them.
void Shared_ChoiceList::AddGridColumn(const juxString& key, const juxString& caption, int width, int kind) {
    ChooseGridColumn column;
    column.key = key;
    column.caption = caption;
    column.width = width;
    column.kind = kind;
    m_gridColumns.push_back(column);
}

void Shared_ChoiceList::SetGridColumnLookup(const juxString& key, const juxString& lookupTable,
                                            const juxString& lookupKeyColumn,
                                            const juxString& lookupDisplayColumns, int flag) {
    // Walks the columns by reference, since the lookup must land in the stored column and not in a
    // copy. The column has to be added first, and a second call for the same key replaces its
    // lookup.
    for (ChooseGridColumn& column : m_gridColumns) {
        if (column.key.EqualsNoCase(key)) {
            column.hasLookup = 1;
            column.lookupTable = lookupTable;
            column.lookupKeyColumn = lookupKeyColumn;
            column.lookupDisplayColumns = lookupDisplayColumns;
            column.lookupFlag = flag;
            return;
        }
    }
}

void Shared_ChoiceList::AddFilterColumn(const juxString& column, const juxString& op, const juxString& value,
                                        int kind, int numeric) {
    ChooseFilterColumn filter;
    filter.column = column;
    filter.op = op;
    filter.value = value;
    filter.kind = kind;
    filter.numeric = numeric;
    m_fixedFilters.push_back(filter);
}

int Shared_ChoiceList::Run(juxComponent* parent) {
    // Cleared before the dialog opens, so a cancelled run cannot leave the flag of an earlier one.
    // The flag, not the key, tells whether this run chose something.
    m_chosen = 0;
    Shared_SearchDialog dialog;
    dialog.SetWidth(m_dialogWidth);
    dialog.SetTitle(m_title);
    dialog.SetTable(m_tableName);
    for (const ChooseGridColumn& column : m_gridColumns) {
        dialog.AddGridColumn(column.key, column.caption, column.width, column.kind);
        // Each shown column is also offered as a filter, under the same caption.
        dialog.AddFilterColumn(column.key, column.caption);
        // A lookup only means something to a choice-list column.
        if (column.kind == juxTable::KindChoice && column.hasLookup != 0) {
            dialog.SetGridColumnLookup(column.key, column.lookupTable, column.lookupKeyColumn,
                                       column.lookupDisplayColumns, column.lookupFlag);
        }
    }
    for (const ChooseFilterColumn& filter : m_fixedFilters) {
        dialog.AddFixedFilter(filter.column, filter.op, filter.value, filter.kind, filter.numeric);
    }
    // The key column serves as the text column too, because only the key is wanted; the text read
    // below is dropped.
    dialog.SetKeyAndTextColumns(m_keyColumn, m_keyColumn);
    dialog.Show(parent);
    juxString text;
    if (dialog.GetResult(m_chosenKey, text) == 0) {
        return 0;
    }
    m_chosen = 1;
    return 1;
}

int Shared_ChoiceList::Choose(juxComponent* parent, juxString& key) {
    // The dialog goes over the window that holds the parent. A parent without a window is used
    // itself, and a null parent is passed on as null.
    juxComponent* window = parent != nullptr ? parent->GetWindow() : nullptr;
    if (Run(window != nullptr ? window : parent) == 0) {
        return 0;
    }
    key = m_chosenKey;
    return 1;
}

// Works on the caller's dialog and key and does not touch m_chosen or m_chosenKey, so IsChosen and
// GetChosenKey still tell of the last Run.
int Shared_ChoiceList::RunPreset(Shared_SearchDialog& dialog, juxComponent* parent, juxString& key) {
    // The list's title replaces the preset's, an empty one included.
    dialog.SetTitle(m_title);
    for (const ChooseFilterColumn& filter : m_fixedFilters) {
        dialog.AddFixedFilter(filter.column, filter.op, filter.value, filter.kind, filter.numeric);
    }
    dialog.Show(parent);
    juxString text;
    return dialog.GetResult(key, text);
}

// Dialog cannot be deduced and is named by the caller; it must derive from Shared_SearchDialog.
// Record is deduced from both the out value and the loader, so a pair that does not match fails to
// compile.
template <typename Dialog, typename Record>
int Shared_ChoiceList::ChooseRecord(juxComponent* parent, Record& out,
                                    bool (*loader)(const juxString&, Record&)) {
    Dialog dialog;
    juxString key;
    if (RunPreset(dialog, parent, key) == 0) {
        return 0;
    }
    // Read into a record of its own, so that a failed read changes nothing.
    Record record;
    // A key whose record cannot be read gives the same 0 as a cancelled dialog, so callers cannot
    // tell the two apart.
    if (!loader(key, record)) {
        return 0;
    }
    out = record;
    return 1;
}

int Shared_ChoiceList::ChooseCustomer(juxComponent* parent, CUSTOMERINFO& customer) {
    return ChooseRecord<Shared_CustomerSearchDialog>(parent, customer, juxLoadCustomerInfo);
}

int Shared_ChoiceList::ChooseEmployee(juxComponent* parent, EMPLOYEEINFO& employee) {
    return ChooseRecord<Shared_EmployeeSearchDialog>(parent, employee, juxLoadEmployeeInfo);
}

int Shared_ChoiceList::ChooseProduct(juxComponent* parent, INVENTORYINFO& product) {
    return ChooseRecord<Shared_ProductSearchDialog>(parent, product, juxLoadInventoryInfo);
}

int Shared_ChoiceList::ChooseSupplier(juxComponent* parent, SUPPLIERINFO& supplier) {
    return ChooseRecord<Shared_SupplierSearchDialog>(parent, supplier, juxLoadSupplierInfo);
}

// Needs no loader: the key the dialog gives back is itself the number the caller wants.
int Shared_ChoiceList::ChooseInvoice(juxComponent* parent, juxString& invoiceNumber) {
    Shared_InvoiceSearchDialog dialog;
    return RunPreset(dialog, parent, invoiceNumber);
}

int Shared_ChoiceList::ChooseReturnInvoice(juxComponent* parent, juxString& returnInvoiceNumber) {
    Shared_ReturnInvoiceSearchDialog dialog;
    return RunPreset(dialog, parent, returnInvoiceNumber);
}

// Overwrites the table, filters, columns and key column set before, so a later Run or Choose on
// the same list shows categories until it is configured again.
int Shared_ChoiceList::ChooseCategory(juxComponent* parent, const juxString& categoryType, juxString& name,
                                      juxString& number) {
    // Replaced, not appended, so that a second call on the same list shows each column once.
    m_tableName = juxString(u"categories");
    m_fixedFilters.clear();
    // Both filters leave numeric at its default of 0, so the values compare as text.
    AddFilterColumn(juxString(u"isActive"), juxString(u"<>"), juxString(u"N"), 0);
    AddFilterColumn(juxString(u"categorytype"), juxString(u"="), categoryType, 0);
    m_gridColumns.clear();
    AddGridColumn(juxString(u"identitycategoryno"), juxString(u"Category#"), 100, juxTable::KindText);
    // Widths are relative, so with 100 and 300 the name takes three quarters of the columns'
    // width.
    AddGridColumn(juxString(u"categoryname"), juxString(u"Category Name"), 300, juxTable::KindText);
    m_keyColumn = juxString(u"identitycategoryno");
    // The key column is the category number, so the chosen key goes straight into number.
    if (Choose(parent, number) == 0) {
        return 0;
    }
    // The choice counts even if no name is found, as the answer is 1 either way.
    juxGetCategoryName(number, name);
    return 1;
}

// Compares the whole text, so "Shipping" gives 1 and "SHIPPING FEE" gives 0.
int Shared_ChoiceList::IsShipping(const juxString& text) {
    return text.EqualsNoCase(u"SHIPPING") ? 1 : 0;
}
