// The process-wide connection to the scanner access layer and the list of its devices. Open starts the
// layer (it reads its configuration then: SANE_CONFIG_DIR names the folder of dll.conf and of each
// backend's file, in place of /etc/sane.d); Close ends it, closing every ScanDevice still open first, as
// the layer invalidates their handles. Opening again after a Close starts it anew and reads the
// configuration again.
//
// Everything runs on the UI thread; nothing here is locked. Failures answer false and keep
// "Operation: reason" in GetLastError. What it deliberately does not do: no authorisation callback (a
// device that asks for a password is refused by its backend), no options (ScanDevice has those).
#pragma once

#include <string>
#include <vector>

namespace platform {

// One device as the layer names it: name is what ScanDevice::Open takes ("test:0"), the others are
// texts for a chooser ("Noname", "frontend-tester", "virtual device").
struct ScanDeviceInfo {
    std::string name;
    std::string vendor;
    std::string model;
    std::string type;
};

class ScanLibrary {
  public:
    // True when the layer is open, already or now.
    static bool Open();
    // Closes the open devices, then the layer; nothing when it is not open.
    static void Close();
    static bool IsOpen();
    // The devices local and on the network, in the layer's order; false when the layer is not open or
    // the list cannot be read.
    static bool ListDevices(std::vector<ScanDeviceInfo>& devices);
    static const std::string& GetLastError();
};

} // namespace platform
