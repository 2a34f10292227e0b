// The application object: start-up (settings, database object, folders, log, key, colour scheme), the
// general-setup cache with its corrections, the printer lookups and the slots of the layers above.
#include "core/juxApplication.h"

#include "core/juxDateTime.h"
#include "core/juxFieldKey.h"
#include "core/juxFile.h"
#include "core/juxIniFile.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace {

// RebuildDatabase is read and written under this one section name, so WriteRebuildDatabaseFlag
// changes the value that ReadConnectionSettings returns.
constexpr const char16_t* kConnectionTypeSection = u"CONNECTIONTYPE";
constexpr const char16_t* kConnectionSection = u"Connection";

// Every slot starts as an empty std::function. Calling an empty one throws std::bad_function_call,
// so each use in this file tests the slot first.
struct Slots {
    juxApplication::DatabaseFactory databaseFactory;
    juxApplication::DatabaseCopier databaseCopier;
    juxApplication::GeneralSetupReader generalSetupReader;
    juxApplication::ColorSchemeSelector colorSchemeSelector;
    juxApplication::CloseAllWindowsHandler closeAllWindows;
    juxApplication::PrinterRecordLoader printerRecordLoader;
    juxApplication::PrinterLister printerLister;
};

// The set is built on the first call, so a layer may register even from a static initialiser that
// runs before this file's own globals are set up.
Slots& GetSlots() {
    static Slots slots;
    return slots;
}

// Only "Y" and "y" give 1; "Yes", "1" and an empty text give 0.
int Flag(const juxString& value) {
    return value.EqualsNoCase(u"Y") ? 1 : 0;
}

// A unique_ptr whose deleter is a function pointer cannot be built without one, so an empty owner
// carries this. It is not called for an empty owner, because unique_ptr skips the deleter when its
// pointer is null.
void NoDatabase(juxDatabase*) {}

// A margin below 0 becomes "0", above 20 "20"; text that is no number reads as 0 and stays.
void ClampMargin(juxString& margin) {
    const double value = margin.ToDouble();
    // Both bounds themselves are allowed and text within them is not rewritten: "-3" becomes "0"
    // and "25" becomes "20", while "7.5" and "20" stay as stored.
    if (value < 0.0) {
        margin = u"0";
    } else if (value > 20.0) {
        margin = u"20";
    }
}

// The corrections that loading and applying share.
void CorrectGeneralSetup(GeneralSetupInfo& setup) {
    if (setup.weeksPerSchedule.ToLong() < 1) {
        setup.weeksPerSchedule = u"1";
    }
    // One empty part replaces all three. Filling only the gap could name a unit twice: "DAY", "",
    // "YEAR" would turn into DAY, DAY, YEAR.
    if (setup.dateformatpart1.IsEmpty() || setup.dateformatpart2.IsEmpty() ||
        setup.dateformatpart3.IsEmpty()) {
        setup.dateformatpart1 = u"MONTH";
        setup.dateformatpart2 = u"DAY";
        setup.dateformatpart3 = u"YEAR";
    }
    // Only an empty mask is replaced; any other text is kept as it stands.
    if (setup.telephoneformat.IsEmpty()) {
        setup.telephoneformat = u"(###) ###-####";
    }
    if (setup.currencyname.IsEmpty()) {
        setup.currencyname = u"Dollar";
    }
    if (setup.currencysymbol.IsEmpty()) {
        setup.currencysymbol = u"$";
    }
    ClampMargin(setup.printerMarginsLeft);
    ClampMargin(setup.printerMarginsTop);
    ClampMargin(setup.printerMarginsRight);
    ClampMargin(setup.printerMarginsBottom);
}

// Every field but the three that are no column of the table.
void CopySetupColumns(const GeneralSetupInfo& from, GeneralSetupInfo& to) {
    // The three texts are put aside because the whole-record assignment overwrites them too.
    // Assigning the whole record means that a field added to GeneralSetupInfo is copied without a
    // change here.
    const juxString unused1 = to.unused1;
    const juxString unused2 = to.unused2;
    const juxString unused3 = to.unused3;
    to = from;
    to.unused1 = unused1;
    to.unused2 = unused2;
    to.unused3 = unused3;
}

} // namespace

// ---- Slots ----------------------------------------------------------------------------------------

void juxApplication::SetDatabaseFactory(DatabaseFactory factory) {
    GetSlots().databaseFactory = std::move(factory);
}

void juxApplication::SetDatabaseCopier(DatabaseCopier copier) {
    GetSlots().databaseCopier = std::move(copier);
}

// A new reader does not refresh a cache that is already loaded; CreateDatabaseObject is what marks
// it unloaded.
void juxApplication::SetGeneralSetupReader(GeneralSetupReader reader) {
    GetSlots().generalSetupReader = std::move(reader);
}

// Init is the one place that calls the selector, so it has to be registered before Init to take
// effect.
void juxApplication::SetColorSchemeSelector(ColorSchemeSelector selector) {
    GetSlots().colorSchemeSelector = std::move(selector);
}

void juxApplication::SetCloseAllWindowsHandler(CloseAllWindowsHandler handler) {
    GetSlots().closeAllWindows = std::move(handler);
}

void juxApplication::SetPrinterRecordLoader(PrinterRecordLoader loader) {
    GetSlots().printerRecordLoader = std::move(loader);
}

void juxApplication::SetPrinterLister(PrinterLister lister) {
    GetSlots().printerLister = std::move(lister);
}

// The result belongs to the caller and the application's own m_database is not touched, so this
// can also make a second database object beside it.
juxDatabaseOwner juxApplication::MakeDatabaseObject(const juxDatabaseRequest& request) {
    const DatabaseFactory& factory = GetSlots().databaseFactory;
    return factory ? factory(request) : juxDatabaseOwner(nullptr, &NoDatabase);
}

juxApplication::DatabaseCopier juxApplication::GetDatabaseCopier() {
    return GetSlots().databaseCopier;
}

// ---- Construction ---------------------------------------------------------------------------------

juxApplication::juxApplication() : m_database(nullptr, &NoDatabase) {
    m_userRights.Clear();
}

// juxDatabase is an incomplete type here. The owner can still destroy it because it calls the
// stored function pointer instead of delete.
juxApplication::~juxApplication() = default;

// ---- Start-up -------------------------------------------------------------------------------------

bool juxApplication::ReadConnectionSettings(const juxString& settingsPath, juxConnectionSettings& settings) {
    // The search runs on an upper-case copy, so the path keeps its own spelling for the error box
    // and for loading.
    juxString upper = settingsPath;
    upper.MakeUpper();
    if (!upper.Contains(u"JUXGAS", 1)) {
        juxShowError(0, u"Configuration file not found!", settingsPath);
        return false;
    }
    // The folder name is joined to the root without a separator, so GetProgramsDrive has to supply
    // the one that is needed.
    const juxString defaultConnection =
        juxFile::GetProgramsDrive() + ApplicationFolderName + u"/" + DefaultDatabaseFileName;
    juxIniFile file;
    // The defaults below are applied only after a successful load. With fresh settings the
    // connection string and the server address therefore stay empty here, although the answer is
    // true.
    if (!file.Load(settingsPath)) {
        return true;
    }
    settings.sqlDb = Flag(file.GetValue(kConnectionTypeSection, u"SqlDb"));
    settings.sqlDialect = file.GetValue(kConnectionTypeSection, u"SqlDialect");
    settings.multiUser = Flag(file.GetValue(kConnectionTypeSection, u"Multiuser"));
    settings.connectionString = file.GetValue(kConnectionSection, u"ConnectionString");
    // The default path is built for this machine already, so it skips the translation that a
    // stored path goes through.
    if (settings.connectionString.IsEmpty()) {
        settings.connectionString = defaultConnection;
    } else if (!settings.sqlDb || settings.sqlDialect.EqualsNoCase(u"SQLITE")) {
        // A database file's path as a desktop of drive letters stored it; a server's connection text
        // keeps its backslashes (an instance name).
        settings.connectionString = juxFile::TranslateStoredPath(settings.connectionString);
    }
    settings.serverAddress = file.GetValue(kConnectionSection, u"ServerIPAddress");
    if (settings.serverAddress.IsEmpty()) {
        settings.serverAddress = DefaultServerAddress;
    }
    // Unlike the address, the port gets no default: an empty ServerPort is handed on empty.
    settings.serverPort = file.GetValue(kConnectionSection, u"ServerPort");
    settings.userName = file.GetValue(kConnectionSection, u"UserName");
    settings.password = file.GetValue(kConnectionSection, u"Password");
    settings.rebuildDatabase = Flag(file.GetValue(kConnectionTypeSection, u"RebuildDatabase"));
    return true;
}

void juxApplication::WriteRebuildDatabaseFlag(const juxString& settingsPath, bool flag) {
    juxIniFile file;
    if (!file.Load(settingsPath)) {
        return;
    }
    // The file was loaded first so that the other settings are present in the object when it is
    // saved.
    file.SetValue(kConnectionTypeSection, u"RebuildDatabase", flag ? u"Y" : u"N");
    file.Save();
}

void juxApplication::CreateDatabaseObject(const juxString& settingsPath) {
    // The old object is destroyed before its successor is made, so a pointer taken earlier from
    // GetDatabase is no longer valid after this call.
    m_database.reset();
    // The cached general setup is the old database's row; the new database's is read when next asked.
    m_generalSetupLoaded = 0;
    m_generalSetup = GeneralSetupInfo();
    // Fresh settings have sqlDb 0, so a refused path or a file that does not load leads to a
    // request for the record-file database.
    juxConnectionSettings settings;
    ReadConnectionSettings(settingsPath, settings);
    juxDatabaseRequest request;
    request.sql = settings.sqlDb != 0;
    request.sqlDialect = settings.sqlDialect;
    request.settingsPath = settingsPath;
    juxDatabaseOwner database = MakeDatabaseObject(request);
    if (database) {
        // The move takes over the factory's deleter together with the pointer, replacing
        // NoDatabase, so the layer that made the object also destroys it.
        m_database = std::move(database);
    }
}

void juxApplication::Init(const juxString& productType, const juxString& applicationFolder,
                          const juxString& imagesFolder, const juxString& settingsPath) {
    // The members come first because the key and the colour scheme below are looked up in
    // m_applicationFolder.
    m_productType = productType;
    m_applicationFolder = applicationFolder;
    m_imagesFolder = imagesFolder;
    m_settingsPath = settingsPath;

    // The log is emptied only once this copy holds its database (StartNewLog).
    const juxString logPath = m_applicationFolder + u"/" + LogFileName;
    // The overload with an error code does not throw when the log does not exist yet; the length
    // then counts as 0.
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(logPath.ToUtf8(), error);
    m_logLengthAtInit = error ? 0 : length;
    juxSetApplicationLogPath(logPath);

    // This follows the setting of the log path because a key that cannot be loaded is reported in
    // the log.
    InstallFieldKey();
    // Bound to the global object rather than to this one, so the provider never outlives its target.
    SetDateFormatPartsProvider([](juxString& part1, juxString& part2, juxString& part3) {
        // The parts are fetched through the cache at each call, so a setup applied later changes
        // the date order without a new registration.
        g_theApp().GetDateFormatParts(part1, part2, part3);
    });
    SelectColorScheme();
}

void juxApplication::StartNewLog() {
    const juxString logPath = juxGetApplicationLogPath();
    // Before Init has set a path there is no file to rewrite.
    if (logPath.IsEmpty()) {
        return;
    }
    const std::string path = logPath.ToUtf8();
    std::string thisRun;
    {
        // Binary mode keeps the offset equal to the byte count that file_size gave. The inner
        // block closes the file before it is opened again for writing.
        std::ifstream file(path, std::ios::binary);
        // With 1200 bytes at Init and 1500 now, the last 300 are read and become the whole new
        // file.
        if (file && file.seekg(static_cast<std::streamoff>(m_logLengthAtInit))) {
            thisRun.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
    }
    std::ofstream rewritten(path, std::ios::binary | std::ios::trunc);
    rewritten << thisRun;
    // The file now begins with this run's text, so a second call keeps all of it instead of
    // cutting at the old offset.
    m_logLengthAtInit = 0;
}

void juxApplication::InstallFieldKey() const {
    juxFieldKey key;
    juxString error;
    // Start-up continues either way; a failure shows only as a log line.
    if (juxFieldKey::LoadOrCreate(m_applicationFolder, key, error)) {
        juxFieldKey::Install(key);
    } else {
        // Without a key nothing is enciphered, so a secret is never stored in the clear.
        juxLogLine(u"Init: " + error);
    }
}

void juxApplication::SelectColorScheme() const {
    juxString line;
    juxFile::ReadFirstLine(m_applicationFolder + u"/" + SkinFileName, line, SkinLineMaxChars);
    const int32_t skinNumber = line.ToLong();
    if (const ColorSchemeSelector& selector = GetSlots().colorSchemeSelector) {
        // The number is passed on unchecked, so the selector has to cope with one that names no
        // scheme.
        selector(skinNumber);
    }
}

// ---- Paths and user ---------------------------------------------------------------------------------

void juxApplication::GetPaths(juxString& productType, juxString& applicationFolder, juxString& imagesFolder,
                              juxString& settingsPath) const {
    productType = m_productType;
    applicationFolder = m_applicationFolder;
    imagesFolder = m_imagesFolder;
    settingsPath = m_settingsPath;
}

juxString juxApplication::GetPrintersFilePath() {
    // The global object is asked, so the folder of any other juxApplication instance has no
    // influence on this path.
    juxString folder = g_theApp().GetApplicationFolder();
    if (folder.IsEmpty()) {
        folder = juxFile::GetProgramsDrive() + ApplicationFolderName;
    }
    return folder + u"/" + PrintersFileName;
}

void juxApplication::SetCurrentUser(const juxString& number, const juxString& name) {
    m_currentUserNumber = number;
    m_currentUserName = name;
}

// ---- General setup ------------------------------------------------------------------------------------

int juxApplication::LoadGeneralSetup(GeneralSetupInfo& record) {
    // The defaults are written before anything can fail, so both early returns leave them in
    // place. A successful load overwrites them in the final copy.
    record.dateformatpart1 = u"MONTH";
    record.dateformatpart2 = u"DAY";
    record.dateformatpart3 = u"YEAR";
    record.telephoneformat = u"(###) ###-####";
    record.invoicenote = juxString();
    record.printerMarginsLeft = u"0";
    record.printerMarginsTop = u"0";
    record.printerMarginsRight = u"0";
    record.printerMarginsBottom = u"0";
    record.allowpaymentdeletion = 0;
    record.employeePasswordRequired = 1;
    if (!m_database) {
        return 0;
    }
    // A failed read leaves the flag at 0, so the next call tries the table again.
    if (!m_generalSetupLoaded) {
        const GeneralSetupReader& reader = GetSlots().generalSetupReader;
        // The reader may leave its row in any state when it fails, so it fills a local one and the
        // cache changes only after success.
        GeneralSetupInfo row;
        if (reader && reader(*m_database, row) == 1) {
            CopySetupColumns(row, m_generalSetup);
            // The corrections reach the cache only; the row in the table keeps its stored values.
            CorrectGeneralSetup(m_generalSetup);
            m_generalSetupLoaded = 1;
        }
    }
    // A cache that was never loaded holds nothing worth copying over the defaults.
    if (!m_generalSetupLoaded) {
        return 0;
    }
    CopySetupColumns(m_generalSetup, record);
    return 1;
}

void juxApplication::ApplyGeneralSetup(const GeneralSetupInfo& record) {
    // Only the cache changes; nothing is written to the table. Without a database object
    // LoadGeneralSetup still answers the defaults, because it tests for the database before the
    // cache.
    CopySetupColumns(record, m_generalSetup);
    m_generalSetup.printsmallreceipts = 0;
    m_generalSetup.appointmentincrement = u"15";
    // Correcting comes last, so an applied record meets the same rules as one read from the table.
    CorrectGeneralSetup(m_generalSetup);
    m_generalSetupLoaded = 1;
}

void juxApplication::LoadGeneralSetupAtStart() {
    if (m_database) {
        // The copy is discarded; the call is made for its effect on the cache.
        GeneralSetupInfo scratch;
        LoadGeneralSetup(scratch);
    }
}

int juxApplication::GetDateFormatParts(juxString& part1, juxString& part2, juxString& part3) {
    GeneralSetupInfo setup;
    // The result can be ignored: the parts are either the defaults or come from the corrected
    // cache, so none is empty and the answer is 1 in both cases.
    LoadGeneralSetup(setup);
    part1 = setup.dateformatpart1;
    part2 = setup.dateformatpart2;
    part3 = setup.dateformatpart3;
    return 1;
}

int juxApplication::GetTelephoneFormat(juxString& mask) {
    GeneralSetupInfo setup;
    // As with the date parts, the mask is filled whether or not a row could be read.
    LoadGeneralSetup(setup);
    mask = setup.telephoneformat;
    return 1;
}

// ---- Layout defaults ----------------------------------------------------------------------------------

void juxApplication::SetScreenSize(int width, int height) {
    m_screenWidth = width;
    m_screenHeight = height;
}

void juxApplication::GetDefaultFontName(juxString& name) {
    name = u"Arial";
}

juxColor juxApplication::GetHighlightBackgroundColor() {
    return juxColor(231, 231, 169);
}

int juxApplication::GetDefaultCustomerId(juxString& id) {
    id = WalkInCustomerId;
    return 1;
}

// ---- Log, printers, windows ---------------------------------------------------------------------------

void juxApplication::Log(const juxString& text) {
    juxLogLine(text);
}

bool juxApplication::GetPrinterOfRole(int32_t role, PrinterRecord& record) {
    std::vector<PrinterRecord> records;
    if (const PrinterRecordLoader& loader = GetSlots().printerRecordLoader) {
        // The loader is called at each lookup and nothing is cached here. Without a loader the
        // list stays empty and the answer is false.
        loader(GetPrintersFilePath(), records);
    }
    // These values last only when no record matches, and record's other fields then stay as the
    // caller passed them. A match replaces the whole record, margins included.
    record.leftMargin = PrinterRecord::kDefaultMargin;
    record.topMargin = PrinterRecord::kDefaultMargin;
    record.rightMargin = PrinterRecord::kDefaultMargin;
    record.bottomMargin = PrinterRecord::kDefaultMargin;
    for (const PrinterRecord& candidate : records) {
        // The first match wins: with roles 10, 11, 11 in the file, a search for 11 returns the
        // second record and ignores the third.
        if (candidate.printerType == role) {
            record = candidate;
            return true;
        }
    }
    return false;
}

bool juxApplication::GetReportPrinter(PrinterRecord& record) {
    return GetPrinterOfRole(PrinterRecord::kReportPrinter, record);
}

bool juxApplication::GetStationPrinter(PrinterRecord& record) {
    return GetPrinterOfRole(PrinterRecord::kStationPrinter, record);
}

void juxApplication::ReloadPrinterList(std::vector<juxString>& list) {
    // The lister appends, so without this a second reload of three printers would list six.
    list.clear();
    if (const PrinterLister& lister = GetSlots().printerLister) {
        lister(list);
    }
}

void juxApplication::CloseAllWindows() {
    if (!m_mainFrame) {
        return;
    }
    if (const CloseAllWindowsHandler& handler = GetSlots().closeAllWindows) {
        // Closing the main frame may clear m_mainFrame through SetMainFrame, so the pointer should
        // not be relied on after this call.
        handler(m_mainFrame);
    }
}

// ---- Globals --------------------------------------------------------------------------------------------

juxApplication& g_theApp() {
    // The constructor must not call g_theApp, directly or through a helper, because re-entering
    // the initialisation of a local static is undefined behaviour.
    static juxApplication application;
    return application;
}

void ShowErrorMessage(const juxString& text, const juxString& title) {
    juxShowError(0, text, title);
}
