// The login card's three tools: the rebuild of the database, the export (behind an administrator's name
// and password typed into the card) and the colour choice.
#include "shell/Shared_LoginPanel.h"

#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "core/juxFile.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "core/juxPoint.h"
#include "db/juxDatabase.h"
#include "db/sql/juxDatabaseExport.h"
#include "schema/CreateDatabaseTables.h"
#include "schema/InsertDefaultRows.h"
#include "schema/StoreDatabaseVersion.h"
#include "shell/export/Shared_ExportDatabaseDialog.h"
#include "shell/security/ValidateUserLogin.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxPopupMenu.h"
#include "ui/window/juxWindow.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// The process's file-creation mask for the length of a scope: the script, which holds every table,
// is created readable by its owner only.
class ScopedUmask {
  public:
    // umask returns the mask it replaces, so one call both sets the new mask and saves the old
    // one. The mask belongs to the whole process: a file another thread creates during the scope
    // gets it too, so the scope should stay short.
    explicit ScopedUmask(mode_t mask) : m_previous(::umask(mask)) {}
    // Runs on every way out of the scope, an exception included, so the narrow mask cannot outlive
    // it.
    ~ScopedUmask() { ::umask(m_previous); }
    // A copy would put the saved mask back a second time, possibly over one set in between.
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

  private:
    mode_t m_previous;
};

// The overload with an error code does not throw when the path cannot be examined; the answer is
// then false.
bool Exists(const juxString& path) {
    std::error_code error;
    return std::filesystem::exists(path.ToUtf8(), error);
}

// A free name beside path for the file the script replaces.
juxString AsideName(const juxString& path) {
    // For "dbschema.sql" the names tried are "dbschema.sql.previous", then
    // "dbschema.sql.previous2", "dbschema.sql.previous3" and so on, so a file left from an earlier
    // run is not taken over.
    juxString aside = path + u".previous";
    for (int n = 2; Exists(aside); ++n) {
        aside = path + u".previous" + juxString::FromInt(n);
    }
    return aside;
}

} // namespace

// The order matters: the default rows need their tables, and the version is stored last, after the
// schema and rows it describes.
void Shared_LoginPanel::RebuildDatabaseTables() {
    m_status.SetText(juxString(RebuildingText));
    juxDatabase* database = g_theApp().GetDatabase();
    juxLogLine(u"Rebuild Database: the schema, the default rows and the version " + m_version +
               u" are brought up to date");
    CreateDatabaseTables(database);
    InsertDefaultRows(database);
    if (database != nullptr) {
        database->RebuildDatabase();
    }
    StoreDatabaseVersion(g_theApp().GetDatabase(), m_version);
    m_status.SetText(juxString());
}

void Shared_LoginPanel::SetColors() {
    m_title.SetBackgroundColor(juxColor(205, 201, 173));
    m_title.SetForegroundColor(juxColor(0, 0, 0));
}

// Reads the two fields as they stand at the click. The right is tested only after the login check
// has passed, so a wrong password gets the first box and never learns whether the name is an
// administrator's.
bool Shared_LoginPanel::CheckExportCredentials() {
    EMPLOYEEINFO employee;
    UserRights rights;
    if (!CheckTypedLogin(m_userName.GetText(), m_password.GetText(), employee, rights)) {
        ShowError(juxString(InvalidLoginText), juxString());
        return false;
    }
    if (rights.IsAdministrator == 0) {
        ShowError(juxString(NotAdministratorText), juxString());
        return false;
    }
    return true;
}

void Shared_LoginPanel::ExportDatabase() {
    // Checked before the popup opens, so a refused user sees no choices and no log line is
    // written.
    if (!CheckExportCredentials()) {
        return;
    }
    juxPopupMenu menu;
    menu.AddItem(juxString(u"Export to SQL Server"), ExportSqlServer, 1);
    menu.AddItem(juxString(u"Export to MariaDB"), ExportMariaDb, 1);
    menu.AddItem(juxString(u"Export to DB2"), ExportDb2, 1);
    menu.AddItem(juxString(u"Export to Sqlite"), ExportSqlite, 1);
    menu.AddItem(juxString(u"Export to SQL Script"), ExportScript, 1);
    // The corner is counted from the card's own origin and then converted for the popup: a button
    // at y 200 with height 30 opens the menu at card position 230.
    juxPoint corner(m_export.GetX(), m_export.GetY() + m_export.GetHeight());
    ClientToScreen(corner);
    const int choice = menu.Show(corner.x, corner.y, GetWindow());
    // The entries run from 1 to 5; any other answer ends the export here, before the log line.
    if (choice < ExportSqlServer || choice > ExportScript) {
        return;
    }
    // Trimmed in this copy for the log line; the field keeps what was typed.
    juxString userName = m_userName.GetText();
    userName.Trim();
    juxLogLine(u"Database export started by " + userName);
    if (choice == ExportScript) {
        ExportToScript();
        return;
    }
    // The cast holds because choices 1 to 4 carry the same numbers as ExportKind. The script, 5,
    // has no ExportKind and has already returned above, so a new destination must get the same
    // number in both enumerations.
    Shared_ExportDatabaseDialog dialog(static_cast<ExportKind>(choice));
    dialog.Show(this);
}

void Shared_LoginPanel::ExportToScript() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    const juxString folder = juxFile::GetProgramsDrive() + u"temp";
    ::mkdir(folder.ToUtf8().c_str(), 0700);
    std::vector<juxString> paths;
    juxWindow* window = GetWindow();
    // Without a window the dialog gets the handle 0. A cancelled dialog or an empty list ends
    // here, before an existing script is touched.
    if (!juxFile::ShowOpenDialog(window != nullptr ? window->GetHandle() : 0, paths, false,
                                 juxString(ScriptDialogTitle), juxString(ScriptFileName), juxString(u"sql"),
                                 folder) ||
        paths.empty()) {
        return;
    }
    const juxString path = paths.front();
    // Also serves as the flag for the clean-up below: it stays empty when no earlier file had to
    // be moved.
    juxString aside;
    if (Exists(path)) {
        if (AskQuestion(juxString(OverwriteText), juxString(OverwriteTitle), kQuestionYesNo) != kAnswerYes) {
            return;
        }
        // The old file is moved rather than written over because the mask acts only when a file is
        // created: an existing one would keep its old, perhaps wider, mode. The move also keeps
        // the old text until the result is known.
        aside = AsideName(path);
        if (!juxFile::Move(path, aside, true)) {
            juxLogLine(u"ExportToSqlScript: the existing file could not be moved aside: " + path);
            return;
        }
    }
    int exported = 0;
    {
        // 077 takes away all rights of group and others: a file requested with 0666 is created
        // with 0600. The block ends right after the export, so the steps below run with the usual
        // mask.
        const ScopedUmask privateFiles(077);
        juxDatabaseExport exporter(*database);
        exported = exporter.ExportToSqlScript(path);
    }
    if (aside.IsEmpty()) {
        return;
    }
    // Any result but 0 counts as success and makes the earlier script superfluous; on 0 it goes
    // back under its own name.
    if (exported != 0) {
        juxFile::Delete(aside);
    } else {
        juxFile::Move(aside, path, false);
    }
}

void Shared_LoginPanel::ChangeColors() {
    juxPopupMenu menu;
    // These numbers are also what "skin.txt" stores, so renumbering an entry would change the
    // colours of stations that have already chosen.
    menu.AddItem(juxString(u"Default Skin"), 1, 1);
    menu.AddSeparator();
    menu.AddItem(juxString(u"Light Gray"), 2, 1);
    menu.AddItem(juxString(u"Green"), 3, 1);
    menu.AddItem(juxString(u"Blue"), 4, 1);
    menu.AddItem(juxString(u"Red"), 5, 1);
    menu.AddItem(juxString(u"Yellow"), 6, 1);
    menu.AddItem(juxString(u"Black"), 7, 1);
    menu.AddItem(juxString(u"Silver"), 8, 1);
    juxPoint mouse;
    GetMousePosition(mouse.x, mouse.y);
    ClientToScreen(mouse);
    const int choice = menu.Show(mouse.x, mouse.y, GetWindow());
    // The skin numbers of "skin.txt" are the menu's: 2 to 8 pick their schemes, anything else the
    // default one.
    juxSelectColorSchemeForSkin(choice);
    // The title keeps its own two colours under every scheme, so they are set again after the
    // choice.
    SetColors();
    Repaint();
    // Stored as the bare number in decimal: Green leaves the text "3".
    juxFile::WriteTextFile(ApplicationFile(juxApplication::SkinFileName), juxString::FromInt(choice));
    ShowError(juxString(RestartForColorsText), juxString());
}
