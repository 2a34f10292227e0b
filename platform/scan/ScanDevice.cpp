// One SANE device: open and close, the mode and resolution options, a scan's parameters and reads.
#include "platform/scan/ScanDevice.h"

#include "platform/scan/OpenScanDevices.h"
#include "platform/scan/ScanLibrary.h"
#include "platform/scan/ScanReaderThreads.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// The resolutions offered from a device's range.
constexpr int kPhotoResolutions[] = {75, 100, 150, 200, 300, 600, 1200};

// How long a cancel waits for the backend's reader threads to be safe to end (ScanReaderThreads.h);
// past it the scan is cancelled all the same. The wait ends as soon as they are; two seconds proved too
// short on a busy machine, where a reader cancelled inside the loader hung the process.
constexpr std::chrono::milliseconds kReaderQuietLimit(10000);

// Joins the SANE call's name and the layer's text for the status into the "Operation: reason" form
// that GetLastError hands out. For SANE_STATUS_GOOD the text is the layer's success message, so
// callers pass the status of a call that failed.
std::string Failure(const char* operation, SANE_Status status) {
    return std::string(operation) + ": " + sane_strstatus(status);
}

bool IsNumber(const SANE_Option_Descriptor* option) {
    return option->type == SANE_TYPE_INT || option->type == SANE_TYPE_FIXED;
}

// A whole number of the option's own type as a number of dots.
int ToDots(const SANE_Option_Descriptor* option, SANE_Word word) {
    // SANE_Fixed keeps 16 fractional bits in the word. Rounding rather than truncating matters
    // because a fraction may not be exact: a stored 299.99 becomes 300, not 299.
    if (option->type == SANE_TYPE_FIXED) {
        return static_cast<int>(std::lround(SANE_UNFIX(word)));
    }
    return static_cast<int>(word);
}

SANE_Word FromDots(const SANE_Option_Descriptor* option, int dots) {
    return option->type == SANE_TYPE_FIXED ? SANE_FIX(dots) : static_cast<SANE_Word>(dots);
}

} // namespace

// The SANE side of one device. The handle is null exactly while no device is open, and scanning is
// true only while the handle is set, because Close runs Cancel before it drops the handle. The
// reader ids belong to the scan that Start began and are dropped by Cancel.
struct ScanDevice::Impl {
    SANE_Handle handle = nullptr;
    bool scanning = false;
    // The threads the backend started with the running scan.
    std::vector<pid_t> readers;

    // The active option of that name and its number; null when the device has none or none is open.
    const SANE_Option_Descriptor* Find(const char* name, SANE_Int& number) const {
        SANE_Int count = 0;
        // Option 0 of a SANE device holds the number of options, itself included. A count of 5
        // therefore means that the loop below looks at options 1 to 4.
        if (handle == nullptr ||
            sane_control_option(handle, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD) {
            return nullptr;
        }
        for (SANE_Int i = 1; i < count; ++i) {
            const SANE_Option_Descriptor* option = sane_get_option_descriptor(handle, i);
            // Group headings and the like may come without a name, hence the null test before
            // strcmp. An inactive option is passed over because its value can be neither read nor
            // set in the device's present state. The number is written only on a match, so callers
            // test the returned pointer before they use it.
            if (option != nullptr && option->name != nullptr && std::strcmp(option->name, name) == 0 &&
                SANE_OPTION_IS_ACTIVE(option->cap)) {
                number = i;
                return option;
            }
        }
        return nullptr;
    }
};

ScanDevice::ScanDevice() : m_impl(std::make_unique<Impl>()) {}

ScanDevice::~ScanDevice() {
    Close();
}

bool ScanDevice::Open(const std::string& name) {
    // Closing first keeps this object in the list of open devices at most once. It also means that
    // a failed Open leaves no device open, even if one was open before.
    Close();
    if (!ScanLibrary::IsOpen()) {
        m_lastError = "sane_open: the scanner layer is not open";
        return false;
    }
    SANE_Handle handle = nullptr;
    const SANE_Status status = sane_open(name.c_str(), &handle);
    if (status != SANE_STATUS_GOOD || handle == nullptr) {
        m_lastError = Failure("sane_open", status);
        return false;
    }
    m_impl->handle = handle;
    // Registered only once the handle is set, so ScanLibrary::Close finds only devices that it can
    // really close.
    RememberOpenDevice(this);
    return true;
}

bool ScanDevice::IsOpen() const {
    return m_impl->handle != nullptr;
}

// The order matters: Cancel needs the live handle, and sane_close needs the scan ended. Forgetting
// the device is also what lets the loop in ScanLibrary::Close finish, since that loop runs until
// the list is empty. A second call returns at once.
void ScanDevice::Close() {
    if (m_impl->handle == nullptr) {
        return;
    }
    Cancel();
    sane_close(m_impl->handle);
    m_impl->handle = nullptr;
    ForgetOpenDevice(this);
}

std::vector<std::string> ScanDevice::GetModes() {
    std::vector<std::string> modes;
    SANE_Int number = 0;
    const SANE_Option_Descriptor* option = m_impl->Find(SANE_NAME_SCAN_MODE, number);
    if (option == nullptr || option->type != SANE_TYPE_STRING || !SANE_OPTION_IS_SETTABLE(option->cap) ||
        option->constraint_type != SANE_CONSTRAINT_STRING_LIST) {
        return modes;
    }
    // The string list ends with a null pointer and has no count. The values are copied, so the
    // result stays valid after the device is closed.
    for (SANE_String_Const const* value = option->constraint.string_list; *value != nullptr; ++value) {
        modes.emplace_back(*value);
    }
    return modes;
}

std::string ScanDevice::GetMode() {
    SANE_Int number = 0;
    const SANE_Option_Descriptor* option = m_impl->Find(SANE_NAME_SCAN_MODE, number);
    if (option == nullptr || option->type != SANE_TYPE_STRING || option->size <= 0) {
        return std::string();
    }
    // One byte more than the option's size, all zero, so the text is terminated even if the
    // backend fills every byte it is allowed.
    std::vector<char> value(static_cast<size_t>(option->size) + 1, '\0');
    if (sane_control_option(m_impl->handle, number, SANE_ACTION_GET_VALUE, value.data(), nullptr) !=
        SANE_STATUS_GOOD) {
        return std::string();
    }
    return std::string(value.data());
}

bool ScanDevice::SetMode(const std::string& mode) {
    SANE_Int number = 0;
    const SANE_Option_Descriptor* option = m_impl->Find(SANE_NAME_SCAN_MODE, number);
    if (option == nullptr || option->type != SANE_TYPE_STRING || !SANE_OPTION_IS_SETTABLE(option->cap)) {
        m_lastError = "sane_control_option: the device has no settable mode";
        return false;
    }
    // The option's size counts the terminating zero: "Color" needs 6 bytes, so it fits a size of 6
    // and is refused for 5.
    if (mode.size() + 1 > static_cast<size_t>(option->size)) {
        m_lastError = "sane_control_option: the mode is too long for the device";
        return false;
    }
    // The backend may read or write the option's full size, so the buffer has that length rather
    // than the mode's. The zero fill supplies the terminator that the memcpy leaves out.
    std::vector<char> value(static_cast<size_t>(option->size), '\0');
    std::memcpy(value.data(), mode.c_str(), mode.size());
    const SANE_Status status =
        sane_control_option(m_impl->handle, number, SANE_ACTION_SET_VALUE, value.data(), nullptr);
    if (status != SANE_STATUS_GOOD) {
        m_lastError = Failure("sane_control_option", status);
        return false;
    }
    return true;
}

std::vector<int> ScanDevice::GetResolutions() {
    std::vector<int> resolutions;
    SANE_Int number = 0;
    const SANE_Option_Descriptor* option = m_impl->Find(SANE_NAME_SCAN_RESOLUTION, number);
    if (option == nullptr || !IsNumber(option) || !SANE_OPTION_IS_SETTABLE(option->cap)) {
        return resolutions;
    }
    // Entry 0 of a word list is its length: {3, 75, 150, 300} yields 75, 150 and 300.
    if (option->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
        const SANE_Word* list = option->constraint.word_list;
        for (SANE_Word i = 1; i <= list[0]; ++i) {
            resolutions.push_back(ToDots(option, list[i]));
        }
    } else if (option->constraint_type == SANE_CONSTRAINT_RANGE) {
        const SANE_Range* range = option->constraint.range;
        const int low = ToDots(option, range->min);
        const int high = ToDots(option, range->max);
        const int step = ToDots(option, range->quant);
        for (int dots : kPhotoResolutions) {
            // Range values count in steps from the minimum, not from zero. For 50 to 600 in steps
            // of 50, 75 is dropped (25 is no multiple of 50), 100, 150, 200, 300 and 600 stay, and
            // 1200 is too high. A step of 0 means that any value in the range will do.
            if (dots >= low && dots <= high && (step <= 0 || (dots - low) % step == 0)) {
                resolutions.push_back(dots);
            }
        }
    }
    // The current value joins the list even when it is not one of the usual ones, and it is the
    // only entry for an option with neither a list nor a range. Zero means that it could not be
    // read.
    const int current = GetResolution();
    if (current > 0) {
        resolutions.push_back(current);
    }
    // Sorting comes first because std::unique removes only neighbouring duplicates, such as a
    // current 300 that the list already held.
    std::sort(resolutions.begin(), resolutions.end());
    resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());
    return resolutions;
}

int ScanDevice::GetResolution() {
    SANE_Int number = 0;
    const SANE_Option_Descriptor* option = m_impl->Find(SANE_NAME_SCAN_RESOLUTION, number);
    // One value only: a device with separate x and y resolutions keeps its own.
    if (option == nullptr || !IsNumber(option) || option->size != static_cast<SANE_Int>(sizeof(SANE_Word))) {
        return 0;
    }
    SANE_Word word = 0;
    if (sane_control_option(m_impl->handle, number, SANE_ACTION_GET_VALUE, &word, nullptr) !=
        SANE_STATUS_GOOD) {
        return 0;
    }
    return ToDots(option, word);
}

// True means that the backend accepted the request. SANE lets a backend round a value to one it
// supports, so GetResolution tells what is really in force.
bool ScanDevice::SetResolution(int dotsPerInch) {
    SANE_Int number = 0;
    const SANE_Option_Descriptor* option = m_impl->Find(SANE_NAME_SCAN_RESOLUTION, number);
    if (option == nullptr || !IsNumber(option) || !SANE_OPTION_IS_SETTABLE(option->cap) ||
        option->size != static_cast<SANE_Int>(sizeof(SANE_Word))) {
        m_lastError = "sane_control_option: the device has no settable resolution";
        return false;
    }
    SANE_Word word = FromDots(option, dotsPerInch);
    const SANE_Status status =
        sane_control_option(m_impl->handle, number, SANE_ACTION_SET_VALUE, &word, nullptr);
    if (status != SANE_STATUS_GOOD) {
        m_lastError = Failure("sane_control_option", status);
        return false;
    }
    return true;
}

bool ScanDevice::Start() {
    if (!IsOpen()) {
        m_lastError = "sane_start: no device is open";
        return false;
    }
    // Reader threads are found by comparing the process's threads on both sides of sane_start: 10
    // and 12 before, 10, 12 and 15 after, gives 15. A thread that other code starts in between
    // would be counted too, and Cancel would then wait for it as well.
    const std::vector<pid_t> before = ListProcessThreads();
    const SANE_Status status = sane_start(m_impl->handle);
    m_impl->readers = NewThreads(before, ListProcessThreads());
    // A failed start still needs its cancel before the next one.
    m_impl->scanning = true;
    if (status != SANE_STATUS_GOOD) {
        m_lastError = Failure("sane_start", status);
        return false;
    }
    return true;
}

bool ScanDevice::GetParameters(ScanParameters& parameters) {
    if (!IsOpen()) {
        m_lastError = "sane_get_parameters: no device is open";
        return false;
    }
    // The caller's structure is written only after the query succeeds, so a failure leaves its old
    // contents.
    SANE_Parameters sane{};
    const SANE_Status status = sane_get_parameters(m_impl->handle, &sane);
    if (status != SANE_STATUS_GOOD) {
        m_lastError = Failure("sane_get_parameters", status);
        return false;
    }
    switch (sane.format) {
    case SANE_FRAME_GRAY:
        parameters.frame = ScanFrame::Gray;
        break;
    case SANE_FRAME_RGB:
        parameters.frame = ScanFrame::Rgb;
        break;
    case SANE_FRAME_RED:
        parameters.frame = ScanFrame::Red;
        break;
    case SANE_FRAME_GREEN:
        parameters.frame = ScanFrame::Green;
        break;
    case SANE_FRAME_BLUE:
        parameters.frame = ScanFrame::Blue;
        break;
    // An unusable format is still a successful query: the caller has to check for ScanFrame::Other
    // itself.
    default:
        parameters.frame = ScanFrame::Other;
        break;
    }
    parameters.lastFrame = sane.last_frame != SANE_FALSE;
    parameters.bytesPerLine = sane.bytes_per_line;
    parameters.pixelsPerLine = sane.pixels_per_line;
    parameters.lines = sane.lines;
    parameters.depth = sane.depth;
    return true;
}

ScanRead ScanDevice::Read(uint8_t* buffer, int maximum, int& length) {
    // Cleared before any test, so every result other than Data leaves a length of 0.
    length = 0;
    if (!IsOpen() || buffer == nullptr || maximum <= 0) {
        m_lastError = "sane_read: no device is open or no room to read into";
        return ScanRead::Failed;
    }
    // After a cancel the layer's answer to a read differs between backends; ours does not.
    if (!m_impl->scanning) {
        return ScanRead::Cancelled;
    }
    SANE_Int got = 0;
    const SANE_Status status = sane_read(m_impl->handle, buffer, maximum, &got);
    switch (status) {
    case SANE_STATUS_GOOD:
        // Held to the buffer's size, so a caller can trust the length as an index bound. Data may
        // come with a length of 0, which is not the end of the frame.
        length = std::clamp(static_cast<int>(got), 0, maximum);
        return ScanRead::Data;
    case SANE_STATUS_EOF:
        // The scan still counts as running after the end of a frame, so Cancel does its work
        // afterwards.
        return ScanRead::EndOfFrame;
    case SANE_STATUS_CANCELLED:
        return ScanRead::Cancelled;
    default:
        m_lastError = Failure("sane_read", status);
        return ScanRead::Failed;
    }
}

void ScanDevice::Cancel() {
    if (m_impl->handle == nullptr || !m_impl->scanning) {
        return;
    }
    // This has to come before sane_cancel, which may end the readers at whatever point they have
    // reached. The result is not used: after the limit, shared by all readers, the cancel goes
    // ahead.
    WaitUntilThreadsAreQuiet(m_impl->readers, kReaderQuietLimit);
    sane_cancel(m_impl->handle);
    // From here Read answers Cancelled without calling the layer, and another Cancel returns at
    // once.
    m_impl->scanning = false;
    // The system can give an ended thread's id to a new thread, so the ids are not kept beyond
    // their scan.
    m_impl->readers.clear();
}

} // namespace platform
