// The settings file juxDrawer.dat over the record-file database and an SQLite file: the read rules of
// the record (the two flag rules, a zero record, a text filling its field, a short file, a read-only
// file) and a save whose write or rename fails, which keeps the old record whole.
#include "banking/cash/CashDrawerSettingsFile.h"

#include "platform/files/FileOperations.h"
#include "support/juxScopedApplicationLog.h"
#include "support/juxTestFolder.h"
#include "tests/banking/cash/CashDrawerFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace {

// Checks the drawer settings record from both sides: raw bytes are stored, loaded and compared as
// one line of text, and settings are encoded or saved and the resulting bytes examined. Single
// UTF-16 units of the 902-byte example are changed low byte first, so u'Y' becomes 0x59 0x00 and
// the length stays the same. The save test swaps in failing file operations for the length of one
// call and puts the former ones back before it looks at the folder.
std::string Unit(char16_t unit) {
    return std::string{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
}

// Works on its own copy, so calls can be nested for two changes and the fixture stays as it was.
std::string WithUnitAt(std::string bytes, size_t offset, char16_t unit) {
    bytes.replace(offset, 2, Unit(unit));
    return bytes;
}

// The eight values as one line.
std::string Values(const CASHDRAWERSETTINGS& s) {
    return std::to_string(s.connectedToReceiptPrinter) + "|" + s.port.ToUtf8() + "|" + s.portType.ToUtf8() +
           "|" + s.openingCodes.ToUtf8() + "|" + s.spareText.ToUtf8() + "|" +
           std::to_string(s.openOnInvoiceSave) + "|" + std::to_string(s.showOpenDrawerButton) + "|" +
           std::to_string(s.requireFullPayment);
}

using DrawerFileTest = CashDrawerTest;

TEST_P(DrawerFileTest, TheRecordReadsByItsRules) {
    const std::string fixture = Fixture();
    ASSERT_EQ(fixture.size(), 902u);
    std::string filled(902, '\0');
    // Bytes 202 to 801 are the whole codes field, 300 units with no NUL among them, so the reader
    // has to stop at the field's end by itself.
    for (size_t at = 202; at < 802; at += 2) {
        filled.replace(at, 2, Unit(u'7'));
    }
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
        std::string values;
    };
    // The flag at 0 reads 1 for an upper-case Y and 0 for y or zero; those at 862 and 866 read 1
    // for X, n or zero, and an N is needed for 0. That is why a record of zeros gives 0 for the
    // first flag and 1 for the last three. The zero put at offset 2 ends the port at once,
    // although the rest of its old text still follows.
    const Case cases[] = {
        {"the example", fixture, true, "0|COM1|Serial Port|27,112,0,25,250||1|1|0"},
        {"a lower-case y", WithUnitAt(WithUnitAt(fixture, 0, u'y'), 2, 0), true,
         "0||Serial Port|27,112,0,25,250||1|1|0"},
        {"an upper-case Y", WithUnitAt(fixture, 0, u'Y'), true, "1|COM1|Serial Port|27,112,0,25,250||1|1|0"},
        {"an X at 862", WithUnitAt(WithUnitAt(fixture, 862, u'X'), 866, u'n'), true,
         "0|COM1|Serial Port|27,112,0,25,250||1|1|1"},
        {"all zero", std::string(902, '\0'), true, "0|||||1|1|1"},
        {"codes filling the field", filled, true, "0|||" + std::string(300, '7') + "||1|1|1"},
        {"901 bytes", fixture.substr(0, 901), false, "9|p|t|c|r|9|9|9"},
        {"a longer file", fixture + "tail", true, "0|COM1|Serial Port|27,112,0,25,250||1|1|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreBytes(c.bytes);
        CASHDRAWERSETTINGS settings;
        // Marks that no case's record holds: a value the load leaves alone shows up, and the
        // refused 901-byte file must keep all eight.
        settings.connectedToReceiptPrinter = settings.openOnInvoiceSave = settings.showOpenDrawerButton =
            settings.requireFullPayment = 9;
        settings.port = u"p";
        settings.portType = u"t";
        settings.openingCodes = u"c";
        settings.spareText = u"r";
        EXPECT_EQ(LoadCashDrawerSettings(settings), c.read);
        EXPECT_EQ(Values(settings), c.values);
    }
    // No file reads nothing and logs nothing (a workstation without a drawer has none); a folder in its
    // place is logged; a read-only file reads.
    std::filesystem::remove(SettingsFile());
    CASHDRAWERSETTINGS settings;
    {
        juxTestFolder logFolder;
        juxScopedApplicationLog log(logFolder.File("application.log"));
        EXPECT_FALSE(LoadCashDrawerSettings(settings));
        EXPECT_EQ(log.Read(), "");
        ASSERT_TRUE(std::filesystem::create_directory(SettingsFile()));
        EXPECT_FALSE(LoadCashDrawerSettings(settings));
        EXPECT_NE(log.Read().find("juxDrawer.dat: "), std::string::npos) << log.Read();
        std::filesystem::remove(SettingsFile());
    }
    StoreBytes(fixture);
    // The default option replaces the whole mode, so only the owner's read bit is left and a load
    // that also asked for write access would fail for an ordinary user.
    std::filesystem::permissions(SettingsFile(), std::filesystem::perms::owner_read);
    EXPECT_TRUE(LoadCashDrawerSettings(settings));
    EXPECT_EQ(settings.openingCodes.ToUtf8(), "27,112,0,25,250");
}

TEST_P(DrawerFileTest, TheEncodedRecordCutsEachTextToItsField) {
    // 400 characters are more than the field's 300 units. The writer keeps one unit for the NUL,
    // although the reader also accepts a field filled to its end.
    CASHDRAWERSETTINGS settings = PortSettings(u"COM1", juxString(std::u16string(400, u'1').c_str()));
    settings.spareText = u"x";
    const CashDrawerRecordBytes bytes = EncodeCashDrawerRecord(settings);
    // 299 characters and the NUL that ends them.
    EXPECT_EQ(bytes[202 + 2 * 298], '1');
    EXPECT_EQ(bytes[202 + 2 * 299], 0);
    EXPECT_EQ(bytes[802], 'x');
    CASHDRAWERSETTINGS read;
    DecodeCashDrawerRecord(bytes, read);
    EXPECT_EQ(read.openingCodes.GetLength(), 299);
    EXPECT_EQ(Values(read).substr(0, 18), "0|COM1|Serial Port");
}

// A table of the file operations that fails one step of the replacement.
class FailingOperations : public FileOperations {
  public:
    bool failWrite = false;
    bool failRename = false;
    ssize_t Write(int fd, const void* buffer, size_t count, off_t offset) override {
        if (failWrite) {
            errno = ENOSPC;
            return -1;
        }
        return FileOperations::Write(fd, buffer, count, offset);
    }
    int Rename(const char* source, const char* target, bool noReplace) override {
        if (failRename) {
            errno = EIO;
            return -1;
        }
        return FileOperations::Rename(source, target, noReplace);
    }
};

TEST_P(DrawerFileTest, AFailedSaveKeepsTheOldRecordAndLeavesNoNewFile) {
    StoreBytes(Fixture());
    const auto folderEntries = [this] {
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(SettingsFile()).parent_path())) {
            names.push_back(entry.path().filename().string());
        }
        // The directory iterator gives names in no fixed order, so they are sorted before lists
        // are compared.
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = folderEntries();
    for (const bool rename : {false, true}) {
        SCOPED_TRACE(rename ? "rename" : "write");
        FailingOperations failing;
        failing.failWrite = !rename;
        failing.failRename = rename;
        // The table is process-wide and failing lives for one pass only, so the previous one goes
        // back right after the save.
        FileOperations* previous = FileOperations::Install(&failing);
        const int saved = WriteCashDrawerSettings(PortSettings(u"LPT2", u"1,2"));
        FileOperations::Install(previous);
        EXPECT_EQ(saved, 0);
        EXPECT_EQ(ReadFile(SettingsFile()), Fixture());
        // A new file left beside the record after the failed step would show here as an extra
        // name.
        EXPECT_EQ(folderEntries(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DrawerFileTest, JUX_EMPLOYEE_FILE_BACKENDS, CashBackendName);

} // namespace
