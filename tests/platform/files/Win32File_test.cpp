/*
 * Exercises the file layer against real files: opening, locking, copying, moving, listing, text
 * conversion, station folders and the open dialog. Most tests share a fixture that gives them a
 * scratch folder and catches the layer's log lines, so they can check both the answer of a call
 * and whether it was logged. Locks are tried from a second object in the same process and from
 * forked children, because the two cases can behave differently. The log sink, the dialog provider
 * and the mount folders are static settings of the layer, so whoever sets one has to reset it
 * before the next test.
 */
#include "platform/files/Win32File.h"

#include "platform/files/TextBytes.h"
#include "support/juxFileFaults.h"
#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each byte follows from its offset, so a read at a wrong position shows up as wrong letters:
// offset 160 gives 160 % 26 = 4, an 'E'. The letters repeat every 26 bytes, so a shift by a
// multiple of 26 would go unnoticed.
std::string Pattern(size_t count) {
    std::string bytes(count, '\0');
    for (size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<char>('A' + i % 26);
    }
    return bytes;
}

// Runs body in a forked child and gives its exit code; the child never returns into the test runner.
int RunInChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and the stdio buffers copied from the parent, so the runner's
    // pending output isn't printed a second time.
    if (child == 0) {
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal gives -1, which matches neither 0 nor 1, the codes the tests use.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Holds what most tests here need: a scratch folder and the lines the layer logged during the
// test. GoogleTest builds a new object for each test, so neither carries over.
class Win32FileTest : public ::testing::Test {
  protected:
    // The sink is shared by all Win32File calls, static ones included, and it keeps a pointer to
    // this fixture. The line is copied into a string because a string_view doesn't own its
    // characters.
    void SetUp() override {
        Win32File::SetLogSink([this](std::string_view line) { m_log.emplace_back(line); });
    }
    // The sink must go before the fixture does, otherwise a later log line would be written into a
    // destroyed m_log.
    void TearDown() override { Win32File::SetLogSink({}); }

    juxTestFolder m_folder;
    // One element per logged line, in order; tests that count lines clear it between cases.
    std::vector<std::string> m_log;
};

// Every operation on an object without an open file answers false, or -1 for the size, and logs
// nothing. A second Close counts as such an operation.
TEST_F(Win32FileTest, OpenCloseStates) {
    Win32File file;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(file.GetSize(), -1);
    char byte = 'x';
    EXPECT_FALSE(file.Read(&byte, 1));
    // A failed read still clears the buffer, so the 'x' is gone and a caller never sees stale
    // bytes.
    EXPECT_EQ(byte, 0);
    EXPECT_FALSE(file.Write(&byte, 1));
    EXPECT_FALSE(file.Seek(0));
    EXPECT_FALSE(file.LockRange(0, 1));

    ASSERT_TRUE(file.Create(m_folder.File("a.dat"), true));
    EXPECT_TRUE(file.IsOpen());
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Close());
    EXPECT_TRUE(m_log.empty());
}

// Read answers true only when it delivers the full count. The bytes that were there are still
// handed over, and the rest of the buffer is zeroed.
TEST_F(Win32FileTest, ShortReadAtEndGivesFalseWithTrailingZeros) {
    const std::string path = m_folder.Write("data.bin", Pattern(200));
    Win32File file;
    ASSERT_TRUE(file.Open(path, false));
    EXPECT_EQ(file.GetSize(), 200);
    // From 160 only 40 of the 200 bytes remain, so a request for 100 gives 40 bytes of data and 60
    // zeros.
    ASSERT_TRUE(file.Seek(160));
    // The '#' filling proves that the zeros are written by Read and were not there before.
    std::string buffer(100, '#');
    EXPECT_FALSE(file.Read(buffer.data(), 100));
    EXPECT_EQ(buffer.substr(0, 40), Pattern(200).substr(160, 40));
    EXPECT_EQ(buffer.substr(40), std::string(60, '\0'));

    ASSERT_TRUE(file.Seek(10));
    std::string exact(20, '\0');
    EXPECT_TRUE(file.Read(exact.data(), 20));
    EXPECT_EQ(exact, Pattern(200).substr(10, 20));
    // The position moved on: the next read continues at 30.
    EXPECT_TRUE(file.Read(exact.data(), 5));
    EXPECT_EQ(exact.substr(0, 5), Pattern(200).substr(30, 5));
}

// Both positions lie above 4294967296, so an offset or size squeezed into 32 bits anywhere on the
// way would give a wrong number or place here.
TEST_F(Win32FileTest, WriteAtPositionsAndSizeBeyondFourGigabytes) {
    const std::string path = m_folder.File("big.bin");
    Win32File file;
    ASSERT_TRUE(file.Create(path, false));
    // Growing the file with truncate sets its size without writing the data, so no gigabytes pass
    // through the test.
    ASSERT_EQ(::truncate(path.c_str(), 5000000000LL), 0);
    int64_t end = 0;
    ASSERT_TRUE(file.SeekToEnd(end));
    EXPECT_EQ(end, 5000000000LL);
    ASSERT_TRUE(file.Seek(4500000000LL));
    ASSERT_TRUE(file.Write("tail", 4));
    char back[4] = {};
    ASSERT_TRUE(file.Seek(4500000000LL));
    ASSERT_TRUE(file.Read(back, 4));
    // The length is given because the four characters have no terminating zero.
    EXPECT_EQ(std::string(back, 4), "tail");
    EXPECT_FALSE(file.Seek(-1));
}

// The second argument of Create decides about an existing file: true refuses and leaves the
// content alone, false empties it.
TEST_F(Win32FileTest, CreateFailIfExistsLeavesFileAndLogsPath) {
    const std::string path = m_folder.Write("kept.txt", "keep me");
    Win32File file;
    EXPECT_FALSE(file.Create(path, true));
    EXPECT_EQ(juxTestFolder::ReadAll(path), "keep me");
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_EQ(m_log[0].rfind(path + ": ", 0), 0u) << m_log[0];
    // The line must go on after the path and ": ", so some text about the failure has to follow.
    EXPECT_GT(m_log[0].size(), path.size() + 2);

    ASSERT_TRUE(file.Create(path, false));
    EXPECT_EQ(file.GetSize(), 0);
    EXPECT_FALSE(file.Open(m_folder.File("missing"), false));
    EXPECT_EQ(m_log.size(), 2u);
    EXPECT_FALSE(file.Open(m_folder.Path(), false)) << "a folder is not a file";
}

// Where a missing file is the normal case, its open answers false and logs nothing; a file that is there
// but cannot be opened (a folder in its place fails for root too) is still logged, as every failure is
// without the option.
TEST_F(Win32FileTest, AnExpectedMissingFileIsNotLoggedButOtherFailuresAre) {
    const std::string folder = m_folder.File("in-place");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // Picks the call for a case, as the four ways of opening take different arguments.
    enum Opener { Shared, Exclusive, ReadOnly, ReadBytes };
    struct Case {
        const char* what;
        Opener opener;
        Win32File::MissingFile missing;
        std::string path;
        bool logged;
    };
    // Only one combination stays silent: the file is missing and that was expected. No case may
    // create its file, since names such as "none.dat" are used by several of them.
    const Case cases[] = {
        {"missing, expected", Shared, Win32File::MissingFile::Expected, m_folder.File("none.jrn"), false},
        {"missing, expected, exclusive", Exclusive, Win32File::MissingFile::Expected,
         m_folder.File("none.dat"), false},
        {"missing, expected, read-only", ReadOnly, Win32File::MissingFile::Expected,
         m_folder.File("none.sbz"), false},
        {"missing, expected, bytes read", ReadBytes, Win32File::MissingFile::Expected,
         m_folder.File("none.dat"), false},
        {"missing, a failure", Shared, Win32File::MissingFile::Failure, m_folder.File("none.jrn"), true},
        {"missing, a failure, exclusive", Exclusive, Win32File::MissingFile::Failure,
         m_folder.File("none.dat"), true},
        {"missing, a failure, read-only", ReadOnly, Win32File::MissingFile::Failure,
         m_folder.File("none.sbz"), true},
        {"missing, a failure, bytes read", ReadBytes, Win32File::MissingFile::Failure,
         m_folder.File("none.dat"), true},
        {"a folder, expected", Shared, Win32File::MissingFile::Expected, folder, true},
        {"a folder, expected, exclusive", Exclusive, Win32File::MissingFile::Expected, folder, true},
        {"a folder, expected, read-only", ReadOnly, Win32File::MissingFile::Expected, folder, true},
        {"a folder, expected, bytes read", ReadBytes, Win32File::MissingFile::Expected, folder, true},
    };
    for (const Case& c : cases) {
        // Without this the lines of earlier cases would be counted for the current one.
        m_log.clear();
        Win32File file;
        char buffer[4] = {};
        bool opened = false;
        switch (c.opener) {
        case Shared:
            opened = file.Open(c.path, false, c.missing);
            break;
        case Exclusive:
            opened = file.OpenExclusive(c.path, false, c.missing);
            break;
        case ReadOnly:
            opened = file.OpenReadOnly(c.path, c.missing);
            break;
        case ReadBytes:
            // ReadBytes is static and doesn't touch the local object, so the IsOpen check below
            // holds trivially for this opener.
            opened = Win32File::ReadBytes(c.path, buffer, sizeof buffer, c.missing);
            break;
        }
        EXPECT_FALSE(opened) << c.what;
        EXPECT_FALSE(file.IsOpen()) << c.what;
        // This has to be an assertion, because the check below reads the first element.
        ASSERT_EQ(m_log.size(), c.logged ? 1u : 0u) << c.what;
        if (c.logged) {
            EXPECT_EQ(m_log[0].rfind(c.path + ": ", 0), 0u) << c.what << ": " << m_log[0];
        }
    }
    // With createIfMissing the option changes nothing: the file is made.
    m_log.clear();
    Win32File made;
    EXPECT_TRUE(made.Open(m_folder.File("made.jrn"), true, Win32File::MissingFile::Expected));
    EXPECT_TRUE(m_log.empty());
}

// The lock has to belong to the open file and not to the process: classic POSIX record locks never
// conflict within one process, so with them all the refusals below would turn into successes.
TEST_F(Win32FileTest, ExclusiveOpenExcludesOtherOpenersInThisProcess) {
    const std::string path = m_folder.Write("db.jdb", "rows");
    Win32File exclusive;
    ASSERT_TRUE(exclusive.OpenExclusive(path, false));
    Win32File other;
    EXPECT_FALSE(other.Open(path, false));
    EXPECT_FALSE(other.OpenExclusive(path, false));
    EXPECT_FALSE(other.Create(path, false));
    EXPECT_FALSE(other.OpenReadOnly(path));
    // The plain read works during the exclusive open, so the exclusion binds openers that go
    // through the layer and not every reader of the file.
    EXPECT_EQ(juxTestFolder::ReadAll(path), "rows") << "a refused Create must not empty the file";
    exclusive.Close();
    EXPECT_TRUE(other.Open(path, false));
    Win32File second;
    EXPECT_TRUE(second.Open(path, false)) << "shared opens share";
    // Two shared openers are still there, and an exclusive open needs the file to itself.
    EXPECT_FALSE(exclusive.OpenExclusive(path, false));
}

// First the parent holds the file shared and a child wants it exclusively, then the child holds it
// exclusively and the parent tries. The inner block closes the shared object between the two
// parts.
TEST_F(Win32FileTest, ExclusiveOpenExcludesAnotherProcessBothWays) {
    const std::string path = m_folder.Write("db.jdb", "rows");
    {
        Win32File shared;
        ASSERT_TRUE(shared.Open(path, false));
        // The child reports 1 for a successful open, so 0 means it was refused while the parent's
        // object is open.
        EXPECT_EQ(RunInChild([&] {
                      Win32File file;
                      return file.OpenExclusive(path, false) ? 1 : 0;
                  }),
                  0);
    }
    EXPECT_EQ(RunInChild([&] {
                  Win32File file;
                  return file.OpenExclusive(path, false) ? 1 : 0;
              }),
              1)
        << "with the shared opener gone the exclusive open succeeds";

    // The child holds the file exclusively until the parent has tried.
    int ready[2];
    // One pipe carries the child's answer to the parent, the other the parent's permission to
    // finish. Together they fix the order without any sleeping.
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    // RunInChild can't be used here because it waits for the child to end, and this child must
    // stay alive while the parent tries.
    const pid_t child = ::fork();
    if (child == 0) {
        Win32File file;
        const char answer = file.OpenExclusive(path, false) ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        // Blocks until the parent writes its byte; until then the object stays open and keeps its
        // lock.
        char wait = 0;
        (void)!::read(done[0], &wait, 1);
        ::_exit(0);
    }
    char answer = 0;
    // Returns only once the child has tried its open, so the attempts below can't run too early.
    // Without the byte the test can't go on.
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    Win32File file;
    EXPECT_FALSE(file.Open(path, false));
    EXPECT_FALSE(file.OpenReadOnly(path));
    // Copy is refused too, although it would only read the locked file.
    EXPECT_FALSE(Win32File::Copy(path, m_folder.File("copy"), false));
    (void)!::write(done[1], "x", 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child has been waited for, and the system drops a process's file locks when it ends, so
    // the same object can now open the file.
    EXPECT_TRUE(file.Open(path, false));
    for (const int fd : {ready[0], ready[1], done[0], done[1]}) {
        ::close(fd);
    }
}

// The arguments of LockRange are start and length. Locks belong to one open object, so two objects
// in the same process exclude each other just as two processes do.
TEST_F(Win32FileTest, RangeLockExcludesOtherObjectAndSurvivesUnrelatedClose) {
    const std::string path = m_folder.Write("records.jdb", Pattern(1000));
    Win32File holder;
    Win32File other;
    ASSERT_TRUE(holder.Open(path, false));
    ASSERT_TRUE(other.Open(path, false));
    // Covers bytes 100 to 109: a range from 105 overlaps it, while one from 110 begins right
    // behind it.
    ASSERT_TRUE(holder.LockRange(100, 10));
    EXPECT_FALSE(other.LockRange(105, 10));
    EXPECT_TRUE(other.LockRange(110, 10)) << "adjacent ranges do not overlap";

    // The classic trap of process-wide locks: closing any descriptor of the file would drop them.
    const int unrelated = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(unrelated, 0);
    ::close(unrelated);
    {
        Win32File third;
        ASSERT_TRUE(third.Open(path, false));
    }
    EXPECT_FALSE(other.LockRange(100, 1));
    // The child gives 0 only when the file opens and the range is refused, so a failed open can't
    // pass for a working lock.
    EXPECT_EQ(RunInChild([&] {
                  Win32File file;
                  return file.Open(path, false) && !file.LockRange(100, 10) ? 0 : 1;
              }),
              0);

    EXPECT_TRUE(holder.UnlockRange(100, 10));
    EXPECT_TRUE(other.LockRange(100, 10));
    // By now this object holds 100 to 109 and 110 to 119, and no unlock is called for either
    // before the close.
    other.Close();
    EXPECT_TRUE(holder.LockRange(100, 10)) << "closing a file releases its locks";

    // Refused ranges: an empty one, one with a negative start, and one that covers two bytes
    // before ShareLockOffset and two from it on, so it reaches the layer's own lock position.
    EXPECT_FALSE(holder.LockRange(0, 0));
    EXPECT_FALSE(holder.LockRange(-1, 5));
    EXPECT_FALSE(holder.LockRange(Win32File::ShareLockOffset - 2, 4));
}

// The last argument of Copy is true to refuse an existing target and false to replace it.
TEST_F(Win32FileTest, CopyKeepsBytesAndRefusesItself) {
    std::string bytes = Pattern(300000);
    // A zero byte early on would cut the copy short if the content were handled as a C string.
    bytes[7] = '\0';
    const std::string source = m_folder.Write("source.bin", bytes);
    ::chmod(source.c_str(), 0640);
    const std::string target = m_folder.File("target.bin");
    ASSERT_TRUE(Win32File::Copy(source, target, true));
    EXPECT_EQ(juxTestFolder::ReadAll(target), bytes);
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    // The mask drops the file type bits, leaving the permissions, which must follow the source.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_FALSE(Win32File::Copy(source, target, true));
    m_folder.Write("target.bin", "old");
    EXPECT_TRUE(Win32File::Copy(source, target, false));
    EXPECT_EQ(juxTestFolder::ReadAll(target), bytes);
    // Refused even though replacing is allowed: emptying the target first would destroy the
    // source, which is the same file.
    EXPECT_FALSE(Win32File::Copy(source, source, false));
    EXPECT_EQ(juxTestFolder::ReadAll(source), bytes);
    EXPECT_FALSE(Win32File::Copy(m_folder.File("missing"), target, false));
    EXPECT_TRUE(m_log.empty()) << "copies do not log";
}

// As with Copy, true protects an existing target. A refused move must leave both files as they
// were.
TEST_F(Win32FileTest, MoveRefusesOrReplacesExistingTarget) {
    const std::string source = m_folder.Write("new.dat", "new");
    const std::string target = m_folder.Write("old.dat", "old");
    EXPECT_FALSE(Win32File::Move(source, target, true));
    EXPECT_EQ(juxTestFolder::ReadAll(source), "new");
    EXPECT_EQ(juxTestFolder::ReadAll(target), "old");
    EXPECT_TRUE(Win32File::Move(source, target, false));
    EXPECT_EQ(juxTestFolder::ReadAll(target), "new");
    // A nonzero answer means the name is gone, so this was a move and not a copy.
    EXPECT_NE(::access(source.c_str(), F_OK), 0);
    EXPECT_TRUE(Win32File::Move(target, m_folder.File("renamed.dat"), true));
    EXPECT_EQ(juxTestFolder::ReadAll(m_folder.File("renamed.dat")), "new");
    EXPECT_FALSE(Win32File::Move(m_folder.File("missing"), target, false));
}

// A rename can't cross file systems, so Move has to copy the bytes and then delete the source.
// That path is only reached when the two folders lie on different devices.
TEST_F(Win32FileTest, MoveAcrossFileSystemsCopiesAndDeletes) {
    struct stat here {};
    struct stat shm {};
    // Different device numbers are what forces the copy; with equal ones a plain rename would do
    // and the test would prove nothing.
    if (::stat(m_folder.Path().c_str(), &here) != 0 || ::stat("/dev/shm", &shm) != 0 ||
        here.st_dev == shm.st_dev || ::access("/dev/shm", W_OK) != 0) {
        GTEST_SKIP() << "no second writable file system (/dev/shm) next to the test folder";
    }
    const std::string source = m_folder.Write("cross.dat", Pattern(70000));
    // The process id keeps test runs at the same time apart. The file lies outside the scratch
    // folder, so the test removes it itself at the end.
    const std::string target = "/dev/shm/juxtest-move-" + std::to_string(::getpid());
    ASSERT_TRUE(Win32File::Move(source, target, true));
    EXPECT_EQ(juxTestFolder::ReadAll(target), Pattern(70000));
    EXPECT_NE(::access(source.c_str(), F_OK), 0);
    m_folder.Write("cross.dat", "again");
    EXPECT_FALSE(Win32File::Move(source, target, true));
    // The target exists from the first move, so the second is refused and must not reach the
    // deletion of the source.
    EXPECT_EQ(juxTestFolder::ReadAll(source), "again");
    ::unlink(target.c_str());
}

// Backslash and slash both separate folders. The extension is what follows the last dot of the
// file name alone, so the dot in "/old.data/readme" doesn't count.
TEST(Win32FilePathTest, FileNameExtensionAndSplit) {
    struct Case {
        const char* path;
        const char* fileName;
        const char* extension;
    };
    const Case cases[] = {
        {"D:\\data\\x.jdb", "x.jdb", "jdb"},
        {"D:\\data\\", "", ""},
        {"report", "report", ""},
        {"report.final.xls", "report.final.xls", "xls"},
        {"archive.tar.gz", "archive.tar.gz", "gz"},
        {"name.", "name.", ""},
        {"/old.data/readme", "readme", ""},
        {"C:\\old.data\\readme", "readme", ""},
        {"/srv/station/", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Win32File::GetFileName(c.path), c.fileName) << c.path;
        EXPECT_EQ(Win32File::GetExtension(c.path), c.extension) << c.path;
    }
    // Filled beforehand to show that SplitPath clears the drive for a path that has none.
    std::string drive = "x";
    std::string folder;
    std::string name;
    std::string extension;
    EXPECT_TRUE(Win32File::SplitPath("/srv/juxGas/report.final.xls", drive, folder, name, extension));
    EXPECT_EQ(drive, "");
    EXPECT_EQ(folder, "/srv/juxGas/");
    EXPECT_EQ(name, "report.final");
    // Here the extension keeps its dot, unlike the answer of GetExtension, so the name and the
    // extension can be joined again directly.
    EXPECT_EQ(extension, ".xls");
    Win32File::SplitPath("README", drive, folder, name, extension);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(name, "README");
    EXPECT_EQ(extension, "");
}

// CreateFolder makes the missing parents as well. A last part with a dot counts as a file name and
// is left out, unless a slash follows it; dots further up, as in ".local", change nothing.
TEST_F(Win32FileTest, CreateFolderUnderDottedRoot) {
    const std::string root = m_folder.File(".local/share");
    EXPECT_TRUE(Win32File::CreateFolder(root + "/juxGas/images"));
    struct stat status {};
    EXPECT_EQ(::stat((root + "/juxGas/images").c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));

    EXPECT_TRUE(Win32File::CreateFolder(m_folder.File("a/b/report.txt")));
    EXPECT_EQ(::stat(m_folder.File("a/b").c_str(), &status), 0);
    EXPECT_NE(::stat(m_folder.File("a/b/report.txt").c_str(), &status), 0) << "the file name is not a folder";
    // The closing slash marks "d.e" as a folder; without it only "c" would be made.
    EXPECT_TRUE(Win32File::CreateFolder(m_folder.File("c/d.e/")));
    EXPECT_EQ(::stat(m_folder.File("c/d.e").c_str(), &status), 0);
    EXPECT_TRUE(Win32File::CreateFolder(m_folder.File("c/d.e"))) << "existing folders are fine";

    const std::string file = m_folder.Write("plain", "x");
    // A regular file stands where a parent folder would be needed.
    EXPECT_FALSE(Win32File::CreateFolder(file + "/sub")) << "a folder that cannot exist answers false";
}

// ListFolder replaces the content of the vector and gives the entries in name order, files and
// folders mixed.
TEST_F(Win32FileTest, ListFolderMatchesPatternsAndFillsEntries) {
    const std::string folder = m_folder.File("old.data");
    // The slash is needed because "old.data" has a dot and would otherwise be taken for a file
    // name.
    ASSERT_TRUE(Win32File::CreateFolder(folder + "/"));
    Win32File::CreateFolder(folder + "/sub/");
    const std::string content = "GIF89a";
    std::string path = folder + "/b.GIF";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
    std::fclose(std::fopen((folder + "/a.gif").c_str(), "wb"));
    std::fclose(std::fopen((folder + "/notes").c_str(), "wb"));

    std::vector<Win32File::FileEntry> entries;
    // The pattern "*.*" takes everything, as on Windows: "notes" and "sub" have no dot and are
    // still listed.
    ASSERT_TRUE(Win32File::ListFolder(entries, folder, "*.*"));
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        names.push_back(entry.GetName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a.gif", "b.GIF", "notes", "sub"}));
    // Despite its name, GetFolder gives the full path of the entry, here that of a file.
    EXPECT_EQ(entries[1].GetFolder(), folder + "/b.GIF");
    EXPECT_EQ(entries[1].GetSize(), content.size());
    EXPECT_EQ(entries[1].IsFolder(), 0);
    EXPECT_EQ(entries[3].IsFolder(), 1);
    // Only the widths are checked, 24 characters and 17 digits, since the times themselves depend
    // on when the test runs.
    EXPECT_EQ(entries[1].GetModifiedText().size(), 24u);
    EXPECT_EQ(std::to_string(entries[1].GetModifiedKey()).size(), 17u);

    // A bare extension works like the starred pattern, and case is ignored, so "b.GIF" matches
    // too. The slash after the folder must not be doubled in the entry's path.
    for (const char* pattern : {"gif", "*.gif"}) {
        ASSERT_TRUE(Win32File::ListFolder(entries, folder + "/", pattern)) << pattern;
        ASSERT_EQ(entries.size(), 2u) << pattern;
        EXPECT_EQ(entries[0].GetFolder(), folder + "/a.gif");
    }
    // No match answers false, while the empty folder below answers true with an empty pattern.
    // Callers therefore can't read false as a missing folder.
    EXPECT_FALSE(Win32File::ListFolder(entries, folder, "*.xls"));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(Win32File::ListFolder(entries, m_folder.File("missing"), ""));
    EXPECT_TRUE(Win32File::ListFolder(entries, folder + "/sub", "")) << "an empty folder still lists";
    EXPECT_TRUE(entries.empty());
}

// Text files hold "\r\n" on disk and "\n" in memory, and the layer converts on reading and on
// writing.
TEST_F(Win32FileTest, SmallTextFiles) {
    const std::string path = m_folder.Write("three.txt", "one\r\ntwo\r\nthree\r\n");
    ::chmod(path.c_str(), 0444);
    std::string text = "stale";
    // Despite its name the call reads on past the first line, up to the limit. The 17 bytes on
    // disk become 14 characters because three "\r" are dropped.
    EXPECT_EQ(Win32File::ReadFirstLine(path, text, 255), 14);
    EXPECT_EQ(text, "one\ntwo\nthree\n");
    // The limit counts characters after the conversion: "one", the line end and "t" make 5.
    EXPECT_EQ(Win32File::ReadFirstLine(path, text, 5), 5);
    EXPECT_EQ(text, "one\nt");
    EXPECT_EQ(Win32File::ReadFirstLine(path, text, 0), 0);
    EXPECT_EQ(text, "");
    // A missing file gives 0 and clears the text, just like an empty one.
    EXPECT_EQ(Win32File::ReadFirstLine(m_folder.File("missing"), text, 10), 0);
    EXPECT_EQ(text, "");
    char bytes[3] = {};
    EXPECT_TRUE(Win32File::ReadBytes(path, bytes, 3)) << "a read-only file reads";

    // The literal is split because the '4' is a hex digit and would otherwise be read as part of
    // the escape before it.
    const std::string latin = m_folder.Write("skin.txt", "\xEF\xBB\xBF"
                                                         "4 caf\xE9 \xC3\xA9");
    // The result counts characters and not bytes: the text has 8, though its UTF-8 form takes 10
    // bytes. The byte order mark is dropped.
    EXPECT_EQ(Win32File::ReadFirstLine(latin, text, 500), 8);
    EXPECT_EQ(text, "4 caf\xC3\xA9 \xC3\xA9");

    const std::string written = m_folder.File("title.txt");
    // Only the bare "\n" gets a "\r"; the existing "\r\n" must not become "\r\r\n".
    EXPECT_TRUE(Win32File::WriteTextFile(written, "Station\nline two\r\n"));
    EXPECT_EQ(juxTestFolder::ReadAll(written), "Station\r\nline two\r\n");
    EXPECT_TRUE(Win32File::WriteTextFile(written, ""));
    EXPECT_EQ(juxTestFolder::ReadAll(written), "");
    // Writing doesn't create missing folders.
    EXPECT_FALSE(Win32File::WriteTextFile(m_folder.File("no/such/folder.txt"), "x"));

    const std::string raw = m_folder.File("raw.bin");
    EXPECT_TRUE(Win32File::WriteBytes(raw, "abc", 3));
    char back[4] = {};
    // The file has 3 bytes and 4 are asked for: the answer is false, yet the 3 bytes arrive and
    // the fourth is zero, as with Read.
    EXPECT_FALSE(Win32File::ReadBytes(raw, back, 4));
    EXPECT_EQ(std::string(back, 4), std::string("abc\0", 4));
}

// Valid UTF-8 passes unchanged, and a byte that isn't part of a valid sequence is taken as Latin-1
// and encoded anew. Decoding thus never fails or loses a byte, except for a byte order mark at the
// start.
TEST(TextBytesTest, DecodesLenientlyAndEncodesLineEnds) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xEF\xBB\xBFmark", "mark"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},             // overlong "/" is two Latin-1 bytes
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"}, // a surrogate is not UTF-8
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xE2\x82", "\xC3\xA2\xC2\x82"}, // cut sequence at the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeTextBytes(c.bytes), c.text);
    }
    EXPECT_EQ(EncodeTextLineEnds("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
    // The letters "a" and "é" take one unit each and the emoji takes a surrogate pair, which makes
    // 4.
    EXPECT_EQ(CountUtf16Units("a\xC3\xA9\xF0\x9F\x98\x80"), 4);
}

// Each block sets up one source of the station root: JUXGAS_ROOT first, then XDG_DATA_HOME, then a
// folder under HOME. The answer ends in exactly one slash, however many the variable had.
TEST_F(Win32FileTest, StationRootTemporaryFolderAndDrives) {
    {
        juxScopedEnv own("JUXGAS_ROOT", m_folder.Path() + "/station//");
        EXPECT_EQ(Win32File::GetProgramsDrive(), m_folder.Path() + "/station/");
        std::string temp;
        EXPECT_TRUE(Win32File::GetTempFolder(temp));
        EXPECT_EQ(temp.rfind(m_folder.Path() + "/station/temp/", 0), 0u) << temp;
        EXPECT_EQ(temp.back(), '/');
        struct stat status {};
        ASSERT_EQ(::stat(temp.c_str(), &status), 0);
        // The temporary folder exists once its path is handed out, and only the owner can enter
        // it.
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        EXPECT_EQ(Win32File::GetTempFolderPath(), temp) << "one folder per process";

        std::vector<Win32File::FileEntry> drives;
        EXPECT_TRUE(Win32File::GetDriveList(drives));
        ASSERT_FALSE(drives.empty());
        EXPECT_EQ(drives[0].GetFolder(), m_folder.Path() + "/station/");
        EXPECT_EQ(drives[0].IsFolder(), 1);
    }
    {
        juxScopedEnv own("JUXGAS_ROOT", std::nullopt);
        juxScopedEnv xdg("XDG_DATA_HOME", m_folder.Path() + "/xdg");
        EXPECT_EQ(Win32File::GetProgramsDrive(), m_folder.Path() + "/xdg/");
    }
    {
        juxScopedEnv own("JUXGAS_ROOT", std::nullopt);
        // A relative XDG_DATA_HOME is ignored, as the XDG rules ask, so the root comes from HOME.
        juxScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        juxScopedEnv home("HOME", m_folder.Path());
        EXPECT_EQ(Win32File::GetProgramsDrive(), m_folder.Path() + "/.local/share/");
    }
    {
        // A relative JUXGAS_ROOT, by contrast, is used and resolved against the current folder.
        juxScopedEnv own("JUXGAS_ROOT", "relative");
        std::string current;
        EXPECT_EQ(Win32File::GetProgramsDrive(), Win32File::GetCurrentFolder(current) + "/relative/");
    }
    EXPECT_EQ(Win32File::GetDriveRoot("relative/x"), "");
    EXPECT_EQ(Win32File::GetDriveRoot(m_folder.Path()).rfind('/', 0), 0u);
}

// The removable mounts come from settable parent folders: each parent's subfolders (not its files), in
// name order, after the station root; an empty list brings the default parents back.
TEST_F(Win32FileTest, DrivesAreTheStationRootThenTheFoldersOfEachMountParent) {
    const std::string media = m_folder.Path() + "/media";
    const std::string mnt = m_folder.Path() + "/mnt";
    for (const std::string& folder : {media + "/usb2/", media + "/USB1/", mnt + "/backup/"}) {
        ASSERT_TRUE(Win32File::CreateFolder(folder));
    }
    // A plain file among the mounts, which must not turn up as a drive.
    ASSERT_TRUE(Win32File::WriteBytes(media + "/notes.txt", "x", 1));
    juxScopedEnv own("JUXGAS_ROOT", m_folder.Path() + "/station");
    // The parents come without a slash, with one, and as a folder that doesn't exist; the first
    // two are treated alike and the last adds nothing.
    Win32File::SetRemovableMountFolders({media, mnt + "/", m_folder.Path() + "/missing"});
    std::vector<Win32File::FileEntry> drives;
    EXPECT_TRUE(Win32File::GetDriveList(drives));
    std::vector<std::string> names;
    for (const Win32File::FileEntry& drive : drives) {
        names.push_back(drive.GetName());
        // For a drive the name is the full path too, unlike in a folder listing, where it is only
        // the last part.
        EXPECT_EQ(drive.GetFolder(), drive.GetName());
        EXPECT_EQ(drive.IsFolder(), 1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{m_folder.Path() + "/station/", media + "/USB1/",
                                               media + "/usb2/", mnt + "/backup/"}));

    // The list is shared by the whole process, so this also undoes the setting for the tests that
    // follow.
    Win32File::SetRemovableMountFolders({});
    const std::vector<std::string> defaults = Win32File::GetRemovableMountFolders();
    ASSERT_FALSE(defaults.empty());
    EXPECT_EQ(defaults.back(), "/mnt/");
    EXPECT_EQ(defaults.front().rfind("/", 0), 0u);
}

// The layer shows no dialog itself: it hands the request to an installed function, which fills in
// a path and returns true, or returns false for cancelled.
TEST_F(Win32FileTest, OpenDialogGoesThroughTheProvider) {
    // Holds an old path to show that a cancelled dialog empties the list.
    std::vector<std::string> paths{"stale"};
    Win32File::OpenDialogRequest request;
    EXPECT_FALSE(Win32File::ShowOpenDialog(request, paths)) << "no provider answers cancelled";
    EXPECT_TRUE(paths.empty());

    Win32File::OpenDialogRequest seen;
    // The function refers to a local variable, so it must be replaced or removed before the test
    // ends.
    Win32File::SetOpenDialogProvider([&](const Win32File::OpenDialogRequest& asked, std::string& chosen) {
        seen = asked;
        chosen = "/srv/import/langfile.jlg";
        return true;
    });
    request.mustExist = true;
    request.defaultExtension = "jlg";
    EXPECT_TRUE(Win32File::ShowOpenDialog(request, paths));
    EXPECT_EQ(paths, std::vector<std::string>{"/srv/import/langfile.jlg"});
    // The test never set a title, so this is the default text of the request.
    EXPECT_EQ(seen.title, "Please select or enter a file name");
    EXPECT_TRUE(seen.mustExist);
    EXPECT_EQ(seen.defaultExtension, "jlg");
    Win32File::SetOpenDialogProvider([](const Win32File::OpenDialogRequest&, std::string&) { return false; });
    EXPECT_FALSE(Win32File::ShowOpenDialog(request, paths));
    EXPECT_TRUE(paths.empty());
    Win32File::SetOpenDialogProvider({});
}

// The operations table under the layer: what a test installs is what the layer calls, and the
// system's table comes back when it goes.
TEST_F(Win32FileTest, FaultsInjectedUnderTheLayerFailItsCalls) {
    const std::string path = m_folder.File("data.bin");
    Win32File file;
    ASSERT_TRUE(file.Create(path, false));
    {
        juxFileFaults faults;
        // Arms the next write to fail with the given error; the one after it goes through again.
        faults.FailWrite(1, ENOSPC);
        EXPECT_FALSE(file.Write("abcd", 4));
        // Has to be read straight after the failed call, before another call can change it.
        EXPECT_EQ(errno, ENOSPC);
        EXPECT_TRUE(file.Write("abcd", 4)) << "only the armed call fails";
        faults.CutWrite(1);
        EXPECT_FALSE(file.Write("efgh", 4));
        // The file held 4 bytes and 2 of the 4 in "efgh" got through, which makes 6.
        EXPECT_EQ(file.GetSize(), 6) << "half of the cut write reached the file";
        // Cuts off the two stray bytes and puts the position back to 4, so the last write
        // continues right after "abcd".
        EXPECT_TRUE(file.SetLength(4));
        EXPECT_TRUE(file.Seek(4));
        faults.FailFlush(1);
        EXPECT_FALSE(file.Flush());
        // Armed anew because the first failure used up the setting; this time the flush by path
        // has to meet it.
        faults.FailFlush(1);
        EXPECT_FALSE(Win32File::FlushFile(path));
        EXPECT_TRUE(file.Flush());
        faults.FailRename(1);
        EXPECT_FALSE(Win32File::Move(path, m_folder.File("moved.bin"), false));
        // The counters count calls into the table and not calls to the layer, so they show 4 for
        // the three calls of Write above.
        EXPECT_EQ(faults.Writes(), 4);
        EXPECT_EQ(faults.Renames(), 1);
    }
    // The injected table went with the block, so this write reaches the system again and completes
    // the content.
    EXPECT_TRUE(file.Write("efgh", 4));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(juxTestFolder::ReadAll(path), "abcdefgh");
    EXPECT_TRUE(Win32File::Move(path, m_folder.File("moved.bin"), false));
}

} // namespace
