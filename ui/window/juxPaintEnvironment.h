// What painting takes from outside the window layer: the translation of screen labels into the active
// language, its reading direction and the menu through which the user edits a label's translation (all
// kept by the application shell, which sits above this layer and registers them at start-up), and the
// images folder from which the themed primitives load their pictures. Until something is registered,
// labels are shown as given, text reads left to right, the translation menu never opens and the images
// folder is empty (so pictures are not found and the drawn glyphs stay).
#pragma once

#include "core/juxPoint.h"
#include "core/juxString.h"

#include <functional>

class juxComponent;

struct juxPaintEnvironment {
    // The label in the active language; the label itself when it has no translation.
    std::function<juxString(const juxString& label)> translateLabel;
    // Non-zero when the active language is written right to left.
    std::function<int()> isRightToLeftLanguage;
    // The label-translation menu of a control at the screen point: non-zero when a translation changed
    // (the control then repaints).
    std::function<int(juxComponent* component, const juxPoint& screenPoint, const juxString& label,
                      int showMenu)>
        editLabelTranslation;
    // The images folder without a trailing separator.
    juxString imagesFolder;
};

// Replaces the registered environment; a missing function keeps the default behaviour above.
void juxSetPaintEnvironment(juxPaintEnvironment environment);

// The label's text in the active language; the empty text for an empty label.
juxString TranslateLabel(const juxString& label);
int IsRightToLeftLanguage();
// 0 for an empty label and while no menu is registered; else the registered menu's answer.
int EditLabelTranslation(juxComponent* component, const juxPoint& screenPoint, const juxString& label,
                         int showMenu);
// The images folder + the path separator + the file name.
juxString juxGetImagePath(const juxString& fileName);
