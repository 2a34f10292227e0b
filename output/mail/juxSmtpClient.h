// One SMTP send of one message with its settings, built on the stack for every send. The failure texts
// start with the two prefixes screens show: the attachment could not be added, or the send failed.
#pragma once

#include "core/juxString.h"

#include <string>

class juxSmtpClient {
  public:
    // True when the server took the message; else GetLastError holds the reason (never the password).
    bool SendEmail(int useSsl, const juxString& from, const juxString& host, const juxString& port,
                   const juxString& userName, const juxString& password, const juxString& to,
                   const juxString& cc, const juxString& bcc, const juxString& subject, const juxString& body,
                   const juxString& attachmentPath);
    bool Send(int useSsl, const juxString& from, const juxString& host, const juxString& port,
              const juxString& userName, const juxString& password, const juxString& to,
              const juxString& subject, const juxString& body, const juxString& attachmentPath);
    juxString GetLastError() const { return m_lastError; }

  private:
    juxString m_lastError;
};

// The section and key of the settings file that let a relay without STARTTLS receive the user name and
// password in the clear ("Y"; anything else, the default, refuses such a send).
inline constexpr const char16_t* kEmailSettingsSection = u"EMAIL";
inline constexpr const char16_t* kAllowPlainLoginKey = u"AllowPlainLogin";

// Certificates the SMTP sends trust instead of the system's store (a PEM file); empty, the default, uses
// the store. Tests point it at their own certificate authority.
void juxSetSmtpTrustedCertificates(const std::string& caFile);
