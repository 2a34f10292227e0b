// The "Job Title Setup" dialog: every row of table job_titles (inactive ones included), each a number
// from the counter "IDENTITYJOBTITLENO" and a name. Add, rename (Edit, or a double click) and Delete
// store at once; names are stored as typed, and a deleted title's number stays with the employees that
// hold it. "Save" only closes with the saved flag set, which tells the employee form to reload its
// list of titles (EditJobTitles.h); closing otherwise leaves it alone. What the grid could not store
// is offered once more when the dialog closes.
//
// Needs the current user's SetupJobTitles right; without it the dialog never opens.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

#include <cstdint>

class Shared_JobTitles : public juxDialog, public juxMouseHandler {
  public:
    static constexpr int kSaveCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kAddCommand = 3;
    static constexpr int kDeleteCommand = 4;
    static constexpr int kEditCommand = 5;

    Shared_JobTitles();
    ~Shared_JobTitles() override;

    // 500 x 400, centred; the grid bound to every row of job_titles; saved flag 0, no title added.
    void Build(WindowEvent* event) override;
    // Offers to store what the grid holds unsaved; always allows closing.
    int CanClose(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // Command 1 SaveAndClose, 2 close, 3 AddTitle, 4 DeleteTitle, 5 EditTitle.
    void HandleAction(ActionEvent* event) override;
    // A double click on the grid renames the current title.
    void HandleMouse(MouseEvent* event) override;

    // The saved flag set, then the dialog closed.
    void SaveAndClose();
    // Asks for a name, numbers it from the counter and stores it at once. A counter that gives no
    // number warns and leaves neither a row in the grid nor anything to store.
    void AddTitle();
    // Asks for the current title's new name and stores it; the number stays. Nothing without a row.
    void EditTitle();
    // Deletes the current title from the table after the question. Nothing without a row.
    void DeleteTitle();

    // 1 when the dialog was closed through "Save".
    int IsSaved() const { return m_saved; }
    // The number of the last title Add stored while the dialog was open; empty when none.
    const juxString& GetLastAddedNumber() const { return m_lastAddedNumber; }
    juxTable& GetGrid() { return m_grid; }

  private:
    juxTable m_grid;
    juxButton m_addButton;
    juxButton m_editButton;
    juxButton m_deleteButton;
    juxButton m_saveButton;
    juxButton m_cancelButton;
    int32_t m_saved = 0;
    juxString m_lastAddedNumber;
};
