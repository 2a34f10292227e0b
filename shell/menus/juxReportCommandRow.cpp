// Running one report command row: its rights test, its questions and its report or screen.
#include "shell/menus/juxReportCommandRow.h"

#include "shell/menus/juxMenuCommandSteps.h"
#include "shell/menus/juxReportPicks.h"
#include "ui/grids/dialogs/juxGetValue.h"

namespace {

// Asks one question into the arguments; false when the user cancelled and the command ends.
bool AskStep(juxComponent* parent, const juxReportCommandRow& row, juxReportStep step,
             juxReportArguments& arguments) {
    switch (step) {
    case juxReportStep::None:
        return true;
    case juxReportStep::Period:
        return juxGetDateRange(parent, arguments.start, arguments.end, juxString(row.periodTitle)) != 0;
    case juxReportStep::Date: {
        int day = 0;
        int month = 0;
        int year = 0;
        return juxGetDate(parent, arguments.date, day, month, year, juxString()) != 0;
    }
    case juxReportStep::Employee:
        return juxPickReportEmployee(parent, arguments.employee);
    case juxReportStep::Product:
        return juxPickReportProduct(parent, arguments.item);
    case juxReportStep::StockCategory:
        juxPickReportStockCategory(parent, arguments.category);
        return true;
    case juxReportStep::PickList1:
        return juxPickFromReportList(parent, juxReportPickList::ProductBySku, arguments.item);
    case juxReportStep::PickList2:
        return juxPickFromReportList(parent, juxReportPickList::StockCategory, arguments.category);
    case juxReportStep::PickList3:
        return juxPickFromReportList(parent, juxReportPickList::ProductByName, arguments.item);
    case juxReportStep::WholeHistory:
        arguments.start = juxString(u"19000101");
        arguments.end = juxString(u"23001231");
        return true;
    }
    return false;
}

} // namespace

void juxRunReportCommandRow(juxComponent* parent, const juxReportCommandRow& row) {
    if (row.viewReports && !juxMenuRightGranted(&UserRights::ViewReports, kNoAccessToReportsText)) {
        return;
    }
    juxReportArguments arguments;
    for (juxReportStep step : row.steps) {
        if (!AskStep(parent, row, step, arguments)) {
            return;
        }
    }
    switch (row.target) {
    case juxReportTarget::Nothing:
        break;
    case juxReportTarget::Report:
        juxRunReport(juxString(row.name), parent, arguments);
        break;
    case juxReportTarget::Screen:
        juxMenuOpenScreen(parent, row.name);
        break;
    case juxReportTarget::BarcodeLabels:
        // One label of every active item, printed at once without a parent.
        arguments.allItems = true;
        arguments.sku = juxString();
        arguments.labelCount = 1;
        juxRunReport(juxString(row.name), nullptr, arguments);
        break;
    }
}
