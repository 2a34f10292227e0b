/*
 * Fills in the settings that report buttons and grid columns have in common, so a dialog passes
 * only what differs.
 */
#include "reports/dialogs/ReportDialogControls.h"

#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"

void SetUpReportButton(juxButton& button, juxActionHandler* handler, const char16_t* text,
                       const char16_t* image) {
    button.SetText(juxString(text));
    button.SetActionHandler(handler);
    // The image argument is a bare file name; folder and separator are put before it here.
    button.SetImage(g_theApp().GetImagesFolder() + GetPathSeparator() + image, 0);
}

void AddReportGridColumn(juxTable& grid, const char16_t* key, const char16_t* caption, int alignment,
                         int kind, int width) {
    // AddColumn takes the width before the alignment and kind, unlike this function.
    grid.AddColumn(juxString(key), juxString(caption), width, alignment, 0, kind, juxString(), 9, 2,
                   juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(), 255);
}
