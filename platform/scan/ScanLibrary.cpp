// The scanner access layer's start and end, the open devices and the device list, over SANE.
#include "platform/scan/ScanLibrary.h"

#include "platform/scan/OpenScanDevices.h"
#include "platform/scan/ScanDevice.h"

#include <sane/sane.h>

#include <algorithm>

#include <pthread.h>

namespace platform {

namespace {

struct LibraryState {
    bool open = false;
    std::vector<ScanDevice*> devices;
    std::string lastError;
};

LibraryState& State() {
    static LibraryState state;
    return state;
}

void* EndByUnwinding(void*) {
    pthread_exit(nullptr);
}

// A backend's reader thread ends by pthread_exit or by an asynchronous cancel. The first unwinding in a
// process loads the unwinder with dlopen, under the loader's lock; a reader cancelled in the middle of
// that load dies holding the lock, and the next dlclose (sane_exit's) waits for ever. One thread that
// ends by unwinding before any scan loads the unwinder for good.
void LoadTheUnwinderOnce() {
    static const bool loaded = [] {
        pthread_t thread;
        if (pthread_create(&thread, nullptr, EndByUnwinding, nullptr) != 0) {
            return false;
        }
        pthread_join(thread, nullptr);
        return true;
    }();
    static_cast<void>(loaded);
}

std::string Text(SANE_String_Const text) {
    return text != nullptr ? std::string(text) : std::string();
}

} // namespace

void RememberOpenDevice(ScanDevice* device) {
    State().devices.push_back(device);
}

void ForgetOpenDevice(ScanDevice* device) {
    std::vector<ScanDevice*>& devices = State().devices;
    devices.erase(std::remove(devices.begin(), devices.end(), device), devices.end());
}

bool ScanLibrary::Open() {
    LibraryState& state = State();
    if (state.open) {
        return true;
    }
    LoadTheUnwinderOnce();
    SANE_Int version = 0;
    const SANE_Status status = sane_init(&version, nullptr);
    if (status != SANE_STATUS_GOOD) {
        state.lastError = std::string("sane_init: ") + sane_strstatus(status);
        return false;
    }
    state.open = true;
    return true;
}

void ScanLibrary::Close() {
    LibraryState& state = State();
    if (!state.open) {
        return;
    }
    // Each Close forgets its device, so the list shrinks as it is walked.
    while (!state.devices.empty()) {
        state.devices.back()->Close();
    }
    sane_exit();
    state.open = false;
}

bool ScanLibrary::IsOpen() {
    return State().open;
}

bool ScanLibrary::ListDevices(std::vector<ScanDeviceInfo>& devices) {
    devices.clear();
    LibraryState& state = State();
    if (!state.open) {
        state.lastError = "sane_get_devices: the scanner layer is not open";
        return false;
    }
    const SANE_Device** list = nullptr;
    const SANE_Status status = sane_get_devices(&list, SANE_FALSE);
    if (status != SANE_STATUS_GOOD) {
        state.lastError = std::string("sane_get_devices: ") + sane_strstatus(status);
        return false;
    }
    for (const SANE_Device** entry = list; entry != nullptr && *entry != nullptr; ++entry) {
        devices.push_back(ScanDeviceInfo{Text((*entry)->name), Text((*entry)->vendor), Text((*entry)->model),
                                         Text((*entry)->type)});
    }
    return true;
}

const std::string& ScanLibrary::GetLastError() {
    return State().lastError;
}

} // namespace platform
