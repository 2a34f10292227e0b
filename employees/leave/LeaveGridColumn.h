// One column of the leave screens' grids: font size 9, black text on white, stored 255 wide.
#pragma once

#include "ui/grids/table/juxTable.h"

inline void AddLeaveGridColumn(juxTable& grid, const char16_t* key, const char16_t* caption, int width,
                               int alignment, int kind) {
    grid.AddColumn(key, caption, width, alignment, 0, kind, juxString(), 9, 2, juxColor(255, 255, 255),
                   juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(), 255);
}
