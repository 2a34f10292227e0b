// The one application object of the program (g_theApp): it reads the connection settings, creates the
// database object they ask for and owns it for the whole run, records the program's folders and the
// settings path, empties the application log, installs the field cipher's key and chooses the colour
// scheme. During the run it hands out the database object, the main window and the platform layer,
// counts component ids, remembers the focused component, keeps the logged-in user, the cached general
// setup and a few layout defaults, and looks up the printer records of the report and station printers.
//
// Core sits below the database, window and output layers, so whatever it needs of them arrives through
// slots that those layers fill at start-up (tests fill them themselves): the database factory, the
// database copier and the general-setup reader (juxInstallDatabaseServices), the colour-scheme selector and
// the closing of all windows (juxInstallToolkit), the printer records and the printer list
// (juxInstallPrinterServices). A slot left empty answers as "nothing there": no database object, the default
// scheme, no printer record.
//
// The object keeps, once for the whole program, the state the window toolkit works with: the platform
// it runs on, the main frame, the component counter, the focused component and the screen size. The
// toolkit writes and reads them here and keeps no copy of its own.
//
// One thread (the user-interface thread) uses the object; nothing is locked.
#pragma once

#include "core/GeneralSetupInfo.h"
#include "core/PrinterRecord.h"
#include "core/UserRights.h"
#include "core/juxColor.h"
#include "core/juxString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class juxDatabase; // db/juxDatabase.h
class juxFrame;    // the main window of the window toolkit
namespace platform {
class Platform; // platform/window/Platform.h
}

// The database object with the deleter of the layer that made it, since core cannot see its type.
using juxDatabaseDeleter = void (*)(juxDatabase*);
using juxDatabaseOwner = std::unique_ptr<juxDatabase, juxDatabaseDeleter>;

// What the connection settings ask of the database factory.
struct juxDatabaseRequest {
    // SqlDb was "Y" (any case): the SQL object, else the record-file database.
    bool sql = false;
    // SqlDialect as read (possibly empty): the SQL object's type word.
    juxString sqlDialect;
    // The settings file the object reads its own keys from.
    juxString settingsPath;
};

// The connection settings as ReadConnectionSettings gives them.
struct juxConnectionSettings {
    juxString connectionString;
    int multiUser = 0;
    juxString serverAddress;
    int sqlDb = 0;
    juxString sqlDialect;
    int rebuildDatabase = 0;
    juxString serverPort;
    juxString userName;
    juxString password;
};

class juxApplication {
  public:
    // Names of the files in the application folder.
    static constexpr const char16_t* LogFileName = u"juxApplicationLog.txt";
    static constexpr const char16_t* SkinFileName = u"skin.txt";
    static constexpr const char16_t* PrintersFileName = u"juxPrinters.dat";
    static constexpr const char16_t* DefaultDatabaseFileName = u"juxGas.jdb";
    static constexpr const char16_t* ApplicationFolderName = u"juxGas";
    static constexpr const char16_t* DefaultServerAddress = u"127.0.0.1";
    static constexpr const char16_t* WalkInCustomerId = u"99999999";
    // The skin file's first line is read up to this many characters.
    static constexpr int SkinLineMaxChars = 500;

    // Slots filled by the layers above (see the file head). An empty function clears a slot.
    // Makes the database object for a request; an empty owner when it cannot.
    using DatabaseFactory = std::function<juxDatabaseOwner(const juxDatabaseRequest& request)>;
    // Copies every table of source, structure and rows, into target (both open) and tells the user the
    // outcome; 1 when everything arrived, else 0.
    using DatabaseCopier = std::function<int(juxDatabase& source, juxDatabase& target)>;
    // Reads the first row of table generalsetup into row (flags as 1 or 0, texts as stored, nothing
    // corrected); 1 when a row was read, else 0 with row in any state.
    using GeneralSetupReader = std::function<int(juxDatabase& database, GeneralSetupInfo& row)>;
    // Selects the colour scheme of a skin number as read from "skin.txt".
    using ColorSchemeSelector = std::function<void(int32_t skinNumber)>;
    // Asks every top-level window of the program but the main frame to close, then the main frame.
    using CloseAllWindowsHandler = std::function<void(juxFrame* mainFrame)>;
    // Reads every record of the printers file at path; false when the file cannot be read.
    using PrinterRecordLoader =
        std::function<bool(const juxString& path, std::vector<PrinterRecord>& records)>;
    // Appends the names of the system's printers.
    using PrinterLister = std::function<bool(std::vector<juxString>& names)>;

    static void SetDatabaseFactory(DatabaseFactory factory);
    static void SetDatabaseCopier(DatabaseCopier copier);
    static void SetGeneralSetupReader(GeneralSetupReader reader);
    static void SetColorSchemeSelector(ColorSchemeSelector selector);
    static void SetCloseAllWindowsHandler(CloseAllWindowsHandler handler);
    static void SetPrinterRecordLoader(PrinterRecordLoader loader);
    static void SetPrinterLister(PrinterLister lister);

    // A new database object for the request from the factory; an empty owner without a factory.
    static juxDatabaseOwner MakeDatabaseObject(const juxDatabaseRequest& request);
    // The registered copier (a copy: it stays callable whatever the slot receives meanwhile); empty
    // while no layer filled the slot.
    static DatabaseCopier GetDatabaseCopier();

    // Every text empty, no main frame, no database, general setup not loaded, component counter 0,
    // focused component -1, rights cleared, keyboard switch 1, screen 800 high and 600 wide, row height
    // 25.
    juxApplication();
    juxApplication(const juxApplication&) = delete;
    juxApplication& operator=(const juxApplication&) = delete;
    // Deletes the owned database object (the entry point has closed it before).
    virtual ~juxApplication();

    // ---- Start-up ----------------------------------------------------------------------------------
    // Reads the connection settings of the file at settingsPath. A path that does not hold "JUXGAS"
    // (ignoring case) shows the error box "Configuration file not found!" (title: the path) and answers
    // false with settings untouched. A file that cannot be loaded answers true with settings untouched.
    // Else every key is read (docs/formats/settings-file.md): flags are 1 for "Y" (any case), an empty
    // ConnectionString becomes station root + "juxGas/juxGas.jdb", the ConnectionString of a database
    // file (SqlDb not "Y", or SqlDialect "SQLITE") is a stored path (juxFile::TranslateStoredPath), an
    // empty ServerIPAddress "127.0.0.1"; the answer is true.
    static bool ReadConnectionSettings(const juxString& settingsPath, juxConnectionSettings& settings);
    // Sets RebuildDatabase of section CONNECTIONTYPE to "Y" or "N" and saves the file; a file that does
    // not load is left alone.
    static void WriteRebuildDatabaseFlag(const juxString& settingsPath, bool flag);
    // Deletes an owned database object, then makes the one the settings ask for through the factory
    // (none without a factory), and forgets the general setup read from the old one. Only creates it;
    // ConnectApplicationDatabase opens it.
    void CreateDatabaseObject(const juxString& settingsPath);
    // Stores the four texts; sends the application log to the application folder's log file (appending:
    // another copy of the program may still be writing it); loads (or creates)
    // and installs the field cipher's key of the application folder; makes the shown date order follow
    // g_theApp's general setup; selects the colour scheme of "skin.txt".
    void Init(const juxString& productType, const juxString& applicationFolder, const juxString& imagesFolder,
              const juxString& settingsPath);
    // Once this copy holds its database: the log keeps only what this run wrote since Init. A copy that
    // finds the database in use never calls it, so it does not empty the log of the copy that runs.
    void StartNewLog();

    // ---- The objects of the run --------------------------------------------------------------------
    // Not owned by the caller; null before CreateDatabaseObject or without a factory.
    juxDatabase* GetDatabase() const { return m_database.get(); }
    // The main window, not owned; the toolkit's frame registers itself when built and clears this when
    // destroyed.
    void SetMainFrame(juxFrame* frame) { m_mainFrame = frame; }
    juxFrame* GetMainFrame() const { return m_mainFrame; }
    // The window layer the toolkit runs on, not owned; null until juxInstallToolkit gives it. The
    // clipboard and every window of the toolkit go through it.
    void SetPlatform(platform::Platform* platform) { m_platform = platform; }
    platform::Platform* GetPlatform() const { return m_platform; }

    // ---- Folders and paths (absolute, no trailing separator) ---------------------------------------
    juxString GetApplicationFolder() const { return m_applicationFolder; }
    juxString GetImagesFolder() const { return m_imagesFolder; }
    juxString GetSettingsPath() const { return m_settingsPath; }
    void GetPaths(juxString& productType, juxString& applicationFolder, juxString& imagesFolder,
                  juxString& settingsPath) const;
    // g_theApp's application folder + "/juxPrinters.dat" (station root + "juxGas" before Init).
    static juxString GetPrintersFilePath();

    // ---- The logged-in user ------------------------------------------------------------------------
    void SetLoginDate(const juxString& date) { m_loginDate = date; }
    juxString GetLoginDate() const { return m_loginDate; }
    void SetCurrentUser(const juxString& number, const juxString& name);
    juxString GetCurrentUserNumber() const { return m_currentUserNumber; }
    juxString GetCurrentUserName() const { return m_currentUserName; }
    void SetUserRights(const UserRights& rights) { m_userRights = rights; }
    const UserRights& GetUserRights() const { return m_userRights; }

    // ---- General setup (the cached row of table generalsetup) --------------------------------------
    // Fills record from the cache, reading the row first when it is not loaded yet; 1 when the cache
    // holds a loaded row. Without a database, or when no row can be read, record gets the defaults:
    // date parts "MONTH", "DAY", "YEAR", telephone mask "(###) ###-####", empty invoice note, margins
    // "0", payment deletion 0, employee password 1; its other fields stay as they were.
    int LoadGeneralSetup(GeneralSetupInfo& record);
    // Replaces the cache with record (small receipts 0 and appointment increment "15" whatever it
    // holds), corrects it and marks it loaded.
    void ApplyGeneralSetup(const GeneralSetupInfo& record);
    // Fills the cache when a database object exists.
    void LoadGeneralSetupAtStart();
    int GetDateFormatParts(juxString& part1, juxString& part2, juxString& part3);
    int GetTelephoneFormat(juxString& mask);

    // ---- Components and layout ---------------------------------------------------------------------
    // The first id is 1.
    int NextComponentId() { return ++m_componentCounter; }
    int GetFocusedComponentId() const { return m_focusedComponentId; }
    void SetFocusedComponentId(int id) { m_focusedComponentId = id; }
    int GetOnScreenKeyboard() const { return m_onScreenKeyboard; }
    void SetOnScreenKeyboard(int on) { m_onScreenKeyboard = on; }
    // Recorded by the main window when it creates its native window.
    void SetScreenSize(int width, int height);
    int GetScreenWidth() const { return m_screenWidth; }
    int GetScreenHeight() const { return m_screenHeight; }
    int GetRowHeight() const { return m_rowHeight; }
    static void GetDefaultFontName(juxString& name);
    static int GetDefaultFontSize() { return 9; }
    // The pale yellow (231, 231, 169) of the e-mail setup panel.
    static juxColor GetHighlightBackgroundColor();
    // id becomes "99999999", the walk-in customer; answers 1.
    static int GetDefaultCustomerId(juxString& id);
    // The payment type codes of payments.paymenttype (and of the credits' and refunds' paymentMethod),
    // each a new text; codes are compared ignoring case (juxString::EqualsNoCase).
    static juxString GetPaymentTypeCash() { return u"CASH"; }
    static juxString GetPaymentTypeCheck() { return u"CHK"; }
    static juxString GetPaymentTypeCreditCard() { return u"CR"; }
    static juxString GetPaymentTypeWire() { return u"WIRE"; }
    static juxString GetPaymentTypeGiftCertificate() { return u"GCERT"; }
    static juxString GetPaymentTypeOther() { return u"OTHER"; }

    // ---- Log, printers, windows --------------------------------------------------------------------
    // One line "YYYYMMDDHHMMSS: text" in the application log (juxLogLine).
    static void Log(const juxString& text);
    // The first record of role 10 (report) or 11 (station) of the printers file, copied into record;
    // false without one. Either way record's four margins are 5.0 first.
    static bool GetReportPrinter(PrinterRecord& record);
    static bool GetStationPrinter(PrinterRecord& record);
    // Empties list and fills it with the system's printers.
    static void ReloadPrinterList(std::vector<juxString>& list);
    // Closes every window of the program through the registered handler; nothing without a main frame.
    void CloseAllWindows();

  private:
    static bool GetPrinterOfRole(int32_t role, PrinterRecord& record);
    void SelectColorScheme() const;
    void InstallFieldKey() const;

    juxFrame* m_mainFrame = nullptr;
    platform::Platform* m_platform = nullptr;
    juxDatabaseOwner m_database;
    juxString m_applicationFolder;
    juxString m_imagesFolder;
    juxString m_productType;
    juxString m_settingsPath;
    // The log file's length at Init: what earlier runs wrote.
    std::uintmax_t m_logLengthAtInit = 0;
    juxString m_loginDate;
    GeneralSetupInfo m_generalSetup;
    int m_generalSetupLoaded = 0;
    int m_componentCounter = 0;
    int m_focusedComponentId = -1;
    juxString m_currentUserNumber;
    juxString m_currentUserName;
    UserRights m_userRights;
    int m_onScreenKeyboard = 1;
    int m_screenHeight = 800;
    int m_screenWidth = 600;
    int m_rowHeight = 25;
};

// The one application object, built on first use and destroyed at process exit.
juxApplication& g_theApp();

// An error box without a parent window.
void ShowErrorMessage(const juxString& text, const juxString& title);
