// The open-file dialog of the file layer (Win32File::ShowOpenDialog, juxFile::ShowOpenDialog): a
// single-file file dialog that the dialogs' install call registers as the layer's provider.
//
// It opens in the request's initial folder (the root list when none is given or it does not exist),
// with the name field holding the initial name (cut to 259 characters) and the request's title. A typed
// name without an extension gets "." and the default extension. OK needs the chosen path's folder to
// exist and, with mustExist, the file too; a folder is never taken for a file. Each refusal is a warning
// that names the path, and the dialog stays open. There is no extension filter.
#pragma once

#include "platform/files/Win32File.h"
#include "ui/grids/dialogs/juxFileDialog.h"

#include <string>

class juxOpenFileDialog : public juxFileDialog {
  public:
    // The longest initial name the name field takes.
    static constexpr int kLongestInitialName = 259;

    explicit juxOpenFileDialog(const Win32File::OpenDialogRequest& request);
    ~juxOpenFileDialog() override;

  protected:
    bool AcceptPath(juxString& path, bool typed) override;

  private:
    juxString m_defaultExtension;
    bool m_mustExist = false;
};

// The provider: runs the dialog modally over the request's owner window, else the main frame, else with
// no owner. True with the one chosen full path after OK; false after Cancel or the close box, and when
// there is no window layer.
bool juxRunOpenFileDialog(const Win32File::OpenDialogRequest& request, std::string& chosenPath);
