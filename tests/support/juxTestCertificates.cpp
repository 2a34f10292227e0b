// The test certificates: one elliptic curve for every key, two authorities, three server certificates.
#include "tests/support/juxTestCertificates.h"

#include "tests/support/juxRunTool.h"

#include <vector>

namespace {

// True only for exit status 0; a missing openssl gives -1 and so counts as a failure too.
bool Run(const std::vector<std::string>& args) {
    return juxRunTool(args, juxToolRun()) == 0;
}

// A server key and certificate of the name (a subjectAltName entry such as "IP:127.0.0.1"), signed by
// the authority of the given base name.
bool MakeServer(const juxTestFolder& folder, const std::string& ec, const std::string& name,
                const std::string& altName, const std::string& authority) {
    // The extensions go into a file of their own because openssl x509 -req takes them from
    // -extfile; the signing request carries only the subject.
    folder.Write(name + ".ext", "subjectAltName=" + altName + "\nbasicConstraints=CA:FALSE\n");
    return Run({"openssl", "req", "-newkey", ec, "-nodes", "-keyout", folder.File(name + ".key"), "-out",
                folder.File(name + ".csr"), "-subj", "/CN=" + altName.substr(altName.find(':') + 1)}) &&
           Run({"openssl", "x509", "-req", "-in", folder.File(name + ".csr"), "-CA",
                folder.File(authority + ".pem"), "-CAkey", folder.File(authority + ".key"), "-CAcreateserial",
                "-out", folder.File(name + ".pem"), "-days", "2", "-extfile", folder.File(name + ".ext")});
}

} // namespace

juxTestCertificates::juxTestCertificates(const juxTestFolder& folder) {
    const std::string ec = "ec:" + folder.File("curve.pem");
    // The curve file must exist before any key is made, since the "ec:" argument names it as the
    // parameters for every new key.
    ok = Run({"openssl", "ecparam", "-name", "prime256v1", "-out", folder.File("curve.pem")});
    // Two self-signed authorities; after a failure ok stays false and the remaining commands are
    // skipped.
    for (const char* name : {"ca", "other"}) {
        ok = ok && Run({"openssl", "req", "-x509", "-newkey", ec, "-nodes", "-keyout",
                        folder.File(std::string(name) + ".key"), "-out", folder.File(std::string(name) + ".pem"),
                        "-days", "2", "-subj", std::string("/CN=Test ") + name});
    }
    // "otherserver" has the same address as "server" and differs in its authority, while
    // "localhost" shares the authority and differs in its name. A test can thus make either check
    // fail alone.
    ok = ok && MakeServer(folder, ec, "server", "IP:127.0.0.1", "ca") &&
         MakeServer(folder, ec, "localhost", "DNS:localhost", "ca") &&
         MakeServer(folder, ec, "otherserver", "IP:127.0.0.1", "other");
    // The paths are filled in even when a command failed, so ok has to be checked before the files
    // are used.
    ca = folder.File("ca.pem");
    otherCa = folder.File("other.pem");
    cert = folder.File("server.pem");
    key = folder.File("server.key");
    localhostCert = folder.File("localhost.pem");
    localhostKey = folder.File("localhost.key");
    otherCert = folder.File("otherserver.pem");
    otherKey = folder.File("otherserver.key");
}
