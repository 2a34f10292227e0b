// The local SMTP server of the mail tests (tests/data/output/mail/smtp_server.py under Debian's python3
// with python3-aiosmtpd) for one test: a plain relay, STARTTLS with AUTH only after TLS, or implicit TLS,
// on 127.0.0.1, where the user "station" with "s3cret" logs in. It decodes each message it receives with
// Python's e-mail parser into its spool, which the test reads back here; it can refuse one chosen
// recipient. It checks nothing itself.
#pragma once

#include "tests/support/juxTestFolder.h"

#include <memory>
#include <string>
#include <vector>

struct juxTestCertificates;
namespace juxtest {
class Child;
}

class juxTestSmtpServer {
  public:
    enum class Mode { Plain, StartTls, Tls };

    // The plain relay, without TLS.
    juxTestSmtpServer();
    // The TLS modes serve certificates.cert/key (made for 127.0.0.1).
    juxTestSmtpServer(Mode mode, const juxTestCertificates& certificates);
    juxTestSmtpServer(const juxTestSmtpServer&) = delete;
    juxTestSmtpServer& operator=(const juxTestSmtpServer&) = delete;
    // Stops the server and removes its spool.
    ~juxTestSmtpServer();

    // False when the server cannot run here (python3-aiosmtpd missing): the tests then skip.
    static bool Available();

    // The port it listens on; empty when it did not start.
    const std::string& Port() const { return m_port; }
    // A file of the n-th message received (1 first): "eml" (as sent), "env" (MAIL FROM, then each RCPT
    // TO, a line each), "sum" (decoded headers), "body" (its text), "att0", "att1" ... (type, file name,
    // bytes); empty when there is no such message or part.
    std::string Message(int n, const std::string& part) const;
    bool Received(int n) const { return !Message(n, "env").empty(); }
    // The envelope's recipients of every message received, in order: each message's RCPT TO lines.
    std::vector<std::string> Recipients() const;
    // One line "auth tls=<0|1>" per AUTH attempt.
    std::string Events() const;
    // RCPT TO this address gets a 550 reply from now on.
    void Refuse(const std::string& address) const;

  private:
    void Start(const std::vector<std::string>& arguments);
    std::string Spool() const { return m_folder.File("spool"); }

    juxTestFolder m_folder;
    std::unique_ptr<juxtest::Child> m_child;
    std::string m_port;
};
