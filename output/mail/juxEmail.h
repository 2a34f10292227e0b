// One outgoing e-mail with the delivery settings of the station's mail account. It goes out by SMTP (the
// default) or is handed to the user's mail program, which shows it before the user sends it. Callers
// build one on the stack, Configure it, add attachments, Send, and on false show GetLastError (SMTP) in
// a box of their own; the mail-program way shows its own boxes. Only the first attachment is sent.
#pragma once

#include "core/juxString.h"

#include <vector>

class juxEmail {
  public:
    juxEmail() = default;
    virtual ~juxEmail() = default;

    // useMapi 1 hands the message to the mail program; 0 sends by SMTP.
    void Configure(int useMapi, int useSsl, const juxString& fromAddress, const juxString& smtpHost,
                   const juxString& smtpPort, const juxString& userName, const juxString& password,
                   const juxString& mapiProfile);
    // Always true.
    bool AddAttachment(const juxString& path);
    bool Send(const juxString& toAddress, const juxString& subject, const juxString& body);
    juxString GetLastError() const { return m_lastError; }
    // Hands the message to the mail program for the first recipient; false, after a box, when the
    // program is missing, refuses or fails.
    bool SendByMapi(const std::vector<juxString>& recipients, const juxString& subject,
                    const juxString& body);

    // The mail program; "xdg-email" on PATH unless set (tests point it at a stand-in).
    static void SetMailProgram(const std::string& program);

  private:
    juxString m_lastError;
    int m_useSmtp = 1;
    int m_useSsl = 0;
    juxString m_mapiProfile;
    juxString m_fromAddress;
    juxString m_smtpHost;
    juxString m_smtpPort = juxString(u"25");
    juxString m_userName;
    juxString m_password;
    std::vector<juxString> m_attachments;
};
