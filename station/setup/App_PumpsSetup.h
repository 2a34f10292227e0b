// The "Fuel Pumps Setup" dialog: the grid of every stored pump (table fuelpumps, no filter, stored
// order), Add and Modify through the pump editor, OK writing every added and changed row in one update,
// Cancel discarding them. Pumps are never deleted here, and a number may be given to two pumps.
//
// A failed write on OK leaves the setup open with its rows still pending, after the grid's own error
// box: OK may be pressed again, and Cancel discards them. (Closing after the failure would lose every
// pump typed in.)
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

#include <cstdint>

class App_PumpsSetup : public juxDialog, public juxMouseHandler {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kAddCommand = 3;
    static constexpr int kModifyCommand = 4;

    App_PumpsSetup();
    ~App_PumpsSetup() override;

    // 500 x 430, centred; the grid bound to fuelpumps.
    void Build(WindowEvent* event) override;
    // Commands 1 OK, 2 Cancel, 3 Add, 4 Modify.
    void HandleAction(ActionEvent* event) override;
    // A double click on a grid row modifies it.
    void HandleMouse(MouseEvent* event) override;
    void OnOK() override;

    // Writes the grid's changes when it has any; false when the write failed (the grid has shown why).
    bool SaveIfChanged();
    // The editor, empty; an accepted pump becomes a new row of the grid.
    void AddPump();
    // The editor with the current row's texts; accepted texts go back into that row. Nothing without a
    // current row.
    void ModifyPump();

    // 1 once OK has written the rows, else 0.
    int IsAccepted() const { return m_accepted; }
    juxTable& GetGrid() { return m_grid; }

  private:
    juxTable m_grid;
    juxButton m_addButton;
    juxButton m_modifyButton;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int32_t m_accepted = 0;
};
