// STAGED: the choice list comes with the search dialogs.
#include "shell/menus/juxReportPicks.h"

bool juxPickReportEmployee(juxComponent*, juxString&) {
    return false;
}
bool juxPickReportProduct(juxComponent*, juxString&) {
    return false;
}
bool juxPickReportStockCategory(juxComponent*, juxString&) {
    return false;
}
bool juxPickFromReportList(juxComponent*, juxReportPickList, juxString&) {
    return false;
}
