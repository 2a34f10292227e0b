// The account file as stations have it: a file laid out by hand from the offset table reads into the
// expected fields and our writer makes the same bytes; short, long and damaged files; and a save that
// fails at any step leaves the stored file byte for byte as it was.
#include "output/mail/juxEmailSetupFile.h"

#include "EmailSetupFileImage.h"
#include "core/juxFieldCipher.h"
#include "core/juxFieldKey.h"
#include "support/juxFileFaults.h"
#include "support/juxScopedApplicationLog.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Checks loading and saving of the e-mail account record against whole files in a test folder.
// SetUp installs a fixed cipher key, which must be in place before a test builds the example file
// or loads a record with a password; TearDown removes it. Tests put bytes in place with Store,
// call LoadEmailSetup or SaveEmailSetup on Path, and then compare the fields, the raw bytes from
// Stored or the names from FolderNames. The test of slot lengths works on a record in memory
// alone.
class EmailSetupFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::array<uint8_t, juxFieldKey::Size> key{};
        for (size_t i = 0; i < key.size(); ++i) {
            key[i] = static_cast<uint8_t>(0xA0 + i);
        }
        juxFieldKey::Install(juxFieldKey(key));
    }
    void TearDown() override { juxFieldKey::Uninstall(); }

    juxString Path() const { return Utf8ToWide(m_folder.File("emailsetup.dat")); }
    void Store(const std::string& bytes) const { m_folder.Write("emailsetup.dat", bytes); }
    std::string Stored() const { return juxTestFolder::ReadAll(m_folder.File("emailsetup.dat")); }
    // Lists whatever is in the folder, so a leftover from a save shows up as a second name.
    // Directory order is unspecified, which does not matter while a single name is expected.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // The station's account as the example in the format description has it.
    static HandMadeFile ExampleFile() {
        HandMadeFile file;
        file.Sender(u"shop@example.com")
            .Host(u" smtp.example.com")
            .Port(u"587")
            .User(u"shop")
            .Password(EncryptToBase64(u"pa55 word"))
            .Flags(u'N', u'Y');
        return file;
    }

    juxTestFolder m_folder;
};

TEST_F(EmailSetupFileTest, AHandMadeFileReadsIntoItsFieldsAndOurWriterMakesTheSameBytes) {
    HandMadeFile file = ExampleFile();
    Store(file.Bytes());
    EmailSetupRecord record;
    ASSERT_EQ(LoadEmailSetup(Path(), record), 1);
    EXPECT_EQ(record.GetText(EmailSetupRecord::kSenderAddress), u"shop@example.com");
    EXPECT_EQ(record.GetText(EmailSetupRecord::kSmtpHost), u" smtp.example.com");
    EXPECT_EQ(record.GetText(EmailSetupRecord::kSmtpPort), u"587");
    EXPECT_EQ(record.GetText(EmailSetupRecord::kUserName), u"shop");
    EXPECT_EQ(record.GetText(EmailSetupRecord::kPassword), u"pa55 word") << "deciphered in place";
    EXPECT_EQ(record.GetText(EmailSetupRecord::kMailClientProfile), u"");
    EXPECT_FALSE(record.UsesMailClient());
    EXPECT_TRUE(record.UsesSsl());

    // The writer stores the password slot as it stands, so the caller enciphers the password
    // before SetText. A loaded record holds the deciphered text in that slot and is therefore not
    // in the form that belongs in the file.
    EmailSetupRecord written;
    ASSERT_TRUE(written.SetText(EmailSetupRecord::kSenderAddress, u"shop@example.com"));
    ASSERT_TRUE(written.SetText(EmailSetupRecord::kSmtpHost, u" smtp.example.com"));
    ASSERT_TRUE(written.SetText(EmailSetupRecord::kSmtpPort, u"587"));
    ASSERT_TRUE(written.SetText(EmailSetupRecord::kUserName, u"shop"));
    // Enciphering the same text twice under one key must give the same Base64, or the byte
    // comparison below would fail.
    ASSERT_TRUE(written.SetText(EmailSetupRecord::kPassword, Utf8ToWide(EncryptToBase64(u"pa55 word"))));
    written.SetUsesMailClient(false);
    written.SetUsesSsl(true);
    // With the file gone the save has to create it, so the bytes and the mode checked below come
    // from the writer and not from what Store left there.
    std::filesystem::remove(m_folder.File("emailsetup.dat"));
    ASSERT_TRUE(SaveEmailSetup(Path(), written));
    EXPECT_EQ(Stored(), file.Bytes());
    struct stat status {};
    ASSERT_EQ(::stat(m_folder.File("emailsetup.dat").c_str(), &status), 0);
    // The mask 07777 takes in the set-id and sticky bits besides the permissions, so read and
    // write for the owner must be the only bits set.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"emailsetup.dat"}) << "no new file left beside it";
}

TEST_F(EmailSetupFileTest, SizesFlagsAndDamagedSlotsRead) {
    // A host that fills its slot to the last byte, with no NUL; the port follows at once.
    const std::u16string fullHost(256, u'h');
    struct Case {
        const char* name;
        std::string bytes;
        int loaded;
        std::u16string host;
        std::u16string password;
        bool mailClient;
        bool ssl;
    };
    const std::string example = ExampleFile().Bytes();
    HandMadeFile noPassword;
    noPassword.Host(u"mail").Flags(u'Y', u'N');
    HandMadeFile damagedHost;
    // The host slot spans bytes 512 to 1023, and 256 characters fill it. A reader that ran on to
    // the next NUL would return the host with 25 at its end.
    damagedHost.Host(fullHost).Port(u"25");
    HandMadeFile lowerCaseFlags;
    lowerCaseFlags.Host(u"mail").Flags(u'y', u'y');
    HandMadeFile wideFlags;
    // The stored value is 0x0159: its low byte is that of Y and its high byte is 1. A reader that
    // looked at the low byte alone would take the flag as set.
    wideFlags.Host(u"mail").Flags(u'Y' + 0x100, u'Y' + 0x100);
    // One byte under the full 2764 is enough to refuse a file, while 2764 + 236 = 3000 bytes load
    // with the tail ignored. Where no flags were set the file holds NUL, which reads as false.
    const Case cases[] = {
        {"2763 bytes", example.substr(0, 2763), 0, u"", u"", false, false},
        {"empty file", "", 0, u"", u"", false, false},
        {"3000 bytes: the first 2764 read", example + std::string(236, 'x'), 1, u" smtp.example.com",
         u"pa55 word", false, true},
        {"an empty password stays empty", noPassword.Bytes(), 1, u"mail", u"", true, false},
        {"a slot without a NUL ends at the slot", damagedHost.Bytes(), 1, fullHost, u"", false, false},
        {"flags only as exactly Y", lowerCaseFlags.Bytes(), 1, u"mail", u"", false, false},
        {"a Y with a high byte is no Y", wideFlags.Bytes(), 1, u"mail", u"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.bytes);
        EmailSetupRecord record;
        ASSERT_EQ(LoadEmailSetup(Path(), record), c.loaded);
        // After a refused load nothing is expected of the record's fields, so they are not
        // compared.
        if (c.loaded == 0) {
            continue;
        }
        EXPECT_EQ(record.GetText(EmailSetupRecord::kSmtpHost), juxString(c.host));
        EXPECT_EQ(record.GetText(EmailSetupRecord::kPassword), juxString(c.password));
        EXPECT_EQ(record.UsesMailClient(), c.mailClient);
        EXPECT_EQ(record.UsesSsl(), c.ssl);
    }
    std::filesystem::remove(m_folder.File("emailsetup.dat"));
    EmailSetupRecord record;
    // No file until the setup is first saved: nothing logged. A folder in its place is.
    juxTestFolder logFolder;
    // The log starts after the table has run, so it holds nothing about the damaged files, and its
    // separate folder keeps it away from the account file. The missing file comes before the
    // folder case because it needs the log still empty.
    juxScopedApplicationLog log(logFolder.File("application.log"));
    EXPECT_EQ(LoadEmailSetup(Path(), record), 0) << "no file";
    EXPECT_EQ(log.Read(), "");
    ASSERT_TRUE(std::filesystem::create_directory(m_folder.File("emailsetup.dat")));
    EXPECT_EQ(LoadEmailSetup(Path(), record), 0);
    EXPECT_NE(log.Read().find("emailsetup.dat: "), std::string::npos) << log.Read();
}

// Writing needs room for the closing NUL: the port slot of 100 characters takes at most 99 and the
// host slot of 256 at most 255. Reading is more lenient and accepts a full slot without a NUL.
TEST_F(EmailSetupFileTest, TextsLongerThanTheirSlotAreRefusedWhole) {
    EmailSetupRecord record;
    ASSERT_TRUE(record.SetText(EmailSetupRecord::kSmtpPort, u"2525"));
    EXPECT_TRUE(record.SetText(EmailSetupRecord::kSmtpPort, juxString(std::u16string(99, u'9'))));
    EXPECT_FALSE(record.SetText(EmailSetupRecord::kSmtpPort, juxString(std::u16string(100, u'1'))));
    // The refused text left the 99 nines in place: it was neither cut to fit nor partly written.
    EXPECT_EQ(record.GetText(EmailSetupRecord::kSmtpPort), juxString(std::u16string(99, u'9')));
    // A shorter text clears what a longer one left behind.
    ASSERT_TRUE(record.SetText(EmailSetupRecord::kSmtpPort, u"25"));
    // The text 25 takes bytes 1024 to 1027 and its NUL 1028 and 1029, so the check runs from 1030
    // to the slot's last byte, 1223. GetText stops at the NUL and would not show nines left behind
    // it.
    for (int i = 1024 + 6; i < 1224; ++i) {
        EXPECT_EQ(record.Bytes()[static_cast<size_t>(i)], 0) << i;
    }
    EXPECT_TRUE(record.SetText(EmailSetupRecord::kSmtpHost, juxString(std::u16string(255, u'h'))));
    EXPECT_FALSE(record.SetText(EmailSetupRecord::kSmtpHost, juxString(std::u16string(256, u'h'))));
}

TEST_F(EmailSetupFileTest, AFailedSaveLeavesTheStoredFileAsItWas) {
    const std::string before = ExampleFile().Bytes();
    EmailSetupRecord replacement;
    ASSERT_TRUE(replacement.SetText(EmailSetupRecord::kSmtpHost, u"other.example.com"));
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing and get the
        // fault object as their argument.
        void (*arm)(juxFileFaults&);
    };
    const Case cases[] = {
        {"the write stops halfway", [](juxFileFaults& f) { f.CutWrite(1); }},
        {"the first write fails", [](juxFileFaults& f) { f.FailWrite(1); }},
        {"the flush fails", [](juxFileFaults& f) { f.FailFlush(1); }},
        {"the rename fails", [](juxFileFaults& f) { f.FailRename(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The original bytes are stored again for each case, so one case cannot pass or fail on
        // what the one before it left.
        Store(before);
        ::chmod(m_folder.File("emailsetup.dat").c_str(), 0600);
        {
            // The fault object lives in this inner scope, so reading the file back and storing it
            // for the next case happen after it is gone.
            juxFileFaults faults;
            c.arm(faults);
            EXPECT_FALSE(SaveEmailSetup(Path(), replacement));
            // Shows that the armed fault was really met. A save that gave up earlier for another
            // reason would return false as well.
            EXPECT_TRUE(faults.Struck());
        }
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"emailsetup.dat"}) << "the new file is removed";
    }
    // Without a fault the same save replaces the file.
    EXPECT_TRUE(SaveEmailSetup(Path(), replacement));
    // Loading the new host back also shows that the replacement record can be saved, so the
    // failures above came from the faults and not from its content.
    EmailSetupRecord record;
    ASSERT_EQ(LoadEmailSetup(Path(), record), 1);
    EXPECT_EQ(record.GetText(EmailSetupRecord::kSmtpHost), u"other.example.com");
}

} // namespace
