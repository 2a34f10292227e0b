// The "Daily Assets" dialog: for one business date, one amount per active asset type, kept in table
// assets as one row per type and date. The grid lists the active types of assettypes (a local grid,
// not bound) and shows the date's stored amounts; Save writes one row per grid row and closes, Cancel
// and the close box close without writing. Amounts are stored as typed, empty ones included.
//
// Stored rows are matched to the grid's rows by position when saved: the date's first stored row takes
// the grid's first row, and so on; surplus stored rows are deleted, missing ones added.
//
// The station dashboard constructs it with the date of its calendar, shows it over its window and
// reads the date's rows again when it returns.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

class App_AssetsDialog : public juxDialog, public juxMouseHandler {
  public:
    static constexpr int kSaveCommand = 1;
    static constexpr int kCancelCommand = 2;

    // date: YYYYMMDD. Lists the active asset types in stored order (after the "Missing Setup" box
    // when there is none) and loads the date's amounts.
    explicit App_AssetsDialog(const juxString& date);
    ~App_AssetsDialog() override;

    // 600 x 450, centred: the grid over Save and Cancel.
    void Build(WindowEvent* event) override;
    // The Save button saves, the Cancel button closes.
    void HandleAction(ActionEvent* event) override;
    // The grid's clicks need nothing here.
    void HandleMouse(MouseEvent* event) override;

    // date becomes the dialog's date and its stored amounts fill the grid, which ends sorted by asset
    // number as text; a stored row of no listed type is ignored, of two for one type the later wins.
    void LoadAssets(const juxString& date);
    // Empties every row's amount.
    void ClearAmounts();
    // Writes the grid as the date's rows; closes when written, else shows the save error and stays open.
    // With no row listed (no active asset type) nothing stored is changed and the dialog closes. An
    // amount that is not a number is refused first with a box naming its asset type; nothing is written.
    void SaveAssets();

    const juxString& GetDate() const { return m_date; }
    juxTable& GetGrid() { return m_grid; }

  private:
    // One grid row per active asset type, in stored order.
    void ListAssetTypes();

    juxTable m_grid;
    juxString m_date;
    juxButton m_saveButton;
    juxButton m_cancelButton;
};
