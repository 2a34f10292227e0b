// Shared_ExportDatabaseDialog: the layout per kind, the checks, the export and the settings switch.
#include "shell/export/Shared_ExportDatabaseDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/juxDatabase.h"
#include "ui/controls/juxTablePanel.h"

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 300;
constexpr int kInset = 20;
constexpr int kRowHeight = 25;
constexpr int kStatusFontSize = 12;

// Indexed by Entry, so the texts must stay in the order of that enumeration.
constexpr const char16_t* kLabels[] = {u"Provider:", u"Host Name:", u"Database Name:",
                                       u"Port:",     u"User Name:", u"Password:"};

const char16_t* TitleOf(ExportKind kind) {
    switch (kind) {
    case ExportKind::SqlServer:
        return u"SQL Server Connection Parameters...";
    case ExportKind::MariaDb:
        return u"MariaDB Connection Parameters...";
    case ExportKind::Db2:
        return u"DB2 Connection Parameters...";
    case ExportKind::Sqlite:
        break;
    }
    return u"SQLITE Connection Parameters...";
}

} // namespace

// The kind is fixed for the dialog's life; layout, checks, export and settings all branch on it.
Shared_ExportDatabaseDialog::Shared_ExportDatabaseDialog(ExportKind kind) : m_kind(kind) {
    m_className = juxString(u"Shared_ExportDatabaseDialog");
}

Shared_ExportDatabaseDialog::~Shared_ExportDatabaseDialog() = default;

void Shared_ExportDatabaseDialog::Build(WindowEvent*) {
    SetTitle(TitleOf(m_kind));
    SetSize(kWidth, kHeight);
    SetCentered(1);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(kInset, kInset, kInset, kInset);
    // The captions take the first column and the fields span the other three; the two columns of
    // 90 hold OK and Cancel in the button row.
    for (const int width : {180, juxTablePanel::Fill, 90, 90}) {
        pane->AddColumn(width);
    }
    // Rows 0 to 5 match the Entry values, row 6 is a gap, row 7 holds the buttons and row 8 the
    // status line.
    for (const int height :
         {kRowHeight, kRowHeight, kRowHeight, kRowHeight, kRowHeight, kRowHeight, 15, 30, 50}) {
        pane->AddRow(height);
    }

    for (int row = 0; row < EntryCount; ++row) {
        juxLabel& label = m_labels[static_cast<size_t>(row)];
        juxTextField& field = m_fields[static_cast<size_t>(row)];
        label.SetText(kLabels[row]);
        label.SetAlignment(2);
        // With SQL Server the check box takes the place of the port. Caption and field are not
        // added to the pane, so the entered port stays empty, and the connection text of this kind
        // has no port entry.
        if (m_kind == ExportKind::SqlServer && row == Port) {
            m_windowsAuthentication.SetText(WindowsAuthenticationText);
            m_windowsAuthentication.SetCommandId(kWindowsAuthenticationCommand);
            m_windowsAuthentication.SetActionHandler(this);
            pane->Add(&m_windowsAuthentication, 1, row, 3, 1, -1);
            continue;
        }
        pane->Add(&label, 0, row, 1, 1, -1);
        pane->Add(&field, 1, row, 3, 1, -1);
    }
    m_fields[Password].SetPasswordMode();

    // Defaults the user can type over; they are checked like any other entry.
    switch (m_kind) {
    case ExportKind::SqlServer:
        m_fields[Provider].SetText(u"SQLOLEDB");
        m_fields[Host].SetText(u"(local)");
        break;
    case ExportKind::MariaDb:
        m_fields[Host].SetText(u"localhost");
        m_fields[Port].SetText(u"3306");
        m_fields[UserName].SetText(u"root");
        break;
    case ExportKind::Db2:
        m_fields[Provider].SetText(u"IBMDADB2");
        m_fields[Port].SetText(u"50000");
        m_fields[UserName].SetText(u"db2admin");
        break;
    case ExportKind::Sqlite:
        break;
    }
    // MariaDB hides the provider, and SQLite hides everything but the database name. A hidden row
    // keeps its place in the table, and its field stays empty, so CheckEntries must not demand it
    // for that kind.
    std::array<bool, EntryCount> shown{};
    shown.fill(true);
    if (m_kind == ExportKind::MariaDb) {
        shown[Provider] = false;
    } else if (m_kind == ExportKind::Sqlite) {
        shown.fill(false);
        shown[DatabaseName] = true;
    }
    for (int row = 0; row < EntryCount; ++row) {
        if (!shown[static_cast<size_t>(row)]) {
            m_labels[static_cast<size_t>(row)].SetVisible(0);
            m_fields[static_cast<size_t>(row)].SetVisible(0);
            m_fields[static_cast<size_t>(row)].SetEnabled(0);
        }
    }

    m_ok.SetText(u"OK");
    m_ok.SetCommandId(kOkCommand);
    m_ok.SetActionHandler(this);
    m_cancel.SetText(u"Cancel");
    m_cancel.SetCommandId(kCancelCommand);
    m_cancel.SetActionHandler(this);
    pane->Add(&m_ok, 2, 7, 1, 1, -1);
    pane->Add(&m_cancel, 3, 7, 1, 1, -1);

    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);
    m_status.SetText(StatusText);
    m_status.SetFont(fontName, kStatusFontSize, 1, 0);
    m_status.SetForegroundColor(juxColor(128, 0, 0));
    // Hidden until RunExport shows it for the length of the copy.
    m_status.SetVisible(0);
    pane->Add(&m_status, 0, 8, 4, 1, -1);
}

void Shared_ExportDatabaseDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kOkCommand:
        RunExport();
        break;
    case kCancelCommand:
        Cancel();
        break;
    case kWindowsAuthenticationCommand: {
        // With the box checked, user name and password are switched off but keep their text, so
        // clearing the box brings them back. BuildConnectionString leaves both out while it is
        // checked.
        const int enabled = m_windowsAuthentication.IsChecked() ? 0 : 1;
        m_fields[UserName].SetEnabled(enabled);
        m_fields[Password].SetEnabled(enabled);
        break;
    }
    default:
        break;
    }
}

// Takes the same path as the OK button, so the checks cannot be bypassed this way.
void Shared_ExportDatabaseDialog::OnOK() {
    RunExport();
}

void Shared_ExportDatabaseDialog::OnCancel() {
    Cancel();
}

void Shared_ExportDatabaseDialog::Cancel() {
    m_result = 0;
    Close();
}

// Shows the box and gives the answer in one step, so that a check can end with a single return.
bool Shared_ExportDatabaseDialog::Refuse(const char16_t* text) {
    ShowWarning(text, CheckTitle);
    return false;
}

// Works on the copies in m_entered, so RunExport has to fill them first. It stops at the first
// entry refused, and the user sees one box at a time.
bool Shared_ExportDatabaseDialog::CheckEntries() {
    const bool server = m_kind != ExportKind::Sqlite;
    // Only these two kinds put a provider into their connection text.
    if ((m_kind == ExportKind::SqlServer || m_kind == ExportKind::Db2) && m_entered[Provider].IsEmpty()) {
        return Refuse(NoProviderText);
    }
    if (server && m_entered[Host].IsEmpty()) {
        return Refuse(NoServerText);
    }
    if (m_entered[DatabaseName].IsEmpty()) {
        return Refuse(NoDatabaseText);
    }
    // Trims the copy, not the field: " 3306 " becomes "3306" for the connection text, the number
    // conversion and the settings file alike.
    m_entered[Port].Trim();
    // Windows authentication needs neither name nor password. The other kinds are not held up here
    // when these are empty.
    if (m_kind == ExportKind::SqlServer && !m_windowsAuthentication.IsChecked()) {
        if (m_entered[UserName].IsEmpty()) {
            return Refuse(NoUserText);
        }
        if (m_entered[Password].IsEmpty()) {
            return Refuse(NoPasswordText);
        }
    }
    // SQLite is exempt because its entry names a file, which may hold characters a plain database
    // name may not.
    if (server && !juxDatabase::IsPlainDatabaseName(m_entered[DatabaseName])) {
        return Refuse(InvalidDatabaseText);
    }
    return true;
}

void Shared_ExportDatabaseDialog::RunExport() {
    // Copied once per run, so the checks, the export and the settings all work with the same
    // values.
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_entered[i] = m_fields[i].GetText();
    }
    if (!CheckEntries()) {
        return;
    }
    // Painted now: the export runs on this thread and paints nothing until it ends.
    SetStatusShown(1);
    // Empty for MariaDB and SQLite, whose exports do not take a connection text.
    const juxString connection =
        BuildConnectionString(m_kind, m_entered, m_windowsAuthentication.IsChecked() != 0);
    // After a failure the dialog stays open with its fields as typed, so the user can correct them
    // and press OK again.
    if (!Export(connection)) {
        SetStatusShown(0);
        return;
    }
    // Comes only after a successful copy. Neither a No nor a settings file that could not be
    // changed alters the result, which is 1 from here on.
    OfferSwitch(connection);
    m_result = 1;
    Close();
}

// For SQL Server with the default provider and host, database Sales and Windows authentication,
// the text is Provider=SQLOLEDB;Data Source=(local);Initial Catalog=Sales;Integrated
// Security=SSPI;
juxString Shared_ExportDatabaseDialog::BuildConnectionString(ExportKind kind,
                                                             const std::array<juxString, EntryCount>& entered,
                                                             bool windowsAuthentication) {
    // Every typed value must go through this: a password a;b then reads Password="a;b"; instead of
    // ending its entry at the semicolon.
    auto value = [&](Entry entry) { return ExportConnectionSettings::ConnectionValue(entered[entry]); };
    switch (kind) {
    case ExportKind::SqlServer: {
        juxString text = u"Provider=" + value(Provider) + u";Data Source=" + value(Host) +
                         u";Initial Catalog=" + value(DatabaseName) + u";";
        if (windowsAuthentication) {
            return text + u"Integrated Security=SSPI;";
        }
        return text + u"User id=" + value(UserName) + u";Password=" + value(Password) + u";";
    }
    case ExportKind::Db2:
        return u"Provider=" + value(Provider) + u";Hostname=" + value(Host) + u";Database=" +
               value(DatabaseName) + u";Protocol=TCPIP;Port=" + value(Port) + u";Uid=" + value(UserName) +
               u";Pwd=" + value(Password) + u";";
    case ExportKind::MariaDb:
    case ExportKind::Sqlite:
        break;
    }
    return juxString();
}

int Shared_ExportDatabaseDialog::Export(const juxString& connectionString) {
    juxDatabase* database = g_theApp().GetDatabase();
    // Without an open database there is nothing to copy; the 0 makes RunExport treat it as a
    // failed export.
    if (database == nullptr) {
        juxShowError(juxMainFrameOwner(), juxDatabase::ExportNotConnectedText,
                     juxDatabase::ExportNotConnectedTitle);
        return 0;
    }
    const juxString& name = m_entered[DatabaseName];
    switch (m_kind) {
    case ExportKind::SqlServer:
        return database->ExportToSqlServer(connectionString, name);
    case ExportKind::MariaDb:
        // The parts are passed singly, so they need no quoting, and the port goes as a number.
        return database->ExportToMariaDbServer(m_entered[Host], m_entered[Port].ToLong(), name,
                                               m_entered[UserName], m_entered[Password]);
    case ExportKind::Db2:
        return database->ExportToDb2Server(connectionString, name);
    case ExportKind::Sqlite:
        break;
    }
    // OfferSwitch derives its path with the same function from the same entry, so the settings
    // name the file written here.
    return database->ExportToSqliteFile(juxDatabase::ExportFilePath(name));
}

void Shared_ExportDatabaseDialog::OfferSwitch(const juxString& connectionString) {
    if (AskQuestion(ChangeQuestionText, ChangeQuestionTitle, kQuestionYesNo) != kAnswerYes) {
        return;
    }
    juxString productType;
    juxString applicationFolder;
    juxString imagesFolder;
    juxString settingsPath;
    // Fills all four strings; only the settings path is used here.
    g_theApp().GetPaths(productType, applicationFolder, imagesFolder, settingsPath);

    ExportedConnection connection;
    connection.kind = m_kind;
    connection.connectionString = connectionString;
    connection.databaseName = m_kind == ExportKind::Sqlite
                                  ? juxDatabase::ExportFilePath(m_entered[DatabaseName])
                                  : m_entered[DatabaseName];
    // Filled for every kind; SetKeys writes only those its kind uses.
    connection.host = m_entered[Host];
    connection.port = m_entered[Port];
    connection.user = m_entered[UserName];
    connection.password = m_entered[Password];
    // On false the file is unchanged, so the next start still uses the old connection, and the box
    // names the path for the user.
    if (ExportConnectionSettings::Write(settingsPath, connection)) {
        ShowWarning(RestartText, RestartTitle);
    } else {
        ShowError(NotChangedText + settingsPath, NotChangedTitle);
    }
}

// Repaints at once, so the line changes together with the flag.
void Shared_ExportDatabaseDialog::SetStatusShown(int shown) {
    m_status.SetVisible(shown);
    Repaint();
}
