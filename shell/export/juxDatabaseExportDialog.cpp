// juxDatabaseExportDialog: layout, the defaults per type, the checks, and the shortcut's registration.
#include "shell/export/juxDatabaseExportDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxIniFile.h"
#include "core/juxMessageBox.h"
#include "ui/controls/juxTablePanel.h"

#include <utility>

namespace {

// Window size, the inset on all four sides and the height of the rows with entries; Build is the
// only user of these four.
constexpr int kWidth = 600;
constexpr int kHeight = 300;
constexpr int kInset = 20;
constexpr int kRowHeight = 25;

// Loads the settings file anew on each call, so an edit to the file takes effect at the next
// choice of a type. A file that does not load and an empty value both give the fallback.
juxString ReadSetting(const char16_t* key, const char16_t* fallback) {
    juxIniFile file;
    if (!file.Load(g_theApp().GetSettingsPath())) {
        return fallback;
    }
    const juxString value = file.GetValue(juxDatabaseExportDialog::SettingsSection, key);
    return value.IsEmpty() ? juxString(fallback) : value;
}

// The system database a type fills in when chosen (ORACLE's is to be typed).
const char16_t* DefaultSystemDatabaseOf(const juxString& type) {
    // These texts must match the items that Build adds, letter for letter. A type without a case
    // here falls through to the empty name.
    if (type == u"SQLSERVER") {
        return u"tempdb";
    }
    if (type == u"POSTGRESQL") {
        return u"admin";
    }
    if (type == u"DB2") {
        return u"SAMPLE";
    }
    return u"";
}

// The name in a type's connection string that the application database's name replaces.
const char16_t* SystemDatabaseOf(const juxString& type) {
    // Differs from the defaults for ORACLE alone: its default is empty and would leave Validate no
    // name to look for.
    return type == u"ORACLE" ? u"tempdb" : DefaultSystemDatabaseOf(type);
}

} // namespace

juxDatabaseExportDialog::juxDatabaseExportDialog() {
    m_className = juxString(u"juxDatabaseExportDialog");
}

juxDatabaseExportDialog::~juxDatabaseExportDialog() = default;

void juxDatabaseExportDialog::Build(WindowEvent*) {
    SetTitle(Title);
    SetSize(kWidth, kHeight);
    SetCentered(1);
    SetEscapeCancels(1);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(kInset, kInset, kInset, kInset);
    // The three fixed columns hold the captions and short fields; the two filling ones take the
    // remaining width, which the connection string uses by spanning all five.
    for (const int width : {120, 120, 120, juxTablePanel::Fill, juxTablePanel::Fill}) {
        pane->AddColumn(width);
    }
    // Rows 0 to 4 hold the entries. Row 5 takes the spare height, which keeps the buttons of row 6
    // at the bottom edge.
    for (const int height :
         {kRowHeight, kRowHeight, kRowHeight, kRowHeight, kRowHeight, juxTablePanel::Fill, 30}) {
        pane->AddRow(height);
    }

    m_typeLabel.SetText(u"Connection Type: ");
    m_systemDatabaseLabel.SetText(u"System Database: ");
    m_connectionLabel.SetText(u"Connection String:");
    m_connectionLabel.SetAlignment(0);
    m_applicationDatabaseLabel.SetText(u"Application Database: ");
    // Sorted as they are added: they show as DB2, ORACLE, POSTGRESQL, SQLSERVER.
    m_type.AddItem(u"SQLSERVER", u"0", 1);
    m_type.AddItem(u"POSTGRESQL", u"1", 1);
    m_type.AddItem(u"ORACLE", u"2", 1);
    m_type.AddItem(u"DB2", u"3", 1);
    m_type.SetSelectionHandler(this);

    // The numbers after the control are column, row, columns spanned and rows spanned: the type
    // box starts in column 1 of row 0 and covers two columns.
    pane->Add(&m_typeLabel, 0, 0, 1, 1, -1);
    pane->Add(&m_type, 1, 0, 2, 1, -1);
    pane->Add(&m_systemDatabaseLabel, 0, 1, 1, 1, -1);
    pane->Add(&m_systemDatabase, 1, 1, 2, 1, -1);
    pane->Add(&m_connectionLabel, 0, 2, 5, 1, -1);
    pane->Add(&m_connection, 0, 3, 5, 1, -1);
    pane->Add(&m_applicationDatabaseLabel, 0, 4, 1, 1, -1);
    pane->Add(&m_applicationDatabase, 1, 4, 2, 1, -1);

    const juxString images = g_theApp().GetImagesFolder();
    m_ok.SetText(u"OK");
    m_ok.SetImage(images + u"/" + u"ok.gif", 0);
    m_ok.SetCommandId(kOkCommand);
    m_ok.SetActionHandler(this);
    m_cancel.SetText(u"Cancel");
    m_cancel.SetImage(images + u"/" + u"cancel.gif", 0);
    m_cancel.SetCommandId(kCancelCommand);
    m_cancel.SetActionHandler(this);
    pane->Add(&m_ok, 1, 6, 1, 1, -1);
    pane->Add(&m_cancel, 2, 6, 1, 1, -1);
}

void juxDatabaseExportDialog::HandleSelection(SelectionEvent*) {
    SelectionChanged();
}

void juxDatabaseExportDialog::SelectionChanged() {
    const juxString type = m_type.GetSelectedText();
    // Without a chosen type the fields keep what they hold.
    if (type.IsEmpty()) {
        return;
    }
    // Replaces whatever stood in the field, a typed name included; for ORACLE this empties it.
    m_systemDatabase.SetText(DefaultSystemDatabaseOf(type));
    // The other types leave the connection field as it is.
    if (type == u"SQLSERVER") {
        // The catalog name here must stay the one SystemDatabaseOf gives for SQLSERVER, since
        // Validate searches the string for it. With neither setting present the text is
        // "Provider=SQLNCLI;Data Source=(local);Initial Catalog=tempdb;User id=sa;Password=;".
        m_connection.SetText(
            u"Provider=SQLNCLI;Data Source=" + ReadSetting(SqlServerInstanceKey, DefaultSqlServerInstance) +
            u";Initial Catalog=tempdb;User id=sa;Password=" + ReadSetting(SqlServerPasswordKey, u"") + u";");
    }
}

void juxDatabaseExportDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kOkCommand) {
        Validate();
    } else if (event->GetId() == kCancelCommand) {
        Close();
    }
}

void juxDatabaseExportDialog::OnOK() {
    Validate();
}

void juxDatabaseExportDialog::OnCancel() {
    Close();
}

// Stops at the first empty entry, so one box shows at a time and the buttons stay enabled for
// another try. The entries are checked for being empty, not for their content.
void juxDatabaseExportDialog::Validate() {
    const juxString type = m_type.GetSelectedText();
    if (type.IsEmpty()) {
        ShowError(u"Please select a connection type", u"No server type selected");
        return;
    }
    if (m_connection.GetText().IsEmpty()) {
        ShowError(u"Please enter a connection string", u"No connection string entered");
        return;
    }
    if (m_systemDatabase.GetText().IsEmpty()) {
        ShowError(u"Please enter the system database name", u"System Database Name missing");
        return;
    }
    if (m_applicationDatabase.GetText().IsEmpty()) {
        ShowError(u"Please enter the application database name", u"System Application Name missing");
        return;
    }
    m_ok.SetEnabled(0);
    m_cancel.SetEnabled(0);
    // Starts from the entered text each time, so a second run does not build on an earlier result.
    m_applicationConnection = m_connection.GetText();
    // The name searched for follows from the type, not from the system database field. For
    // SQLSERVER and an application database "station", "Initial Catalog=tempdb;" becomes "Initial
    // Catalog=station;".
    m_applicationConnection.Replace(SystemDatabaseOf(type), m_applicationDatabase.GetText().CStr());
}

void juxInstallDatabaseExportShortcut(std::function<juxString()> administratorName) {
    juxDatabaseExportShortcut shortcut;
    shortcut.administratorName = std::move(administratorName);
    // The dialog is local to the handler: each opening starts with empty entries, and the derived
    // string is gone when the handler returns.
    shortcut.runExportDialog = [](juxWindow* parent) {
        juxDatabaseExportDialog dialog;
        dialog.Show(parent);
    };
    juxSetDatabaseExportShortcut(std::move(shortcut));
}
