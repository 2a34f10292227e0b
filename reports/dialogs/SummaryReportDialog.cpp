/*
 * Gives the Print and Close buttons of a summary dialog their text, image, command id and handler,
 * and turns the id of a later press back into an action. The ids set at setup are the ones tested
 * on a press, so the buttons must be set up first.
 */
#include "reports/dialogs/SummaryReportDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "ui/controls/juxButton.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"

namespace {

void SetUpButton(juxButton& button, juxActionHandler* handler, const char16_t* text, int command,
                 const char16_t* image) {
    button.SetText(juxString(text));
    button.SetCommandId(command);
    button.SetActionHandler(handler);
    button.SetImage(g_theApp().GetImagesFolder() + GetPathSeparator() + image, 0);
}

} // namespace

void SetUpSummaryReportButtons(juxActionHandler* handler, juxButton& print, juxButton& close) {
    SetUpButton(print, handler, u"Print", kSummaryPrintCommand, u"print.gif");
    SetUpButton(close, handler, u"Close", kSummaryCloseCommand, u"close.gif");
}

void RunSummaryReportCommand(const ActionEvent* event, juxCollapsableGrid& grid, juxComponent& dialog) {
    // Without an event there is no id to read.
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kSummaryPrintCommand) {
        grid.Print();
    } else if (event->GetId() == kSummaryCloseCommand) {
        dialog.Close();
    }
}
