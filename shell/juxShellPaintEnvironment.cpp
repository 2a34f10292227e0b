// The paint environment the shell registers.
#include "shell/juxShellPaintEnvironment.h"

#include "core/juxApplication.h"
#include "shell/language/juxLabelTranslation.h"
#include "shell/language/juxLabelTranslationMenu.h"
#include "shell/language/juxLanguageSettings.h"
#include "ui/window/juxPaintEnvironment.h"

#include <utility>

// Fills a new environment and hands it to the toolkit in one step. The images folder is read once,
// here, so juxStartUp calls this after Init; the reading direction is asked anew each time.
void juxInstallShellPaintEnvironment() {
    juxPaintEnvironment environment;
    environment.translateLabel = &TranslateLanguageLabel;
    environment.isRightToLeftLanguage = [] { return IsLanguageRightToLeft() ? 1 : 0; };
    environment.editLabelTranslation = &EditLanguageLabelTranslation;
    environment.imagesFolder = g_theApp().GetImagesFolder();
    juxSetPaintEnvironment(std::move(environment));
}
