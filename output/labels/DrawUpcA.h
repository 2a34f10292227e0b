// The UPC-A drawing: the symbol's module patterns (EncodeUpcA.h) drawn one pixel per module into an
// off-screen buffer, guards to the full height and digits six pixels shorter. It draws no digits.
#pragma once

#include "core/juxRect.h"

class juxDrawable;

// Draws the symbol of text (read as EncodeUpcA reads it) from (x, y) with bottom as the full height, and
// fills in the drawn area (x, y, the columns drawn, bottom - y + 1). 1 when drawn; 0 when the text is
// refused, nothing drawn and the area's width 0.
int DrawUpcASymbol(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area);

// One column per character of a "0"/"1" pattern at the running x, black for "1" and white otherwise,
// from y down to bottom (the bottom row left out); x moves on by the pattern's length.
void DrawUpcAModules(juxDrawable* buffer, const char* pattern, int& x, int y, int bottom);
