// The settings file of a new installation, byte for byte, and the rewrite that the connection dialog and
// the export's switch share: kept lines, mode 0600, a file that is there never replaced by the defaults,
// and the refusals that leave the file as it was.
#include "shell/setup/juxSettingsFileWriter.h"

#include "shell/export/ExportConnectionSettings.h"
#include "support/juxFileFaults.h"
#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Covers two ways of writing the settings file, creating it from the defaults and changing one
// that may already be there, on real files in the test's own folder. The expected text of a new
// installation serves twice: whole, as the result of creating a missing file, and with one value
// filled in, as the result of changing a file that was missing. The fixture's helpers all start
// from one file name, so path, text and mode describe the same file. The last test reaches the
// defaults through the export's writer and reads them back by key, not by bytes.
constexpr const char* kNewInstallation = "[CONNECTIONTYPE]\r\n"
                                         "SqlDb=N\r\n"
                                         "SqlDialect=\r\n"
                                         "Multiuser=N\r\n"
                                         "RebuildDatabase=N\r\n"
                                         "[Connection]\r\n"
                                         "ConnectionString=\r\n"
                                         "ServerIPAddress=127.0.0.1\r\n"
                                         "ServerPort=\r\n"
                                         "UserName=\r\n"
                                         "Password=\r\n"
                                         "[IMAGES]\r\n"
                                         "ImageFolder=\r\n"
                                         "[SECURITY]\r\n"
                                         "InitialAdminPassword=admin\r\n"
                                         "[DatabaseExport]\r\n"
                                         "SqlServerInstance=(local)\r\n"
                                         "SqlServerPassword=\r\n"
                                         "[Programs]\r\n"
                                         "Calculator=\r\n";

class SettingsFileWriterTest : public ::testing::Test {
  protected:
    std::string File() const { return m_folder.File("juxGas.ini"); }
    juxString Path() const { return Utf8ToWide(File()); }
    std::string Text() const { return juxTestFolder::ReadAll(File()); }
    // The mask drops the file type and keeps the permission bits, so a regular file's 0100600
    // reads as 0600. A file that cannot be examined gives -1, which equals none of the expected
    // modes.
    int Mode() const {
        struct stat status {};
        return ::stat(File().c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
    }

    juxTestFolder m_folder;
};

TEST_F(SettingsFileWriterTest, ANewInstallationGetsEveryKeyAtItsDefaultOwnerOnly) {
    ASSERT_TRUE(juxWriteMissingSettingsFile(Path()));
    EXPECT_EQ(Text(), kNewInstallation);
    EXPECT_EQ(Mode(), 0600);
    // access returns 0 when the name exists; anything else shows that no ".new" file was left
    // beside the finished one.
    EXPECT_NE(::access((File() + ".new").c_str(), F_OK), 0);

    // A file that is there is kept as it is, whatever it holds.
    m_folder.Write("juxGas.ini", "[CONNECTIONTYPE]\r\nSqlDb=Y\r\n");
    ::chmod(File().c_str(), 0640);
    // True means that a file is in place, not that one was written. Mode 0640 differs from the
    // writer's own 0600, so a rewrite would show in the mode as well as in the text.
    EXPECT_TRUE(juxWriteMissingSettingsFile(Path()));
    EXPECT_EQ(Text(), "[CONNECTIONTYPE]\r\nSqlDb=Y\r\n");
    EXPECT_EQ(Mode(), 0640);

    // False is the answer when no file can be made: first because the parent folders are missing,
    // then because the path is empty.
    EXPECT_FALSE(juxWriteMissingSettingsFile(Utf8ToWide(m_folder.File("no/such/folder/juxGas.ini"))));
    EXPECT_FALSE(juxWriteMissingSettingsFile(juxString()));
}

TEST_F(SettingsFileWriterTest, AChangeKeepsEveryOtherLineOrLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        const char* before; // null: no file
        // The mode the file starts with, and also the mode it must still have when the change is
        // refused.
        int mode;
        bool failRename;
        bool changed;
        // Null when the expected text is not a literal but is built below from the new
        // installation's text.
        const char* after;
    };
    const Case cases[] = {
        {"a station's file", "[EMAIL]\r\nAllowPlainLogin=Y\r\n[Connection]\r\nPassword=x\r\n", 0644, false,
         true, "[EMAIL]\r\nAllowPlainLogin=Y\r\n[Connection]\r\nPassword=x\r\nServerPort=1\r\n"},
        {"no file: the new installation's, then the change", nullptr, 0, false, true, nullptr},
        {"made read-only by its owner", "[Connection]\r\nPassword=x\r\n", 0400, false, false,
         "[Connection]\r\nPassword=x\r\n"},
        {"the replacement fails", "[Connection]\r\nPassword=x\r\n", 0600, true, false,
         "[Connection]\r\nPassword=x\r\n"},
    };
    // Each round starts by removing the file, so a case without a starting text really has none.
    // Unlinking needs write permission on the folder, not on the file, so the 0400 file of one
    // case does not stay for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(File().c_str());
        if (c.before) {
            m_folder.Write("juxGas.ini", c.before);
            ::chmod(File().c_str(), static_cast<mode_t>(c.mode));
        }
        // Set up after the starting file is written and new in each round, so a failing rename is
        // requested only for the case that asks for it.
        juxFileFaults faults;
        if (c.failRename) {
            faults.FailRename(1);
        }
        const bool changed = juxChangeSettingsFile(
            Path(), [](juxIniFile& file) { file.SetValue(u"Connection", u"ServerPort", u"1"); });
        EXPECT_EQ(changed, c.changed);
        if (c.after) {
            EXPECT_EQ(Text(), c.after);
        } else {
            // The 11 characters of "ServerPort=" give way to "ServerPort=1"; the line end after
            // them stays, so one value is all that differs from the defaults.
            std::string expected = kNewInstallation;
            expected.replace(expected.find("ServerPort="), 11, "ServerPort=1");
            EXPECT_EQ(Text(), expected);
        }
        // A successful change ends at 0600 whatever came before, so 0644 is tightened; a refused
        // one leaves 0400 as 0400.
        EXPECT_EQ(Mode(), c.changed ? 0600 : c.mode);
        EXPECT_NE(::access((File() + ".new").c_str(), F_OK), 0);
    }
}

// The export's "create when missing" is the new installation's file, then its own keys.
TEST_F(SettingsFileWriterTest, TheExportSwitchOnAMissingFileWritesTheNewInstallationsKeysToo) {
    ExportedConnection connection;
    connection.kind = ExportKind::Sqlite;
    connection.databaseName = u"/srv/station.db";
    ASSERT_TRUE(ExportConnectionSettings::Write(Path(), connection));
    juxIniFile file;
    ASSERT_TRUE(file.Load(Path()));
    EXPECT_EQ(file.GetValue(u"CONNECTIONTYPE", u"SqlDb"), u"Y");
    EXPECT_EQ(file.GetValue(u"Connection", u"ConnectionString"), u"/srv/station.db");
    // The connection passed in sets neither this key nor the server address, so both values can
    // only come from the defaults. SqlDb, by contrast, has gone from N to Y.
    EXPECT_EQ(file.GetValue(u"SECURITY", u"InitialAdminPassword"), u"admin");
    EXPECT_EQ(file.GetValue(u"Connection", u"ServerIPAddress"), u"127.0.0.1");
    EXPECT_EQ(Mode(), 0600);
}

} // namespace
