// The setup dialog's content: the controller with its two cards.
#include "ui/grids/setup/juxListFormSetupDialog.h"

#include "ui/controls/juxFormPanel.h"
#include "ui/controls/juxListPanel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/setup/juxSetupFormPanel.h"

juxListFormSetupDialog::juxListFormSetupDialog() = default;

juxListFormSetupDialog::~juxListFormSetupDialog() = default;

void juxListFormSetupDialog::BuildSetup(int width, int height, const juxString& title, juxListPanel& list,
                                        juxFormPanel& form) {
    SetSize(width, height);
    SetTitle(title);
    SetCentered(1);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    pane->AddColumn(juxTablePanel::Fill);
    pane->AddRow(juxTablePanel::Fill);
    pane->Add(&m_controller, 0, 0, 1, 1, -1);
    m_controller.SetListView(&list);
    m_controller.SetFormView(&form);
    // Enter in a setup form saves it; while the list shows, the hidden Save takes nothing.
    if (auto* setupForm = dynamic_cast<juxSetupFormPanel*>(&form)) {
        SetDefaultButton(&setupForm->GetSaveButton());
    }
    SetChanged(0);
}
