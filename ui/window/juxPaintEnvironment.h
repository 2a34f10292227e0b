// What painting takes from outside the window layer: the translation of screen labels into the active
// language and its reading direction (both kept by the application shell, which sits above this layer
// and registers them at start-up), and the images folder from which the themed primitives load their
// pictures. Until something is registered, labels are shown as given, text reads left to right and the
// images folder is empty (so pictures are not found and the drawn glyphs stay).
#pragma once

#include "core/juxString.h"

#include <functional>

struct juxPaintEnvironment {
    // The label in the active language; the label itself when it has no translation.
    std::function<juxString(const juxString& label)> translateLabel;
    // Non-zero when the active language is written right to left.
    std::function<int()> isRightToLeftLanguage;
    // The images folder without a trailing separator.
    juxString imagesFolder;
};

// Replaces the registered environment; a missing function keeps the default behaviour above.
void juxSetPaintEnvironment(juxPaintEnvironment environment);

// The label's text in the active language; the empty text for an empty label.
juxString TranslateLabel(const juxString& label);
int IsRightToLeftLanguage();
// The images folder + the path separator + the file name.
juxString juxGetImagePath(const juxString& fileName);
