// The file layer's open-file dialog: the request turned into a single-file file dialog, the checks of
// its OK, and the owner it runs over.
#include "ui/grids/dialogs/juxOpenFileDialog.h"

#include "core/juxApplication.h"
#include "core/juxFile.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxWindowSystem.h"

#include <vector>

// Turns a request with UTF-8 strings into a file dialog and gives back one path as UTF-8. The
// constructor fills in title, name and starting folder, ignoring a folder that does not exist.
// AcceptPath completes and checks a path, and juxRunOpenFileDialog runs the dialog and writes
// chosenPath only for an accepted result with exactly one file.
juxOpenFileDialog::juxOpenFileDialog(const Win32File::OpenDialogRequest& request)
    : m_defaultExtension(Utf8ToWide(request.defaultExtension)), m_mustExist(request.mustExist) {
    SetTitle(Utf8ToWide(request.title));
    const juxString name = Utf8ToWide(request.initialName);
    GetNameField().SetText(
        name.Left(static_cast<int>(juxString::CutLength(name.View(), kLongestInitialName))));
    const juxString folder = Utf8ToWide(request.initialFolder);
    if (IsExistingFolder(folder)) {
        GetBrowser().SetFolder(folder);
    }
}

juxOpenFileDialog::~juxOpenFileDialog() = default;

bool juxOpenFileDialog::AcceptPath(juxString& path, bool typed) {
    // Only typed names are completed: with "txt" as default, "/docs/a" becomes "/docs/a.txt",
    // while "/docs/a.doc" stays. This comes before the checks, so they test the final name.
    if (typed && !m_defaultExtension.IsEmpty() && !path.EndsWith(u"/", 1) &&
        juxFile::GetExtension(path).IsEmpty()) {
        path += u".";
        path += m_defaultExtension;
    }
    int separator = -1;
    for (int i = path.GetLength() - 1; i >= 0; --i) {
        if (path.GetAt(i) == u'/') {
            separator = i;
            break;
        }
    }
    // "/docs/a.txt" has its separator at 5 and gives "/docs". For "/a.txt" it is at 0, where Left
    // would give an empty string instead of the root.
    const juxString folder = separator == 0 ? juxString(u"/") : path.Left(separator);
    juxString problem;
    if (separator < 0 || !IsExistingFolder(folder)) {
        problem.Format(u"The folder \"%s\" does not exist.", separator < 0 ? path : folder);
    } else if (IsExistingFolder(path)) {
        // Tested before the must-exist check and regardless of m_mustExist, so a folder gets its
        // own message.
        problem.Format(u"\"%s\" is a folder, not a file.", path);
    } else if (m_mustExist && !IsExistingFile(path)) {
        problem.Format(u"The file \"%s\" does not exist.", path);
    }
    if (problem.IsEmpty()) {
        return true;
    }
    ShowWarning(problem, GetTitle());
    return false;
}

bool juxRunOpenFileDialog(const Win32File::OpenDialogRequest& request, std::string& chosenPath) {
    if (juxGetPlatform() == nullptr) {
        return false;
    }
    juxOpenFileDialog dialog(request);
    juxWindow* owner = request.ownerWindow != 0
                           ? dynamic_cast<juxWindow*>(juxFindWindowProcedure(request.ownerWindow))
                           : nullptr;
    if (owner == nullptr) {
        owner = g_theApp().GetMainFrame();
    }
    // A main frame without a native window cannot own the dialog, which then runs unowned.
    if (owner != nullptr && owner->GetHandle() != 0) {
        juxDialog::RunModal(&dialog, owner, dialog.GetTitle(), 0);
    } else {
        dialog.ShowUnowned(dialog.GetTitle());
    }
    std::vector<juxString> files;
    dialog.GetSelectedFiles(files);
    if (dialog.GetResult() != 1 || files.size() != 1) {
        return false;
    }
    chosenPath = files.front().ToUtf8();
    return true;
}
