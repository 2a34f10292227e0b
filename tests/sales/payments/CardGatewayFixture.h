// The card gateway as the payment tests meet it: local fakes of the gateway over HTTPS on 127.0.0.1
// (tests/data/sales/payments/fake_card_gateway.py), each with its own certificate, its port and the log
// of every request it received; the settings file's CARDGATEWAY section pointed at them; the machine's
// proxy kept away from the loopback requests. Header-only.
#pragma once

#include "core/juxIniFile.h"
#include "core/juxString.h"
#include "tests/support/juxNeedService.h"
#include "tests/support/juxTestCertificates.h"
#include "tests/support/juxTestFolder.h"
#include "tests/support/juxVirtualDisplay.h"

#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// One request as the fake received it.
struct GatewayRequest {
    std::string path;
    std::string body;
    std::vector<std::string> headers;

    // The body cut at every "&", as it travelled.
    std::vector<std::string> Fields() const {
        std::vector<std::string> fields;
        std::string::size_type start = 0;
        for (auto at = body.find('&'); at != std::string::npos; at = body.find('&', start)) {
            fields.push_back(body.substr(start, at - start));
            start = at + 1;
        }
        fields.push_back(body.substr(start));
        return fields;
    }
    // The value of the header (name as sent, any case); empty when absent.
    std::string Header(const std::string& name) const {
        for (const std::string& header : headers) {
            const auto colon = header.find(": ");
            if (colon == name.size() && strncasecmp(header.c_str(), name.c_str(), name.size()) == 0) {
                return header.substr(colon + 2);
            }
        }
        return std::string();
    }
};

class FakeCardGateway {
  public:
    FakeCardGateway(const std::string& cert, const std::string& key) {
        m_child = juxtest::Child::Spawn({"python3", std::string(JUX_TEST_DATA_DIR) +
                                                        "/sales/payments/fake_card_gateway.py",
                                         cert, key, Log()},
                                        false, true);
        if (m_child) {
            port = m_child->ReadLine();
        }
    }
    bool Started() const { return !port.empty(); }
    std::string Url() const { return "https://127.0.0.1:" + port; }
    // Every request received so far, oldest first.
    std::vector<GatewayRequest> Requests() const {
        std::vector<GatewayRequest> requests;
        std::istringstream lines(juxTestFolder::ReadAll(Log()));
        for (std::string line; std::getline(lines, line);) {
            GatewayRequest request;
            std::vector<std::string> parts;
            std::string::size_type start = 0;
            for (auto tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
                parts.push_back(line.substr(start, tab - start));
                start = tab + 1;
            }
            parts.push_back(line.substr(start));
            request.path = parts[0];
            request.body = parts.size() > 1 ? parts[1] : std::string();
            request.headers.assign(parts.size() > 2 ? parts.begin() + 2 : parts.end(), parts.end());
            requests.push_back(request);
        }
        return requests;
    }
    size_t Count() const { return Requests().size(); }
    // The newest request; an empty one when none came.
    GatewayRequest Last() const {
        const std::vector<GatewayRequest> requests = Requests();
        return requests.empty() ? GatewayRequest() : requests.back();
    }

    std::string port;

  private:
    std::string Log() const { return m_folder.File("requests.log"); }

    juxTestFolder m_folder;
    std::unique_ptr<juxtest::Child> m_child;
};

// The suite's certificates and fakes: live and test (trusted certificates for 127.0.0.1), one whose
// certificate comes from another authority, one whose certificate names only "localhost".
struct CardGatewayPeers {
    CardGatewayPeers()
        : certificates(folder), live(certificates.cert, certificates.key), test(certificates.cert, certificates.key),
          otherAuthority(certificates.otherCert, certificates.otherKey),
          localhostOnly(certificates.localhostCert, certificates.localhostKey) {}
    bool Ready() const {
        return certificates.ok && live.Started() && test.Started() && otherAuthority.Started() &&
               localhostOnly.Started();
    }

    juxTestFolder folder;
    juxTestCertificates certificates;
    FakeCardGateway live;
    FakeCardGateway test;
    FakeCardGateway otherAuthority;
    FakeCardGateway localhostOnly;
};

// An address on 127.0.0.1 where nothing listens (a port just bound and released).
inline std::string ClosedPortUrl() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// A proxy of the machine must never take the loopback requests.
inline void KeepProxiesAway() {
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
        unsetenv(name);
    }
    setenv("NO_PROXY", "127.0.0.1", 1);
}

struct CardGatewaySettingsValues {
    std::string liveUrl;
    std::string testUrl;
    std::string signUpUrl;
    std::string caFile;
    std::string timeout;
};

// Writes the CARDGATEWAY section into the settings file at path, keeping its other lines (a file that
// is not there is made).
inline void WriteCardGatewaySettings(const std::string& path, const CardGatewaySettingsValues& values) {
    juxIniFile file;
    if (!file.Load(Utf8ToWide(path))) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << "[CARDGATEWAY]\r\n";
        ASSERT_TRUE(file.Load(Utf8ToWide(path)));
    }
    const juxString section(u"CARDGATEWAY");
    file.SetValue(section, juxString(u"LiveUrl"), Utf8ToWide(values.liveUrl));
    file.SetValue(section, juxString(u"TestUrl"), Utf8ToWide(values.testUrl));
    file.SetValue(section, juxString(u"SignUpUrl"), Utf8ToWide(values.signUpUrl));
    file.SetValue(section, juxString(u"CaFile"), Utf8ToWide(values.caFile));
    file.SetValue(section, juxString(u"Timeout"), Utf8ToWide(values.timeout));
    ASSERT_TRUE(file.Save());
}
