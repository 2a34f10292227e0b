/*
 * Exercises the creation, loading and refusal of a key file, with a temporary folder of its own
 * for each test. The fixture hands the folder to juxFieldKey::LoadOrCreate, and reads or plants
 * the raw bytes of the file itself to compare them with what the key object holds. The last test
 * puts a loaded key into the process-wide slot and empties it again, so that no key stays
 * installed for later tests.
 */
#include "core/juxFieldKey.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

namespace {

class juxFieldKeyTest : public ::testing::Test {
  protected:
    juxString Folder() const { return Utf8ToWide(m_folder); }
    std::string KeyPath() const { return m_folder + "/juxFieldKey.dat"; }
    std::string ReadKeyFile() const {
        std::ifstream file(KeyPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    void WriteKeyFile(const std::string& content) const {
        std::ofstream(KeyPath(), std::ios::binary) << content;
    }

    juxTestFolder m_testFolder;
    // Must stay below m_testFolder: members are initialized in declaration order, and this text is
    // taken from that folder.
    const std::string m_folder = m_testFolder.Path();
};

TEST_F(juxFieldKeyTest, CreatesAPrivateKeyFileOnceAndLoadsItAfterwards) {
    juxFieldKey first;
    juxString error;
    ASSERT_TRUE(juxFieldKey::LoadOrCreate(Folder(), first, error)) << error.ToUtf8();

    struct stat state {};
    ASSERT_EQ(::stat(KeyPath().c_str(), &state), 0);
    // The mask drops the file type bits of st_mode; what is left allows the owner to read and
    // write and gives group and others nothing.
    EXPECT_EQ(state.st_mode & 0777, 0600u);
    const std::string stored = ReadKeyFile();
    ASSERT_EQ(stored.size(), juxFieldKey::Size);
    EXPECT_EQ(std::string(first.GetBytes().begin(), first.GetBytes().end()), stored);
    EXPECT_NE(first.GetBytes(), juxFieldKey().GetBytes()) << "a new key is random, not zero";

    // A key generated again would have other bytes, so equality shows that the second call read
    // the file.
    juxFieldKey second;
    ASSERT_TRUE(juxFieldKey::LoadOrCreate(Folder(), second, error));
    EXPECT_EQ(second.GetBytes(), first.GetBytes());
    // No temporary file is left behind.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()),
        1);
}

TEST_F(juxFieldKeyTest, LoadsAKeyFileCopiedFromAnotherWorkstation) {
    WriteKeyFile("0123456789abcdef");
    juxFieldKey key;
    juxString error;
    ASSERT_TRUE(juxFieldKey::LoadOrCreate(Folder(), key, error));
    EXPECT_EQ(std::string(key.GetBytes().begin(), key.GetBytes().end()), "0123456789abcdef");
}

TEST_F(juxFieldKeyTest, DamagedKeyFileIsReportedAndNeverReplaced) {
    // The lengths are 0, 5 and 17 bytes, against the 16 that load in the test above. An existing
    // but empty file counts as damaged, not as absent, so no new key is made for it.
    for (const std::string& content :
         {std::string(), std::string("short"), std::string("0123456789abcdefX")}) {
        WriteKeyFile(content);
        juxFieldKey key;
        juxString error;
        EXPECT_FALSE(juxFieldKey::LoadOrCreate(Folder(), key, error)) << content;
        EXPECT_TRUE(error.StartsWith(u"LoadOrCreate: The key file is damaged", 1)) << error.ToUtf8();
        EXPECT_EQ(ReadKeyFile(), content);
        EXPECT_EQ(key.GetBytes(), juxFieldKey().GetBytes());
    }
}

TEST_F(juxFieldKeyTest, MissingFolderOrUnusableKeyPathFails) {
    juxFieldKey key;
    juxString error;
    EXPECT_FALSE(juxFieldKey::LoadOrCreate(Utf8ToWide(m_folder + "/absent"), key, error));
    EXPECT_TRUE(error.StartsWith(u"LoadOrCreate: The key folder does not exist", 1)) << error.ToUtf8();
    EXPECT_FALSE(juxFieldKey::LoadOrCreate(juxString(), key, error));

    // A directory under the key file's name exists but has no bytes to read, which is reported
    // differently from an absent folder.
    std::filesystem::create_directory(KeyPath());
    EXPECT_FALSE(juxFieldKey::LoadOrCreate(Folder(), key, error));
    EXPECT_TRUE(error.StartsWith(u"LoadOrCreate: Cannot read the key file", 1)) << error.ToUtf8();
}

TEST_F(juxFieldKeyTest, InstallAndUninstall) {
    juxFieldKey key;
    juxString error;
    ASSERT_TRUE(juxFieldKey::LoadOrCreate(Folder(), key, error));
    juxFieldKey::Install(key);
    ASSERT_NE(juxFieldKey::GetInstalled(), nullptr);
    EXPECT_EQ(juxFieldKey::GetInstalled()->GetBytes(), key.GetBytes());
    juxFieldKey::Uninstall();
    EXPECT_EQ(juxFieldKey::GetInstalled(), nullptr);
}

} // namespace
