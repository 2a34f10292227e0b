// The modal record search behind the pick lists: the filter bar (Shared_SearchPanel) at the left and a
// grid bound to one table of the application database at the right, the title repeated in large bold
// type at the bottom left beside OK and Cancel. It opens listing the table's active rows; Find narrows
// the listing by a column, an operator and a typed value, Show All lists every active row again, and OK
// or a double click on a row accepts the current row, handing back two of its cells: a key and a text.
//
// Fixed filters (AddFixedFilter) belong to the dialog, not to one listing: every listing, the first
// one, each Find and each Show All, starts from them, so a row the caller excluded can never be listed
// or picked. The typed value always reaches the database as quoted text; column names come only from
// the caller and the presets.
//
// Enter takes OK and Escape Cancel, as in every dialog, but Enter in the filter bar's value field runs
// Find, and Enter in the grid accepts its current row as a double click does. Configure it before Show;
// read the answer with GetResult after.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/grids/search/Shared_SearchPanel.h"
#include "ui/grids/search/Shared_SearchPanelListener.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

#include <cstdint>
#include <vector>

class Shared_SearchDialog : public juxDialog, public juxMouseHandler, public Shared_SearchPanelListener {
  public:
    static constexpr int kMinimumWidth = 700;
    static constexpr int kMaximumWidth = 1000;
    static constexpr int kHeight = 400;

    // Width 1000, title "Search Dialog".
    Shared_SearchDialog();
    ~Shared_SearchDialog() override;

    // ---- Configuration (before Show) -------------------------------------------------------------------
    // Held to 700 ... 1000.
    void SetWidth(int width);
    int GetWidth() const { return m_width; }
    void SetTable(const juxString& table) { m_tableName = table; }
    // A centred grid column of that relative width and kind (1 text, 2 choice list, 7 date).
    void AddGridColumn(const juxString& key, const juxString& caption, int width, int kind);
    // The lookup through which a choice-list column shows the lookup row's display columns (joined by
    // "+") in place of the stored key.
    void SetGridColumnLookup(const juxString& key, const juxString& lookupTable,
                             const juxString& lookupKeyColumn, const juxString& displayColumns, int flag);
    // Offers the column in the filter bar's "Filter By" list.
    void AddFilterColumn(const juxString& key, const juxString& caption);
    // A condition of every listing; the value is compared as quoted text, the flag is kept in the
    // filter's reserved field.
    void AddFixedFilter(const juxString& column, const juxString& op, const juxString& value, int flag,
                        int numeric = 0);
    void SetKeyAndTextColumns(const juxString& keyColumn, const juxString& textColumn);

    // ---- The answer (after Show) ------------------------------------------------------------------------
    // 0 when no row was accepted (and the chosen key is empty); else key and text := the accepted row's
    // cells and 1, an empty key included.
    int GetResult(juxString& key, juxString& text) const;

    // ---- The dialog --------------------------------------------------------------------------------------
    void Build(WindowEvent* event) override;
    // In the value field: Find; in the grid: AcceptCurrentRow; elsewhere as in every dialog (OK, or the
    // focused control's own use).
    void KeyEnter(KeyEvent* event) override;
    // Accepts the current row.
    void OnOK() override;
    void OnCancel() override;
    // OK and Cancel, told apart by the sender's component id (both carry command id 1).
    void HandleAction(ActionEvent* event) override;
    // The grid's mouse events: a double click accepts the current row.
    void HandleMouse(MouseEvent* event) override;
    // Listings: the fixed filters, the condition asked for, then only active rows (isActive <> "N").
    void FindRequested(const juxString& column, const juxString& op, const juxString& value) override;
    void ShowAllRequested() override;

    // With a current row: its key and text cells kept, accepted, closed. Without one: the error box
    // "Please select an item first!" and the dialog stays open.
    void AcceptCurrentRow();
    // Not accepted, closed.
    void Cancel();

    juxTable& GetGrid() { return m_grid; }
    juxLabel& GetHeadingLabel() { return m_headingLabel; }
    Shared_SearchPanel& GetSearchPanel() { return m_searchPanel; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }
    const juxString& GetTableName() const { return m_tableName; }
    const juxString& GetKeyColumn() const { return m_keyColumn; }
    const juxString& GetTextColumn() const { return m_textColumn; }
    const std::vector<juxTable::Filter>& GetFixedFilters() const { return m_fixedFilters; }
    int32_t IsAccepted() const { return m_accepted; }

  private:
    // Opens the table with the fixed filters, the extra ones, and isActive <> "N".
    void List(const std::vector<juxTable::Filter>& extra);

    juxTable m_grid;
    juxLabel m_headingLabel;
    int32_t m_width = kMaximumWidth;
    Shared_SearchPanel m_searchPanel;
    juxButton m_okButton;
    juxButton m_cancelButton;
    juxString m_tableName;
    juxString m_keyColumn;
    juxString m_textColumn;
    juxString m_chosenKey;
    juxString m_chosenText;
    int32_t m_accepted = 0;
    std::vector<juxTable::Filter> m_fixedFilters;
};
