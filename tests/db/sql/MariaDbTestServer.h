// The private MariaDB server that scripts/services/mariadb.sh starts for the tests: where its facts
// file is, reading it, and whether the server answers. Tests that need the server call
// JUX_REQUIRE_MARIADB(facts): with CI=true a missing server fails the test, elsewhere it skips with
// the reason.
//
// The facts file is $JUX_MARIADB_ENV when set, else build/services/mariadb.env of the source tree.
#pragma once

#include "db/sql/MariaDbConnection.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

struct MariaDbServerFacts {
    std::string socket;
    std::string host;
    int port = 0;
    std::string user;
    std::string password;
    std::string database;
};

inline std::string MariaDbEnvPath() {
    if (const char* path = std::getenv("JUX_MARIADB_ENV"); path && *path) {
        return path;
    }
    // The test data folder is <source>/tests/data; the services folder is <source>/build/services.
    std::string source = JUX_TEST_DATA_DIR;
    const std::string tail = "/tests/data";
    if (source.size() >= tail.size() && source.compare(source.size() - tail.size(), tail.size(), tail) == 0) {
        source.erase(source.size() - tail.size());
    }
    return source + "/build/services/mariadb.env";
}

inline bool RunningInCi() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

// The facts of a server that answered a connect, or nullopt with the reason.
inline std::optional<MariaDbServerFacts> LoadMariaDbServer(std::string& reason) {
    const std::string path = MariaDbEnvPath();
    std::ifstream file(path);
    if (!file) {
        reason = "no MariaDB test server: " + path +
                 " is missing (scripts/run-tests starts one; or run scripts/services/mariadb.sh start)";
        return std::nullopt;
    }
    MariaDbServerFacts facts;
    std::string line;
    while (std::getline(file, line)) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "JUX_MARIADB_SOCKET") {
            facts.socket = value;
        } else if (key == "JUX_MARIADB_HOST") {
            facts.host = value;
        } else if (key == "JUX_MARIADB_PORT") {
            facts.port = std::atoi(value.c_str());
        } else if (key == "JUX_MARIADB_USER") {
            facts.user = value;
        } else if (key == "JUX_MARIADB_PASSWORD") {
            facts.password = value;
        } else if (key == "JUX_MARIADB_DATABASE") {
            facts.database = value;
        }
    }
    MariaDbConnection probe;
    if (!probe.Connect(facts.host, facts.user, facts.password, facts.database,
                       static_cast<unsigned>(facts.port))) {
        reason = "the MariaDB test server of " + path + " does not answer: " + probe.GetError().ToUtf8();
        return std::nullopt;
    }
    return facts;
}

#define JUX_REQUIRE_MARIADB(facts, reason)                                                                   \
    do {                                                                                                     \
        if (!(facts)) {                                                                                      \
            if (RunningInCi()) {                                                                             \
                FAIL() << (reason);                                                                          \
            }                                                                                                \
            GTEST_SKIP() << (reason);                                                                        \
        }                                                                                                    \
    } while (false)
