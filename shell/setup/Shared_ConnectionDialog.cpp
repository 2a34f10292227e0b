// Shared_ConnectionDialog: the layout, the reading of the settings, the lists' reactions, and OK.
#include "shell/setup/Shared_ConnectionDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxFile.h"
#include "core/juxIniFile.h"
#include "db/juxDatabase.h"
#include "db/sql/juxDbSQL.h"
#include "shell/export/ExportConnectionSettings.h"
#include "shell/export/juxDatabaseExportDialog.h"
#include "ui/controls/juxButton.h"
#include "shell/setup/juxSettingsFileWriter.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/SelectionEvent.h"

#include <sys/stat.h>

#include <utility>

namespace {

constexpr int kWidth = 510;
constexpr int kHeight = 310;
constexpr int kInset = 20;
constexpr int kRowHeight = 25;

constexpr const char16_t* kTypeSection = u"CONNECTIONTYPE";
constexpr const char16_t* kConnectionSection = u"Connection";
constexpr const char16_t* kImagesSection = u"IMAGES";

constexpr const char16_t* kLabels[] = {u"Connection Type:", u"SQL Type:", u"Server Port:",    u"Host Name:",
                                       u"User Name:",       u"Password:", u"Image Directory:"};

// The SQL type list: shown text and value.
constexpr const char16_t* kSqlServer = u"SQL SERVER";
constexpr const char16_t* kDb2 = u"DB2";
constexpr const char16_t* kMariaDb = u"MARIADB";
constexpr const char16_t* kSqlite = u"SQLITE";

juxString ValueOr(const juxString& value, const char16_t* fallback) {
    return value.IsEmpty() ? juxString(fallback) : value;
}

juxString Stars(int count) {
    juxString stars;
    for (int i = 0; i < count; ++i) {
        stars += u"*";
    }
    return stars;
}

bool IsRegularFile(const juxString& path) {
    struct stat status {};
    return ::stat(path.ToUtf8().c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The connection text of SQL Server and DB2; the values enter it quoted as the export quotes them.
juxString ConnectionText(bool db2, const juxString& database, const juxString& host, const juxString& port,
                         const juxString& user, const juxString& password) {
    auto value = [](const juxString& text) { return ExportConnectionSettings::ConnectionValue(text); };
    if (db2) {
        return u"Provider=IBMDADB2;Database=" + value(database) + u";Hostname=" + value(host) +
               u";Protocol=TCPIP;Port=" + value(port) + u";Uid=" + value(user) + u";Pwd=" + value(password) +
               u";";
    }
    return u"Provider=SQLOLEDB;Data Source=" + value(host) + u";Initial Catalog=" + value(database) +
           u";User id=" + value(user) + u";Password=" + value(password) + u";";
}

} // namespace

Shared_ConnectionDialog::Shared_ConnectionDialog() {
    m_className = juxString(u"Shared_ConnectionDialog");
}

Shared_ConnectionDialog::~Shared_ConnectionDialog() = default;

void Shared_ConnectionDialog::Init(juxString settingsPath, juxString databaseName) {
    m_settingsPath = std::move(settingsPath);
    m_databaseName = std::move(databaseName);
}

void Shared_ConnectionDialog::Build(WindowEvent*) {
    SetTitle(Title);
    SetSize(kWidth, kHeight);
    SetCentered(1);
    m_result = 0;

    juxSetUpImageButton(m_ok, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancel, u"Cancel", kCancelCommand, u"cancel.gif", this);

    m_connectionType.AddItem(LocalConnectionText, u"0", 1);
    m_connectionType.AddItem(NetworkConnectionText, u"1", 1);
    m_connectionType.SetSelectionHandler(this);
    m_sqlType.AddItem(kSqlServer, u"0", 1);
    m_sqlType.AddItem(kDb2, u"1", 1);
    m_sqlType.AddItem(kMariaDb, u"2", 1);
    m_sqlType.SetSelectionHandler(this);
    m_fields[Password].SetPasswordMode();

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(kInset, kInset, kInset, kInset);
    for (const int width : {120, 100, juxTablePanel::Fill, 80, 80}) {
        pane->AddColumn(width);
    }
    for (int row = 0; row < 7; ++row) {
        pane->AddRow(kRowHeight);
    }
    pane->AddRow(10);
    pane->AddRow(30);
    for (int row = 0; row < 7; ++row) {
        juxLabel& label = m_labels[static_cast<size_t>(row)];
        label.SetText(kLabels[row]);
        label.SetAlignment(2);
        pane->Add(&label, 0, row, 1, 1, -1);
    }
    pane->Add(&m_connectionType, 1, 0, 2, 1, -1);
    pane->Add(&m_sqlType, 1, 1, 2, 1, -1);
    pane->Add(&m_fields[Port], 1, 2, 1, 1, -1);
    pane->Add(&m_fields[Host], 1, 3, 3, 1, -1);
    pane->Add(&m_fields[User], 1, 4, 2, 1, -1);
    pane->Add(&m_fields[Password], 1, 5, 2, 1, -1);
    pane->Add(&m_fields[ImageFolder], 1, 6, 4, 1, -1);
    pane->Add(&m_ok, 3, 8, 1, 1, -1);
    pane->Add(&m_cancel, 4, 8, 1, 1, -1);

    LoadSettings();
}

void Shared_ConnectionDialog::LoadSettings() {
    juxIniFile file;
    // A file that cannot be read shows the defaults of a file without values.
    file.Load(m_settingsPath);
    auto read = [&file](const char16_t* section, const char16_t* key) {
        return file.GetValue(section, key).Trimmed();
    };
    const juxString dialect = ValueOr(read(kTypeSection, u"SqlDialect"), u"SQLSERVER");
    const bool network = ValueOr(read(kTypeSection, u"MultiUser"), u"N").EqualsNoCase(u"Y") ||
                         read(kTypeSection, u"SqlDb").EqualsNoCase(u"Y");
    // An SQLite installation is shown as it is; the dialog offers no way to a new SQLite file.
    if (dialect.EqualsNoCase(kSqlite)) {
        m_sqlType.AddItem(kSqlite, u"3", 1);
    }
    if (network) {
        m_connectionKind = Network;
        m_connectionType.SelectByValue(u"1");
        // "SQLSERVER" matches no item: no selection, which OK takes as SQL Server.
        m_sqlType.SelectByText(dialect);
    } else {
        m_connectionKind = Local;
        m_connectionType.SelectByValue(u"0");
        m_sqlType.SelectIndex(-1);
    }
    // After the selections, whose events fill a type's port: the stored values win.
    const juxString defaultPassword = file.GetValue(juxDatabaseExportDialog::SettingsSection,
                                                    juxDatabaseExportDialog::SqlServerPasswordKey);
    m_fields[Port].SetText(ValueOr(file.GetValue(kConnectionSection, u"ServerPort"), u"1433"));
    m_fields[Host].SetText(ValueOr(file.GetValue(kConnectionSection, u"ServerIPAddress"), u"(local)"));
    m_fields[User].SetText(ValueOr(file.GetValue(kConnectionSection, u"UserName"), u"sa"));
    m_fields[Password].SetText(
        ValueOr(file.GetValue(kConnectionSection, u"Password"), defaultPassword.CStr()));
    m_fields[ImageFolder].SetText(file.GetValue(kImagesSection, u"ImageFolder"));
    UpdateFieldStates();
}

bool Shared_ConnectionDialog::SqliteChosen() const {
    return m_sqlType.GetSelectedText().EqualsNoCase(kSqlite);
}

void Shared_ConnectionDialog::UpdateFieldStates() {
    if (m_connectionKind == Network) {
        EnableNetworkFields();
    } else {
        DisableNetworkFields();
    }
}

void Shared_ConnectionDialog::EnableNetworkFields() {
    m_sqlType.SetEnabled(1);
    const int typed = SqliteChosen() ? 0 : 1;
    for (const Field field : {Port, Host, User, Password}) {
        m_fields[field].SetEnabled(typed);
    }
    Repaint();
}

void Shared_ConnectionDialog::DisableNetworkFields() {
    m_sqlType.SetEnabled(0);
    for (const Field field : {Port, Host, User, Password}) {
        m_fields[field].SetEnabled(0);
    }
    Repaint();
}

void Shared_ConnectionDialog::HandleSelection(SelectionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_connectionType.GetId()) {
        m_connectionKind = m_connectionType.GetSelectedValue().ToLong() == Network ? Network : Local;
        UpdateFieldStates();
        return;
    }
    if (event->GetSourceId() != m_sqlType.GetId()) {
        return;
    }
    const juxString type = m_sqlType.GetSelectedText();
    if (type.EqualsNoCase(kDb2)) {
        m_fields[Port].SetText(u"50000");
    } else if (type.EqualsNoCase(kMariaDb)) {
        m_fields[Port].SetText(u"3306");
    } else if (!type.EqualsNoCase(kSqlite)) {
        m_fields[Port].SetText(u"1433");
    }
    UpdateFieldStates();
}

void Shared_ConnectionDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kOkCommand) {
        Apply();
    } else if (event->GetId() == kCancelCommand) {
        Close();
    }
}

void Shared_ConnectionDialog::OnOK() {
    Apply();
}

void Shared_ConnectionDialog::OnCancel() {
    Close();
}

juxString Shared_ConnectionDialog::LocalDatabasePath(const juxString& settingsPath) {
    juxString path = settingsPath;
    const juxString name = juxFile::GetFileName(path);
    if (name.EndsWith(u".ini", 0)) {
        path = path.Left(path.GetLength() - 4);
    }
    return path + u".jdb";
}

std::unique_ptr<juxDbSQL> Shared_ConnectionDialog::MakeTestDatabase(const juxString& type) {
    auto database = std::make_unique<juxDbSQL>();
    database->SetDatabaseType(type);
    return database;
}

bool Shared_ConnectionDialog::TestConnection(const juxString& type, const juxString& connection,
                                             const juxString& shown, const juxString& host, int port,
                                             const juxString& user, const juxString& password) {
    std::unique_ptr<juxDbSQL> test = MakeTestDatabase(type);
    if (!test || !test->OpenDatabase(connection, host, port, user, password)) {
        ShowError(shown, TestFailedTitle);
        return false;
    }
    test->CloseDatabase();
    return true;
}

template <typename Change> void Shared_ConnectionDialog::Save(const Change& change) {
    if (!juxChangeSettingsFile(m_settingsPath, change)) {
        ShowError(NotChangedText + m_settingsPath, NotChangedTitle);
        return;
    }
    ShowWarning(RestartText, juxString());
    m_result = 1;
    Close();
}

void Shared_ConnectionDialog::Apply() {
    m_connectionKind = m_connectionType.GetSelectedValue().ToLong() == Network ? Network : Local;
    const juxString imageFolder = m_fields[ImageFolder].GetText();
    if (m_connectionKind == Local) {
        const juxString database = LocalDatabasePath(m_settingsPath);
        Save([&](juxIniFile& file) {
            file.SetValue(kTypeSection, u"MultiUser", u"N");
            file.SetValue(kTypeSection, u"SqlDb", u"N");
            file.SetValue(kImagesSection, u"ImageFolder", imageFolder);
            file.SetValue(kConnectionSection, u"ConnectionString", database);
        });
        return;
    }
    if (SqliteChosen()) {
        // The file the installation runs on, kept as stored; it must be there, as a test open would
        // make a new one.
        juxIniFile file;
        file.Load(m_settingsPath);
        const juxString stored = file.GetValue(kConnectionSection, u"ConnectionString").Trimmed();
        const juxString path = juxFile::TranslateStoredPath(stored);
        if (stored.IsEmpty() || !IsRegularFile(path)) {
            ShowError(stored, TestFailedTitle);
            return;
        }
        if (!TestConnection(kSqlite, path, stored, juxString(), 0, juxString(), juxString())) {
            return;
        }
        Save([&](juxIniFile& settings) {
            settings.SetValue(kTypeSection, u"MultiUser", u"N");
            settings.SetValue(kTypeSection, u"SqlDb", u"Y");
            settings.SetValue(kTypeSection, u"SqlDialect", kSqlite);
            settings.SetValue(kImagesSection, u"ImageFolder", imageFolder);
        });
        return;
    }
    const juxString port = m_fields[Port].GetText().Trimmed();
    const juxString host = m_fields[Host].GetText().Trimmed();
    const juxString user = m_fields[User].GetText().Trimmed();
    const juxString password = m_fields[Password].GetText().Trimmed();
    const std::pair<const juxString&, const char16_t*> checks[] = {
        {port, NoPortText}, {host, NoHostText}, {user, NoUserText}, {password, NoPasswordText}};
    for (const auto& [value, text] : checks) {
        if (value.IsEmpty()) {
            ShowError(text, juxString());
            return;
        }
    }
    const juxString sqlType = m_sqlType.GetSelectedText();
    juxString dialect = u"SQLSERVER";
    juxString connection;
    juxString shown;
    if (sqlType.EqualsNoCase(kMariaDb)) {
        // What start-up's MariaDB back-end takes: the database's name.
        dialect = juxDatabase::TypeMariaDb;
        connection = m_databaseName;
        shown = m_databaseName;
    } else {
        const bool db2 = sqlType.EqualsNoCase(kDb2);
        dialect = db2 ? u"DB2" : u"SQLSERVER";
        connection = ConnectionText(db2, m_databaseName, host, port, user, password);
        shown = ConnectionText(db2, m_databaseName, host, port, user, Stars(password.GetLength()));
    }
    if (!TestConnection(dialect, connection, shown, host, port.ToLong(), user, password)) {
        return;
    }
    Save([&](juxIniFile& file) {
        file.SetValue(kTypeSection, u"MultiUser", u"Y");
        file.SetValue(kTypeSection, u"SqlDb", u"Y");
        file.SetValue(kTypeSection, u"SqlDialect", dialect);
        file.SetValue(kConnectionSection, u"ConnectionString", connection);
        file.SetValue(kConnectionSection, u"ServerPort", port);
        file.SetValue(kConnectionSection, u"ServerIPAddress", host);
        file.SetValue(kConnectionSection, u"UserName", user);
        file.SetValue(kConnectionSection, u"Password", password);
        file.SetValue(kImagesSection, u"ImageFolder", imageFolder);
    });
}
