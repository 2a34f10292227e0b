// The date, month, date-range, barcode and colour-pair functions: fill, run, copy back on OK.
#include "ui/grids/dialogs/juxGetValue.h"

#include "core/juxApplication.h"
#include "ui/grids/dialogs/juxCalendarDialog.h"
#include "ui/grids/dialogs/juxGetBackgroundAndForegroundColors.h"
#include "ui/grids/dialogs/juxGetBarcodeDialog.h"
#include "ui/grids/dialogs/juxGetDateRangeDialog.h"
#include "ui/grids/dialogs/juxMonthlyCalendarDialog.h"
#include "ui/window/juxFrame.h"

namespace {

// Each function here builds a dialog on the stack, sets its title or colours, runs it and reports
// 1 for accepted. The date and month functions replace a null parent with the main frame
// themselves and hand the caller's variables to the dialog's Run. The other three pass the parent
// on as it is and copy the results out only after Run has returned 1.
juxComponent* OrMainFrame(juxComponent* parent) {
    return parent != nullptr ? parent : g_theApp().GetMainFrame();
}

} // namespace

int juxGetDate(juxComponent* parent, juxString& date, int& day, int& month, int& year,
               const juxString& title) {
    juxCalendarDialog dialog;
    dialog.SetTitle(title);
    return dialog.Run(OrMainFrame(parent), date, day, month, year);
}

int juxGetMonth(juxComponent* parent, juxString& yearMonth, int& month, int& year, const juxString& title) {
    juxMonthlyCalendarDialog dialog;
    dialog.SetTitle(title);
    return dialog.Run(OrMainFrame(parent), yearMonth, month, year);
}

int juxGetDateRange(juxComponent* parent, juxString& startDate, juxString& endDate, const juxString& title) {
    juxGetDateRangeDialog dialog;
    dialog.SetTitle(title);
    // Every answer but 1 returns before the copies below, which is what keeps the caller's dates
    // unchanged on a cancel.
    if (dialog.Run(parent) != 1) {
        return 0;
    }
    // AcceptIfValid has already checked this pair, so the start is not after the end.
    startDate = dialog.GetStartDate();
    endDate = dialog.GetEndDate();
    return 1;
}

int juxGetBarcode(juxComponent* parent, juxString& barcode, const juxString& title) {
    juxGetBarcodeDialog dialog;
    dialog.SetTitle(title);
    if (dialog.Run(parent) != 1) {
        return 0;
    }
    barcode = dialog.GetBarcode();
    return 1;
}

int juxGetColors(juxComponent* parent, juxColor& background, juxColor& foreground) {
    juxGetBackgroundAndForegroundColors dialog;
    // Set after construction and before Run, so the caller's colours replace the swatches'
    // defaults and are what the user sees first.
    dialog.GetBackgroundSwatch().SetBackgroundColor(background);
    dialog.GetForegroundSwatch().SetBackgroundColor(foreground);
    if (dialog.Run(parent) != 1) {
        return 0;
    }
    // Here the argument is the output: the swatch's colour is written into the caller's variable,
    // whether or not the user changed it.
    dialog.GetBackgroundSwatch().GetBackgroundColor(background);
    dialog.GetForegroundSwatch().GetBackgroundColor(foreground);
    return 1;
}
