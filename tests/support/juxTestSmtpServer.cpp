// The SMTP test server: the script started with its spool, its port read from the first line it prints.
#include "tests/support/juxTestSmtpServer.h"

#include "tests/support/juxRunTool.h"
#include "tests/support/juxTestCertificates.h"
#include "tests/support/juxVirtualDisplay.h"

#include <cstdio>
#include <filesystem>

namespace {

// Debian's own interpreter, which the python3-aiosmtpd package serves (another python3 may come first on
// PATH).
constexpr const char* kPython = "/usr/bin/python3";

const char* ModeName(juxTestSmtpServer::Mode mode) {
    switch (mode) {
    case juxTestSmtpServer::Mode::StartTls:
        return "starttls";
    case juxTestSmtpServer::Mode::Tls:
        return "tls";
    case juxTestSmtpServer::Mode::Plain:
        break;
    }
    return "plain";
}

} // namespace

juxTestSmtpServer::juxTestSmtpServer() {
    Start({ModeName(Mode::Plain), Spool()});
}

juxTestSmtpServer::juxTestSmtpServer(Mode mode, const juxTestCertificates& certificates) {
    Start({ModeName(mode), Spool(), certificates.cert, certificates.key});
}

// Defined here, where Child is a complete type, as the unique_ptr needs to delete it. Members go
// in reverse order, so the child is killed and reaped before m_folder removes the spool.
juxTestSmtpServer::~juxTestSmtpServer() = default;

void juxTestSmtpServer::Start(const std::vector<std::string>& arguments) {
    std::filesystem::create_directory(Spool());
    std::vector<std::string> command{kPython, std::string(JUX_TEST_DATA_DIR) + "/output/mail/smtp_server.py"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    m_child = juxtest::Child::Spawn(command, false, true);
    if (m_child) {
        // Blocks until the script prints its first line, so a constructed server already has its
        // port; if the script ends without printing, the port stays empty.
        m_port = m_child->ReadLine();
    }
}

bool juxTestSmtpServer::Available() {
    return juxRunTool({kPython, "-c", "import aiosmtpd"}, juxToolRun()) == 0;
}

std::string juxTestSmtpServer::Message(int n, const std::string& part) const {
    char name[32];
    // Message 1 with part "env" is read from spool/001.env.
    std::snprintf(name, sizeof name, "/%03d.", n);
    return juxTestFolder::ReadAll(Spool() + name + part);
}

std::vector<std::string> juxTestSmtpServer::Recipients() const {
    std::vector<std::string> recipients;
    for (int n = 1; Received(n); ++n) {
        const std::string envelope = Message(n, "env");
        // Drops the MAIL FROM line. Without a line end, find gives npos and npos + 1 wraps to 0,
        // so the whole text is kept.
        recipients.push_back(envelope.substr(envelope.find('\n') + 1));
    }
    return recipients;
}

std::string juxTestSmtpServer::Events() const {
    return juxTestFolder::ReadAll(Spool() + "/events");
}

// Write truncates the file, so a second call replaces the first address instead of adding to it.
void juxTestSmtpServer::Refuse(const std::string& address) const {
    m_folder.Write("spool/refuse", address + "\n");
}
