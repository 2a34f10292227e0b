// The MariaDB test server as the benchmarks that compare the back-ends use it (scripts/services/
// mariadb.sh writes its facts to build/services/mariadb.env, or to $JUX_MARIADB_ENV): a database of
// the server opened through the interface, and a copy of an SQLite file's tables into one, made once
// per server run (the server's data lives only as long as the run).
#pragma once

#include "core/juxString.h"

#include <memory>
#include <string>

class juxDatabase;

class BenchMariaDb {
  public:
    // Where the server listens and who may log in; the user is empty when there is no server.
    struct Server {
        std::string host, user, password, testDatabase;
        unsigned port = 0;
    };
    // The facts of the server; false when they name none.
    static bool ReadServer(Server& server);
    // True when the facts name a server to talk to.
    static bool Available();
    // The database of that name (its characters other than letters and digits read as underscores) opened
    // through the interface, made empty when fresh or missing; null, with why, when the server cannot be
    // reached.
    static std::unique_ptr<juxDatabase> Open(const std::string& database, bool fresh, std::string& why);
    // The database of that name holding every table of the SQLite file with the same rows; made when
    // missing (its tables made by create through the interface, then the rows copied in), else opened
    // as it is. Null, with why, when it cannot be made.
    static std::unique_ptr<juxDatabase> OpenCopyOf(const juxString& sqlitePath, const std::string& database,
                                                   void (*create)(juxDatabase& db), std::string& why);
};
