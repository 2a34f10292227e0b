// One open scanner or camera of the scanner access layer (ScanLibrary must be open): the two options a
// photo needs (the scan mode and the resolution), one scan started, its frame's parameters, its data read
// in chunks, and cancelling.
//
// A scan: Start, GetParameters, Read until EndOfFrame (or Cancelled / Failed), then Cancel, which the
// layer needs after every scan, finished or not, before the next Start or the Close. A frame whose
// lines are not known in advance (a hand scanner) reports -1 lines and is read until EndOfFrame.
// Read blocks until the device delivers something.
//
// Failures answer false (or Failed) and keep "Operation: reason" in GetLastError. Copies and moves are
// deleted: ScanLibrary::Close reaches every open device by its address.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The layer's frame formats; Other for any a photo cannot use (JPEG, infrared, text and the like).
enum class ScanFrame { Gray, Rgb, Red, Green, Blue, Other };

struct ScanParameters {
    ScanFrame frame = ScanFrame::Other;
    // False for the first frames of a three-pass scan (one frame per colour).
    bool lastFrame = true;
    int bytesPerLine = 0;
    int pixelsPerLine = 0;
    // -1: unknown until the frame ends.
    int lines = -1;
    // Bits per sample: 1, 8 or 16.
    int depth = 0;
};

enum class ScanRead { Data, EndOfFrame, Cancelled, Failed };

class ScanDevice {
  public:
    ScanDevice();
    // Cancels a running scan and closes the device.
    ~ScanDevice();
    ScanDevice(const ScanDevice&) = delete;
    ScanDevice& operator=(const ScanDevice&) = delete;

    // Opens the device of that name (an empty name: the layer's first device); a device open before is
    // closed first.
    bool Open(const std::string& name);
    bool IsOpen() const;
    void Close();

    // The values of the "mode" option ("Color", "Gray", "Lineart" ...), as the device lists them; empty
    // when it has no settable mode.
    std::vector<std::string> GetModes();
    // The current mode; empty when there is no mode option.
    std::string GetMode();
    bool SetMode(const std::string& mode);

    // Resolutions in dots per inch the user can choose: the device's own list, or for a range the
    // usual photo resolutions (75 to 1200) that lie in it, with the current value, ascending.
    std::vector<int> GetResolutions();
    // 0 when there is no resolution option.
    int GetResolution();
    bool SetResolution(int dotsPerInch);

    bool Start();
    bool GetParameters(ScanParameters& parameters);
    // Up to maximum bytes into buffer; length is what arrived (0 unless Data).
    ScanRead Read(uint8_t* buffer, int maximum, int& length);
    // Ends the running scan (a Read in progress or the next one answers Cancelled); nothing when none
    // runs.
    void Cancel();

    const std::string& GetLastError() const { return m_lastError; }

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_lastError;
};

} // namespace platform
