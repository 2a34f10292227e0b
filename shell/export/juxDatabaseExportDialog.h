// The small "Export to SQL Database" dialog of the Ctrl+Shift+F12 shortcut: a connection type, the
// system database of that type, a connection string and the application database's name. Choosing a
// type fills its defaults (SQLSERVER also its connection string, from the installation's settings
// DatabaseExport/SqlServerInstance and SqlServerPassword, docs/formats/settings-file.md); OK checks the
// four entries, and a complete entry disables OK and Cancel and derives the application database's
// connection string. It connects to nothing: Escape and the close box still close it.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

#include <functional>

class juxDatabaseExportDialog : public juxDialog, public juxSelectionHandler {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    static constexpr const char16_t* Title = u"Export to SQL Database";
    static constexpr const char16_t* SettingsSection = u"DatabaseExport";
    static constexpr const char16_t* SqlServerInstanceKey = u"SqlServerInstance";
    static constexpr const char16_t* SqlServerPasswordKey = u"SqlServerPassword";
    static constexpr const char16_t* DefaultSqlServerInstance = u"(local)";

    juxDatabaseExportDialog();
    ~juxDatabaseExportDialog() override;

    void Build(WindowEvent* event) override;
    // The combo box's selection changed: SelectionChanged.
    void HandleSelection(SelectionEvent* event) override;
    // Fills the defaults of the selected type.
    void SelectionChanged();
    // OK validates, Cancel closes.
    void HandleAction(ActionEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // The first missing entry's error box; with all four present OK and Cancel are disabled and the
    // application connection string is derived.
    void Validate();

    int GetResult() const { return m_result; }
    // The entered connection string with the type's system database replaced by the application
    // database's name; empty until a complete entry was validated.
    const juxString& GetApplicationConnectionString() const { return m_applicationConnection; }

  private:
    juxLabel m_typeLabel;
    juxComboBox m_type;
    juxLabel m_systemDatabaseLabel;
    juxTextField m_systemDatabase;
    juxLabel m_connectionLabel;
    juxTextField m_connection;
    juxLabel m_applicationDatabaseLabel;
    juxTextField m_applicationDatabase;
    juxButton m_ok;
    juxButton m_cancel;
    int m_result = 0;
    juxString m_applicationConnection;
};

// Ctrl+Shift+F12 of every window opens the dialog above, for the user the check names (see
// juxDatabaseExportShortcut); without a check the shortcut does nothing.
void juxInstallDatabaseExportShortcut(std::function<juxString()> administratorName);
