/*
 * Runs juxFile, the application log and the station paths against real files in a temporary
 * folder. Results are checked through stat, raw bytes or a folder listing, not just through return
 * values. The log path is process-wide: the tests set it, cause some lines and set it back to
 * empty, which turns logging off before the file is read. The open dialog provider is shared in
 * the same way and is removed at the end of its test.
 */
#include "core/juxFile.h"

#include "core/juxGlobals.h"
#include "core/juxLog.h"
#include "platform/window/WindowLog.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

namespace {

class juxFileTest : public ::testing::Test {
  protected:
    juxString Path(const std::string& name) const { return Utf8ToWide(m_folder.File(name)); }

    juxTestFolder m_folder;
};

TEST_F(juxFileTest, ForwardsWithWideTextPaths) {
    const juxString path = Path("Café ünïcode.dat");
    juxFile file;
    EXPECT_FALSE(file.IsOpen());
    ASSERT_TRUE(file.Create(path, true));
    ASSERT_TRUE(file.Write("0123456789", 10));
    ASSERT_TRUE(file.Seek(4));
    char buffer[8] = {};
    // Only six bytes follow offset 4, so a request for eight fails, yet those six are delivered
    // and the last two bytes of the buffer are still zero.
    EXPECT_FALSE(file.Read(buffer, 8));
    EXPECT_EQ(std::string(buffer, 8), std::string("456789\0\0", 8));
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());

    EXPECT_EQ(juxFile::GetFileName(path), u"Café ünïcode.dat");
    EXPECT_EQ(juxFile::GetExtension(path), u"dat");
    EXPECT_TRUE(juxFile::WriteTextFile(path, u"première ligne\nzweite"));
    juxString text;
    // The result counts characters, not bytes: 14 + 1 + 6 = 21, while the è alone takes two bytes
    // in UTF-8. A lone line feed does not end the line here, so both parts come back.
    EXPECT_EQ(juxFile::ReadFirstLine(path, text, 500), 21);
    EXPECT_EQ(text, u"première ligne\nzweite");
    EXPECT_TRUE(juxFile::Copy(path, Path("copy.dat"), true));
    EXPECT_TRUE(juxFile::Move(Path("copy.dat"), Path("moved.dat"), true));
    // The target still exists from the steps above, so this move is refused and moved.dat stays
    // where it is for the delete that follows.
    EXPECT_FALSE(juxFile::Move(Path("moved.dat"), path, true));
    EXPECT_TRUE(juxFile::Delete(Path("moved.dat")));

    std::vector<juxFile::FileEntry> entries;
    ASSERT_TRUE(juxFile::ListFolder(Utf8ToWide(m_folder.Path()), entries));
    // A count of one also shows that the folder's own . and .. entries are left out.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(Utf8ToWide(entries[0].GetName()), u"Café ünïcode.dat");
}

TEST_F(juxFileTest, OpenFailuresGoToTheApplicationLogOnceItsPathIsSet) {
    const juxString missing = Path("missing.jdb");
    juxFile file;
    EXPECT_FALSE(file.Open(missing, false)) << "no log path: nothing is written";
    const juxString log = Path("juxApplicationLog.txt");
    juxSetApplicationLogPath(log);
    EXPECT_FALSE(file.Open(missing, false));
    EXPECT_FALSE(juxFile::ReadBytes(Path("also-missing"), nullptr, 0));
    juxSetApplicationLogPath(u"");
    EXPECT_FALSE(file.Open(missing, false));

    const std::string text = juxTestFolder::ReadAll(log.ToUtf8());
    const std::string first = text.substr(0, text.find("\r\n"));
    // A log line is a 14-character stamp, then ": " at offset 14, then the text from offset 16.
    // The length is asserted first because substr throws when its start lies beyond the end.
    ASSERT_GE(first.size(), 16u) << text;
    EXPECT_EQ(first.substr(14, 2), ": ");
    EXPECT_EQ(first.substr(16), m_folder.File("missing.jdb") + ": No such file or directory");
    // One line comes from the failed Open and one from the failed ReadBytes while the path was
    // set; the attempts before and after add nothing.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
}

TEST_F(juxFileTest, TheWindowLayersReportsGoToTheApplicationLogWhileItsPathIsSet) {
    const juxString log = Path("juxApplicationLog.txt");
    juxSetApplicationLogPath(log);
    platform::LogWindowLine("X error: BadWindow (invalid Window parameter); request X_SendEvent 25.0");
    juxSetApplicationLogPath(u"");
    platform::LogWindowLine("after the log closed");

    const std::string text = juxTestFolder::ReadAll(log.ToUtf8());
    ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_EQ(text.substr(14),
              ": X error: BadWindow (invalid Window parameter); request X_SendEvent 25.0\r\n");
}

TEST_F(juxFileTest, ApplicationLogLines) {
    const juxString log = Path("log.txt");
    juxLogLine(u"before the path is set");
    juxSetApplicationLogPath(log);
    EXPECT_EQ(juxGetApplicationLogPath(), log);
    juxLogLine(u"  disk full\r\n");
    // Text that is blank once trimmed writes no line at all, not even a stamp, so this call and
    // the next two leave no trace.
    juxLogLine(u"\r\n");
    juxLogLine(u"   ");
    juxLogLine(u"");
    juxLogLine(u"second é");
    juxSetApplicationLogPath(u"");
    juxLogLine(u"after");
    const std::string text = juxTestFolder::ReadAll(log.ToUtf8());
    // Each of the two lines has 16 characters before its text (stamp and separator). The é counts
    // as two bytes.
    ASSERT_EQ(text.size(), 2 * 16 + std::string("disk full\r\nsecond \xC3\xA9\r\n").size()) << text;
    EXPECT_EQ(text.substr(14, 13), ": disk full\r\n");
    // The first line takes 16 + 11 = 27 bytes, and 14 more skip the second stamp.
    EXPECT_EQ(text.substr(16 + 11 + 14), ": second \xC3\xA9\r\n");
}

TEST_F(juxFileTest, EveryBuiltPathLiesUnderTheStationRoot) {
    juxScopedEnv root("JUXGAS_ROOT", m_folder.Path() + "/.local/share");
    const juxString station = juxFile::GetProgramsDrive();
    EXPECT_EQ(station, Utf8ToWide(m_folder.Path() + "/.local/share/"));
    const juxString temp = juxFile::GetTempFolder();
    juxString viaOut;
    juxFile::GetTempFolderPath(viaOut);
    EXPECT_EQ(viaOut, temp);
    EXPECT_TRUE(temp.StartsWith(station + u"temp/", 1)) << temp.ToUtf8();
    struct stat status {};
    EXPECT_EQ(::stat(temp.ToUtf8().c_str(), &status), 0) << "the temporary folder exists after first use";
    const juxString index = g_dbIndexFilePath();
    EXPECT_EQ(index, temp + u"juxDbIndex.dat");
    std::vector<juxFile::FileEntry> drives;
    juxFile::GetDriveList(drives);
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(Utf8ToWide(drives[0].GetFolder()), station);
    for (const juxString& path : {station, temp, index}) {
        EXPECT_FALSE(path.Contains(u"\\", 1)) << path.ToUtf8();
    }
    EXPECT_TRUE(juxFile::CreateFolder(station + u"juxGas/images"));
    EXPECT_EQ(::stat((m_folder.Path() + "/.local/share/juxGas/images").c_str(), &status), 0);
}

TEST_F(juxFileTest, OpenDialogWithoutProviderIsCancelled) {
    // The old entry shows that a cancelled dialog empties the list instead of leaving earlier
    // paths in it.
    std::vector<juxString> paths{u"stale"};
    EXPECT_FALSE(juxFile::ShowOpenDialog(0, paths, true, u"", u"langfile.jlg", u"jlg", u""));
    EXPECT_TRUE(paths.empty());
    Win32File::SetOpenDialogProvider([](const Win32File::OpenDialogRequest& request, std::string& chosen) {
        chosen = request.initialFolder + request.initialName;
        return true;
    });
    EXPECT_TRUE(juxFile::ShowOpenDialog(0, paths, true, u"Name of the file to import:", u"langfile.jlg",
                                        u"jlg", u"/srv/é/"));
    EXPECT_EQ(paths, std::vector<juxString>{u"/srv/é/langfile.jlg"});
    // The provider is static and would otherwise answer dialogs in later tests.
    Win32File::SetOpenDialogProvider({});
}

} // namespace
