// The list panel of the tax type setup: the active rows of table taxcodes in a grid bound to the table,
// with New, Edit and Close. New and Edit run the "Tax Type" dialog and write each addition or change at
// once; a name that another active tax type has is refused. Nothing here deletes a tax type.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxActionHandler.h"
#include "ui/window/juxMouseHandler.h"

class Shared_TaxSetupPanel : public juxTablePanel, public juxActionHandler, public juxMouseHandler {
  public:
    static constexpr int kNewCommand = 3;
    static constexpr int kEditCommand = 4;
    static constexpr int kCloseCommand = 5;
    // New and Edit refuse a name of blanks only with this error box (title kEmptyNameTitle).
    static constexpr const char16_t* kEmptyNameText = u"Please enter the name of the tax type.";
    static constexpr const char16_t* kEmptyNameTitle = u"Invalid tax name";

    // Builds the controls and loads the list.
    Shared_TaxSetupPanel();
    ~Shared_TaxSetupPanel() override;

    // Command 3 adds, 4 edits the current row, 5 closes the panel's window.
    void HandleAction(ActionEvent* event) override;
    // A double click on a row of the grid edits it.
    void HandleMouse(MouseEvent* event) override;

    // New: the dialog with empty fields, the empty-name and duplicate tests, a number from the counter
    // "IDENTITYSALESTAXNO", the row appended and written.
    void AddTaxType();
    // Edit of the current row; nothing without one. The number never changes.
    void EditTaxType();
    // Writes the grid's changes; 0 (after the grid's box and a warning) when that failed.
    int SaveListChanges();
    // The identitysalestaxno of the current row; empty when there is none.
    juxString GetSelectedTaxId();

    juxTable& GetGrid() { return m_grid; }

  private:
    // True after the refusal's box when the name is blanks only.
    bool RefuseEmptyName(const juxString& name);
    void BuildControls();
    void LoadTaxList();

    juxTable m_grid;
    juxString m_selectedTaxId;
    juxButton m_newButton;
    juxButton m_editButton;
    juxButton m_closeButton;
};
