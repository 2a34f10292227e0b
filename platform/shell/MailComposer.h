// Hands one message to the user's mail program through xdg-email, which opens the composer for the user
// to send: `xdg-email --utf8 --subject S --body B [--attach <absolute path>] <address>`, started with
// posix_spawn and an argument vector (never a shell) and waited for; xdg-email returns once the composer
// is open, so a message the user then discards is not reported. The address must be one plain address
// (no leading "-" and nothing that could add mailto: parameters); the attachment must exist and is
// passed as an absolute path.
#pragma once

#include <string>

namespace platform {

class MailComposer {
  public:
    enum class Outcome { Handed, ProgramMissing, AddressRefused, AttachmentMissing, Failed };

    // The program; "xdg-email" (looked up on PATH) unless set.
    void SetProgram(std::string program) { m_program = std::move(program); }

    // Handed: the program ran and GetExitStatus tells how it ended (0 success). AddressRefused and
    // AttachmentMissing: nothing was started.
    Outcome Compose(const std::string& address, const std::string& subject, const std::string& body,
                    const std::string& attachmentPath);

    int GetExitStatus() const { return m_exitStatus; }
    const std::string& GetLastError() const { return m_lastError; }

  private:
    std::string m_program = "xdg-email";
    int m_exitStatus = -1;
    std::string m_lastError;
};

} // namespace platform
