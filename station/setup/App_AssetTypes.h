// The "Asset Types" dialog: the names of the assets the station counts day by day, one row of table
// assettypes each, numbered from the counter "IDENTITYASSETNO". Add and Modify ask for the name and
// write the row at once; OK only picks the current row and closes, Cancel only closes. Names are
// stored as typed (empty and repeated names included) and a type is never deleted here.
//
// The administration panel opens it by name through the registered services (OpenAssetTypes).
#pragma once

#include "core/juxRegisteredServices.h"
#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

#include <cstdint>

class App_AssetTypes : public juxDialog, public juxMouseHandler {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kAddCommand = 3;
    static constexpr int kModifyCommand = 4;
    // Add and Modify refuse a name of blanks only with this error box; nothing is added or changed.
    static constexpr const char16_t* kEmptyNameText = u"Please enter the name of the asset type.";

    App_AssetTypes();
    ~App_AssetTypes() override;

    // 500 x 410, centred; the grid bound to every row of assettypes in stored order; chosen flag 0.
    void Build(WindowEvent* event) override;
    // Command 1 ChooseCurrent, 2 close, 3 AddAssetType, 4 ModifyAssetType.
    void HandleAction(ActionEvent* event) override;
    // A double click on a row of the grid modifies it; other clicks do nothing.
    void HandleMouse(MouseEvent* event) override;

    // Copies the current row's number and name (kept as they were without a current row), sets the
    // chosen flag and closes; writes nothing.
    void ChooseCurrent();
    // Asks for a name, numbers it from the counter and stores the new row at once. A counter that
    // gives no number leaves the list and the table as they were, after a warning.
    void AddAssetType();
    // Asks for the current row's new name and stores it at once; the number stays. Nothing without a
    // current row.
    void ModifyAssetType();

    const juxString& GetChosenNumber() const { return m_chosenNumber; }
    const juxString& GetChosenName() const { return m_chosenName; }
    // 1 after OK, 0 from Build on.
    int IsChosen() const { return m_chosen; }
    juxTable& GetGrid() { return m_grid; }

  private:
    juxTable m_grid;
    juxString m_chosenNumber;
    juxString m_chosenName;
    juxButton m_okButton;
    juxButton m_cancelButton;
    juxButton m_addButton;
    juxButton m_modifyButton;
    int32_t m_chosen = 0;
};

// The opener registered as "App_AssetTypes": the dialog on this stack over parent; the answer carries
// Show's result and nothing is picked.
juxScreenAnswer OpenAssetTypes(juxComponent* parent, const juxScreenArguments& arguments);
