// The two-strings dialog's layout.
#include "ui/grids/dialogs/juxGet2StringsDialog.h"

#include "ui/controls/juxTablePanel.h"

// Lays out two prompt-and-field pairs above OK and Cancel on a four-column grid. The prompts have
// to be set before Build runs, because Build flattens them and copies them into the labels. The
// typed texts live in the two fields, which callers fill and read directly.
juxGet2StringsDialog::juxGet2StringsDialog() : juxGetValueDialog(KeyOptions::EnterAndEscape) {}

juxGet2StringsDialog::~juxGet2StringsDialog() = default;

void juxGet2StringsDialog::Build(WindowEvent*) {
    BuildFrame(500, 210);
    FlattenPrompts();
    m_firstPromptLabel.SetText(m_firstPrompt);
    m_firstPromptLabel.SetAlignment(0);
    m_secondPromptLabel.SetText(m_secondPrompt);
    m_secondPromptLabel.SetAlignment(0);
    constexpr int fill = juxTablePanel::Fill;
    LayOut({fill, fill, kButtonColumnWidth, kButtonColumnWidth}, {25, 25, 25, 25, 15, 25});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_firstPromptLabel, 0, 0, 4, 1, -1);
    pane->Add(&m_firstField, 0, 1, 4, 1, -1);
    pane->Add(&m_secondPromptLabel, 0, 2, 4, 1, -1);
    pane->Add(&m_secondField, 0, 3, 4, 1, -1);
    // Row 4, 15 high, stays empty as the gap, so the buttons sit in row 5.
    pane->Add(&GetOkButton(), 2, 5, 1, 1, -1);
    pane->Add(&GetCancelButton(), 3, 5, 1, 1, -1);
}
