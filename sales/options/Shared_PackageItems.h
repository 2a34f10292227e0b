// The "Package Items" dialog: the member products of one package product (rows of inventory_groups)
// and how many of each one package holds. The grid is bound to the package's active rows; "Add Item"
// picks an active product that is not itself a package and adds it with quantity "1" (the same product
// may be added twice, as two rows), "Delete Item" removes the current row after a question. Nothing
// reaches the table before OK answers "Yes" to "Save changes?"; "No" drops every edit and still
// answers 1. A removed member's row is deleted, not marked inactive.
//
// The product form constructs it on its stack and calls ShowForItem for a saved package.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"

class Shared_PackageItems : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kAddCommand = 3;
    static constexpr int kDeleteCommand = 4;

    // The three buttons with the dialog as their handler; nothing bound.
    Shared_PackageItems();
    ~Shared_PackageItems() override;

    // Stores the package number, shows the name and runs the dialog over parent: 1 after OK (whether or
    // not anything was written), 0 when it was closed otherwise.
    int ShowForItem(juxComponent* parent, juxString packageNumber, juxString packageName);

    // 500 x 450, centred, result 0: the name over the members grid over the buttons; binds the grid to
    // the package's active rows.
    void Build(WindowEvent* event) override;
    // SaveItems.
    void OnOK() override;
    // Closes; result stays 0 and nothing is written.
    void OnCancel() override;
    // By command id: 1 SaveItems, 3 AddItem, 4 DeleteItem.
    void HandleAction(ActionEvent* event) override;

    // The product pick list; the chosen product becomes a new current row with quantity "1".
    void AddItem();
    // "Are you sure you wish to delete selected item?"; on Yes the current row leaves the grid.
    void DeleteItem();
    // Unchanged: result 1 and closes. Else asks "Save changes?": not Yes drops the edits, result 1 and
    // closes; Yes writes the rows, then result 1 and closes, or after a refused write "Error saving
    // changes" and the dialog stays open with its edits.
    void SaveItems();

    const juxString& GetPackageNumber() const { return m_packageNumber; }
    juxTable& GetGrid() { return m_grid; }
    juxTextField& GetNameField() { return m_nameField; }
    int GetResult() const { return m_result; }

  private:
    juxTable m_grid;
    juxLabel m_nameLabel;
    // Shows the package's name; nothing reads it back.
    juxTextField m_nameField;
    juxString m_packageNumber;
    juxButton m_addButton;
    juxButton m_deleteButton;
    juxButton m_okButton;
    // 1 once OK was pressed.
    int m_result = 0;
};
