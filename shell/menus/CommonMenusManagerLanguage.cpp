// The language commands: the language setup, and the export and import of the language file.
#include "shell/menus/CommonMenusManager.h"

#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "core/juxFile.h"
#include "shell/language/juxLanguageFile.h"
#include "shell/menus/juxMenuCommandSteps.h"
#include "ui/window/juxComponent.h"
#include "ui/window/juxWindow.h"

#include <sys/stat.h>

#include <vector>

namespace {

// The station's exchange folder "<root>/temp/", where a user keeps the files handed between
// installations; created (mode 0700) when missing. The private work folder of GetTempFolder is not one
// a user can find.
juxString ExchangeFolder() {
    const juxString folder = juxFile::GetProgramsDrive() + u"temp/";
    juxFile::CreateFolder(juxFile::GetProgramsDrive());
    ::mkdir(folder.ToUtf8().c_str(), 0700);
    return folder;
}

} // namespace

void juxMenuExportLanguage() {
    const juxString path =
        juxFile::GetProgramsDrive() + u"juxLanguageFiles" + GetPathSeparator() + u"languagefile.jlg";
    juxFile::CreateFolder(path);
    ExportLanguageFile(path);
}

void juxMenuImportLanguage(juxComponent* parent) {
    juxWindow* window = parent != nullptr ? parent->GetWindow() : nullptr;
    std::vector<juxString> paths;
    if (!juxFile::ShowOpenDialog(window != nullptr ? window->GetHandle() : 0, paths, true,
                                 juxString(u"Name of the file to import:"), juxString(u"langfile.jlg"),
                                 juxString(u"jlg"), ExchangeFolder()) ||
        paths.empty()) {
        return;
    }
    if (paths.front().EndsWith(u".jlg", 0)) {
        ImportLanguageFile(paths.front());
        return;
    }
    ShowErrorMessage(juxString(u"Selected file must have the extension (.jlg)."),
                     juxString(u"Invalid file extension"));
}

int CommonMenusManager::HandleLanguageCommand(juxComponent* parent, int command) {
    switch (command) {
    case 3301:
        if (juxMenuRightGranted(&UserRights::OtherSetups, kNoAccessToFunctionText)) {
            juxMenuOpenScreen(parent, u"Shared_LanguageTableDialog");
            if (parent != nullptr) {
                parent->Repaint();
            }
        }
        return 1;
    case 3302:
        juxMenuExportLanguage();
        return 1;
    case 3303:
        // The import writes every translation into the shared database: it asks the right the
        // language setup asks.
        if (juxMenuRightGranted(&UserRights::OtherSetups, kNoAccessToFunctionText)) {
            juxMenuImportLanguage(parent);
        }
        return 1;
    case 3304:
        return 1;
    default:
        return 0;
    }
}
