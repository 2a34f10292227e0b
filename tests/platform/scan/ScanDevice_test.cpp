// The scanner layer over the "test" backend: the device list, the two options a photo needs, and the
// frames it delivers, read to their end.
#include "platform/scan/ScanDevice.h"

#include "platform/scan/ScanLibrary.h"
#include "tests/platform/scan/SaneTestBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using platform::ScanDevice;
using platform::ScanLibrary;

// The layer open for the length of a test.
struct OpenLayer {
    // A fatal assertion cannot be used in a constructor because it returns from the function, so a
    // failed open is only recorded here and the test runs on to its own checks.
    OpenLayer() { EXPECT_TRUE(ScanLibrary::Open()) << ScanLibrary::GetLastError(); }
    // This also runs after a test has closed the layer itself, so a second Close must do no harm.
    ~OpenLayer() { ScanLibrary::Close(); }
};

TEST(ScanLibraryTest, ListsTheConfiguredDevicesOnly) {
    struct Case {
        const char* name;
        SaneTestOptions options;
        std::vector<std::string> names;
    };
    SaneTestOptions none;
    none.backend = false;
    SaneTestOptions three;
    three.devices = 3;
    const std::vector<Case> cases = {
        {"no backend", none, {}},
        {"two devices", {}, {"test:0", "test:1"}},
        {"three devices", three, {"test:0", "test:1", "test:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The configuration must be written before the layer opens and reads it. Locals are
        // destroyed in reverse order, so the layer closes before the backend's scope empties
        // dll.conf, and each turn starts afresh.
        SaneTestBackend backend(c.options);
        OpenLayer layer;
        std::vector<platform::ScanDeviceInfo> devices;
        ASSERT_TRUE(ScanLibrary::ListDevices(devices)) << ScanLibrary::GetLastError();
        std::vector<std::string> names;
        for (const platform::ScanDeviceInfo& device : devices) {
            names.push_back(device.name);
            EXPECT_FALSE(device.vendor.empty());
            EXPECT_FALSE(device.model.empty());
        }
        // The comparison includes the order of the devices, not just their names.
        EXPECT_EQ(names, c.names);
    }
    // A closed layer is a failure, unlike the "no backend" case above, which succeeds with an
    // empty list.
    std::vector<platform::ScanDeviceInfo> devices;
    EXPECT_FALSE(ScanLibrary::ListDevices(devices)) << "the layer is closed";
}

TEST(ScanDeviceTest, OffersModesAndResolutionsAndKeepsWhatIsSet) {
    // The defaults of SaneTestOptions supply the values expected below: two devices, mode Gray and
    // 50 dpi.
    SaneTestBackend backend;
    OpenLayer layer;
    ScanDevice device;
    ASSERT_TRUE(device.Open("test:0")) << device.GetLastError();
    const std::vector<std::string> modes = device.GetModes();
    EXPECT_NE(std::find(modes.begin(), modes.end(), "Gray"), modes.end());
    EXPECT_NE(std::find(modes.begin(), modes.end(), "Color"), modes.end());
    EXPECT_EQ(device.GetMode(), "Gray");
    EXPECT_EQ(device.GetResolution(), 50);
    // The test backend's range is 1 to 1200 dpi: the photo resolutions in it, and the current value.
    EXPECT_EQ(device.GetResolutions(), (std::vector<int>{50, 75, 100, 150, 200, 300, 600, 1200}));
    ASSERT_TRUE(device.SetMode("Color")) << device.GetLastError();
    ASSERT_TRUE(device.SetResolution(75)) << device.GetLastError();
    // Both options are read back after both were set, which shows that setting the resolution did
    // not undo the mode.
    EXPECT_EQ(device.GetMode(), "Color");
    EXPECT_EQ(device.GetResolution(), 75);
    EXPECT_FALSE(device.SetMode("no such mode"));
    EXPECT_FALSE(device.GetLastError().empty());

    // A second object, as the first still holds its device open. Two devices are configured,
    // test:0 and test:1, so test:9 does not exist.
    ScanDevice missing;
    EXPECT_FALSE(missing.Open("test:9"));
    EXPECT_FALSE(missing.GetLastError().empty());
}

// Reads the started frame to its end; the bytes that came.
size_t ReadToEnd(ScanDevice& device, platform::ScanRead& last) {
    std::vector<uint8_t> buffer(4096);
    size_t total = 0;
    for (;;) {
        int length = 0;
        last = device.Read(buffer.data(), static_cast<int>(buffer.size()), length);
        // Anything but Data ends the loop, be it the end of the frame, a cancel or an error. The
        // total alone therefore does not prove a whole frame; the caller has to look at last.
        if (last != platform::ScanRead::Data) {
            return total;
        }
        total += static_cast<size_t>(length);
    }
}

TEST(ScanDeviceTest, DeliversEachFrameKindToItsEnd) {
    struct Case {
        const char* name;
        SaneTestOptions options;
        platform::ScanFrame frame;
        // False when more frames of the same picture follow, as after the red one of a three-pass
        // scan.
        bool lastFrame;
        int depth;
        // False for the hand scanner, whose height is not known in advance and is reported as a
        // negative number of lines.
        bool knownLines;
    };
    // Starts from the default options and applies one change, so each case names only what
    // differs. The parameter is auto because every lambda passed in has a type of its own.
    auto with = [](auto change) {
        SaneTestOptions options;
        change(options);
        return options;
    };
    const std::vector<Case> cases = {
        {"grey", {}, platform::ScanFrame::Gray, true, 8, true},
        {"colour", with([](SaneTestOptions& o) { o.mode = "Color"; }), platform::ScanFrame::Rgb, true, 8,
         true},
        {"16-bit grey", with([](SaneTestOptions& o) { o.depth = 16; }), platform::ScanFrame::Gray, true, 16,
         true},
        {"three-pass colour", with([](SaneTestOptions& o) {
             // Both settings are needed, because the default mode is Gray.
             o.mode = "Color";
             o.threePass = true;
         }),
         platform::ScanFrame::Red, false, 8, true},
        {"hand scanner", with([](SaneTestOptions& o) { o.handScanner = true; }), platform::ScanFrame::Gray,
         true, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaneTestBackend backend(c.options);
        OpenLayer layer;
        ScanDevice device;
        ASSERT_TRUE(device.Open("test:0")) << device.GetLastError();
        ASSERT_TRUE(device.Start()) << device.GetLastError();
        platform::ScanParameters parameters;
        // The parameters are asked for after Start, since SANE guarantees them to be exact only
        // once a scan has begun.
        ASSERT_TRUE(device.GetParameters(parameters)) << device.GetLastError();
        EXPECT_EQ(parameters.frame, c.frame);
        EXPECT_EQ(parameters.lastFrame, c.lastFrame);
        EXPECT_EQ(parameters.depth, c.depth);
        EXPECT_EQ(parameters.lines >= 0, c.knownLines) << parameters.lines;
        platform::ScanRead last = platform::ScanRead::Data;
        const size_t total = ReadToEnd(device, last);
        EXPECT_EQ(last, platform::ScanRead::EndOfFrame) << device.GetLastError();
        // Fatal on purpose: the next line divides by this value.
        ASSERT_GT(parameters.bytesPerLine, 0);
        // Only whole lines may arrive, which can be checked even where their number is unknown.
        EXPECT_EQ(total % static_cast<size_t>(parameters.bytesPerLine), 0u);
        if (c.knownLines) {
            // The bytes per line already cover channels and sample depth, so a 16-bit or colour
            // frame needs no further factor.
            EXPECT_EQ(total,
                      static_cast<size_t>(parameters.lines) * static_cast<size_t>(parameters.bytesPerLine));
        } else {
            EXPECT_GT(total, 0u);
        }
        // Needed even after the end of a frame: it finishes the scan, and in the three-pass case
        // it gives up the frames not yet read.
        device.Cancel();
    }
}

// A cancel right after the start, and one while the backend's reader is part-way through the frame:
// the backend ends its reader thread with an asynchronous cancel, so either must leave no lock behind
// that the closing of the layer then waits on for ever.
TEST(ScanDeviceTest, CancelEndsTheScanAndClosingTheLayerClosesTheDevice) {
    for (const bool readFirst : {false, true}) {
        SCOPED_TRACE(readFirst ? "after some data" : "right after the start");
        SaneTestBackend backend;
        OpenLayer layer;
        ScanDevice device;
        ASSERT_TRUE(device.Open("test:1"));
        ASSERT_TRUE(device.Start()) << device.GetLastError();
        // Small on purpose: a single read takes at most 64 bytes and so leaves the scan unfinished
        // when the cancel comes.
        uint8_t buffer[64];
        int length = 0;
        if (readFirst) {
            ASSERT_EQ(device.Read(buffer, sizeof buffer, length), platform::ScanRead::Data);
        }
        device.Cancel();
        // A value Read has to overwrite. Without it, the 0 expected below could be left over from
        // the initialisation when nothing was read first.
        length = 7;
        EXPECT_EQ(device.Read(buffer, sizeof buffer, length), platform::ScanRead::Cancelled);
        EXPECT_EQ(length, 0);
        // Closes the layer while the device is still open, so the device's destructor later runs
        // with its handle already gone.
        ScanLibrary::Close();
        EXPECT_FALSE(device.IsOpen()) << "the layer closed it before ending";
        // The device object cannot be opened again until the layer is, even though test:0 is
        // configured.
        EXPECT_FALSE(device.Open("test:0")) << "the layer is closed";
    }
}

} // namespace
