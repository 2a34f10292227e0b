// The note dialog's layout and its note.
#include "ui/grids/dialogs/juxGetNoteDialog.h"

#include "ui/controls/juxTablePanel.h"

// Edits a multi-line note that m_note carries in and out. Build copies it into the area, OnOK
// copies the area's text back, and OnCancel clears it, so the note must be set before Build and
// read after the run.
juxGetNoteDialog::juxGetNoteDialog() : juxGetValueDialog(KeyOptions::None) {}

juxGetNoteDialog::~juxGetNoteDialog() = default;

void juxGetNoteDialog::Build(WindowEvent*) {
    BuildFrame(600, 400);
    FlattenPrompt();
    m_promptLabel.SetText(m_prompt);
    m_promptLabel.SetAlignment(0);
    m_noteArea.SetText(m_note);
    constexpr int fill = juxTablePanel::Fill;
    LayOut({fill, kButtonColumnWidth, kButtonColumnWidth}, {25, fill, 15, 25});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_promptLabel, 0, 0, 3, 1, -1);
    pane->Add(&m_noteArea, 0, 1, 3, 1, -1);
    pane->Add(&GetOkButton(), 1, 3, 1, 1, -1);
    pane->Add(&GetCancelButton(), 2, 3, 1, 1, -1);
}

void juxGetNoteDialog::OnOK() {
    // Read before the base's OnOK ends the dialog, so GetNote already has the final text when Run
    // returns.
    m_note = m_noteArea.GetText();
    juxGetValueDialog::OnOK();
}

void juxGetNoteDialog::OnCancel() {
    m_note = juxString();
    juxGetValueDialog::OnCancel();
}
