// Destinations over CUPS and the file printer. CUPS is asked through its default connection, so a
// station without a print server gets an immediate refusal rather than a wait; the server setting is
// applied before every group of CUPS calls because CUPS keeps it per thread.
#include "platform/print/PrintDestination.h"

#include "platform/files/Win32File.h"

#include <cups/cups.h>

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

// The setter and the getter reach one string through this reference; empty stands for the default
// folder, which GetFilePrinterFolder works out at each call.
std::string& FilePrinterFolderSetting() {
    static std::string folder;
    return folder;
}

std::string& PrintServerSetting() {
    static std::string server;
    return server;
}

// Once set, even with an empty list of destinations, ListNames, DefaultName and Find leave CUPS
// alone; Submit doesn't look here and goes by the destination's kind.
std::optional<PrintDestination::StandIns>& StandInsSetting() {
    static std::optional<PrintDestination::StandIns> standIns;
    return standIns;
}

// The null pointer makes CUPS drop a server set earlier and go back to its own default, so
// emptying the setting takes effect at the next call.
void ApplyPrintServer() {
    const std::string& server = PrintServerSetting();
    cupsSetServer(server.empty() ? nullptr : server.c_str());
}

// Only A to Z are folded, whatever the locale, so the bytes of other UTF-8 letters must match
// exactly. The size comparison comes first because std::equal would otherwise read past the end of
// a shorter b.
bool EqualsAsciiNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

// cupsFreeDests needs the length of the array as well as its address, so the count travels in the
// deleter and must be the one CUPS returned with that array.
struct DestsDeleter {
    int count = 0;
    void operator()(cups_dest_t* dests) const { cupsFreeDests(count, dests); }
};
struct DestInfoDeleter {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
// The options of one job, freed with it.
struct JobOptions {
    // The two fields change together: cupsAddOption may move the array and returns its new length.
    // Adding a name that is already there replaces its value.
    int count = 0;
    cups_option_t* options = nullptr;

    JobOptions() = default;
    // A copy would free the same array a second time.
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;
    ~JobOptions() { cupsFreeOptions(count, options); }
    void Add(const char* name, const char* value) { count = cupsAddOption(name, value, count, &options); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestsDeleter>;
using DestInfoPtr = std::unique_ptr<cups_dinfo_t, DestInfoDeleter>;

// "queue/instance" names an instance of a queue, as CUPS writes it.
std::string DestName(const cups_dest_t& dest) {
    std::string name = dest.name != nullptr ? dest.name : "";
    if (dest.instance != nullptr && dest.instance[0] != '\0') {
        name += '/';
        name += dest.instance;
    }
    return name;
}

// Splits at the first slash: "office/duplex" asks for queue "office" with instance "duplex", and
// "office" for the queue with a null instance. A name without a queue part, such as "/duplex",
// gives null without asking CUPS.
DestPtr FindCupsDest(const std::string& name) {
    const size_t slash = name.find('/');
    const std::string queue = name.substr(0, slash);
    const std::string instance = slash == std::string::npos ? std::string() : name.substr(slash + 1);
    if (queue.empty()) {
        return DestPtr(nullptr, DestsDeleter{0});
    }
    ApplyPrintServer();
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), instance.empty() ? nullptr : instance.c_str());
    // CUPS returns a single destination here, freed as an array of one.
    return DestPtr(dest, DestsDeleter{dest != nullptr ? 1 : 0});
}

// Media sizes come from the server; anything outside a sheet of up to 200 inches is not believed.
constexpr int kHundredthsOfMmPerInch = 2540;
constexpr int kLargestMediaSide = 200 * kHundredthsOfMmPerInch;

// Rounds to the nearest dot by adding half an inch's worth before dividing: an A4 width of 21000
// gives 12601270 / 2540 = 4961 dots, a Letter width of 21590 exactly 5100. The rounding holds for
// positive sizes, which DefaultMediaDots checks beforehand.
int MediaToDots(int hundredthsOfMm) {
    return static_cast<int>((static_cast<long long>(hundredthsOfMm) * PrintDestination::kDotsPerInch +
                             kHundredthsOfMmPerInch / 2) /
                            kHundredthsOfMmPerInch);
}

// Letter is filled in first, so each early return below leaves a usable page size. The caller must
// have applied the print server already, as FindCupsDest does.
void DefaultMediaDots(cups_dest_t* dest, int& width, int& height) {
    width = PrintDestination::kLetterWidthDots;
    height = PrintDestination::kLetterHeightDots;
    DestInfoPtr info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest));
    if (!info) {
        return;
    }
    cups_size_t size{};
    if (!cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info.get(), 0, &size)) {
        return;
    }
    if (size.width <= 0 || size.length <= 0 || size.width > kLargestMediaSide ||
        size.length > kLargestMediaSide) {
        return;
    }
    // Pages are laid out in portrait.
    width = MediaToDots(std::min(size.width, size.length));
    // The longer side becomes the height: a default of 27940 x 21590 comes out as 5100 x 6600
    // dots.
    height = MediaToDots(std::max(size.width, size.length));
}

// A job title as a file name: only characters that cannot change where the file goes.
std::string SafeFileStem(const std::string& title) {
    std::string stem;
    for (char c : title) {
        // Works byte by byte, so a two-byte UTF-8 letter becomes two underscores. Neither a dot
        // nor a slash gets through: "../a" turns into "___a".
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_';
        stem += plain ? c : '_';
    }
    if (stem.empty()) {
        stem = "print";
    }
    // Only ASCII is left by now, so the cut can't split a character. With the underscore, up to
    // six digits and ".pdf", a file name stays within 111 characters.
    if (stem.size() > 100) {
        stem.resize(100);
    }
    return stem;
}

} // namespace

void PrintDestination::SetStandIns(std::optional<StandIns> standIns) {
    StandInsSetting() = std::move(standIns);
}

std::vector<std::string> PrintDestination::ListNames() {
    std::vector<std::string> names;
    std::set<std::string> seen;
    // A queue called "file printer" in any case is left out, because Find would answer that name
    // with the file printer. Other names count as duplicates only when they match exactly. The set
    // takes its copy before the name is moved into the list.
    const auto add = [&names, &seen](std::string name) {
        if (!name.empty() && !EqualsAsciiNoCase(name, kFilePrinterName) && seen.insert(name).second) {
            names.push_back(std::move(name));
        }
    };
    if (StandInsSetting()) {
        for (const StandIn& standIn : StandInsSetting()->destinations) {
            add(standIn.name);
        }
    } else {
        ApplyPrintServer();
        cups_dest_t* dests = nullptr;
        const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        DestPtr owner(dests, DestsDeleter{count});
        for (int i = 0; i < count && dests != nullptr; ++i) {
            add(DestName(dests[i]));
        }
    }
    names.emplace_back(kFilePrinterName);
    return names;
}

// The chosen entry points into the array that owner frees, so its name is copied into a string
// before the function returns.
std::string PrintDestination::DefaultName() {
    if (StandInsSetting()) {
        return StandInsSetting()->defaultName;
    }
    ApplyPrintServer();
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    DestPtr owner(dests, DestsDeleter{count});
    const cups_dest_t* chosen = cupsGetDest(nullptr, nullptr, count, dests);
    return chosen != nullptr ? DestName(*chosen) : std::string();
}

// The path isn't tested here; one that can't be written shows up only when Submit moves the PDF
// there.
PrintDestination PrintDestination::ToFile(const std::string& path) {
    PrintDestination destination(kFilePrinterName, Kind::File, kLetterWidthDots, kLetterHeightDots);
    destination.m_outputPath = path;
    return destination;
}

std::optional<PrintDestination> PrintDestination::Find(const std::string& name, std::string* error) {
    auto fail = [error](const std::string& reason) -> std::optional<PrintDestination> {
        if (error != nullptr) {
            *error = "Find: " + reason;
        }
        return std::nullopt;
    };
    if (name.empty()) {
        return fail("no printer name");
    }
    if (EqualsAsciiNoCase(name, kFilePrinterName)) {
        return PrintDestination(kFilePrinterName, Kind::File, kLetterWidthDots, kLetterHeightDots);
    }
    if (StandInsSetting()) {
        for (const StandIn& standIn : StandInsSetting()->destinations) {
            if (standIn.name == name && !name.empty()) {
                return PrintDestination(name, Kind::File, standIn.pageWidthDots, standIn.pageHeightDots);
            }
        }
        return fail(name + ": no such destination");
    }
    // Only the name and the paper size outlive this call; SubmitToCups looks the queue up again
    // for each job.
    DestPtr dest = FindCupsDest(name);
    if (!dest) {
        return fail(name + ": " + cupsLastErrorString());
    }
    int width = 0;
    int height = 0;
    DefaultMediaDots(dest.get(), width, height);
    return PrintDestination(name, Kind::Cups, width, height);
}

void PrintDestination::SetFilePrinterFolder(const std::string& folder) {
    FilePrinterFolderSetting() = folder;
}

std::string PrintDestination::GetFilePrinterFolder() {
    std::string folder = FilePrinterFolderSetting();
    if (folder.empty()) {
        folder = Win32File::GetProgramsDrive() + "juxGas/printouts/";
    }
    // SubmitToFolder appends the file name directly, so the folder must end in a slash. The
    // default above has already replaced an empty string, on which back() would be undefined.
    if (folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

void PrintDestination::SetPrintServer(const std::string& server) {
    PrintServerSetting() = server;
}

std::string PrintDestination::GetPrintServer() {
    return PrintServerSetting();
}

bool PrintDestination::Submit(const std::string& pdfPath, const std::string& title, std::string& error,
                              int copies) const {
    // Cleared before anything can fail, so a failed job or a CUPS job doesn't leave the path of an
    // earlier file behind.
    m_lastOutputPath.clear();
    if (m_kind == Kind::Cups) {
        return SubmitToCups(pdfPath, title, error, copies);
    }
    return m_outputPath.empty() ? SubmitToFolder(pdfPath, title, error) : SubmitToPath(pdfPath, error);
}

bool PrintDestination::SubmitToPath(const std::string& pdfPath, std::string& error) const {
    // The user named the file, so one that is there is replaced, as saving over it would.
    if (!Win32File::Move(pdfPath, m_outputPath, false)) {
        error = "Submit: cannot write " + m_outputPath;
        return false;
    }
    m_lastOutputPath = m_outputPath;
    return true;
}

bool PrintDestination::SubmitToFolder(const std::string& pdfPath, const std::string& title,
                                      std::string& error) const {
    const std::string folder = GetFilePrinterFolder();
    if (!Win32File::CreateFolder(folder)) {
        error = "Submit: cannot create the folder " + folder;
        return false;
    }
    const std::string stem = SafeFileStem(title);
    constexpr int kMostFiles = 100000;
    for (int number = 1; number <= kMostFiles; ++number) {
        const std::string target = folder + stem + "_" + std::to_string(number) + ".pdf";
        struct stat status {};
        // lstat doesn't follow links, so a symbolic link whose target is gone still counts as a
        // taken name.
        if (::lstat(target.c_str(), &status) == 0) {
            continue;
        }
        // No-replace move: a file that appeared since the check is never overwritten.
        if (Win32File::Move(pdfPath, target, true)) {
            m_lastOutputPath = target;
            return true;
        }
        // Tells two failures apart: if the target exists now, another writer took the name and the
        // next number is tried; if it still doesn't, the move itself failed and further numbers
        // wouldn't help.
        if (::lstat(target.c_str(), &status) != 0) {
            error = "Submit: cannot write " + target;
            return false;
        }
    }
    error = "Submit: no free file name in " + folder;
    return false;
}

void PrintDestination::SetPageHeightDots(int heightDots) {
    if (heightDots <= 0 || heightDots == m_pageHeightDots) {
        return;
    }
    // Only the first change records the paper's own height: going from 6600 to 9000 and then 12000
    // keeps 6600. Setting 6600 again makes both heights equal, and SubmitToCups then asks for no
    // custom size.
    if (m_mediaHeightDots == 0) {
        m_mediaHeightDots = m_pageHeightDots;
    }
    m_pageHeightDots = heightDots;
}

bool PrintDestination::SubmitToCups(const std::string& pdfPath, const std::string& title, std::string& error,
                                    int copies) const {
    // This lookup also applies the print server for the calls below, and reads the instance's
    // options as they are saved now.
    DestPtr dest = FindCupsDest(m_name);
    if (!dest) {
        error = "Submit: " + m_name + ": " + cupsLastErrorString();
        return false;
    }
    // The instance's saved options (copies, sides, ...) go with the job, as printing to it from any
    // other program would; copies chosen in the print dialog replace its copies, collated.
    JobOptions options;
    // These must go in before media and copies, since a later option of the same name replaces the
    // earlier one.
    for (int i = 0; i < dest->num_options; ++i) {
        options.Add(dest->options[i].name, dest->options[i].value);
    }
    if (m_mediaHeightDots != 0 && m_mediaHeightDots != m_pageHeightDots) {
        // The page is in points in the PDF; CUPS takes a custom size in points without a unit.
        const auto points = [](int dots) { return std::to_string((dots * 72 + kDotsPerInch - 1) / kDotsPerInch); };
        options.Add("media", ("Custom." + points(m_pageWidthDots) + "x" + points(m_pageHeightDots)).c_str());
    }
    // A single copy adds nothing, so a number of copies saved with the instance stays in force.
    if (copies > 1) {
        options.Add("copies", std::to_string(copies).c_str());
        options.Add("multiple-document-handling", "separate-documents-collated-copies");
    }
    // Takes the queue name alone; the instance has its effect through the options copied above. A
    // job number of 0 means failure.
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, dest->name, pdfPath.c_str(), title.c_str(),
                                   options.count, options.options);
    if (job <= 0) {
        error = "Submit: " + m_name + ": " + cupsLastErrorString();
        return false;
    }
    return true;
}
