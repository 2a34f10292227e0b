// The "Fuel Pumps Setup" list of the station's pumps (table fuelpumps, no filter, stored order) with
// Add, Modify, OK and Cancel, following the setup list's pattern (App_SetupList.h). Pumps are never
// deleted here, and a number may be given to two pumps.
//
// Unlike the other setup lists, a failed write on OK leaves this one open with its rows still pending,
// after the grid's own error box: OK may be pressed again, and Cancel discards them. (Closing after the
// failure would lose every pump typed in.)
#pragma once

#include "station/setup/App_SetupList.h"

#include <cstdint>

class App_PumpsSetup : public App_SetupList {
  public:
    static constexpr const char16_t* kTable = u"fuelpumps";

    App_PumpsSetup();
    ~App_PumpsSetup() override;

    // 500 x 430, centred; the grid of the two columns bound to every row of fuelpumps.
    void Build(WindowEvent* event) override;
    // OK runs OnOK; every other command is the setup list's.
    void HandleAction(ActionEvent* event) override;
    // Writes the rows and closes; stays open when the write failed.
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

  private:
    void AddRecord() override { AddPump(); }
    void ModifyRecord() override { ModifyPump(); }

    int32_t m_accepted = 0;
};
