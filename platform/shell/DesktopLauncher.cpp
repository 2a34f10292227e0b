// The desktop hand-off: checking what may be opened, finding programs on PATH and starting them.
#include "platform/shell/DesktopLauncher.h"

#include "platform/shell/ChildReaper.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

extern char** environ;

namespace platform {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

struct FileActions {
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t actions;
};

} // namespace

const std::vector<std::string>& DesktopLauncher::DefaultCalculators() {
    static const std::vector<std::string> calculators = {"gnome-calculator", "galculator", "xcalc"};
    return calculators;
}

bool DesktopLauncher::Fail(const char* operation, const std::string& reason) {
    m_lastError = std::string(operation) + ": " + reason;
    return false;
}

bool DesktopLauncher::IsWebAddress(std::string_view target) {
    std::string_view rest;
    if (StartsWithNoCase(target, "http://")) {
        rest = target.substr(7);
    } else if (StartsWithNoCase(target, "https://")) {
        rest = target.substr(8);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') {
        return false;
    }
    for (const char c : target) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

std::string DesktopLauncher::FindOnPath(const std::string& program) {
    if (program.empty()) {
        return {};
    }
    if (program.find('/') != std::string::npos) {
        return IsExecutableFile(program) ? program : std::string();
    }
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const size_t colon = folders.find(':');
        std::string folder(folders.substr(0, colon));
        if (folder.empty()) {
            folder = ".";
        }
        const std::string candidate = folder + "/" + program;
        if (IsExecutableFile(candidate)) {
            return candidate;
        }
        if (colon == std::string_view::npos) {
            return {};
        }
        folders.remove_prefix(colon + 1);
    }
}

bool DesktopLauncher::Open(std::string_view target) {
    if (target.empty()) {
        return Fail("Open", "nothing to open");
    }
    if (target.find('\0') != std::string_view::npos) {
        return Fail("Open", "the name holds a NUL character");
    }
    std::string argument;
    if (IsWebAddress(target)) {
        argument = std::string(target);
    } else if (StartsWithNoCase(target, "http:") || StartsWithNoCase(target, "https:")) {
        return Fail("Open", "not a valid web address");
    } else {
        const std::string path(target);
        struct stat info {};
        if (stat(path.c_str(), &info) != 0) {
            return Fail("Open", "no such file: " + path);
        }
        if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
            return Fail("Open", "not a file or folder: " + path);
        }
        // An absolute path never starts with "-", so the opener cannot take it for an option.
        std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
        if (!resolved) {
            return Fail("Open", std::string(std::strerror(errno)) + ": " + path);
        }
        argument = resolved.get();
    }
    return Spawn({m_openProgram, argument}, "Open");
}

bool DesktopLauncher::RunCalculator() {
    std::string program;
    if (!m_calculatorProgram.empty()) {
        program = FindOnPath(m_calculatorProgram);
        if (program.empty()) {
            return Fail("RunCalculator", "the calculator program was not found: " + m_calculatorProgram);
        }
    } else {
        for (const std::string& candidate : DefaultCalculators()) {
            program = FindOnPath(candidate);
            if (!program.empty()) {
                break;
            }
        }
        if (program.empty()) {
            return Fail("RunCalculator", "no calculator program is installed");
        }
    }
    return Spawn({program}, "RunCalculator");
}

bool DesktopLauncher::Spawn(const std::vector<std::string>& args, const char* operation) {
    FileActions files;
    // The child keeps no terminal of ours: its input and output go nowhere.
    posix_spawn_file_actions_addopen(&files.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files.actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files.actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &files.actions, nullptr, argv.data(), environ);
    if (failed != 0) {
        return Fail(operation, args.front() + ": " + std::strerror(failed));
    }
    if (m_wait) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_lastExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
    }
    ChildReaper::Get().Add(pid);
    return true;
}

} // namespace platform
