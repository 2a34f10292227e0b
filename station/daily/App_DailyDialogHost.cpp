// The daily dialog hosts' shared layout.
#include "station/daily/App_DailyDialogHost.h"

#include "station/setup/App_SetupList.h"
#include "ui/controls/juxTablePanel.h"

void LayOutDailyDialogHost(juxDialog& host, juxComponent& panel, juxButton& closeButton,
                           const juxString& title, int width, int height) {
    host.SetSize(width, height);
    host.SetTitle(title);
    juxSetUpImageButton(closeButton, juxString(u"Close"), kDailyDialogCloseCommand,
                               juxString(u"close.gif"), &host);
    juxTablePanel* pane = host.GetContentPane();
    if (pane == nullptr) {
        return;
    }
    pane->SetInsets(20, 20, 20, 20);
    for (const int size : {juxTablePanel::Fill, 100, 2, 100}) {
        pane->AddColumn(size);
    }
    for (const int size : {juxTablePanel::Fill, 10, 25}) {
        pane->AddRow(size);
    }
    pane->Add(&panel, 0, 0, 4, 1, -1);
    pane->Add(&closeButton, 3, 2, 1, 1, -1);
}
