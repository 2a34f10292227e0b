// A throw-away certificate authority for the tests that meet a local TLS server (the SMTP server of the
// e-mail tests, the fake card gateway): made with openssl at test time in a test folder, valid two days.
// "ca" signed the server certificates for 127.0.0.1 (cert/key) and for the name "localhost" only
// (localhostCert/localhostKey); a second authority "other" signed otherCert/otherKey for 127.0.0.1 and
// nothing of "ca"'s, so a client trusting ca.pem refuses it.
#pragma once

#include "tests/support/juxTestFolder.h"

#include <string>

struct juxTestCertificates {
    // ok stays false when openssl is missing or one of its steps failed.
    explicit juxTestCertificates(const juxTestFolder& folder);

    bool ok = false;
    std::string ca;
    std::string otherCa;
    std::string cert;
    std::string key;
    std::string localhostCert;
    std::string localhostKey;
    std::string otherCert;
    std::string otherKey;
};
