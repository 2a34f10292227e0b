// The object through which a screen lets the user pick one record: a customer, employee, product,
// vendor, invoice, return invoice or category, or a row of any table the screen describes itself. It
// has no window of its own: a screen constructs one on its stack, sets a title and, for a table of its
// own, the table, the columns to show, fixed filters and the key column, then calls one Choose
// operation, which builds a search dialog from that description, runs it modally over the caller's
// window, destroys it and hands back the chosen key, or the record the owning module's loader reads
// (core/juxRegisteredServices.h; a loader nobody registered finds nothing).
//
// The configuration stays between Choose calls. Only Run changes the chosen key and the chosen flag.
// Every Choose answers 1 on success and 0 when the user cancelled or the loader did not find the
// record; out values change only on success.
#pragma once

#include "core/CUSTOMERINFO.h"
#include "core/EMPLOYEEINFO.h"
#include "core/INVENTORYINFO.h"
#include "core/SUPPLIERINFO.h"
#include "core/juxString.h"

#include <cstdint>
#include <vector>

class juxComponent;
class Shared_SearchDialog;

class Shared_ChoiceList {
  public:
    // One column shown in the search dialog (and offered in its "Filter By" list under its caption).
    class ChooseGridColumn {
      public:
        virtual ~ChooseGridColumn() = default;

        juxString key;
        // May hold a line break ("\n").
        juxString caption;
        // Relative to the other columns' widths.
        int32_t width = 100;
        // The grid's column kind: 1 text, 2 choice list (shown through the lookup), 7 date.
        int32_t kind = 1;
        juxString lookupTable;
        juxString lookupKeyColumn;
        // Several columns joined by "+", as in "firstname+lastname".
        juxString lookupDisplayColumns;
        int32_t lookupFlag = 0;
        // 1 once SetGridColumnLookup named this column; used only for kind 2.
        int32_t hasLookup = 0;
    };

    // One fixed filter: a condition every listing of the dialog keeps.
    class ChooseFilterColumn {
      public:
        virtual ~ChooseFilterColumn() = default;

        juxString column;
        // One of the database filters' operators, such as "=", "<>", ">".
        juxString op;
        // Compared as quoted text unless numeric.
        juxString value;
        // 1 for integer columns, 0 for text and dates; kept in the filter's reserved field.
        int32_t kind = 0;
        // 1: the value is a plain number and compares as one (quantities above "0" leave out ".5" no more).
        int32_t numeric = 0;
    };

    static constexpr int32_t kDefaultDialogWidth = 1000;

    Shared_ChoiceList();
    virtual ~Shared_ChoiceList();

    // ---- Configuration (stored only; nothing is shown until a Choose) --------------------------------
    void SetTitle(const juxString& title) { m_title = title; }
    void SetTable(const juxString& table) { m_tableName = table; }
    void SetKeyColumn(const juxString& column) { m_keyColumn = column; }
    // Appends a column without a lookup.
    void AddGridColumn(const juxString& key, const juxString& caption, int width, int kind);
    // Gives the first grid column whose key equals key (ignoring case) the lookup; nothing when no
    // column has that key.
    void SetGridColumnLookup(const juxString& key, const juxString& lookupTable,
                             const juxString& lookupKeyColumn, const juxString& lookupDisplayColumns,
                             int flag);
    // Appends a fixed filter; numeric 1 compares the value as a number.
    void AddFilterColumn(const juxString& column, const juxString& op, const juxString& value, int kind,
                         int numeric = 0);

    // ---- Choosing --------------------------------------------------------------------------------------
    // Builds a search dialog from the configuration (table, columns, fixed filters, key column, width,
    // title) and runs it over parent: 1 and the chosen key kept when the user accepted a row, else 0.
    // The chosen flag is 0 from the start of every run.
    int Run(juxComponent* parent);
    // Run over the parent's top window; on 1 key := the chosen key.
    int Choose(juxComponent* parent, juxString& key);
    // The preset searches with the list's title and fixed filters (the list's table, columns, key column
    // and width are not used). The four record searches answer 1 only when the module's loader found
    // the chosen active row; the two invoice searches hand back the chosen number.
    int ChooseCustomer(juxComponent* parent, CUSTOMERINFO& customer);
    int ChooseEmployee(juxComponent* parent, EMPLOYEEINFO& employee);
    int ChooseProduct(juxComponent* parent, INVENTORYINFO& product);
    int ChooseSupplier(juxComponent* parent, SUPPLIERINFO& supplier);
    int ChooseInvoice(juxComponent* parent, juxString& invoiceNumber);
    int ChooseReturnInvoice(juxComponent* parent, juxString& returnInvoiceNumber);
    // Configures the list for the active categories of that type (table, fixed filters, columns and key
    // column replaced, the title kept) and chooses: on 1 number := the chosen identitycategoryno and name
    // := its categoryname (left as it was when the category has no name to read).
    int ChooseCategory(juxComponent* parent, const juxString& categoryType, juxString& name,
                       juxString& number);

    // 1 for "SHIPPING" in any case, the SKU reserved for shipping charges; 0 for anything else.
    static int IsShipping(const juxString& text);

    // ---- State -----------------------------------------------------------------------------------------
    const std::vector<ChooseGridColumn>& GetGridColumns() const { return m_gridColumns; }
    const std::vector<ChooseFilterColumn>& GetFixedFilters() const { return m_fixedFilters; }
    const juxString& GetTable() const { return m_tableName; }
    const juxString& GetTitle() const { return m_title; }
    const juxString& GetKeyColumn() const { return m_keyColumn; }
    const juxString& GetChosenKey() const { return m_chosenKey; }
    int32_t GetDialogWidth() const { return m_dialogWidth; }
    int32_t IsChosen() const { return m_chosen; }

  private:
    // The preset dialog with the list's title and fixed filters, shown over parent; 1 and the chosen key
    // when the user accepted a row.
    int RunPreset(Shared_SearchDialog& dialog, juxComponent* parent, juxString& key);
    // RunPreset over a new Dialog, then the loader with the chosen key: 1 and out := the record it read.
    template <typename Dialog, typename Record>
    int ChooseRecord(juxComponent* parent, Record& out, bool (*loader)(const juxString&, Record&));

    std::vector<ChooseGridColumn> m_gridColumns;
    std::vector<ChooseFilterColumn> m_fixedFilters;
    juxString m_tableName;
    juxString m_title;
    juxString m_chosenKey;
    juxString m_keyColumn;
    int32_t m_dialogWidth = kDefaultDialogWidth;
    int32_t m_chosen = 0;
};
