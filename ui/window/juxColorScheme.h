// The colour theme of the whole interface: one process-wide theme value and the colour of each role in
// it. Components take their default colours from here when they are built; the themed primitives of
// the drawing surface ask at every paint. The theme is chosen once at start-up from the skin number the
// login card stores in "skin.txt"; a later change reaches only what is built afterwards.
#pragma once

#include "core/juxColor.h"

#include <cstdint>

// The current theme value: 1002 until start-up selects one; -1 is the default theme.
int32_t juxGetColorScheme();

// Setters of the theme value (-1, 1000 to 1007).
void juxSetDefaultColorScheme();
void juxSetColorScheme1000();
void juxSetColorScheme1001();
void juxSetColorScheme1002();
void juxSetColorScheme1003();
void juxSetColorScheme1004();
void juxSetColorScheme1005();
void juxSetColorScheme1006();
void juxSetColorScheme1007();

// Selects the theme of a skin number as read from "skin.txt": 2 to 9 pick their themes, any other number
// (a missing or empty file reads as 0) the default theme.
void juxSelectColorSchemeForSkin(int32_t skinNumber);

// Roles of the current theme; a theme value not known answers like the default theme.
juxColor juxSchemeBackgroundColor();
juxColor juxSchemeSelectionColor();
juxColor juxSchemeSelectionTextColor();
juxColor juxSchemeLightColor();
juxColor juxSchemeTitleTextColor();
juxColor juxSchemeDarkColor();
juxColor juxSchemeTextColor();

// Roles that are the same in every theme.
juxColor juxDisabledFieldColor();
juxColor juxDisabledTextColor();
juxColor juxInputBackgroundColor(int32_t enabled);
juxColor juxInputTextColor(int32_t enabled);

// Synonyms: a new component's background and foreground, and the tab bar's dark colour.
juxColor juxDefaultBackgroundColor();
juxColor juxDefaultTextColor();
juxColor juxDefaultDarkColor();
