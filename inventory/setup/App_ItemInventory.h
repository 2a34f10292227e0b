// The gas station's "Departments and Item Setup" dialog: one tree of the active departments, each with
// its active items, showing per department the money purchased less sold and per item the quantity
// purchased less sold from the store's daily entries. Adds, edits and deletes write at once; Save writes
// the tree's unit prices, quantities and amounts back.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/grids/grouped/juxGroupItemControl.h"
#include "ui/window/juxDialog.h"

class App_ItemInventory : public juxDialog {
  public:
    static constexpr int kSaveCommand = 1;
    static constexpr int kCloseCommand = 2;
    static constexpr int kAddDepartmentCommand = 3;
    static constexpr int kAddItemCommand = 4;
    static constexpr int kDeleteCommand = 5;
    static constexpr int kEditItemCommand = 6;

    App_ItemInventory();
    ~App_ItemInventory() override;

    // 900 x 650, centred: lays the dialog out and fills the tree.
    void Build(WindowEvent* event) override;
    void HandleAction(ActionEvent* event) override;

    void AddDepartment();
    void AddItem();
    void EditItem();
    void DeleteSelection();
    // SaveValues; closes when it worked, else the database error box and the dialog stays open.
    void Save();
    // Writes the tree back: items' unitprice and actualinventory, then departments' amount.
    bool SaveValues();

    juxGroupItemControl& GetTree() { return m_tree; }
    juxLabel& GetExplanation() { return m_explanation; }
    juxButton& GetButton(int command);

  private:
    void FillTree();

    juxLabel m_explanation;
    juxGroupItemControl m_tree;
    juxButton m_addDepartmentButton;
    juxButton m_addItemButton;
    juxButton m_deleteButton;
    juxButton m_editItemButton;
    juxButton m_saveButton;
    juxButton m_closeButton;
};
