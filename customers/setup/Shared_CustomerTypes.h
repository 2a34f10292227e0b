// The "Customer Types" dialog: keeps the list of known customer types (every row of table customertypes,
// inactive ones included, in the database's order) and lets the caller pick one. New, Edit and Delete
// store at once; texts are stored as typed, and a deleted or renamed type stays on the customers that
// hold it. OK hands back the current row's type (or the type added last when no row is current) with
// result 1; closing otherwise leaves result 0. What the grid could not store is offered once more when
// the dialog closes.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class Shared_CustomerTypes : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kNewCommand = 3;
    static constexpr int kDeleteCommand = 4;
    static constexpr int kEditCommand = 5;

    Shared_CustomerTypes();
    ~Shared_CustomerTypes() override;

    // 600 x 500, centred; the grid bound to every row of customertypes; result 0, no type selected.
    void Build(WindowEvent* event) override;
    // Offers to store what the grid holds unsaved; always allows closing.
    int CanClose(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // Command 1 SelectType, 3 NewType, 4 DeleteType, 5 EditType.
    void HandleAction(ActionEvent* event) override;

    // Asks for a type and stores it in a new row, which becomes current; once stored it is the
    // selected type.
    void NewType();
    // Asks for the current row's new text and stores it. Nothing without a current row.
    void EditType();
    // Deletes the current row from the table after the question. Nothing without a current row.
    void DeleteType();
    // The current row's type becomes the selected type (kept as it is without a current row); result 1,
    // closes.
    void SelectType();

    // 1 once closed through OK.
    int32_t GetResult() const { return m_result; }
    const juxString& GetSelectedType() const { return m_selectedType; }
    juxTable& GetGrid() { return m_grid; }

  private:
    juxTable m_grid;
    juxButton m_newButton;
    juxButton m_editButton;
    juxButton m_deleteButton;
    juxButton m_okButton;
    int32_t m_result = 0;
    juxString m_selectedType;
};
