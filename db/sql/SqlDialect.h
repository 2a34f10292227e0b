// What differs between the SQL dialects the SQL object speaks, in one place: which back-end serves a
// type word and the transport that reaches it, how identifiers are delimited, the column types and table
// options of the schema statements, how a SELECT takes row locks, how a text column is read as a number for
// the totals, the catalogue queries, how a database is made on a server and which database reaches the server
// for that. The object finds its description once, when it connects (ForType with the type word); the
// statement texts read the same description. Type words are compared ignoring case; a word not listed
// is served through a transport like "SQLSERVER" but with no way to lock rows or make a database.
#pragma once

#include "core/juxString.h"

#include <memory>
#include <vector>

class SqlTransport;

class SqlDialect {
  public:
    enum class Kind { Firebird, Postgres, MariaDb, Sqlite, SqlServer, Db2, Other };
    // How a SELECT holds the rows it reads until its transaction ends.
    enum class Locking { ForUpdate, FirstTableHint, None };
    // How a text column is read as decimal(18,2) for a total.
    enum class Numbers { TryCast, PatternCase, EmptyAsZero };
    // What making a database on the server does.
    enum class ServerDatabase { Refused, NothingToDo, Statement, SqlServerProcedure };
    // Which database a connection reaches to make one: the catalogue entry replaced, the whole
    // connection text replaced, the connection as given, or none (CreateDatabase refused).
    enum class ServerConnection { ReplaceEntry, ReplaceWhole, AsGiven, Refused };
    // How the server tells the schema answers that are expected: by message text (SQL Server and the
    // other driver-layer servers), by error number (MariaDB), not at all.
    enum class SchemaAnswers { None, ByMessage, ByErrorNumber };

    Kind kind = Kind::Other;
    // Not served at all: connecting does nothing, every statement answers 0.
    bool served = true;
    // The transport the object makes to reach the back-end (null where it is not served).
    using TransportMaker = std::unique_ptr<SqlTransport> (*)();
    TransportMaker makeTransport = nullptr;
    // Reached through a driver layer: a transport given to the object (SetTransport) takes the place
    // of the one it would make.
    bool throughTransport = false;
    // Connecting takes a login: with an empty user the object answers 0 without trying.
    bool requiresUser = false;
    // Every statement runs inside a transaction (automatic commit off, or not served): BeginTrans only
    // answers 1 and CommitTrans / RollbackTrans end whatever ran since the last end.
    bool alwaysInTransaction = false;
    // A failure of the back-end is also logged and shown (connect, cursor, transactions, statements):
    // the servers reached through a driver layer, whose faults an administrator must see.
    bool reportsFailures = false;
    // A failed statement is logged (with its kind and table, never its values), except the schema
    // answers the operations expect (IsExpectedSchemaAnswer).
    bool logsFailedStatements = false;
    // The cursor's rows are read by position, untrimmed, as the driver gives the fields; else each
    // column record takes its result column, trimmed.
    bool readsFieldsByPosition = false;
    // The statement that begins RunLocked's transaction taking the write lock at once; empty: the
    // transport's own begin.
    const char16_t* lockedBegin = u"";
    // The server's error number for a transaction it rolled back to end a deadlock (0: none known); a
    // locked transaction (RunLocked, RunUnitOfWork) runs its work again from the start then, as the server
    // dropped every lock the work had taken.
    unsigned deadlockErrorNumber = 0;
    // The error numbers of a lock waited for in vain (MariaDB's lock wait timeout; SQLite's busy or locked
    // file after its busy timeout): the locked transaction is rolled back and run again too, fewer times,
    // as each of these failures has waited already.
    std::vector<unsigned> lockTimeoutErrorNumbers;
    // Written after SELECT in a grouped open that has group-by columns ("SQL_BIG_RESULT " on MariaDB:
    // the server groups by sorting; its default, a temporary table keyed by the group's columns, spills to
    // disk once many groups of wide text columns no longer fit in memory, several times slower).
    const char16_t* groupedSelectOption = u"";
    // The most new rows one INSERT of a write-back carries (a multi-row VALUES list).
    int insertBatchRows = 1;
    // Literals are escaped by the client library for the connection's character set.
    bool clientEscapesLiterals = false;
    char16_t identifierOpen = u'"';
    char16_t identifierClose = u'"';
    // The type of the fixed character columns of the schema statements ("NCHAR" or "VARCHAR").
    const char16_t* fixedTextType = u"VARCHAR";
    // A column that no longer fits in a table's rows is made to fit by converting the table to a
    // narrower character set (MariaDB's fallback of AddColumn).
    bool narrowsTablesForWideRows = false;
    // The query that reads the connected database's default character set and the set the tables
    // expect; a database with another default is logged at open. Empty: not checked.
    const char16_t* characterSetQuery = u"";
    const char16_t* characterSet = u"";
    // Appended to CREATE TABLE and CREATE DATABASE.
    const char16_t* tableOptions = u"";
    const char16_t* databaseOptions = u"";
    Locking locking = Locking::None;
    Numbers numbers = Numbers::EmptyAsZero;
    SchemaAnswers schemaAnswers = SchemaAnswers::None;
    ServerDatabase serverDatabase = ServerDatabase::Statement;
    ServerConnection serverConnection = ServerConnection::AsGiven;
    // The connection entries replaced, and the database that stands in, to reach the server itself.
    std::vector<juxString> serverDatabaseKeys;
    const char16_t* serverDatabaseName = u"";
    // The server is told to make the database as part of CreateDatabase (DB2's are made by hand).
    bool createsDatabaseOnCreate = true;

    // The description of a type word.
    static const SqlDialect& ForType(const juxString& type);

    // name between the dialect's delimiters, every closing delimiter inside doubled.
    juxString QuoteIdentifier(const juxString& name) const;
    // The SELECT with row locks (see SqlStatementText::LockedSelect); empty when there is no way.
    juxString LockedSelect(const juxString& select) const;
    // A text column as decimal(18,2), empty, NULL or non-numeric text as 0.
    juxString NumericExpression(const juxString& column) const;
    // " NCHAR(" or " VARCHAR(" + width + ")".
    juxString FixedTextColumn(int64_t width) const;
    // The columns every table is made with.
    juxString StandardTableColumns() const;
    // A failure of a schema statement that the schema operations meet in their normal course (a
    // table, column or index that exists already; on MariaDB also a column that no longer fits in a
    // row, which AddColumn answers itself), told by the server's message or its error number.
    bool IsExpectedSchemaAnswer(const juxString& statement, const juxString& message, unsigned error) const;
    // The statement that makes a database (ServerDatabase::Statement).
    juxString CreateDatabaseStatement(const juxString& name) const;
    // How a failure with that error number ends a locked transaction: not at all, by a deadlock, or by
    // a lock waited for in vain; 0 is never either.
    enum class LockFailure { None, Deadlock, LockTimeout };
    LockFailure ClassifyLockFailure(unsigned error) const;
};
