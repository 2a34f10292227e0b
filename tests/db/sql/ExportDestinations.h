// The database services as the program registers them, for the tests of the export to a new database,
// with the SQL objects that the factory makes recording their CreateDatabase and OpenDatabase calls.
// SQL Server and DB2 objects reach their "server" through a recording transport whose first connects
// fail (the destination is not there yet) and whose later ones succeed; every connection text it is
// given is kept. The record-file database and the copier are the real ones (CountCopies puts a counter
// in the copier's place). Everything is put back
// when the object goes.
#pragma once

#include "RecordingTransport.h"
#include "core/juxApplication.h"
#include "db/sql/juxDatabaseFactory.h"
#include "db/sql/juxDbSQL.h"

#include <memory>
#include <string>
#include <vector>

struct DestinationCall {
    std::string operation; // "CreateDatabase" or "OpenDatabase"
    juxString type;
    juxString connection;
    juxString databaseName; // CreateDatabase only
    juxString server;
    int port = 0;
    juxString user;
    juxString password;
    int result = 0;
    bool operator==(const DestinationCall&) const = default;
};

inline void PrintTo(const DestinationCall& call, std::ostream* os) {
    *os << call.operation << "(" << call.connection.ToUtf8() << ", " << call.databaseName.ToUtf8() << ", "
        << call.server.ToUtf8() << ", " << call.port << ", " << call.user.ToUtf8() << ", "
        << call.password.ToUtf8() << ") = " << call.result;
}

class ExportDestinations {
  public:
    // What the transports of the SQL Server and DB2 objects share with the test.
    struct Server {
        std::shared_ptr<RecordingTransport::Script> script = std::make_shared<RecordingTransport::Script>();
        std::vector<juxString> connects;
        int failingConnects = 1;
    };

    ExportDestinations() {
        juxRegisterDatabaseFactory();
        juxApplication::SetDatabaseFactory([this](const juxDatabaseRequest& request) {
            if (!request.sql) {
                return juxCreateDatabase(request);
            }
            auto database = std::make_unique<Destination>(*this);
            database->SetDatabaseType(request.sqlDialect);
            if (!request.sqlDialect.EqualsNoCase(juxDatabase::TypeSqlite) &&
                !request.sqlDialect.EqualsNoCase(juxDatabase::TypeMariaDb)) {
                database->SetTransport(std::make_unique<Transport>(server));
            }
            ++made;
            return juxDatabaseOwner(database.release(), &Delete);
        });
    }
    ~ExportDestinations() {
        juxApplication::SetDatabaseFactory({});
        juxApplication::SetDatabaseCopier({});
        juxApplication::SetGeneralSetupReader({});
        juxDbSQL::SetSettingsPathProvider({});
    }
    ExportDestinations(const ExportDestinations&) = delete;
    ExportDestinations& operator=(const ExportDestinations&) = delete;

    // Replaces the copier by one that only counts its calls, notes whether the target was open and
    // answers 1: the recording transport keeps no tables to copy into.
    void CountCopies() {
        juxApplication::SetDatabaseCopier([this](juxDatabase&, juxDatabase& target) {
            ++copies;
            targetOpenAtCopy = target.IsConnected() != 0;
            return 1;
        });
    }

    std::vector<DestinationCall> calls;
    Server server;
    int made = 0;
    int copies = 0;
    bool targetOpenAtCopy = false;

  private:
    static void Delete(juxDatabase* database) { std::default_delete<juxDatabase>()(database); }

    class Destination : public juxDbSQL {
      public:
        explicit Destination(ExportDestinations& owner) : m_owner(owner) {}
        int CreateDatabase(const juxString& connection, const juxString& databaseName,
                           const juxString& server, int port, const juxString& user,
                           const juxString& password) override {
            m_inCreate = true;
            const int result =
                juxDbSQL::CreateDatabase(connection, databaseName, server, port, user, password);
            m_inCreate = false;
            m_owner.calls.push_back({"CreateDatabase", GetDatabaseType(), connection, databaseName, server,
                                     port, user, password, result});
            return result;
        }
        int OpenDatabase(const juxString& connection, const juxString& server, int port,
                         const juxString& user, const juxString& password) override {
            const int result = juxDbSQL::OpenDatabase(connection, server, port, user, password);
            // The opens inside CreateDatabase are its own business.
            if (!m_inCreate) {
                m_owner.calls.push_back({"OpenDatabase", GetDatabaseType(), connection, u"", server, port,
                                         user, password, result});
            }
            return result;
        }

      private:
        ExportDestinations& m_owner;
        bool m_inCreate = false;
    };

    class Transport : public RecordingTransport {
      public:
        explicit Transport(Server& server) : RecordingTransport(server.script), m_server(server) {}
        bool Connect(const juxString& connection) override {
            m_server.connects.push_back(connection);
            if (m_server.failingConnects > 0) {
                --m_server.failingConnects;
                m_refused = true;
                return false;
            }
            m_refused = false;
            return true;
        }
        juxString GetError() const override {
            return m_refused ? juxString(u"Cannot open database: login failed")
                             : RecordingTransport::GetError();
        }

      private:
        Server& m_server;
        bool m_refused = false;
    };
};
