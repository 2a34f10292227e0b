// The short/over dialog: the panel and its Close button.
#include "station/daily/App_ShortOverReport.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"

// Hosts the short/over panel above a Close button: construction does the whole layout, SetDate
// passes the day to the panel, which computes the report, and HandleAction reacts to the Close
// command alone.
App_ShortOverReport::App_ShortOverReport() {
    LayOut();
}

App_ShortOverReport::~App_ShortOverReport() = default;

void App_ShortOverReport::LayOut() {
    SetSize(1200, 1000);
    SetTitle(juxString(u"Short/Over Report"));
    SetCentered(1);
    m_closeButton.SetText(juxString(u"Close"));
    m_closeButton.SetCommandId(kCloseCommand);
    m_closeButton.SetActionHandler(this);
    juxTablePanel* pane = GetContentPane();
    if (pane == nullptr) {
        return;
    }
    pane->SetInsets(20, 20, 20, 20);
    pane->AddColumn(juxTablePanel::Fill);
    pane->AddColumn(100);
    for (int height : {juxTablePanel::Fill, 10, 25}) {
        pane->AddRow(height);
    }
    // The panel spans both columns, while the button sits only in the 100-wide right one, below
    // the spacing row.
    pane->Add(&m_panel, 0, 0, 2, 1, -1);
    pane->Add(&m_closeButton, 1, 2, 1, 1, -1);
}

void App_ShortOverReport::SetDate(const juxString& date) {
    m_panel.ComputeShortOver(date);
}

void App_ShortOverReport::HandleAction(ActionEvent* event) {
    if (event != nullptr && event->GetId() == kCloseCommand) {
        Close();
    }
}
