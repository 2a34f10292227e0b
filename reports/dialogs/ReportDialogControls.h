// The set-up the report dialogs share for their buttons and their grid columns.
#pragma once

#include "core/juxString.h"

class juxActionHandler;
class juxButton;
class juxTable;

// Caption, action handler and image: the images folder, the path separator and the file name.
void SetUpReportButton(juxButton& button, juxActionHandler* handler, const char16_t* text,
                       const char16_t* image);
// A column of a report grid: not editable, no mask, black on white, visible, no total.
void AddReportGridColumn(juxTable& grid, const char16_t* key, const char16_t* caption, int alignment,
                         int kind, int width = 100);
