// The desktop launcher with a recording program in place of xdg-open and of the calculators: what it
// refuses before anything starts, and that an accepted address or file reaches the program as one
// argument, literally, whatever characters it holds; and that children not waited for are reaped by
// one thread.
#include "platform/shell/DesktopLauncher.h"

#include "platform/shell/ChildReaper.h"
#include "tests/support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

using platform::DesktopLauncher;

// A program that writes its argument count and arguments, one a line, to the file out.
std::string WriteRecorder(const juxTestFolder& folder, const std::string& name, const std::string& out) {
    const std::string path = folder.Write(name, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + out + "'\n");
    chmod(path.c_str(), 0755);
    return path;
}

class DesktopLauncherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_out = m_folder.File("args.txt");
        m_launcher.SetOpenProgram(WriteRecorder(m_folder, "opener", m_out));
        m_launcher.SetWaitForChildren(true);
    }
    std::string Recorded() const { return juxTestFolder::ReadAll(m_out); }

    juxTestFolder m_folder;
    std::string m_out;
    DesktopLauncher m_launcher;
};

TEST_F(DesktopLauncherTest, RefusedTargetsStartNothing) {
    const std::vector<std::string> refused = {
        "",
        "-h",
        "--help",
        "ftp://example.com/file",
        "javascript:alert(1)",
        "file:///etc/passwd",
        "http://",
        "https:///path",
        "http:example.com",
        "https://example.com/a b",
        "https://example.com/\nsecond",
        m_folder.File("missing.pdf"),
        "relative-missing.txt",
    };
    for (const std::string& target : refused) {
        EXPECT_FALSE(m_launcher.Open(target)) << target;
        EXPECT_EQ(m_launcher.GetLastError().rfind("Open: ", 0), 0u) << m_launcher.GetLastError();
    }
    EXPECT_EQ(Recorded(), "") << "the program never ran";
}

TEST_F(DesktopLauncherTest, AnAddressReachesTheProgramLiterallyAsOneArgument) {
    const std::string address = "https://example.com/pay?a=1&b=$(touch${IFS}x);echo`id`|cat'\"";
    ASSERT_TRUE(m_launcher.Open(address)) << m_launcher.GetLastError();
    EXPECT_EQ(m_launcher.GetLastExitStatus(), 0);
    EXPECT_EQ(Recorded(), "1\n" + address + "\n");
    ASSERT_TRUE(m_launcher.Open("HTTP://example.com"));
    EXPECT_EQ(Recorded(), "1\nHTTP://example.com\n");
}

TEST_F(DesktopLauncherTest, AnExistingFileIsHandedOnAsAnAbsolutePath) {
    const std::string file = m_folder.Write("-report; rm.txt", "x");
    ASSERT_TRUE(m_launcher.Open(file)) << m_launcher.GetLastError();
    EXPECT_EQ(Recorded(), "1\n" + file + "\n");
    ASSERT_TRUE(m_launcher.Open(m_folder.Path()));
    EXPECT_EQ(Recorded(), "1\n" + m_folder.Path() + "\n");
}

TEST_F(DesktopLauncherTest, TheCalculatorIsTheSetProgramOrTheFirstKnownOneOnPath) {
    const std::string calculatorOut = m_folder.File("calculator.txt");
    // Only galculator and xcalc are "installed"; galculator comes first.
    WriteRecorder(m_folder, "galculator", calculatorOut);
    WriteRecorder(m_folder, "xcalc", m_folder.File("xcalc.txt"));
    juxScopedEnv path("PATH", m_folder.Path());
    ASSERT_TRUE(m_launcher.RunCalculator()) << m_launcher.GetLastError();
    EXPECT_EQ(juxTestFolder::ReadAll(calculatorOut), "0\n");
    EXPECT_EQ(juxTestFolder::ReadAll(m_folder.File("xcalc.txt")), "");

    m_launcher.SetCalculatorProgram("xcalc");
    ASSERT_TRUE(m_launcher.RunCalculator());
    EXPECT_EQ(juxTestFolder::ReadAll(m_folder.File("xcalc.txt")), "0\n");

    m_launcher.SetCalculatorProgram("no-such-calculator");
    EXPECT_FALSE(m_launcher.RunCalculator());
    EXPECT_EQ(m_launcher.GetLastError(),
              "RunCalculator: the calculator program was not found: no-such-calculator");

    m_launcher.SetCalculatorProgram("");
    juxScopedEnv empty("PATH", m_folder.File("nothing-here"));
    EXPECT_FALSE(m_launcher.RunCalculator());
    EXPECT_EQ(m_launcher.GetLastError(), "RunCalculator: no calculator program is installed");
}

} // namespace

namespace {

size_t ThreadCount() {
    size_t count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks)) {
            count += entry->d_name[0] != '.' ? 1 : 0;
        }
        closedir(tasks);
    }
    return count;
}

TEST(DesktopLauncherReapingTest, ChildrenNotWaitedForAreReapedByOneThread) {
    juxTestFolder folder;
    const std::string release = folder.File("release");
    // Each child runs until the test lets it end, so all of them are alive at once.
    const std::string program =
        folder.Write("waiter", "#!/bin/sh\nwhile [ ! -e '" + release + "' ]; do sleep 0.05; done\n");
    chmod(program.c_str(), 0755);
    const std::string document = folder.Write("document.txt", "x");
    DesktopLauncher launcher;
    launcher.SetOpenProgram(program);
    const size_t threadsBefore = ThreadCount();
    constexpr size_t kChildren = 8;
    for (size_t i = 0; i < kChildren; ++i) {
        ASSERT_TRUE(launcher.Open(document)) << launcher.GetLastError();
    }
    EXPECT_LE(ThreadCount(), threadsBefore + 1) << "one reaper, not a thread per child";
    EXPECT_EQ(platform::ChildReaper::Get().GetPendingCount(), kChildren);

    folder.Write("release", "");
    // Waits for the children to end, however slow the machine; the limit only stops a broken reaper.
    for (int i = 0; i < 6000 && platform::ChildReaper::Get().GetPendingCount() != 0; ++i) {
        usleep(10000);
    }
    EXPECT_EQ(platform::ChildReaper::Get().GetPendingCount(), 0u);
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "no child is left to reap";
    EXPECT_EQ(errno, ECHILD);
}

} // namespace
