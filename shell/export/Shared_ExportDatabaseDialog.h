// The dialog that moves the station's data into a new SQL database: it asks for the destination's
// connection parameters (SQL Server, MariaDB, DB2 or an SQLite file, one kind per dialog), checks them,
// runs the application database's export of that kind (juxDatabase::ExportTo...) and, after a
// successful copy, offers to make the new database the connection of the next start
// (ExportConnectionSettings). The running program keeps its connection.
//
// The caller builds it on its stack with the kind, shows it with Show and destroys it; a successful
// export closes it with result 1, Cancel with result 0. A failed check or export leaves it open.
//
// Typed values reach the connection texts of SQL Server and DB2 as they are, or in double quotes (an
// inner '"' doubled) when they hold ";", a quote, a leading "{" or blanks at either end, so that no
// value can add an entry. The database name of the server kinds must be a plain name
// (juxDatabase::IsPlainDatabaseName), since servers take it unquoted.
#pragma once

#include "shell/export/ExportConnectionSettings.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <array>

class Shared_ExportDatabaseDialog : public juxDialog {
  public:
    // The rows of the entries, top to bottom.
    enum Entry { Provider, Host, DatabaseName, Port, UserName, Password, EntryCount };

    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kWindowsAuthenticationCommand = 3;

    static constexpr const char16_t* StatusText = u"Attempting to export the database ... Please Wait";
    static constexpr const char16_t* WindowsAuthenticationText = u"Connect using Windows Authentication";
    static constexpr const char16_t* CheckTitle = u"Error";
    static constexpr const char16_t* NoProviderText = u"Please enter the provider name!";
    static constexpr const char16_t* NoServerText = u"Please enter the server name!";
    static constexpr const char16_t* NoDatabaseText = u"Please enter the destination database name!";
    static constexpr const char16_t* InvalidDatabaseText = u"Please enter a valid destination database name!";
    static constexpr const char16_t* NoUserText = u"Please enter your username!";
    static constexpr const char16_t* NoPasswordText = u"Please enter your password!";
    static constexpr const char16_t* ChangeQuestionText =
        u"Would you like to make this Server database the default database this program will connect to in "
        u"the future?";
    static constexpr const char16_t* ChangeQuestionTitle = u"Change database connection?";
    static constexpr const char16_t* RestartText =
        u"You must restart the application in order for the new connection to take effect";
    static constexpr const char16_t* RestartTitle = u"Connection Changed";
    static constexpr const char16_t* NotChangedText = u"The settings file could not be changed: ";
    static constexpr const char16_t* NotChangedTitle = u"Connection not changed";

    explicit Shared_ExportDatabaseDialog(ExportKind kind);
    ~Shared_ExportDatabaseDialog() override;

    // Title, size, fields, defaults and layout of the kind.
    void Build(WindowEvent* event) override;
    // OK runs the export, Cancel cancels, the check box switches user name and password off.
    void HandleAction(ActionEvent* event) override;
    void OnOK() override;
    void OnCancel() override;

    // Checks the entries, exports, offers the switch and closes; see the file head.
    void RunExport();
    // Result 0, closed.
    void Cancel();

    // 1 after a successful export, 0 otherwise.
    int GetResult() const { return m_result; }
    ExportKind GetKind() const { return m_kind; }
    // The entries as copied from the fields by the last OK (the port trimmed).
    const juxString& GetEntered(Entry entry) const { return m_entered[entry]; }

    // The connection text of SQL Server (with or without Windows authentication) and DB2 from the
    // entries; empty for the other kinds.
    static juxString BuildConnectionString(ExportKind kind, const std::array<juxString, EntryCount>& entered,
                                           bool windowsAuthentication);

  private:
    // A warning box titled "Error" over the dialog; answers false for the "return Refuse(...)" checks.
    bool Refuse(const char16_t* text);
    bool CheckEntries();
    // The kind's export operation on the application database; 1 when it succeeded.
    int Export(const juxString& connectionString);
    void OfferSwitch(const juxString& connectionString);
    void SetStatusShown(int shown);

    ExportKind m_kind;
    std::array<juxLabel, EntryCount> m_labels;
    std::array<juxTextField, EntryCount> m_fields;
    juxCheckBox m_windowsAuthentication;
    juxLabel m_status;
    juxButton m_ok;
    juxButton m_cancel;
    std::array<juxString, EntryCount> m_entered;
    int m_result = 0;
};
