// The port layer on its own: the table of standard devices, the check of a mapped device (what passes
// and what is refused, a symbolic link followed), and a write that refuses anything but a character
// device without changing it.
#include "platform/port/PortDevice.h"

#include "tests/support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using platform::PortDevice;

// Checks the port layer through its static calls, using /dev/null as the one real device and a
// temporary folder for everything to be refused. Names match exactly, case included, and an empty
// result means no device. Port numbers count from 1 and device numbers from 0, so COM4 gives
// /dev/ttyS3.
TEST(PortDeviceTest, EachStoredPortHasItsStandardDeviceAndNoOtherTextHasOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"COM1", "/dev/ttyS0"},
        {"COM4", "/dev/ttyS3"},
        {"LPT1", "/dev/lp0"},
        {"LPT2", "/dev/lp1"},
        {"USB1", "/dev/usb/lp0"},
        {"USB2", "/dev/usb/lp1"},
        {"COM5", ""},
        {"com1", ""},
        {"PRN", ""},
        {"", ""},
        {"/dev/ttyS0", ""},
    };
    for (const auto& [port, device] : cases) {
        EXPECT_EQ(PortDevice::StandardDevice(port), device) << port;
    }
}

TEST(PortDeviceTest, AMappingMustResolveToACharacterDeviceUnderDev) {
    juxTestFolder folder;
    const std::string regular = folder.Write("file", "bytes");
    const std::string toNull = folder.File("to-null");
    // The link lies outside /dev and still passes, because the resolved target decides.
    std::filesystem::create_symlink("/dev/null", toNull);
    struct Case {
        std::string path;
        bool taken;
        std::string device;
    };
    const Case cases[] = {
        {"/dev/null", true, "/dev/null"},
        {toNull, true, "/dev/null"},
        {"/dev/../dev/null", true, "/dev/null"},
        {"/dev", false, ""},
        {regular, false, ""},
        {"dev/null", false, ""},
        {"", false, ""},
        {folder.File("missing"), false, ""},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so a device or reason left by an earlier row cannot satisfy the
        // checks.
        std::string device;
        std::string reason;
        EXPECT_EQ(PortDevice::CheckMappedDevice(c.path, device, reason), c.taken) << c.path;
        EXPECT_EQ(device, c.device) << c.path;
        // A reason is given exactly when the path is refused.
        EXPECT_EQ(reason.empty(), c.taken) << c.path << ": " << reason;
    }
    // Checking a missing path must not create it.
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));
}

TEST(PortDeviceTest, OnlyACharacterDeviceIsWritten) {
    juxTestFolder folder;
    const std::string regular = folder.Write("file", "bytes");
    const uint8_t bytes[] = {27, 112};
    // Shared by the calls below, so each refusal has to replace the text of the one before.
    std::string reason;
    EXPECT_TRUE(PortDevice::Write("/dev/null", bytes, sizeof(bytes), 100, reason)) << reason;
    EXPECT_FALSE(PortDevice::Write(regular, bytes, sizeof(bytes), 100, reason));
    EXPECT_EQ(reason, "not a character device");
    // The refused write neither truncated the file nor added to it.
    EXPECT_EQ(juxTestFolder::ReadAll(regular), "bytes");
    EXPECT_FALSE(PortDevice::Write(folder.File("missing"), bytes, sizeof(bytes), 100, reason));
    // Searching backwards from position 0 makes this a prefix test; the system's own error text
    // may follow.
    EXPECT_EQ(reason.rfind("open: ", 0), 0u) << reason;
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));
}

} // namespace
