// Hands documents, web addresses and the calculator to the desktop: opening goes to xdg-open, the
// calculator is a program named by a setting or the first known calculator on PATH. Every program is
// started with posix_spawn and an argument vector, never through a shell, so nothing in a path or an
// address can become a command or an option.
//
// What may be opened: an http or https address (no blanks or control characters in it), or a file or
// folder that exists, which is handed on as an absolute path (so it can never read as an option). Any
// other text is refused before anything is started.
//
// Children are not waited for by default: the process's one reaper (ChildReaper) collects them all, so
// none is left as a zombie, the caller never blocks and no thread is started per launch. Tests ask to wait
// (SetWaitForChildren) to see what the child did.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DesktopLauncher {
  public:
    // The calculators looked for on PATH, in order, when no program is set.
    static const std::vector<std::string>& DefaultCalculators();

    DesktopLauncher() = default;

    // The program that opens documents and addresses; "xdg-open" unless set.
    void SetOpenProgram(std::string program) { m_openProgram = std::move(program); }
    const std::string& GetOpenProgram() const { return m_openProgram; }
    // The calculator program; empty (the default) looks for DefaultCalculators on PATH.
    void SetCalculatorProgram(std::string program) { m_calculatorProgram = std::move(program); }
    // Wait for each started program to end (its exit status becomes GetLastExitStatus).
    void SetWaitForChildren(bool wait) { m_wait = wait; }

    // Opens an address or an existing file or folder with the desktop's program for it. False, with
    // "Open: reason" as the last error, for a refused target or when the program cannot start.
    bool Open(std::string_view target);
    // Starts the calculator. False with "RunCalculator: reason" when none is set or found, or it cannot
    // start.
    bool RunCalculator();

    // The path of the program found on PATH (a name with a "/" is taken as a path); empty when there is
    // none executable.
    static std::string FindOnPath(const std::string& program);
    // True for an http or https address that Open accepts.
    static bool IsWebAddress(std::string_view target);

    const std::string& GetLastError() const { return m_lastError; }
    // The exit status of the last program waited for; -1 when it did not exit normally.
    int GetLastExitStatus() const { return m_lastExitStatus; }

  private:
    bool Spawn(const std::vector<std::string>& argv, const char* operation);
    bool Fail(const char* operation, const std::string& reason);

    std::string m_openProgram = "xdg-open";
    std::string m_calculatorProgram;
    bool m_wait = false;
    std::string m_lastError;
    int m_lastExitStatus = -1;
};

} // namespace platform
