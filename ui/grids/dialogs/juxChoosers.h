// The font and colour choosers: modal dialogs of our own over the window the user is in (the main frame
// when a screen asks, the open dialog when a dialog does), taking no parent. Each answers 1 when the
// user accepted and 0 otherwise, writes its in/out values only on 1 and keeps nothing between calls.
#pragma once

#include "core/juxColor.h"
#include "core/juxString.h"

// Starts on the face (only when it has 1 to 31 characters), the size with its fraction dropped, bold
// (weight 700, else 400) and italic. On OK: face := the chosen family when one is; size := the chosen
// size in tenths divided by 10, fraction dropped (10.5 gives 10); bold := 1 exactly when the chosen
// face's weight is 700; italic := 1 when the face is italic or oblique; underline := 0 (there are no
// effects to choose).
int juxChooseFont(juxString& faceName, double& size, int& bold, int& italic, int& underline);
// The printer setup screen's entry: juxChooseFont.
int juxGetFont(juxString& faceName, double& size, int& bold, int& italic, int& underline);
// Starts on the colour; on OK its red, green and blue (each 0 to 255) are the chosen ones.
int juxChooseColor(juxColor& color);
