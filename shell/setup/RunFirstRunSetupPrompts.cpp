// The first-run questions over the main frame.
#include "shell/setup/RunFirstRunSetupPrompts.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "core/juxRightsGate.h"
#include "shell/setup/Shared_TaxSetup.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"
#include "ui/window/juxFrame.h"

namespace {

// True when the table opened and holds no active row; false also when it cannot be read.
bool HasNoActiveRow(const juxString& table) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset recordset(*database);
    return recordset.OpenActiveRows(table) && !database->RecordsetMoveFirst(recordset.Id());
}

} // namespace

void RunFirstRunSetupPrompts() {
    juxFrame* mainFrame = g_theApp().GetMainFrame();
    if (mainFrame == nullptr) {
        return;
    }
    // Each screen refuses, or is refused by its other callers, without its right; the question is not
    // offered to a user who could not use the answer.
    if (juxCurrentUserHoldsRight(&UserRights::SetupTaxcodes) && HasNoActiveRow(u"taxcodes") &&
        juxAskQuestion(mainFrame, juxString(u"Would you like to setup your tax rates now?"),
                       juxString(u"Tax code setup"), kQuestionYesNo) == kAnswerYes) {
        Shared_TaxSetup taxSetup;
        taxSetup.Show(mainFrame);
    }
    if (juxCurrentUserHoldsRight(&UserRights::SetupEmployees) && HasNoActiveRow(u"employee") &&
        juxAskQuestion(mainFrame, juxString(u"Would you like to setup your employees now?"),
                       juxString(u"Employees setup"), kQuestionYesNo) == kAnswerYes) {
        juxScreenArguments arguments;
        arguments.selectMode = 0;
        arguments.pickMode = true;
        juxOpenScreen(u"Shared_EmployeeSetup", mainFrame, arguments);
    }
}
