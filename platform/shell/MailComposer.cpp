// The mail program hand-off: the checks, the argument vector and the wait for xdg-email.
#include "platform/shell/MailComposer.h"

#include "platform/net/SmtpSender.h"
#include "platform/shell/DesktopLauncher.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

extern char** environ;

namespace platform {

MailComposer::Outcome MailComposer::Compose(const std::string& address, const std::string& subject,
                                            const std::string& body, const std::string& attachmentPath) {
    m_exitStatus = -1;
    m_lastError.clear();
    const std::string program = DesktopLauncher::FindOnPath(m_program);
    if (program.empty()) {
        m_lastError = "Compose: " + m_program + " was not found";
        return Outcome::ProgramMissing;
    }
    if (!IsPlainMailAddress(address)) {
        m_lastError = "Compose: the address is not accepted";
        return Outcome::AddressRefused;
    }
    std::vector<std::string> args = {program, "--utf8", "--subject", subject, "--body", body};
    if (!attachmentPath.empty()) {
        struct stat info {};
        std::unique_ptr<char, decltype(&std::free)> resolved(realpath(attachmentPath.c_str(), nullptr),
                                                             &std::free);
        if (!resolved || stat(resolved.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
            m_lastError = "Compose: the attachment does not exist: " + attachmentPath;
            return Outcome::AttachmentMissing;
        }
        args.push_back("--attach");
        args.push_back(resolved.get());
    }
    args.push_back(address);
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (spawned != 0) {
        m_lastError = "Compose: " + std::string(std::strerror(spawned));
        return Outcome::Failed;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return Outcome::Handed;
}

} // namespace platform
