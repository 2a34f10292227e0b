// E-mail as a recipient, the server and the user see it: a local SMTP server (plain relay, STARTTLS with
// AUTH only after TLS, implicit TLS; throw-away certificates made by openssl) receives what juxEmail
// sends, decodes it with Python's e-mail parser and records the envelope and every AUTH; a stand-in
// xdg-email first on PATH records its arguments and ends with a chosen status.
#include "output/mail/juxEmail.h"

#include "core/juxLog.h"
#include "output/mail/juxSmtpClient.h"
#include "platform/net/SmtpSender.h"
#include "tests/support/juxMessageBoxRecorder.h"
#include "tests/support/juxNeedService.h"
#include "tests/support/juxTestCertificates.h"
#include "tests/support/juxTestFolder.h"
#include "tests/support/juxTestSmtpServer.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kUser = "station";
constexpr const char* kPassword = "s3cret";

// Only the start of the error is fixed: the tests match both prefixes with StartsWith, so the
// reason that follows may vary. This one covers a message that could not be sent, the next one an
// attachment that could not be added.
const std::u16string kSendPrefix = u"Error sending email, please check your email configuration information "
                                   u"to make sure they are correct:\n";
const std::u16string kAttachmentPrefix = u"Failed to add the attachment to the email:\n";

class juxEmailTest : public ::testing::Test {
  protected:
    // One folder and one set of certificates serve the whole suite, so openssl does not run for
    // each test. The folder comes first because the certificates are built in it, and
    // TearDownTestSuite deletes them in the reverse order.
    static void SetUpTestSuite() {
        s_folder = new juxTestFolder;
        s_certificates = new juxTestCertificates(*s_folder);
    }
    static void TearDownTestSuite() {
        delete s_certificates;
        delete s_folder;
    }
    void SetUp() override {
        JUX_NEED_SERVICE(s_certificates->ok, "openssl could not make the test certificates");
        JUX_NEED_SERVICE(juxTestSmtpServer::Available(), "python3-aiosmtpd is not installed");
        // Set before each test because CredentialsTravelOnlyOverTls switches to a different
        // authority halfway through; without this, a later test could inherit that one.
        juxSetSmtpTrustedCertificates(s_certificates->ca);
    }
    void TearDown() override { juxSetSmtpTrustedCertificates(""); }

    // A juxEmail set up for the server: SSL as given, the user name only when asked for.
    static juxEmail Mail(const juxTestSmtpServer& server, int useSsl, bool withUser,
                         const char* password = kPassword) {
        // The leading 0 passed to Configure chooses delivery over SMTP; the mail program test at
        // the end passes 1 instead. Without a user name the password is left empty too, which is
        // what the plain relay tests need.
        juxEmail mail;
        mail.Configure(0, useSsl, juxString(u"office@station.example"), juxString(u"127.0.0.1"),
                       Utf8ToWide(server.Port()), withUser ? Utf8ToWide(kUser) : juxString(),
                       withUser ? Utf8ToWide(password) : juxString(), juxString());
        return mail;
    }

    static juxTestFolder* s_folder;
    static juxTestCertificates* s_certificates;
};

juxTestFolder* juxEmailTest::s_folder = nullptr;
juxTestCertificates* juxEmailTest::s_certificates = nullptr;

TEST_F(juxEmailTest, APlainRelayDeliversSubjectBodyCopiesAndOneAttachment) {
    juxTestSmtpServer server;
    ASSERT_FALSE(server.Port().empty());
    juxTestFolder files;
    const std::string invoice = files.Write("invoice 42.html", "<p>Invoice 42</p>\n");
    juxSmtpClient client;
    // Sends with one recipient of each kind, to, cc and bcc, so that envelope and headers can be
    // compared below. The attachment path is padded with blanks on purpose: they must be trimmed,
    // while the blank inside "invoice 42.html" has to survive.
    ASSERT_TRUE(client.SendEmail(0, juxString(u"office@station.example"), juxString(u"127.0.0.1"),
                                 Utf8ToWide(server.Port()), juxString(), juxString(),
                                 juxString(u"ann@example.com"), juxString(u"bob@example.com"),
                                 juxString(u"boss@example.com"), juxString(u"Factura 42 – Café"),
                                 juxString(u"Gracias, José.\nLine two."), Utf8ToWide("  " + invoice + " ")))
        << WideToUtf8(client.GetLastError().View());
    // The server numbers messages from 1 in the order it receives them. The envelope lists the
    // sender first and then every recipient, bcc included; the summary checks below show that the
    // bcc address does not appear as a header.
    EXPECT_EQ(server.Message(1, "env"),
              "office@station.example\nann@example.com\nbob@example.com\nboss@example.com\n");
    const std::string summary = server.Message(1, "sum");
    EXPECT_NE(summary.find("subject=Factura 42 – Café\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("cc=bob@example.com\n"), std::string::npos);
    EXPECT_NE(summary.find("bcc-header=no\n"), std::string::npos) << "bcc is delivered, never shown";
    EXPECT_NE(summary.find("date=yes\nmessage-id=yes"), std::string::npos);
    EXPECT_EQ(server.Message(1, "body"), "Gracias, José.\nLine two.");
    EXPECT_EQ(server.Message(1, "att0"), "text/html\ninvoice 42.html\n<p>Invoice 42</p>\n");

    // An attachment path of blanks sends none; of three attachments only the first goes.
    ASSERT_TRUE(client.Send(0, juxString(u"office@station.example"), juxString(u"127.0.0.1"),
                            Utf8ToWide(server.Port()), juxString(), juxString(), juxString(u"ann@example.com"),
                            juxString(u"None"), juxString(u"x"), juxString(u"   ")));
    EXPECT_TRUE(server.Message(2, "att0").empty());
    juxEmail mail = Mail(server, 0, false);
    // The length of 11 is needed because the data holds a NUL: "%PDF-1.4" is 8 bytes and three
    // binary bytes follow. Built without a length, the string would end after 8 and the test would
    // no longer show that binary content arrives intact.
    const std::string pdf = files.Write("statement.pdf", std::string("%PDF-1.4\0\x01\x02", 11));
    mail.AddAttachment(Utf8ToWide(pdf));
    mail.AddAttachment(Utf8ToWide(invoice));
    mail.AddAttachment(Utf8ToWide(invoice));
    ASSERT_TRUE(mail.Send(juxString(u"ann@example.com"), juxString(u"Three"), juxString(u"x")));
    EXPECT_EQ(server.Message(3, "att0"),
              "application/pdf\nstatement.pdf\n" + std::string("%PDF-1.4\0\x01\x02", 11));
    EXPECT_TRUE(server.Message(3, "att1").empty());

    // The path names a file that was never written. The send has to fail with the attachment
    // error, not the general send error, and the next message number, 4, must stay unused.
    juxEmail missing = Mail(server, 0, false);
    missing.AddAttachment(Utf8ToWide(files.File("gone.pdf")));
    EXPECT_FALSE(missing.Send(juxString(u"ann@example.com"), juxString(u"Gone"), juxString(u"x")));
    EXPECT_TRUE(missing.GetLastError().StartsWith(juxString(std::u16string_view(kAttachmentPrefix)), 1));
    EXPECT_FALSE(server.Received(4)) << "the server saw nothing";
}

TEST_F(juxEmailTest, CredentialsTravelOnlyOverTls) {
    {
        // Each of the three servers lives in its own block, so it is gone before the next one
        // starts and message numbers begin again at 1.
        juxTestSmtpServer server(juxTestSmtpServer::Mode::StartTls, *s_certificates);
        juxEmail mail = Mail(server, 0, true);
        ASSERT_TRUE(mail.Send(juxString(u"ann@example.com"), juxString(u"Over STARTTLS"), juxString(u"x")))
            << WideToUtf8(mail.GetLastError().View());
        EXPECT_TRUE(server.Received(1));
        // Compares the whole event record, so a second AUTH or one made before TLS would fail too.
        // It is read before the attempt with the wrong password, which talks to the same server.
        EXPECT_EQ(server.Events(), "auth tls=1\n") << "AUTH only after TLS";

        juxTestFolder logFolder;
        // The log goes to a file of its own so that it can be searched for the rejected password.
        // The path is reset before logFolder leaves scope, so that nothing later logs to this
        // file.
        juxSetApplicationLogPath(Utf8ToWide(logFolder.File("juxApplicationLog.txt")));
        juxEmail wrong = Mail(server, 0, true, "not-the-password-9");
        EXPECT_FALSE(wrong.Send(juxString(u"ann@example.com"), juxString(u"x"), juxString(u"x")));
        EXPECT_FALSE(wrong.GetLastError().Contains(u"not-the-password-9", 1)) << "no password in the error";
        const std::string log = juxTestFolder::ReadAll(logFolder.File("juxApplicationLog.txt"));
        juxSetApplicationLogPath(juxString());
        EXPECT_EQ(log.find("not-the-password-9"), std::string::npos);
    }
    {
        // The default server is a plain relay without TLS. It accepts mail without a user name, as
        // the first test shows, so the failure here comes from having credentials that may not
        // travel unencrypted.
        juxTestSmtpServer server;
        juxEmail mail = Mail(server, 0, true);
        EXPECT_FALSE(mail.Send(juxString(u"ann@example.com"), juxString(u"x"), juxString(u"x")));
        EXPECT_TRUE(mail.GetLastError().StartsWith(juxString(std::u16string_view(kSendPrefix)), 1));
        EXPECT_TRUE(mail.GetLastError().Contains(u"password was not sent", 1));
        EXPECT_TRUE(server.Events().empty()) << "the server saw no AUTH";
        EXPECT_FALSE(server.Received(1));
    }
    {
        // Here useSsl is 1, so the connection is encrypted from its first byte instead of being
        // upgraded by STARTTLS.
        juxTestSmtpServer server(juxTestSmtpServer::Mode::Tls, *s_certificates);
        juxEmail mail = Mail(server, 1, true);
        ASSERT_TRUE(mail.Send(juxString(u"ann@example.com"), juxString(u"Implicit TLS"), juxString(u"x")))
            << WideToUtf8(mail.GetLastError().View());
        EXPECT_TRUE(server.Received(1));
        // Only the trusted authority changes; server, user and password are those of the send that
        // just succeeded. A failure can therefore only come from the certificate check, and
        // message 2 must not exist.
        juxSetSmtpTrustedCertificates(s_certificates->otherCa);
        juxEmail untrusted = Mail(server, 1, true);
        EXPECT_FALSE(untrusted.Send(juxString(u"ann@example.com"), juxString(u"x"), juxString(u"x")))
            << "a certificate from another authority is refused";
        EXPECT_FALSE(server.Received(2));
    }
}

TEST_F(juxEmailTest, UrlsPortsAndAClosedPort) {
    struct UrlCase {
        int ssl;
        const char16_t* port;
        const char* url;
    };
    // The SSL flag alone picks the scheme and the default port, 25 or 465. An empty port and one
    // that is not a number both fall back to that default, while a given port is kept without
    // changing the scheme: SSL with 587 stays smtps.
    const std::vector<UrlCase> cases = {
        {0, u"", "smtp://mail.example:25"},      {0, u"abc", "smtp://mail.example:25"},
        {0, u"587", "smtp://mail.example:587"},  {1, u"", "smtps://mail.example:465"},
        {1, u"465", "smtps://mail.example:465"}, {1, u"587", "smtps://mail.example:587"},
    };
    for (const UrlCase& c : cases) {
        EXPECT_EQ(platform::SmtpUrl(c.ssl != 0, "mail.example", juxString(c.port).ToLong()), c.url);
    }
    // Finds a port on which nothing listens. The zeroed address asks the kernel for any free port,
    // getsockname reads back the one it chose, and closing the socket without ever calling listen
    // leaves connections to it refused.
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    juxSmtpClient client;
    // The port is held in network byte order, so ntohs turns it back into the number the settings
    // expect. A refused connection must be reported with the same prefix as any other failed send.
    EXPECT_FALSE(client.Send(0, juxString(u"office@station.example"), juxString(u"127.0.0.1"),
                             juxString::FromInt(ntohs(address.sin_port)), juxString(), juxString(),
                             juxString(u"ann@example.com"), juxString(u"x"), juxString(u"x"), juxString()));
    EXPECT_TRUE(client.GetLastError().StartsWith(juxString(std::u16string_view(kSendPrefix)), 1));
}

TEST_F(juxEmailTest, NothingThatCouldAddHeadersOrRecipientsReachesTheServer) {
    struct Injection {
        const char* name;
        const char16_t* to;
        const char16_t* subject;
    };
    // Each case spoils just one field and keeps the other valid, so a refusal can be traced to
    // that field. Line breaks, a second address, a leading hyphen and a query part all have to be
    // rejected.
    const std::vector<Injection> cases = {
        {"a header in the subject", u"ann@example.com", u"Hello\r\nBcc: x@y.example"},
        {"a command in the address", u"a@b.c\r\nRCPT TO:<z@y.example>", u"x"},
        {"two addresses", u"a@b.c, d@e.f", u"x"},
        {"an option", u"-oQ@x.y", u"x"},
        {"a mailto parameter", u"a@b.c?attach=/etc/passwd", u"x"},
    };
    juxTestSmtpServer server;
    for (const Injection& c : cases) {
        SCOPED_TRACE(c.name);
        juxEmail mail = Mail(server, 0, false);
        EXPECT_FALSE(mail.Send(juxString(c.to), juxString(c.subject), juxString(u"x")));
        EXPECT_TRUE(mail.GetLastError().StartsWith(juxString(std::u16string_view(kSendPrefix)), 1));
    }
    // All cases share one server, so this single check after the loop covers them: if any of the
    // five had got through, it would have become message 1.
    EXPECT_FALSE(server.Received(1));
}

// Uses plain TEST because the mail program route needs neither the SMTP server nor the
// certificates, so it also runs where those cannot be set up.
TEST(juxEmailMailProgramTest, TheMailProgramGetsOneAddressAndTheAttachmentAsAnAbsolutePath) {
    juxTestFolder folder;
    const std::string record = folder.File("argv");
    // The script writes one argument per line, which makes order and grouping visible, and
    // overwrites the record on each run. Its exit status comes from JUX_EXIT, so one script can
    // play every outcome.
    const std::string program =
        folder.Write("xdg-email", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record +
                                      "'\nexit $JUX_EXIT\n");
    // The script is started as a program, so it needs the execute permission.
    chmod(program.c_str(), 0755);
    const std::string attachment = folder.Write("invoice.html", "<p/>");
    struct StatusCase {
        const char* exit;
        bool result;
        const char16_t* text;
    };
    // A null text means that no message box may appear. Statuses 2 and 5 have messages of their
    // own; 3 gets the general one.
    const std::vector<StatusCase> cases = {
        {"0", true, nullptr},
        {"2", false, u"The specified attachment was not found."},
        {"5", false, u"The specified attachment could not be opened."},
        {"3", false,
         u"One or more unspecified errors occurred. Make sure you have properly setup a mail profile "
         u"under the Control Panel/Mail"},
    };
    juxEmail::SetMailProgram(program);
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.exit);
        // The child process inherits the variable, so it has to be set before Send; it holds for
        // this round of the loop only.
        juxScopedEnv status("JUX_EXIT", std::string(c.exit));
        juxMessageBoxRecorder boxes;
        juxEmail mail;
        mail.Configure(1, 0, juxString(), juxString(), juxString(), juxString(), juxString(),
                       juxString(u"Office"));
        mail.AddAttachment(Utf8ToWide(attachment));
        mail.AddAttachment(juxString(u"/second/ignored.pdf"));
        EXPECT_EQ(mail.Send(juxString(u"ann@example.com"), juxString(u"Invoice"), juxString(u"Body")),
                  c.result);
        // One --attach shows that the second attachment was dropped, and the address comes last,
        // after the options. The expected path is made canonical because the program must get an
        // absolute path with symbolic links resolved.
        EXPECT_EQ(juxTestFolder::ReadAll(record), "--utf8\n--subject\nInvoice\n--body\nBody\n--attach\n" +
                                                      std::filesystem::canonical(attachment).string() +
                                                      "\nann@example.com\n");
        if (c.text == nullptr) {
            EXPECT_TRUE(boxes.boxes.empty());
        } else {
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].text, juxString(c.text));
            EXPECT_EQ(boxes.boxes[0].title, juxString(u"Profile Used: Office"));
        }
    }
    {
        // The last round of the loop left its arguments in this file. Without removing it, the
        // check below would read those and could not tell whether the program had been started.
        std::remove(record.c_str());
        juxMessageBoxRecorder boxes;
        juxEmail mail;
        mail.Configure(1, 0, juxString(), juxString(), juxString(), juxString(), juxString(),
                       juxString(u"Office"));
        EXPECT_FALSE(mail.Send(juxString(u"-oQ@x.y"), juxString(u"x"), juxString(u"x")));
        EXPECT_TRUE(juxTestFolder::ReadAll(record).empty()) << "refused before anything was started";
    }
    juxEmail::SetMailProgram(folder.File("no-such-program"));
    juxMessageBoxRecorder boxes;
    juxEmail mail;
    mail.Configure(1, 0, juxString(), juxString(), juxString(), juxString(), juxString(),
                   juxString(u"Office"));
    EXPECT_FALSE(mail.Send(juxString(u"ann@example.com"), juxString(u"x"), juxString(u"x")));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, juxString(u"Unable to load MAPI dll"));
    EXPECT_EQ(boxes.boxes[0].title, juxString(u"MAPI Library"));
    // The program name is static and would outlive this test, so the usual name is put back
    // instead of a path into this test's folder.
    juxEmail::SetMailProgram("xdg-email");
}

} // namespace
