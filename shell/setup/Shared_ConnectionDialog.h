// The "Database Connection Setup" dialog: where the station's data lives at the next start, the
// record-file database of the application folder ("Local Connection") or a database on a server
// ("Network Connection": SQL Server, DB2 or MariaDB; an SQLite installation is shown as it is). A
// network connection is tried on a test object of its own before anything is written; the choice is
// written to the settings file (docs/settings.md) and counts from the next start on, which the dialog
// says. The running program's connection is never touched.
//
// The caller builds it on its stack, calls Init with the settings file and the server database's name,
// shows it modally and destroys it. Each Build reads the file afresh; OK writes it through
// juxChangeSettingsFile (a missing file is created, mode 0600, every key the dialog does not write
// kept); Cancel writes nothing.
//
// Typed values enter the connection texts with the export's quoting
// (ExportConnectionSettings::ConnectionValue), and a failed test shows the text with the password as
// "*". Stored values are shown and written back whole. The dialog tests no right of its own.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

#include <array>
#include <memory>

class juxDbSQL;

class Shared_ConnectionDialog : public juxDialog, public juxSelectionHandler {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    enum Kind { Local = 0, Network = 1 };

    static constexpr const char16_t* Title = u"Database Connection Setup";
    static constexpr const char16_t* LocalConnectionText = u"Local Connection";
    static constexpr const char16_t* NetworkConnectionText = u"Network Connection";
    static constexpr const char16_t* NoPortText = u"You must specify the server port#";
    static constexpr const char16_t* NoHostText = u"You must specify the host name of the database server";
    static constexpr const char16_t* NoUserText =
        u"You must specify the user name to connect to the database server";
    static constexpr const char16_t* NoPasswordText =
        u"You must specify the password to connect to the database server";
    static constexpr const char16_t* TestFailedTitle =
        u"Error connecting to the database server using the specified parameters.";
    static constexpr const char16_t* RestartText =
        u"You must restart the application in order for the new connection to take effect";
    static constexpr const char16_t* NotChangedText = u"The settings file could not be changed: ";
    static constexpr const char16_t* NotChangedTitle = u"Connection not changed";

    Shared_ConnectionDialog();
    ~Shared_ConnectionDialog() override;

    // The settings file and the name of the server database the connection texts name.
    void Init(juxString settingsPath, juxString databaseName);

    // 510 x 310, centred; the two lists, the five fields and OK and Cancel, filled from the file.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // Command 1: Apply; 2: close.
    void HandleAction(ActionEvent* event) override;
    // A change of either list: the connection kind switches the network fields, the SQL type fills
    // its port.
    void HandleSelection(SelectionEvent* event) override;

    // Checks, tests and writes the choice; closes on success. A refusal, a failed test or a file that
    // cannot be changed leaves the dialog open and the file as it was.
    void Apply();
    // The SQL type list and the port, host, user and password fields on (the four stay off while
    // "SQLITE" is chosen), or all five off.
    void EnableNetworkFields();
    void DisableNetworkFields();

    // 1 after a successful OK.
    int GetResult() const { return m_result; }
    // -1 until built; then Local or Network.
    int GetConnectionKind() const { return m_connectionKind; }
    juxComboBox& GetConnectionTypeList() { return m_connectionType; }
    juxComboBox& GetSqlTypeList() { return m_sqlType; }
    juxTextField& GetPortField() { return m_fields[Port]; }
    juxTextField& GetHostField() { return m_fields[Host]; }
    juxTextField& GetUserField() { return m_fields[User]; }
    juxTextField& GetPasswordField() { return m_fields[Password]; }
    juxTextField& GetImageFolderField() { return m_fields[ImageFolder]; }

    // The record-file database beside the settings file: its name with the extension ".ini" (any
    // case) replaced by ".jdb", or ".jdb" added; the folders of the path stay as they are.
    static juxString LocalDatabasePath(const juxString& settingsPath);

  protected:
    // The object the test connection runs on, of the type word given ("SQLSERVER", "DB2", "MARIADB" or
    // "SQLITE"). Tests give the driver-layer types a transport of their own.
    virtual std::unique_ptr<juxDbSQL> MakeTestDatabase(const juxString& type);

  private:
    enum Field { Port, Host, User, Password, ImageFolder, FieldCount };

    // Fills the lists and fields from the settings file (the defaults when it cannot be read).
    void LoadSettings();
    // The network fields as the connection kind and the SQL type ask.
    void UpdateFieldStates();
    bool SqliteChosen() const;
    // The test of a network choice; false after the failure box.
    bool TestConnection(const juxString& type, const juxString& connection, const juxString& shown,
                        const juxString& host, int port, const juxString& user, const juxString& password);
    // Writes the change through the settings writer, then the restart box and the close; or the
    // "Connection not changed" box.
    template <typename Change> void Save(const Change& change);

    juxString m_settingsPath;
    juxString m_databaseName;
    int m_connectionKind = -1;
    std::array<juxLabel, 7> m_labels;
    juxComboBox m_connectionType;
    juxComboBox m_sqlType;
    std::array<juxTextField, FieldCount> m_fields;
    juxButton m_ok;
    juxButton m_cancel;
    int m_result = 0;
};
