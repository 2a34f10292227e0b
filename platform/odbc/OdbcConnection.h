// A connection to a database server or file through an ODBC driver (unixODBC's driver manager):
// open and close, statements, forward-only recordsets, one level of transaction and the catalogue
// lists of tables and columns.
//
// This is how the SQL Server and DB2 back-ends reach their servers. Every fault throws OdbcError with
// the driver's description; nothing is shown or logged here. Text goes to and comes from the driver
// as UTF-16 (SQLWCHAR). The connection string is ODBC's ("Driver={...};Server={...};..."); texts in the
// stored provider forms are translated first by OdbcConnectionText.
//
// Recordsets opened on a connection hold its handles alive, but closing the connection (or destroying
// it) closes them. One thread uses a connection and its recordsets.
#pragma once

#include "platform/odbc/OdbcRecordset.h"
#include "platform/odbc/OdbcTypes.h"

#include <memory>
#include <string_view>
#include <vector>

class OdbcConnectionText;
class OdbcSession;

class OdbcConnection {
  public:
    OdbcConnection();
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;
    OdbcConnection(OdbcConnection&& other) noexcept;
    OdbcConnection& operator=(OdbcConnection&& other) noexcept;

    // Connects without prompting. Throws when the connection is open already or the driver refuses;
    // the connection then stays closed.
    void Open(std::u16string_view connectionString, const OdbcTimeouts& timeouts = {});
    // The translated text's own login time-out, when it names one, takes the place of the given one.
    void Open(const OdbcConnectionText& text, const OdbcTimeouts& timeouts = {});
    OdbcObjectState GetState() const;
    // Rolls back a pending transaction, closes the recordsets opened on this connection and
    // disconnects. Closed afterwards even when the driver reports a fault, which is then thrown.
    // Closing a closed connection does nothing.
    void Close();

    // Runs one statement (or a batch) and discards whatever rows it returns.
    void Execute(std::u16string_view sql);
    // Runs a query; see OdbcRecordset for what comes back.
    OdbcRecordset OpenRecordset(std::u16string_view sql);

    // One level only: BeginTrans inside a transaction, and CommitTrans or RollbackTrans outside one,
    // throw. Outside a transaction every statement commits by itself.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool IsInTransaction() const;

    // Every table, view and system table the driver lists for the connected database, in its order.
    std::vector<OdbcTableInfo> ListTables();
    // The columns of the table named exactly so (ignoring ASCII case), in column order; a table the
    // driver does not know gives an empty list. When tables of that name exist in several schemas,
    // those of the first schema listed.
    std::vector<OdbcColumnInfo> ListColumns(std::u16string_view table);

  private:
    void CheckOpen(const char* operation) const;

    std::shared_ptr<OdbcSession> m_session;
};
