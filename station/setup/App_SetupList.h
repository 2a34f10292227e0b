// The shape every station setup list shares: a grid bound to a whole table (no filter, so inactive rows
// show too), the buttons Add, Modify, OK and Cancel (and Delete where the list has one), and an editor
// of one row that only collects values. The list copies the editor's values into the grid's current row;
// nothing reaches the database until OK writes the grid's changes with one update and closes. Cancel and
// the close box close without saving, which drops every addition, edit and deletion made since the list
// opened (a number already drawn from a counter stays drawn).
//
// OK closes also after a failed save: the grid has shown its error box first, so nothing is lost
// without the user being told.
#pragma once

#include "core/juxRegisteredServices.h"
#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

#include <initializer_list>

class App_SetupList : public juxDialog, public juxMouseHandler {
  public:
    // The command ids of the setup dialogs' buttons.
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kAddCommand = 3;
    static constexpr int kModifyCommand = 4;
    static constexpr int kDeleteCommand = 5;

    ~App_SetupList() override;

    // 1 SaveAndClose, 2 Close, 3 AddRecord, 4 ModifyRecord, 5 DeleteRecord.
    void HandleAction(ActionEvent* event) override;
    // The grid's double click on a row modifies it; single clicks do nothing here.
    void HandleMouse(MouseEvent* event) override;
    // Writes the grid's changes, when there are any, with one update; closes whatever the outcome.
    void SaveAndClose();

    juxTable& GetGrid() { return m_grid; }

  protected:
    // One button of the list's bottom row: the control, its caption, command id, picture and column.
    struct ButtonPlace {
        juxButton* button;
        const char16_t* caption;
        int commandId;
        const char16_t* image;
        int column;
    };

    // Size, title and centring of the dialog; the content pane with insets 20, the given column widths
    // and the rows fill and 30; the titled grid across every column of row 0 with this dialog as its
    // mouse handler; the buttons in row 1.
    void LayOutList(int width, int height, const juxString& title, const juxString& gridTitle,
                    std::initializer_list<int> columnWidths, std::initializer_list<ButtonPlace> buttons);
    // A grid column with a white background and black text, visible, not typed into.
    void AddGridColumn(const juxString& key, const juxString& caption, int width, int alignment, int kind,
                       int storeWidth);

    virtual void AddRecord() = 0;
    virtual void ModifyRecord() = 0;
    // Lists without a Delete button never receive command 5.
    virtual void DeleteRecord() {}

    juxTable m_grid;
    juxButton m_okButton;
    juxButton m_cancelButton;
    juxButton m_addButton;
    juxButton m_modifyButton;
};
