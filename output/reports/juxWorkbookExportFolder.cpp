// The exports' folder chooser: the file dialog in folder mode.
#include "output/reports/juxWorkbookExport.h"

#include "core/juxBase.h"
#include "ui/grids/dialogs/juxFileDialog.h"
#include "ui/window/juxComponent.h"

#include <vector>

// Shows the file dialog for a single folder and hands back the chosen path ending in a separator,
// so that a file name can be appended directly. On false, folder keeps the value it came with.
bool juxWorkbookExport::ChooseFolder(juxComponent& owner, juxString& folder) {
    juxFileDialog dialog;
    dialog.SetFolderMode(1);
    dialog.SetMultiSelect(0);
    dialog.Show(&owner);
    std::vector<juxString> chosen;
    if (dialog.GetResult() == 1) {
        dialog.GetSelectedFiles(chosen);
    }
    if (chosen.empty() || chosen.front().IsEmpty()) {
        return false;
    }
    folder = chosen.front();
    if (!folder.EndsWith(GetPathSeparator(), 1)) {
        folder += GetPathSeparator();
    }
    return true;
}
