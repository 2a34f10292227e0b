// The program's own modal file chooser around the file browser: one file (an e-mail attachment), several
// files, or in folder mode a folder (the output folder of the exports). Typical use: construct on the
// stack, set folder mode and multi-selection, Show with the screen as parent, and when GetResult is 1
// read the full paths with GetSelectedFiles (in folder mode one path: the folder shown).
//
// The "File Name:" field (outside folder mode and without multi-selection): a click on a file puts its
// name there; OK with a name in it takes that name in the folder shown (a typed absolute path as it
// stands), which must be an existing file, else the warning "No file(s) selected." and the dialog stays
// open. With an empty field OK takes the browser's choice; with nothing chosen the same warning.
// A double click on a file (or Enter on it) is OK.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/dialogs/juxFileBrowser.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

#include <vector>

class juxFileDialog : public juxDialog, public juxSelectionHandler {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 520;

    // Title "Browse", folder mode off, result 0; the browser shows the root list.
    juxFileDialog();
    ~juxFileDialog() override;

    // Passed to the browser.
    void SetMultiSelect(int flag);
    void SetFolderMode(int flag);
    // After a successful OK the paths it took; before, the browser's choice.
    void GetSelectedFiles(std::vector<juxString>& files) const;
    // 1 after a successful OK, 0 after Cancel, the close box or the build.
    int GetResult() const { return m_result; }

    // 800 x 520, centred: the browser above, the name label and field (outside folder mode), OK and
    // Cancel below.
    void Build(WindowEvent* event) override;
    // OK (command 1), Cancel (command 2), and a file chosen in the browser (OK).
    void HandleAction(ActionEvent* event) override;
    // A click on a file in the browser: its name into the field, when the field is in use.
    void HandleSelection(SelectionEvent* event) override;
    void OnOK() override;
    void OnCancel() override;

    juxFileBrowser& GetBrowser() { return m_browser; }
    juxLabel& GetNameLabel() { return m_nameLabel; }
    juxTextField& GetNameField() { return m_nameField; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }
    int IsFolderMode() const { return m_folderMode; }

  protected:
    // Whether OK may end with the path, which may be amended; a refusal has told the user why. typed: the
    // path came from the name field, else from the browser. Here a typed path must be an existing file.
    virtual bool AcceptPath(juxString& path, bool typed);
    void WarnNothingSelected();
    static bool IsExistingFile(const juxString& path);
    static bool IsExistingFolder(const juxString& path);

  private:
    bool UsesNameField() const;
    // The typed name as a path: as it stands when absolute, else in the folder shown; empty at the root
    // list.
    juxString TypedPath(const juxString& name) const;

    juxFileBrowser m_browser;
    juxLabel m_nameLabel;
    juxTextField m_nameField;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int m_folderMode = 0;
    int m_result = 0;
    std::vector<juxString> m_chosen;
};
