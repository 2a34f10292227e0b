// The consent terms setup: layout, the right, and the grid edits written by Save.
#include "customers/setup/Shared_CustomerConsentTermsSetup.h"

#include "core/Event.h"
#include "core/UserRights.h"
#include "core/juxMessageBox.h"
#include "core/juxRightsGate.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/window/MouseEvent.h"

namespace {

// The term typed in the note dialog, starting from text; false when the user cancelled or left it empty.
bool AskForTerm(juxComponent* parent, juxString& text) {
    // The dialog works on a copy, so the caller's text stays as it was unless a term is accepted.
    juxString typed = text;
    // A return of 0 counts as cancelled. An empty text is refused the same way, so callers have a
    // single failure case to handle.
    if (juxGetNote(parent, juxString(u"Consent Term Text:"), typed, juxString()) == 0 || typed.IsEmpty()) {
        return false;
    }
    text = typed;
    return true;
}

} // namespace

Shared_CustomerConsentTermsSetup::Shared_CustomerConsentTermsSetup() {
    m_grid.SetTitle(juxString(u"Consent Terms"));
    // The column is bound by kTextColumn, the same name AddTerm and EditTerm use to reach the
    // cell, so the two must stay in step.
    m_grid.AddColumn(kTextColumn, u"Consent Term", 1, 4, 0, juxTable::KindText, juxString(), 9, 2,
                     juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(),
                     255);
    // Rows whose isActive is N stay out of the list. The filter is set before OpenTable so that it
    // is in place when the table is opened.
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(kTable, 0);
}

Shared_CustomerConsentTermsSetup::~Shared_CustomerConsentTermsSetup() = default;

void Shared_CustomerConsentTermsSetup::Build(WindowEvent*) {
    SetSize(900, 600);
    SetTitle(juxString(u"Customer Consent Terms Setup"));
    juxSetUpImageButton(m_newButton, u"New", kNewCommand, u"add.gif", this);
    juxSetUpImageButton(m_editButton, u"Edit", kEditCommand, u"edit.gif", this);
    juxSetUpImageButton(m_deleteButton, u"Delete", kDeleteCommand, u"delete.gif", this);
    juxSetUpImageButton(m_saveButton, u"Save", kSaveCommand, u"save.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // The fixed columns take 560; Fill takes the rest between Delete and Save, which keeps Save
    // and Cancel at the right edge.
    for (int column : {120, 120, 120, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {juxTablePanel::Fill, 10, 30}) {
        pane->AddRow(row);
    }
    // The grid spans all six columns in row 0. Row 1 is the 10 high gap, so the buttons go into
    // row 2.
    pane->Add(&m_grid, 0, 0, 6, 1, -1);
    pane->Add(&m_newButton, 0, 2, 1, 1, -1);
    pane->Add(&m_editButton, 1, 2, 1, 1, -1);
    pane->Add(&m_deleteButton, 2, 2, 1, 1, -1);
    pane->Add(&m_saveButton, 4, 2, 1, 1, -1);
    pane->Add(&m_cancelButton, 5, 2, 1, 1, -1);
    m_grid.SetMouseHandler(this);

    // The box belongs to the main frame because this dialog is not showing yet, and CancelOpen
    // then stops it from opening.
    if (!juxCurrentUserHoldsRight(&UserRights::OtherSetups)) {
        juxShowError(juxMainFrameOwner(), u"No access allowed", u"Permission denied");
        CancelOpen();
    }
}

// Takes the same path as the Save button, so a failed save keeps the dialog open here too.
void Shared_CustomerConsentTermsSetup::OnOK() {
    SaveTerms();
}

void Shared_CustomerConsentTermsSetup::OnCancel() {
    CancelTerms();
}

void Shared_CustomerConsentTermsSetup::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // The choice goes by the control's id, not by the command numbers given in Build. An event
    // from another source does nothing.
    const int64_t source = event->GetSourceId();
    if (source == m_newButton.GetId()) {
        AddTerm();
    } else if (source == m_editButton.GetId()) {
        EditTerm();
    } else if (source == m_deleteButton.GetId()) {
        DeleteTerm();
    } else if (source == m_saveButton.GetId()) {
        SaveTerms();
    } else if (source == m_cancelButton.GetId()) {
        CancelTerms();
    }
}

void Shared_CustomerConsentTermsSetup::HandleMouse(MouseEvent* event) {
    // EditTerm works on the grid's current row; the click position is not looked at.
    if (event != nullptr && event->GetClickCount() >= 2) {
        EditTerm();
    }
}

void Shared_CustomerConsentTermsSetup::AddTerm() {
    juxString text;
    if (!AskForTerm(this, text)) {
        return;
    }
    // The row is added after the term was accepted, so a cancelled dialog leaves no blank row
    // behind. A negative index means there is no row to fill.
    const int64_t row = m_grid.AddRow(0, 1);
    if (row >= 0) {
        m_grid.SetCellValue(row, kTextColumn, text);
    }
}

void Shared_CustomerConsentTermsSetup::EditTerm() {
    int64_t row = 0;
    juxString text;
    // The order matters: row has a meaning only once GetCurrentRow succeeded. The cell's text then
    // becomes the dialog's starting text.
    if (!m_grid.GetCurrentRow(row) || !m_grid.GetCellValue(row, kTextColumn, text)) {
        return;
    }
    if (AskForTerm(this, text)) {
        m_grid.SetCellValue(row, kTextColumn, text);
    }
}

void Shared_CustomerConsentTermsSetup::DeleteTerm() {
    int64_t row = 0;
    if (!m_grid.GetCurrentRow(row)) {
        return;
    }
    // Any answer other than 1 keeps the row. The table itself is not written until SaveTerms.
    if (AskQuestion(juxString(u"Delete selected item?"), juxString(u"Confirm Deletion"), 5) == 1) {
        m_grid.DeleteRow(row);
    }
}

void Shared_CustomerConsentTermsSetup::SaveTerms() {
    if (!m_grid.SaveChanges()) {
        ShowError(u"Error saving the changes to the database", u"Database error");
        // Returning before Close keeps the grid and its pending edits for another try.
        return;
    }
    Close();
}

void Shared_CustomerConsentTermsSetup::CancelTerms() {
    Close();
}
