// The "Option Setup" screen: the option groups (rows of optionlist) as a column of large buttons on the
// left, the selections (rows of optiondetail) of the pressed group in a grid on the right. Groups are
// created, renamed and deleted through New, Edit and Delete with the "Option" dialog; selections are added
// with Add Selection and edited or deleted with the grid's row buttons and a double click, through the
// "Option Selection" dialog. Every change of a group reaches optionlist at once; every change of a
// selection is written to optiondetail at once by saving the grid, which is bound to the table.
//
// A group with selections, active or not, cannot be deleted; deleting one leaves the productoptions
// links that name it, which the next save of that product's options drops. The opener constructs the
// screen on its stack (the constructor fills the menu) and shows it; without the SetupProducts right
// it never shows.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxButtonMenu.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"
#include "ui/window/juxTableListener.h"

#include <cstdint>

class Shared_OptionSetup : public juxDialog, public juxTableListener, public juxMouseHandler {
  public:
    static constexpr int kCloseCommand = 1;
    static constexpr int kNewCommand = 3;
    static constexpr int kEditCommand = 4;
    static constexpr int kDeleteCommand = 5;
    static constexpr int kAddSelectionCommand = 6;

    // The buttons, the grid's columns and the menu filled with the active groups.
    Shared_OptionSetup();
    ~Shared_OptionSetup() override;

    // 860 x 550, centred, result 0: the menu over New, Edit and Delete, the grid over Add Selection and
    // Close; Edit, Delete and Add Selection disabled. Without the current user's SetupProducts right:
    // "No access allowed" and the screen does not open.
    void Build(WindowEvent* event) override;
    // Result 1 and closes.
    void OnOK() override;
    // Result 0 and closes.
    void OnCancel() override;
    // The five buttons to their operations (Close: result 1 and closes); a press on a group shows its
    // selections.
    void HandleAction(ActionEvent* event) override;
    // The grid's row buttons: Edit to EditSelection, "X" to DeleteSelection.
    void EditRowRequested(juxTable* table, int64_t row) override;
    void DeleteRowRequested(juxTable* table, int64_t row) override;
    void ButtonCellClicked(juxTable*, int64_t, const juxString&) override {}
    // The grid's double click (a click count above 1) edits its current row, when there is one.
    void HandleMouse(MouseEvent* event) override;

    // Refills the menu with one button per active group in stored order; the selected position stays.
    void LoadOptions();
    // The "Option" dialog for a new group; a name no active group has (compared as the database compares
    // text) is stored under the next "IDENTITYOPTIONNO" number and appended to the menu, not selected.
    void NewOption();
    // The "Option" dialog for the selected group; its name and flag are written back and the button
    // renamed. No duplicate test.
    void EditOption();
    // Refuses a group with selections, then asks; deletes the selected group's optionlist row, refills the
    // menu and shows the selections of the group that now stands at the selected position (an empty grid
    // when none does).
    void DeleteOption();
    // The "Option Selection" dialog for a new selection of the selected group, stored under the next
    // "IDENTITYOPTIONSELECTIONNO" number; as the default it clears the group's other defaults.
    void AddSelection();
    // The "Option Selection" dialog for the row; its texts go back into the row (as the default it clears
    // the other rows' flags) and the grid is saved.
    void EditSelection(int64_t row);
    // Asks "Delete selected option selection?"; on yes deletes the row and saves the grid.
    void DeleteSelection(int64_t row);

    juxButtonMenu& GetOptionMenu() { return m_optionMenu; }
    juxTable& GetGrid() { return m_grid; }
    juxButton& GetNewButton() { return m_newButton; }
    juxButton& GetEditButton() { return m_editButton; }
    juxButton& GetDeleteButton() { return m_deleteButton; }
    juxButton& GetAddSelectionButton() { return m_addSelectionButton; }
    juxButton& GetCloseButton() { return m_closeButton; }
    int GetResult() const { return m_result; }

  private:
    // The selected group's key and caption; false when no group is selected.
    bool SelectedGroup(juxString& key, juxString& caption) const;
    // Binds the grid to the selected group's selections under its title; with none selected, the grid
    // is emptied under "Selected Option Selections".
    void ShowSelectedGroup();
    // As the default selection numbered selectionNumber: every other row of the grid gets "N".
    void ClearOtherDefaults(const juxString& selectionNumber);
    // The five texts of a selection into the row.
    void WriteSelection(int64_t row, const juxString& name, const juxString& priceDifference,
                        const juxString& weightDifference, const juxString& quantity, int isDefault);

    juxButtonMenu m_optionMenu;
    juxTable m_grid;
    juxButton m_newButton;
    juxButton m_editButton;
    juxButton m_deleteButton;
    juxButton m_addSelectionButton;
    juxButton m_closeButton;
    // 1 when closed through Close or OK, 0 through Cancel.
    int m_result = 0;
};
