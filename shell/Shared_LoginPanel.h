// The main window's "Login" card: a logo, the program title, the version, the user-name and password
// fields and the buttons Login, Exit, Rebuild Database, Export Database and Change Colors. Login and Exit
// are passed on to the card's action handler (the main window), which checks the user; the other three
// run here and work before anybody logs in, except the export, which needs an administrator's name and
// password typed into the card's own fields first (it copies every table, enciphered secrets included).
//
// The last login name is kept in "defaultuser.dat" of the application folder (docs/formats/defaultuser.md);
// the colour choice in "skin.txt", read at the next start.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxPicture.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxActionHandler.h"

class Shared_LoginPanel : public juxTablePanel, public juxActionHandler {
  public:
    static constexpr int kLoginCommand = 55000;
    static constexpr int kExitCommand = 55001;
    static constexpr int kRebuildCommand = 55002;

    static constexpr const char16_t* DefaultUserFileName = u"defaultuser.dat";
    static constexpr const char16_t* ProgramTitleFileName = u"programtitle.txt";
    // At most this many UTF-16 units of "defaultuser.dat" are read.
    static constexpr int kLastUserMaxChars = 255;
    static constexpr int kTitleMaxChars = 250;

    static constexpr const char16_t* RebuildingText = u"...Rebuilding the Database, Please wait...";
    static constexpr const char16_t* InvalidLoginText = u"Invalid User/password";
    static constexpr const char16_t* NotAdministratorText =
        u"You must be an administrator in order to access administration tasks.";
    static constexpr const char16_t* RestartForColorsText =
        u"Please restart the application in order to save the color change";
    static constexpr const char16_t* ScriptDialogTitle = u"Save the database script as:";
    static constexpr const char16_t* ScriptFileName = u"dbschema.sql";
    static constexpr const char16_t* OverwriteText =
        u"The file you specified already exists, do you want to overwrite it?";
    static constexpr const char16_t* OverwriteTitle = u"Confirm overwrite";

    // The entries of the Export Database popup (the export kinds 1 to 4, then the script).
    enum ExportChoice { ExportSqlServer = 1, ExportMariaDb, ExportDb2, ExportSqlite, ExportScript };

    // The members only; no action handler until the main window sets one.
    Shared_LoginPanel();
    ~Shared_LoginPanel() override;

    // Lays the card out, fills the user name from "defaultuser.dat" and leaves the password empty. The
    // title is the first line of "programtitle.txt" when that is not empty, else programTitle.
    void Build(juxString programTitle, juxString programVersion);

    void HandleAction(ActionEvent* event) override { OnAction(event); }
    // Login (after setting the login date to today) and Exit go on to the card's action handler with
    // the card as source; Rebuild Database, Export Database and Change Colors run here.
    void OnAction(ActionEvent* event);

    // The last login name; "ADMIN" for a missing or empty file.
    void LoadLastUser(juxString& userName);
    // Replaces "defaultuser.dat" with the name's UTF-16 units and empties the password field; an empty
    // name writes nothing. A file that cannot be written is left as it is.
    void SaveLastUser(const juxString& userName);

    // Adds what is missing of the schema and the default rows, runs the database's own rebuild and
    // stores the card's version in databaseversion, with the notice in the status line meanwhile. Asks
    // nothing, shows nothing and needs nobody logged in (it only adds); one log line records the run.
    void RebuildDatabaseTables();
    // The title's background (205, 201, 173) and black text.
    void SetColors();

    juxTextField& GetUserNameField() { return m_userName; }
    juxTextField& GetPasswordField() { return m_password; }
    juxLabel& GetStatusLine() { return m_status; }
    juxLabel& GetTitleLabel() { return m_title; }
    juxButton& GetLoginButton() { return m_login; }
    juxButton& GetExitButton() { return m_exit; }
    juxButton& GetRebuildButton() { return m_rebuild; }
    juxButton& GetExportButton() { return m_export; }
    juxButton& GetColorsButton() { return m_colors; }
    const juxString& GetVersion() const { return m_version; }

  private:
    // The popup below the Export Database button, behind the administrator check.
    void ExportDatabase();
    // True when the card's fields name a user whose rights hold IsAdministrator; otherwise the box of
    // the refusal has been shown.
    bool CheckExportCredentials();
    // Asks the path, confirms an existing file and writes the script with mode 0600.
    void ExportToScript();
    // The colour popup at the mouse, the scheme, "skin.txt" and the restart box.
    void ChangeColors();
    juxString ApplicationFile(const char16_t* name) const;

    juxButton m_login;
    juxButton m_exit;
    juxButton m_rebuild;
    juxButton m_export;
    juxButton m_colors;
    juxString m_version;
    juxLabel m_title;
    juxLabel m_band;
    juxLabel m_versionLine;
    juxLabel m_userNameCaption;
    juxLabel m_passwordCaption;
    juxLabel m_status;
    juxPicture m_logo;
    juxTextField m_userName;
    juxTextField m_password;
};
