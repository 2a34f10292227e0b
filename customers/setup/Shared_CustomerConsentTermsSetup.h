// The "Customer Consent Terms Setup" dialog: the list of statements a customer ticks on the printed
// consent form (the active rows of table consentterms, in the database's order). New, Edit (or a double
// click) and Delete change only the grid; "Save" writes them all and closes, "Cancel" and the close box
// drop them. A new or edited term must not be empty: an empty new term adds nothing, an emptied edit
// keeps the old text. A save the database refuses shows the grid's box and then "Error saving the
// changes to the database", and the dialog stays open with its edits.
//
// Needs the current user's OtherSetups right; without it the dialog never opens.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

class Shared_CustomerConsentTermsSetup : public juxDialog, public juxMouseHandler {
  public:
    static constexpr int kNewCommand = 1;
    static constexpr int kEditCommand = 2;
    static constexpr int kDeleteCommand = 3;
    static constexpr int kSaveCommand = 4;
    static constexpr int kCancelCommand = 5;
    static constexpr const char16_t* kTable = u"consentterms";
    static constexpr const char16_t* kTextColumn = u"termtext";

    // The grid set up and bound to the active terms.
    Shared_CustomerConsentTermsSetup();
    ~Shared_CustomerConsentTermsSetup() override;

    // 900 x 600; the buttons and the layout; refused without OtherSetups.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // By the event's source: New AddTerm, Edit EditTerm, Delete DeleteTerm, Save SaveTerms, Cancel
    // CancelTerms.
    void HandleAction(ActionEvent* event) override;
    // A double click on the grid edits the current term.
    void HandleMouse(MouseEvent* event) override;

    // Asks for a term; a non-empty one goes into a new current row of the grid.
    void AddTerm();
    // Asks for the current term's new text; a non-empty one replaces it in the grid. Nothing without a
    // current row.
    void EditTerm();
    // Removes the current term from the grid after the question. Nothing without a current row.
    void DeleteTerm();
    // Writes the grid; closes when it was written, else reports it and stays open.
    void SaveTerms();
    // Closes; what was not saved is dropped.
    void CancelTerms();

    juxTable& GetGrid() { return m_grid; }

  private:
    juxTable m_grid;
    juxButton m_newButton;
    juxButton m_editButton;
    juxButton m_deleteButton;
    juxButton m_saveButton;
    juxButton m_cancelButton;
};
