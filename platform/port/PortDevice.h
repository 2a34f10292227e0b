// The ports of the workstation that a cash drawer hangs on: the stored port names of the drawer settings
// ("COM1" ... "USB2") and the Linux devices they reach. This is the only place of the program that opens
// terminal and printer devices.
//
// A port name is never opened as a file: it reaches a device only through the table of standard devices
// or through a mapping the station's settings give, and a mapping must resolve, symbolic links
// followed, to a character device under /dev/. A device is opened without creating or emptying
// anything, without becoming the controlling terminal and without waiting for a carrier. A terminal
// keeps its speed, character size, parity and handshake; only output processing is switched off while
// the bytes go out, and its settings are put back before it closes. The write never blocks past its
// deadline: at the deadline the pending output is discarded, so closing cannot block either.
//
// It does not: set a speed or a handshake, read from the device, or keep a device open between calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

class PortDevice {
  public:
    // The standard device of a stored port name: "COM1" ... "COM4" are /dev/ttyS0 ... /dev/ttyS3,
    // "LPT1" and "LPT2" /dev/lp0 and /dev/lp1, "USB1" and "USB2" /dev/usb/lp0 and /dev/usb/lp1 (the
    // names as written, upper case). Empty for any other text, the empty one included.
    static std::string StandardDevice(const std::string& port);

    // A device given by a setting: true when path is absolute and, its symbolic links resolved, names a
    // character device under /dev/; device then holds the resolved path. False with reason otherwise;
    // nothing is opened or created.
    static bool CheckMappedDevice(const std::string& path, std::string& device, std::string& reason);

    // Opens device for writing and writes the count bytes as they are, within timeoutMs milliseconds
    // (from the call). True only when every byte was handed to the device in time; false with reason
    // ("open: ...", "not a character device", "write: ...", "the time of ... ms ran out") otherwise.
    // A terminal's settings are the same afterwards as before.
    static bool Write(const std::string& device, const uint8_t* bytes, size_t count, int timeoutMs,
                      std::string& reason);
};

} // namespace platform
