// The fixture of the cash drawer's tests: the cash screens' fixture (an installation with its
// application folder and settings file, the boxes recorded, the file printer at hand) with a
// pseudo-terminal standing for the drawer (the settings map "COM1" to its slave, the bytes are read at
// its master), the fixed clock of 15 December 2026 09:41:05, the user "jsmith" number 12, and helpers for
// the settings file, the drawer log and the application log.
#pragma once

#include "banking/cash/CashDrawerSettingsFile.h"
#include "core/juxIniFile.h"
#include "core/juxLog.h"
#include "tests/banking/cash/CashierFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

class CashDrawerTest : public CashierTest {
  protected:
    void SetUp() override {
        CashierTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        ASSERT_EQ(::openpty(&m_master, &m_slave, nullptr, nullptr, nullptr), 0);
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        char name[256] = {};
        ASSERT_EQ(::ttyname_r(m_slave, name, sizeof(name)), 0);
        m_slavePath = name;
        MapPort(u"COM1", Utf8ToWide(m_slavePath));
        ASSERT_TRUE(SetFixedClock(2026, 12, 15, 9, 41, 5));
        g_theApp().SetCurrentUser(u"12", u"jsmith");
    }
    void TearDown() override {
        ClearFixedClock();
        if (m_master >= 0) {
            ::close(m_master);
        }
        if (m_slave >= 0) {
            ::close(m_slave);
        }
        CashierTest::TearDown();
    }

    // A key of the section CASHDRAWER of the installation's juxGas.ini.
    void MapPort(const juxString& key, const juxString& value) {
        juxIniFile settings;
        settings.Load(SettingsPath());
        settings.SetValue(u"CASHDRAWER", key, value);
        ASSERT_TRUE(settings.SaveAs(SettingsPath()));
    }

    // The settings file holding these values (the other fields as a fresh record has them).
    static CASHDRAWERSETTINGS PortSettings(const juxString& port, const juxString& codes) {
        CASHDRAWERSETTINGS settings;
        settings.port = port;
        settings.portType = u"Serial Port";
        settings.openingCodes = codes;
        return settings;
    }
    void StoreSettings(const CASHDRAWERSETTINGS& settings) {
        ASSERT_EQ(WriteCashDrawerSettings(settings), 1);
    }
    void StoreBytes(const std::string& bytes) {
        std::ofstream(SettingsFile(), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string SettingsFile() const { return CashDrawerSettingsPath().ToUtf8(); }
    static std::string ReadFile(const std::string& path) { return juxTestFolder::ReadAll(path); }
    static std::string Fixture() {
        return ReadFile(std::string(JUX_TEST_DATA_DIR) + "/cash/drawer-com1.dat");
    }

    // What reached the master since the last call. The terminal hands the bytes on asynchronously, so
    // this waits (up to two seconds) for the expected count, then takes whatever else comes at once.
    std::string Received(size_t expected = 0) {
        std::string bytes;
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            const bool waiting =
                bytes.size() < expected && std::chrono::steady_clock::now() - start < std::chrono::seconds(2);
            pollfd entry{m_master, POLLIN, 0};
            if (::poll(&entry, 1, waiting ? 50 : 20) <= 0) {
                if (waiting) {
                    continue;
                }
                return bytes;
            }
            char buffer[256];
            const ssize_t n = ::read(m_master, buffer, sizeof(buffer));
            if (n <= 0) {
                return bytes;
            }
            bytes.append(buffer, static_cast<size_t>(n));
        }
    }
    std::string DrawerLog() const { return ReadFile(CashDrawerLogPath().ToUtf8()); }
    // The application log's lines about the drawer's port.
    std::vector<std::string> PortLogLines() const {
        std::vector<std::string> lines;
        std::istringstream log(ReadFile(juxGetApplicationLogPath().ToUtf8()));
        for (std::string line; std::getline(log, line);) {
            if (line.find("Cash drawer port") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    void ClearApplicationLog() const { std::ofstream(juxGetApplicationLogPath().ToUtf8(), std::ios::trunc); }

    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
};
