// The drawer's opening through a port or the receipt printer, and its log.
#include "banking/cash/CashDrawerOpening.h"

#include "banking/cash/CashDrawerSettingsFile.h"
#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxIniFile.h"
#include "core/juxRect.h"
#include "output/print/juxPrinter.h"
#include "platform/files/FileAppend.h"
#include "platform/port/PortDevice.h"

#include <string>

namespace {

// The settings of the port path in juxGas.ini (docs/settings.md).
constexpr const char16_t* kSettingsSection = u"CASHDRAWER";
// Shares its section with the port mappings, whose keys are the port names themselves, such as
// COM1.
constexpr const char16_t* kTimeoutKey = u"TimeoutMs";
// Stands when the settings do not load or hold no number above 0 under the key.
constexpr int kDefaultTimeoutMs = 2000;
// The drawer log is the station's record of who opened the till: readable by its group, no one else.
constexpr mode_t kLogMode = 0640;

constexpr int kLeftAligned = 0;

void ShowPortError() {
    ShowErrorMessage(juxString(u"Unable to connect to the cash drawer port."), juxString(u"Invalid port."));
}

void ShowReceiptPrinterError() {
    ShowErrorMessage(juxString(u"Error connecting to the receipt printer."), juxString(u"."));
}

// An empty device means the port name was refused before a device was chosen, and it is written as
// none.
void LogPortFailure(const juxString& port, const std::string& device, const std::string& reason) {
    juxString line = u"Cash drawer port \"";
    line += port;
    line += u"\", device ";
    line += device.empty() ? juxString(u"none") : Utf8ToWide(device);
    line += u": ";
    line += Utf8ToWide(reason);
    juxApplication::Log(line);
}

// The device of the port and the time the opening may take, from the standard names and the station's
// settings. False with reason when the port reaches no device.
bool FindPortDevice(const juxString& port, std::string& device, int& timeoutMs, std::string& reason) {
    // Both results get their defaults first, so each early return of true leaves a usable pair:
    // the standard device and at least the default time.
    timeoutMs = kDefaultTimeoutMs;
    device = platform::PortDevice::StandardDevice(port.ToUtf8());
    // An unknown port name fails before the settings are read, so a mapping can redirect a known
    // port but cannot add a new one.
    if (device.empty()) {
        reason = "not a known port";
        return false;
    }
    juxIniFile settings;
    // Settings that do not load are no failure here: the port still opens through its standard
    // device.
    if (!settings.Load(g_theApp().GetSettingsPath())) {
        return true;
    }
    const juxString timeout =
        settings.GetValue(juxString(kSettingsSection), juxString(kTimeoutKey)).Trimmed();
    // Empty, zero, negative and non-numeric texts keep the 2000 ms; a text of 500 gives 500 ms.
    if (!timeout.IsEmpty() && timeout.ToInt() > 0) {
        timeoutMs = timeout.ToInt();
    }
    // The port name is the key, so an entry for COM1 replaces only the device of COM1, and an
    // empty or absent entry keeps the standard one.
    const juxString mapped = settings.GetValue(juxString(kSettingsSection), port).Trimmed();
    if (mapped.IsEmpty()) {
        return true;
    }
    // The mapped text goes into device before the check, so that a refusal is logged with the
    // device that was refused. Only an accepted mapping is then replaced by its resolved form,
    // which is what gets opened.
    device = mapped.ToUtf8();
    std::string resolved;
    if (!platform::PortDevice::CheckMappedDevice(device, resolved, reason)) {
        reason = "mapping refused: " + reason;
        return false;
    }
    device = resolved;
    return true;
}

// Finds the device, turns the codes into bytes and writes them in one call. Both failures show the
// same box, so the reason in the application log is what tells a bad port or mapping from a failed
// write.
bool OpenThroughPort(const CASHDRAWERSETTINGS& settings) {
    std::string device;
    std::string reason;
    int timeoutMs = kDefaultTimeoutMs;
    if (!FindPortDevice(settings.port, device, timeoutMs, reason)) {
        ShowPortError();
        LogPortFailure(settings.port, device, reason);
        return false;
    }
    const std::vector<uint8_t> bytes = CashDrawerCodeBytes(settings.openingCodes);
    if (!platform::PortDevice::Write(device, bytes.data(), bytes.size(), timeoutMs, reason)) {
        ShowPortError();
        LogPortFailure(settings.port, device, reason);
        return false;
    }
    return true;
}

// Prints one short page in a fixed order: open, job, page, text, end of page, end of job. Each
// step that fails shows its error box and returns false, which keeps TriggerCashDrawer from
// logging an opening.
bool OpenThroughReceiptPrinter() {
    PrinterRecord record;
    juxApplication::GetStationPrinter(record);
    juxPrinter printer;
    if (!printer.Open(record.printerName)) {
        ShowErrorMessage(juxString(u"Unable to obtain a handle to the receipt printer."), juxString(u"."));
        return false;
    }
    if (!printer.StartJob()) {
        // The two failures unwind differently: here the job is aborted, while a page that does not
        // start has its already started job ended.
        printer.AbortJob();
        ShowReceiptPrinterError();
        return false;
    }
    if (!printer.StartPage()) {
        ShowReceiptPrinterError();
        printer.EndJob();
        return false;
    }
    juxString line;
    GetNowDisplayText(line);
    printer.DrawText(juxString(u"Cash Drawer Opened at ") + line, juxRect(0, 0, 500, 100), kLeftAligned, 1,
                     1);
    // The result is kept and not tested at once, so that EndJob, on the left of the || below, runs
    // even when the page failed.
    const bool pageEnded = printer.EndPage();
    // The opening counts only once the job reached the printer.
    if (!printer.EndJob() || !pageEnded) {
        juxApplication::Log(juxString(u"Cash drawer: the receipt printer's job failed: ") +
                            printer.GetLastError());
        ShowReceiptPrinterError();
        return false;
    }
    return true;
}

} // namespace

// The codes "27,112,300" give the bytes 27, 112 and 44, because 300 - 256 is 44; the order of the
// codes is the order on the wire.
std::vector<uint8_t> CashDrawerCodeBytes(const juxString& codes) {
    std::vector<juxString> tokens;
    codes.Tokenize(tokens, u", ");
    std::vector<uint8_t> bytes;
    bytes.reserve(tokens.size());
    for (const juxString& token : tokens) {
        // Modulo 256, as the conversion to an unsigned byte is.
        bytes.push_back(static_cast<uint8_t>(token.ToInt()));
    }
    return bytes;
}

// Reads the settings file at each call, so an opening follows the last saved settings and not what
// a dialog shows. The receipt-printer flag decides alone: when it is set, the port and the codes
// are not looked at.
void TriggerCashDrawer(const juxString& openedBy, const juxString& reason) {
    CASHDRAWERSETTINGS settings;
    if (!LoadCashDrawerSettings(settings)) {
        ShowErrorMessage(
            juxString(
                u"Unable to retrieve Cash Drawer settings, please make sure the cash drawer has been setup."),
            juxString(u"Database Error."));
        return;
    }
    const bool opened =
        settings.connectedToReceiptPrinter != 0 ? OpenThroughReceiptPrinter() : OpenThroughPort(settings);
    if (opened) {
        LogCashDrawerOpening(openedBy, reason);
    }
}

// The line layout is in docs/formats/cash-drawer.md.
void LogCashDrawerOpening(const juxString& openedBy, const juxString& reason) {
    // The setup dialog's test opening passes an empty name and so gets the current user's name and
    // number.
    juxString who = openedBy.Trimmed();
    if (who.IsEmpty()) {
        who = g_theApp().GetCurrentUserName();
        who += u"   (User#  ";
        who += g_theApp().GetCurrentUserNumber();
        who += u")";
    }
    juxString line;
    GetNowDisplayText(line);
    line += u": Cash Drawer opened by User  ";
    line += who;
    // Unlike openedBy, the reason is not trimmed, so a reason of blanks is still written.
    if (!reason.IsEmpty()) {
        line += u"   REASON: ";
        line += reason;
    }
    // The text and its line end go out in a single append, not as two writes.
    const std::string bytes = line.ToUtf8() + "\r\n";
    AppendToFile(CashDrawerLogPath().ToUtf8(), bytes.data(), bytes.size(), kLogMode);
}
