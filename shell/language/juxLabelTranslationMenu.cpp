// The label menu and the dialog behind its "Change Text".
#include "shell/language/juxLabelTranslationMenu.h"

#include "core/juxApplication.h"
#include "core/juxDictionary.h"
#include "shell/language/juxLabelTranslation.h"
#include "shell/language/juxLanguageLabelValuesDialog.h"
#include "shell/language/juxLanguageSettings.h"
#include "core/juxRightsGate.h"
#include "ui/window/juxComponent.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxPopupMenu.h"

namespace {

constexpr int kChangeTextCommand = 2025;
constexpr int kResetTextCommand = 2026;

// The dialog filled with the key and texts; after OK the fields into texts, written to the table.
int RunLabelDialog(juxComponent* parent, const juxString& key, juxDictionary& texts) {
    juxLanguageLabelValuesDialog dialog;
    dialog.SetLabel(juxDictionary::NormalizeKey(key));
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
        dialog.GetLanguageField(i).SetText(texts.Get(kLanguageNames[i]));
    }
    dialog.Show(parent);
    if (dialog.IsAccepted() == 0) {
        return 0;
    }
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
        texts.Set(kLanguageNames[i], dialog.GetLanguageField(i).GetText());
    }
    return SaveLabelTranslations(dialog.GetLabel(), texts);
}

} // namespace

int EditLanguageLabelTranslation(juxComponent* control, const juxPoint& screenPoint, const juxString& label,
                                 int showMenu) {
    // The texts are every workstation's: nobody without the right of the language commands edits them.
    if (!juxCurrentUserHoldsRight(&UserRights::OtherSetups)) {
        return 0;
    }
    LoadedLanguageDatabase();
    if (label.IsEmpty()) {
        return 0;
    }
    const juxString key = juxDictionary::NormalizeKey(label);
    juxDictionary texts;
    LoadLabelTranslations(key, texts);
    if (showMenu != 0) {
        int command = 0;
        {
            juxPopupMenu menu;
            menu.AddItem(juxString(u"Change Text"), kChangeTextCommand, 1);
            menu.AddItem(juxString(u"Reset To Default Text"), kResetTextCommand, 1);
            command =
                menu.Show(screenPoint.x, screenPoint.y, control != nullptr ? control->GetWindow() : nullptr);
        }
        if (command == kResetTextCommand) {
            SetLabelTranslation(key, key);
            return 1;
        }
        if (command != kChangeTextCommand) {
            return 0;
        }
    }
    juxComponent* parent = control != nullptr ? control : g_theApp().GetMainFrame();
    return RunLabelDialog(parent, key, texts);
}
