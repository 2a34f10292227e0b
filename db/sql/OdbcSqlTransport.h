// The transport of the server types that are reached through an ODBC driver ("SQLSERVER", "DB2" and
// any other word): the SQL object's statements, its one query at a time, its transaction and its
// catalogue lists go over an OdbcConnection.
//
// The connection text is the stored one ("Provider=SQLOLEDB;..." or "Provider=IBMDADB2;..."), turned
// into the driver's connection string by OdbcConnectionText; a text without a provider is taken as an
// ODBC connection string already. The connection's faults (OdbcError) stop here: every operation
// answers false and keeps the driver's description for GetError.
//
// A query is read whole when it is opened, as a static cursor is: the connection is then free for
// the next statement at once (FreeTDS runs one result at a time per connection). Field values become
// text by their kind (OdbcFieldText).
//
// The catalogue lists follow the server: SQL Server (and any other word) asks the driver's catalogue
// and keeps the base tables, and the columns with a name of 3 to 31 characters; DB2 reads
// syscat.tables and syscat.columns, falling back to the driver's catalogue for the tables.
#pragma once

#include "db/sql/SqlTransport.h"
#include "platform/odbc/OdbcConnection.h"
#include "platform/odbc/OdbcConnectionText.h"
#include "platform/odbc/OdbcTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class OdbcSqlTransport : public SqlTransport {
  public:
    enum class Server { SqlServer, Db2 };

    // The width a column gets when the catalogue gives none.
    static constexpr int DefaultColumnWidth = 50;
    // SQL Server: the largest sized character column (varchar(8000)), and the width of longer ones.
    static constexpr int64_t LargestSizedColumn = 8000;
    static constexpr int LongColumnWidth = 255;
    static constexpr const char16_t* Db2TablesQuery =
        u"select tabName from syscat.tables where UPPER(tabSchema)<>'SYSIBM' and UPPER(owner)<>'SYSIBM'";

    explicit OdbcSqlTransport(Server server, OdbcDriverNames drivers = {});
    Server GetServer() const { return m_server; }

    bool Connect(const juxString& connection) override;
    bool Disconnect() override;
    bool Execute(const juxString& sql) override;
    bool BeginTransaction() override;
    bool CommitTransaction() override;
    bool RollbackTransaction() override;

    bool OpenQuery(const juxString& sql, std::vector<juxString>& columnNames) override;
    bool FetchNext() override;
    juxString GetField(int index) override;
    void CloseQuery() override;

    bool ListTables(std::vector<juxString>& tables) override;
    bool ListColumns(const juxString& table, std::vector<juxColumnRecord>& columns) override;

    juxString GetError() const override { return m_error; }

  private:
    // Runs work (which answers success), keeping a driver's error, or fallback for any other, as the
    // last error: the layer below reports by exception, this class by result.
    template <typename Work> bool Guarded(const char16_t* fallback, Work&& work);
    bool ListDb2Columns(const juxString& table, std::vector<juxColumnRecord>& columns);
    bool ListSqlServerColumns(const juxString& table, std::vector<juxColumnRecord>& columns);

    Server m_server;
    OdbcDriverNames m_drivers;
    OdbcConnection m_connection;
    std::vector<std::vector<juxString>> m_rows;
    // The current row of m_rows; -1 before the first fetch.
    long long m_current = -1;
    juxString m_error;
};

// The text of one field value as the SQL object hands it on, by the field's kind:
//   Text, Integer, BigInteger, Boolean ("1"/"0"), Time, Other: the driver's text;
//   Decimal: the driver's text with a "0" before a bare decimal point (".5" -> "0.5");
//   Real: at most 15 significant digits, "." as the decimal point (1.1000000000000001 -> "1.1");
//   Date, Timestamp: the date alone, shown as the system shows dates (MM/DD/YYYY unless configured
//   otherwise); a text that is no date stays as it is;
//   Binary: empty.
// The empty text (SQL NULL) stays empty. Nothing here reads the locale.
juxString OdbcFieldText(OdbcFieldKind kind, const std::u16string& text);
